// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Models/Location.h"

#include <optional>

#include <QList>
#include <QObject>
#include <QString>
#include <QUuid>

class AppSettings;

/// A place where a watched device may stay without the user being told it was left behind.
struct SafePlace
{
    static constexpr double defaultRadius = 150;
    static constexpr double smallestRadius = 10;
    static constexpr double largestRadius = 5000;

    QUuid id;
    /// Plain text; from the user or from a device's advertised name.
    QString name;
    Location centre;
    double radius = defaultRadius;
    /// The one device the place is for; every device where none.
    std::optional<QUuid> device;

    friend bool operator==(const SafePlace&, const SafePlace&) = default;
};

/// The user's safe places, kept in the settings as a list of texts, one JSON object each.
/// An entry the application did not write (no valid identifier, a position off the globe, a
/// device that is no identifier) reads as no place at all; a radius out of range reads as the
/// default.
class SafePlaces : public QObject
{
    Q_OBJECT

public:
    explicit SafePlaces(AppSettings& settings)
        : m_settings(settings)
    {}

    /// In the order they were added.
    QList<SafePlace> list() const;
    /// Adds `place` under a new identifier, which it returns.
    QUuid add(SafePlace place);
    /// Whether a place with `id` was there to rename.
    bool rename(const QUuid& id, const QString& name);
    /// Whether a place with `id` was there to remove.
    bool remove(const QUuid& id);
    /// Whether a safe place for `device` (or for every device) holds `place`.
    bool covers(const QUuid& device, const Location& place) const;

signals:
    /// A place was added, renamed or removed here: from a screen, or from an alert's answer while
    /// the list is shown.
    void changed();

private:
    void save(const QList<SafePlace>& places);

    AppSettings& m_settings;
};
