// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QUrl>

class AppSettings;

/// The addresses the application opens or sends to. Each has a default here and can be
/// overridden in the settings file (`AppSettings`).
struct AppAddresses
{
    /// The defaults, overridden by the values the settings hold.
    static AppAddresses fromSettings(const AppSettings& settings);

    QString supportMail;
    QUrl storePage;
    QUrl reviewPage;
    QUrl privacyPolicy;
    QUrl termsOfUse;
    /// None by default: without one, every fetch of remote values fails.
    QUrl remoteConfig;
    /// Web map tiles: an address with {z}, {x} and {y}.
    QString mapTiles;
    /// An MBTiles file to draw the map from instead of the web; empty for none.
    QString mapTilesFile;
    /// A Nominatim-compatible reverse geocoding endpoint.
    QUrl geocoder;
    /// The web map that shared locations link to.
    QUrl mapShare;
    /// Where web services' operators can reach this copy's user, as the settings hold it.
    QString webContact;

    /// The project's page, the contact when the settings name none that can be used.
    static QString defaultWebContact();
    /// Names `webContact` in every web request from now on; one that is no web or mail address
    /// is replaced by the default, with a warning.
    void sendWebContact() const;
};
