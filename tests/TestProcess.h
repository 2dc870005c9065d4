// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ctime>

#include <QCoreApplication>
#include <QtGlobal>

#include <gtest/gtest.h>

/// What every test program does before its application object is made: calendar rules are
/// tested in a zone with daylight saving time, whatever the machine's zone, and the program
/// names itself as the application does.
inline void prepareTestProcess(int& argc, char** argv)
{
    qputenv("TZ", "Europe/Berlin");
    tzset();
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Wendlebrook"));
    QCoreApplication::setApplicationVersion(QStringLiteral(WENDLEBROOK_VERSION));
}
