// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>

/// The web engine behind the application's web pages.
namespace WebEngine {

/// Readies it; called once, before the QGuiApplication is made. Returns what to add to the
/// arguments that the application object is made with, where the engine reads its own.
QList<QByteArray> initialize();

} // namespace WebEngine
