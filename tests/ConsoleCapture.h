#pragma once

#include <QStringList>
#include <QtGlobal>

/// Collects the lines the code writes to the console while it exists.
class ConsoleCapture
{
public:
    ConsoleCapture()
    {
        captured().clear();
        m_previous = qInstallMessageHandler(&ConsoleCapture::record);
    }
    ~ConsoleCapture() { qInstallMessageHandler(m_previous); }
    ConsoleCapture(const ConsoleCapture&) = delete;
    ConsoleCapture& operator=(const ConsoleCapture&) = delete;

    QStringList lines() const { return captured(); }

private:
    static QStringList& captured()
    {
        static QStringList lines;
        return lines;
    }
    static void record(QtMsgType, const QMessageLogContext&, const QString& message)
    {
        captured().append(message);
    }

    QtMessageHandler m_previous = nullptr;
};
