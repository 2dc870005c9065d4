// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppAddresses.h"

#include "Managers/SettingsKeys.h"
#include "Platform/Linux/HttpGet.h"
#include "Platform/SettingsStore.h"

namespace {

// The software centres of Linux desktops open an application's page from its AppStream
// identifier (the one of resources/linux, set in CMakeLists.txt); the page is where its reviews
// are written too.
const auto defaultStorePage = QStringLiteral("appstream://" WENDLEBROOK_APP_ID);

QString textOr(const SettingsStore& settings, const char* key, const QString& fallback)
{
    const std::optional<QString> stored = settings.string(QString::fromLatin1(key));
    return stored && !stored->trimmed().isEmpty() ? stored->trimmed() : fallback;
}

QUrl urlOr(const SettingsStore& settings, const char* key, const QString& fallback)
{
    return QUrl(textOr(settings, key, fallback), QUrl::StrictMode);
}

} // namespace

AppAddresses AppAddresses::fromSettings(const SettingsStore& settings)
{
    AppAddresses addresses;
    addresses.supportMail =
        textOr(settings, supportMailKey, QStringLiteral("support@wendlebrook.example"));
    addresses.storePage = urlOr(settings, storePageKey, defaultStorePage);
    addresses.reviewPage = urlOr(settings, reviewPageKey, defaultStorePage);
    addresses.privacyPolicy =
        urlOr(settings, privacyPolicyKey, QStringLiteral("https://wendlebrook.example/privacy"));
    addresses.termsOfUse =
        urlOr(settings, termsOfUseKey, QStringLiteral("https://wendlebrook.example/terms"));
    addresses.remoteConfig = urlOr(settings, remoteConfigKey, QString());
    addresses.mapTiles = textOr(settings, mapTilesKey,
                                QStringLiteral("https://tile.openstreetmap.org/{z}/{x}/{y}.png"));
    addresses.mapTilesFile = textOr(settings, mapTilesFileKey, QString());
    addresses.geocoder =
        urlOr(settings, geocoderKey, QStringLiteral("https://nominatim.openstreetmap.org/reverse"));
    addresses.mapShare = urlOr(settings, mapShareKey, QStringLiteral("https://maps.google.com"));
    addresses.webContact = textOr(settings, SettingsKeys::webContact, defaultWebContact());
    return addresses;
}

QString AppAddresses::defaultWebContact()
{
    return QStringLiteral("https://wendlebrook.example");
}

void AppAddresses::sendWebContact() const
{
    if (!HttpGet::setContact(webContact)) {
        qWarning("The settings file's %s is no web or mail address; %s is sent instead.",
                 SettingsKeys::webContact, qPrintable(defaultWebContact()));
        HttpGet::setContact(defaultWebContact());
    }
}
