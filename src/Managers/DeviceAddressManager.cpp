// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DeviceAddressManager.h"

#include "Platform/Geocoder.h"
#include "Platform/Logging.h"

#include <QtGlobal>

// Turns a device's last place into street and city names through the geocoder and writes them into
// the device object itself. lookUp keeps one request handle per device id in m_waiting; the
// completion erases that handle, sets the names and only then calls the caller's function.
DeviceAddressManager::DeviceAddressManager(Geocoder& geocoder)
    : m_geocoder(geocoder)
{}

void DeviceAddressManager::lookUp(const DevicePtr& device, Found found)
{
    if (!device->location) {
        return;
    }
    const QUuid id = device->id;
    // Replacing the handle withdraws the device's older request.
    m_waiting[id] = m_geocoder.reverseGeocodeLocation(
        *device->location,
        [this, id, device, found = std::move(found)](const QList<Placemark>& placemarks,
                                                     const std::optional<QString>& error) {
            // Copied first: ending the handle may end this completion with it.
            const Found notify = found;
            const DevicePtr answered = device;
            m_waiting.erase(id);
            // On failure the device keeps the names it had and the caller is not notified; the
            // handle is already gone, so waiting() no longer counts the device.
            if (error || placemarks.isEmpty()) {
                qCDebug(lcGeocoder, "No street for %s: %s", qUtf8Printable(id.toString()),
                        qUtf8Printable(error.value_or(QStringLiteral("no place found"))));
                return;
            }
            const Placemark& place = placemarks.constFirst();
            // A place without a street or city clears the old name, so that none is left over from
            // an earlier place.
            answered->streetName = place.thoroughfare.value_or(QString());
            answered->cityName = place.locality.value_or(QString());
            if (notify) {
                notify(id);
            }
        });
}
