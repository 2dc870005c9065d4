#include "App/Application.h"
#include "Models/Localizable.h"

#include <ctime>

#include <QGuiApplication>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

Q_IMPORT_QML_PLUGIN(WendlebrookPlugin)

int main(int argc, char* argv[])
{
    // Calendar rules are tested in a zone with daylight saving time, whatever the machine's zone.
    qputenv("TZ", "Europe/Berlin");
    tzset();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    ::testing::InitGoogleTest(&argc, argv);
    Application::setIdentity();
    QGuiApplication app(argc, argv);
    Localizable::install();
    return RUN_ALL_TESTS();
}
