// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include <QByteArray>
#include <QList>
#include <QUrl>

class QQmlEngine;

/// The window program: the window, and the tone, handed over by `wendlebrook` (Launcher).
namespace Application {

/// Names and version that Qt reports (and that the standard locations are derived from).
void setIdentity();

/// The window's QML file.
QUrl mainWindowUrl();

/// Makes the application's QML module and its image provider known to `engine`.
void setUpEngine(QQmlEngine& engine);

/// What only the executable brings: the web engine, which must be readied before the window's
/// application object is made, and only when there will be a window. It returns what to add to
/// the arguments the application object is made with.
struct WindowSetUp
{
    std::function<QList<QByteArray>()> prepare;
};

/// Runs the window program as `main` is called; returns the exit status. The terminal view and
/// the watcher run too, as `wendlebrook` runs them.
int run(int argc, char* argv[], const WindowSetUp& windowSetUp);

} // namespace Application
