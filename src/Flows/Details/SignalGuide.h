// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Models/SignalFollower.h"

#include <functional>

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

/// The find screen's guide beside the percentage: the followed device's smoothed signal, whether
/// the user is getting warmer or colder (or, holding still, whether walking on or walking slowly
/// would let it tell), and the history that the signal graph draws.
class SignalGuide : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the find screen.")
    Q_PROPERTY(Trend trend READ trend NOTIFY changed)
    Q_PROPERTY(QString trendText READ trendText NOTIFY changed)

public:
    enum class Trend {
        HoldStill,
        Warmer,
        Colder,
    };
    Q_ENUM(Trend)

    /// `now` is the time in seconds on a steady clock.
    explicit SignalGuide(std::function<double()> now, QObject* parent = nullptr);

    /// An advertisement of the followed device, heard now.
    void hear(int rssi);
    /// Time passes: the history moves on and a silent device is noticed.
    void tick();

    Trend trend() const;
    QString trendText() const;
    double now() const { return m_now(); }
    const SignalFollower& follower() const { return m_follower; }

signals:
    /// After every advertisement and every tick.
    void changed();

private:
    std::function<double()> m_now;
    SignalFollower m_follower;
};
