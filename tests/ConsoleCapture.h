// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLoggingCategory>
#include <QStringList>
#include <QtGlobal>

/// Turns the developers' messages of the logging category `name` on while it exists, as
/// QT_LOGGING_RULES does.
class DebugMessagesOn
{
public:
    explicit DebugMessagesOn(const char* name)
    {
        QLoggingCategory::setFilterRules(QString::fromLatin1(name) + QStringLiteral(".debug=true"));
    }
    ~DebugMessagesOn() { QLoggingCategory::setFilterRules(QString()); }
    DebugMessagesOn(const DebugMessagesOn&) = delete;
    DebugMessagesOn& operator=(const DebugMessagesOn&) = delete;
};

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
