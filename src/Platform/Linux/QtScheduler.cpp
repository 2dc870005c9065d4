#include "QtScheduler.h"

#include <QTimer>

QtScheduler::QtScheduler()
{
    m_uptime.start();
}

void QtScheduler::post(Task task)
{
    QMetaObject::invokeMethod(&m_context, std::move(task), Qt::QueuedConnection);
}

void QtScheduler::postAfter(std::chrono::milliseconds delay, Task task)
{
    QTimer::singleShot(delay, &m_context, std::move(task));
}

std::chrono::milliseconds QtScheduler::uptime() const
{
    return std::chrono::milliseconds(m_uptime.elapsed());
}
