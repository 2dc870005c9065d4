// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Models/Localizable.h"
#include "TestProcess.h"

#include <QCoreApplication>

// The main of the tests of the core and of the Linux ports: no display, no window.
int main(int argc, char* argv[])
{
    prepareTestProcess(argc, argv);
    const QCoreApplication app(argc, argv);
    Localizable::install();
    return RUN_ALL_TESTS();
}
