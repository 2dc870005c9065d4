#include "PulseAudioSession.h"

#include <QByteArray>

bool PulseAudioSession::prepareForPlayback()
{
    // The sound server reads the role from the client's properties when a stream opens, so it
    // must be set before the first sound; a role the user chose in the environment stays.
    constexpr const char* role = "PULSE_PROP_media.role";
    if (qEnvironmentVariableIsSet(role)) {
        return true;
    }
    return qputenv(role, QByteArrayLiteral("music"));
}
