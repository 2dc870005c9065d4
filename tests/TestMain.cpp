#include "App/Application.h"
#include "App/WebEngine.h"
#include "Models/Localizable.h"

#include <ctime>

#include <QGuiApplication>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

Q_IMPORT_QML_PLUGIN(WendlebrookPlugin)

// Read by the leak sanitizer, when it is there. Qt Quick's image store keeps the images it decoded
// last, and their textures, until after the program has ended; so do QtMultimedia's device list
// and GStreamer's PulseAudio sink with the requests of their connections to the sound server,
// which live as long as the process. Full stacks let the suppressions find their frames.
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

int main(int argc, char* argv[])
{
    // Calendar rules are tested in a zone with daylight saving time, whatever the machine's zone.
    qputenv("TZ", "Europe/Berlin");
    tzset();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Screens are drawn the same way on every machine, without a GPU; the test list's
    // environment does not reliably carry this through.
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND")) {
        qputenv("QT_QUICK_BACKEND", "software");
    }
    ::testing::InitGoogleTest(&argc, argv);
    Application::setIdentity();
    // The settings' web pages are drawn in the window tests.
    WebEngine::initialize();
    QGuiApplication app(argc, argv);
    Localizable::install();
    return RUN_ALL_TESTS();
}
