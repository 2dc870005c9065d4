// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

/// Every key the application reads or writes in the settings store. The texts are those of
/// settings files already written: a key is renamed here in C++ only, never in the file. Only
/// `AppSettings` reads and writes them; tests write them to play a settings file.
namespace SettingsKeys {

/// The distance unit, as the unit's raw value.
inline constexpr auto distance = "Distance";
/// True once the user has reached the tab bar: the onboarding is done and later launches skip it.
inline constexpr auto onboardingDone = "isFirstLaunch";
/// True once the user has tapped the map's tutorial away; it is not shown again.
inline constexpr auto mapTutorialDismissed = "isFirstView";
/// The remote rating switch as text; "1" asks the application's own rating question.
inline constexpr auto rateUs = "rateUs";
/// How many times the user has tapped "I found it!".
inline constexpr auto foundClickCount = "foundClick";
/// The find screen beeps faster as the device comes nearer.
inline constexpr auto proximityBeeps = "proximityBeeps";
/// Identifiers of the devices watched by "Notify When Lost".
inline constexpr auto watchedDevices = "saveNotification";
/// Identifiers of the watched devices already notified and not yet re-armed.
inline constexpr auto notifiedDevices = "saveSendNotification";
/// Metres from a watched device's last-heard place beyond which it may count as left behind.
inline constexpr auto leftBehindRadius = "leftBehindRadius";
/// The safe places, where a watched device is not left behind: a list of JSON objects.
inline constexpr auto safePlaces = "safePlaces";
/// Left-behind alerts put off, until a time or until the device is heard: a list of JSON objects.
inline constexpr auto snoozedAlerts = "snoozedAlerts";
/// The time of day ("HH:mm", local) from which left-behind alerts wait.
inline constexpr auto quietHoursStart = "quietHoursStart";
/// The time of day ("HH:mm", local) at which waiting left-behind alerts go out.
inline constexpr auto quietHoursEnd = "quietHoursEnd";
/// Where the operators of the web services the application asks can reach its user: an http(s)
/// or mail address, sent in the user agent of every request.
inline constexpr auto webContact = "webContactAddress";

/// How long a background scan burst lasts, and how often one starts, in seconds.
inline constexpr auto backgroundScanLength = "backgroundScanSeconds";
inline constexpr auto backgroundScanPeriod = "backgroundScanPeriodSeconds";

/// Addresses the application opens or sends to, overriding its own.
inline constexpr auto supportMail = "supportMailAddress";
inline constexpr auto storePage = "storePageAddress";
inline constexpr auto reviewPage = "reviewPageAddress";
inline constexpr auto privacyPolicy = "privacyPolicyAddress";
inline constexpr auto termsOfUse = "termsOfUseAddress";
inline constexpr auto remoteConfig = "remoteConfigAddress";
inline constexpr auto mapTiles = "mapTileAddress";
inline constexpr auto mapTilesFile = "mapTilesFile";
inline constexpr auto geocoder = "geocoderAddress";
inline constexpr auto mapShare = "mapShareAddress";

} // namespace SettingsKeys
