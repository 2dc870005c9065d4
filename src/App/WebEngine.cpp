// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WebEngine.h"

#include <unistd.h>

#include <QtWebEngineQuick/qtwebenginequickglobal.h>

namespace WebEngine {

QList<QByteArray> initialize()
{
    QtWebEngineQuick::initialize();
    // The engine's sandbox cannot work for root, and the engine ends the whole process when it
    // finds itself there with the sandbox on. Root (a container, a CI runner) goes without it,
    // said on the engine's own command line (what follows --webEngineArgs): unlike an
    // environment variable, the programs the application starts (the browser, xdg-open) do not
    // inherit it. A user's QTWEBENGINE_CHROMIUM_FLAGS takes the place of this command line.
    if (geteuid() == 0) {
        return {QByteArrayLiteral("--webEngineArgs"), QByteArrayLiteral("--no-sandbox")};
    }
    return {};
}

} // namespace WebEngine

// Read by the address and leak sanitizers, when a program is built with them: only the programs
// that load the web engine carry these. Its browser engine frees with sizes that differ from its
// allocations, and it, and the device and font libraries it starts, keep objects until the
// process ends. Neither is a fault of ours, and neither is looked for here; everything else is.
// Like every window's program, these also keep Qt Quick's image store and the sound server's
// connection (tests/GuiTestMain.cpp). Full stacks let the suppressions find frames in Qt's
// libraries, which are built without frame pointers.
extern "C" const char* __asan_default_options()
{
    return "new_delete_type_mismatch=0";
}
extern "C" const char* __lsan_default_options()
{
    return "fast_unwind_on_malloc=0";
}
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libQt6WebEngineCore.so\n"
           "leak:libudev.so\n"
           "leak:libfontconfig.so\n"
           "leak:QQuickPixmap::load\n"
           "leak:QSGRenderContext::textureForFactory\n"
           "leak:libpulse.so\n";
}
