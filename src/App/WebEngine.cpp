#include "WebEngine.h"

#include <unistd.h>

#include <QByteArray>
#include <QtGlobal>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

namespace WebEngine {

void initialize()
{
    // The engine's sandbox cannot work for root, and the engine ends the whole process when it
    // finds itself there with the sandbox on. Root (a container, a CI runner) goes without it.
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX")) {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", QByteArrayLiteral("1"));
    }
    QtWebEngineQuick::initialize();
}

} // namespace WebEngine
