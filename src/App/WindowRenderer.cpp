// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowRenderer.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QSGRendererInterface>

namespace WindowRenderer {

// Moves Qt Quick to its software renderer when OpenGL is missing or runs on the processor.
// choose() gives way to the environment first, then probes a throwaway context for its renderer
// name and passes that name here. A missing name counts as software.
bool prefersSoftware(const std::optional<QByteArray>& openGlRenderer)
{
    if (!openGlRenderer) {
        return true;
    }
    // Mesa's rasterisers that run on the processor; a graphics processor's driver names its
    // hardware instead.
    const QByteArray name = openGlRenderer->toLower();
    // The name was lowercased above, so these entries must stay in lower case to match.
    for (const char* software : {"llvmpipe", "softpipe", "software rasterizer", "swrast"}) {
        if (name.contains(software)) {
            return true;
        }
    }
    return false;
}

std::optional<QByteArray> probeOpenGlRenderer()
{
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    if (!surface.isValid() || !context.create() || !context.makeCurrent(&surface)) {
        return std::nullopt;
    }
    const auto* name = reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
    // The string belongs to OpenGL, so it is copied while the context is still current; a null
    // result becomes none.
    std::optional<QByteArray> renderer = name ? std::optional(QByteArray(name)) : std::nullopt;
    context.doneCurrent();
    return renderer;
}

bool choose()
{
    if (qEnvironmentVariableIsSet("QT_QUICK_BACKEND") ||
        qEnvironmentVariableIsSet("QSG_RHI_BACKEND")) {
        return false;
    }
    if (!prefersSoftware(probeOpenGlRenderer())) {
        return false;
    }
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    return true;
}

} // namespace WindowRenderer
