#include "QtScheduler.h"

#include <QTimer>

void QtScheduler::post(Task task)
{
    QMetaObject::invokeMethod(&m_context, std::move(task), Qt::QueuedConnection);
}

void QtScheduler::postAfter(std::chrono::milliseconds delay, Task task)
{
    QTimer::singleShot(delay, &m_context, std::move(task));
}
