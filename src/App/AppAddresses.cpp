// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppAddresses.h"

#include "Managers/AppSettings.h"
#include "Platform/Linux/HttpGet.h"
#include "Platform/Logging.h"

namespace {

// The software centres of Linux desktops open an application's page from its AppStream
// identifier (the one of resources/linux, set in CMakeLists.txt); the page is where its reviews
// are written too.
const auto defaultStorePage = QStringLiteral("appstream://" WENDLEBROOK_APP_ID);

/// `stored`, the settings' trimmed text, unless it is empty.
QString textOr(const QString& stored, const QString& fallback)
{
    return stored.isEmpty() ? fallback : stored;
}

// Only an empty `stored` brings in the fallback. Strict parsing corrects nothing, so a malformed
// stored address becomes an invalid QUrl, not the default.
QUrl urlOr(const QString& stored, const QString& fallback)
{
    return QUrl(textOr(stored, fallback), QUrl::StrictMode);
}

} // namespace

AppAddresses AppAddresses::fromSettings(const AppSettings& settings)
{
    AppAddresses addresses;
    addresses.supportMail =
        textOr(settings.supportMailAddress(), QStringLiteral("support@wendlebrook.example"));
    addresses.storePage = urlOr(settings.storePageAddress(), defaultStorePage);
    // Falls back to the built-in page, not to `storePage`: settings that override only the store
    // page leave this one at the default.
    addresses.reviewPage = urlOr(settings.reviewPageAddress(), defaultStorePage);
    addresses.privacyPolicy = urlOr(settings.privacyPolicyAddress(),
                                    QStringLiteral("https://wendlebrook.example/privacy"));
    addresses.termsOfUse =
        urlOr(settings.termsOfUseAddress(), QStringLiteral("https://wendlebrook.example/terms"));
    // With nothing stored, the empty fallback gives an empty QUrl, which stands for no address.
    addresses.remoteConfig = urlOr(settings.remoteConfigAddress(), QString());
    // Stays text, as the braces of {z}, {x} and {y} are not allowed in a strictly parsed URL.
    addresses.mapTiles = textOr(settings.mapTileAddress(),
                                QStringLiteral("https://tile.openstreetmap.org/{z}/{x}/{y}.png"));
    addresses.mapTilesFile = settings.mapTilesFile();
    addresses.geocoder = urlOr(settings.geocoderAddress(),
                               QStringLiteral("https://nominatim.openstreetmap.org/reverse"));
    addresses.mapShare =
        urlOr(settings.mapShareAddress(), QStringLiteral("https://maps.google.com"));
    // Only emptiness is checked here; whether the text is usable as a contact is found out in
    // `sendWebContact`.
    addresses.webContact = textOr(settings.webContactAddress(), defaultWebContact());
    return addresses;
}

// Serves both cases, a contact left empty and one that `HttpGet` refuses, so the two cannot drift
// apart.
QString AppAddresses::defaultWebContact()
{
    return QStringLiteral("https://wendlebrook.example");
}

void AppAddresses::sendWebContact() const
{
    if (!HttpGet::setContact(webContact)) {
        qCWarning(lcSettings,
                  "The settings file's %s is no web or mail address; %s is sent instead.",
                  AppSettings::webContactKey(), qPrintable(defaultWebContact()));
        // `webContact` itself keeps the refused text; only what is sent changes.
        HttpGet::setContact(defaultWebContact());
    }
}
