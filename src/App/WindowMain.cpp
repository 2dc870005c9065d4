// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "App/Application.h"
#include "App/WebEngine.h"

#include <QtQml/qqmlextensionplugin.h>

// Starts the application with the web engine's setup as its prepare step, linking in two
// statically built QML plugins.
Q_IMPORT_QML_PLUGIN(WendlebrookPlugin)
Q_IMPORT_QML_PLUGIN(Wendlebrook_AppPlugin)

int main(int argc, char* argv[])
{
    return Application::run(argc, argv, {.prepare = WebEngine::initialize});
}
