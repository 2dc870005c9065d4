// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Models/Localizable.h"
#include "TestProcess.h"

#ifdef WENDLEBROOK_TEST_WEB_ENGINE
#include "App/ProgramArguments.h"
#include "App/WebEngine.h"
#endif

#include <QGuiApplication>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(WendlebrookPlugin)
#ifdef WENDLEBROOK_TEST_APP
Q_IMPORT_QML_PLUGIN(Wendlebrook_AppPlugin)
#endif

#ifndef WENDLEBROOK_TEST_WEB_ENGINE
// Read by the leak sanitizer, when it is there (the web engine brings its own, with these).
// Qt Quick's image store keeps the images it decoded last, and their textures, past the end of
// the program; so do QtMultimedia's device list and GStreamer's PulseAudio sink with the
// requests of their connections to the sound server. Full stacks let the suppressions find
// their frames in Qt's libraries, which are built without frame pointers.
extern "C" const char* __lsan_default_options()
{
    return "fast_unwind_on_malloc=0";
}
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:QQuickPixmap::load\n"
           "leak:QSGRenderContext::textureForFactory\n"
           "leak:libpulse.so\n";
}
#endif

// The main of the tests of screens, windows and sound: a GUI application on the offscreen
// platform, drawn by the software renderer.
int main(int argc, char* argv[])
{
    prepareTestProcess(argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Screens are drawn the same way on every machine, without a GPU.
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND")) {
        qputenv("QT_QUICK_BACKEND", "software");
    }
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Wendlebrook"));
    QGuiApplication::setDesktopFileName(QStringLiteral("wendlebrook"));
#ifdef WENDLEBROOK_TEST_WEB_ENGINE
    // As the executable readies it (src/App/Application.cpp).
    ProgramArguments arguments(argc, argv);
    arguments.append(WebEngine::initialize());
    const QGuiApplication app(arguments.count(), arguments.values());
#else
    const QGuiApplication app(argc, argv);
#endif
    Localizable::install();
    return RUN_ALL_TESTS();
}
