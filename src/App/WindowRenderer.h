// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QByteArray>

/// How the window is drawn. Where OpenGL runs on the processor (no graphics processor, a
/// virtual machine, a remote display), Qt Quick's software renderer costs a fraction of it: it
/// redraws only the parts of the window that changed, where OpenGL redraws the whole window for
/// every frame, however small the change.
namespace WindowRenderer {

/// Whether the software renderer should draw, given the name OpenGL gives its renderer
/// (`GL_RENDERER`), or none when no OpenGL context could be made.
bool prefersSoftware(const std::optional<QByteArray>& openGlRenderer);

/// The name of the OpenGL renderer that the window would get; none when there is no OpenGL.
/// Needs the GUI application object.
std::optional<QByteArray> probeOpenGlRenderer();

/// Chooses before the first window is made, unless the user chose a renderer for Qt Quick in
/// the environment (QT_QUICK_BACKEND, QSG_RHI_BACKEND). Returns whether it chose software.
bool choose();

} // namespace WindowRenderer
