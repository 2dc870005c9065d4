#include "App/Application.h"

#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(WendlebrookPlugin)

int main(int argc, char* argv[])
{
    return Application::run(argc, argv);
}
