#pragma once

#include "Platform/NotificationCenter.h"
#include "Platform/Scheduler.h"

#include <memory>

#include <QList>

/// A notification service that shows nothing: it keeps what it delivered, each request once its
/// delay has passed.
class InMemoryNotificationCenter final : public NotificationCenter
{
public:
    explicit InMemoryNotificationCenter(Scheduler& scheduler, bool grants = true)
        : m_scheduler(scheduler)
        , m_grants(grants)
    {}

    void requestAuthorization(std::function<void(bool granted)> completion) override
    {
        completion(m_grants);
    }

    void add(const NotificationRequest& request,
             std::function<void(const QString& error)> completion) override
    {
        m_scheduler.postAfter(request.delay,
                              [this, alive = std::weak_ptr<int>(m_lifetime), request] {
                                  if (!alive.expired()) {
                                      m_delivered.append(request);
                                  }
                              });
        completion({});
    }

    const QList<NotificationRequest>& delivered() const { return m_delivered; }

private:
    Scheduler& m_scheduler;
    bool m_grants;
    QList<NotificationRequest> m_delivered;
    std::shared_ptr<int> m_lifetime = std::make_shared<int>();
};
