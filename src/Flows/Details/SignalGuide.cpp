// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SignalGuide.h"

#include "Models/Localizable.h"

// Passes advertisements and the passing of time to a signal follower and translates its verdict
// into a trend and a text for the screen. Both inputs are stamped by the one clock given here,
// then emit changed(), after which readers ask again; the trend and text are worked out at each
// call and not stored.
SignalGuide::SignalGuide(std::function<double()> now, QObject* parent)
    : QObject(parent)
    , m_now(std::move(now))
{}

void SignalGuide::hear(int rssi)
{
    m_follower.hear(m_now(), rssi);
    emit changed();
}

void SignalGuide::tick()
{
    m_follower.silenceAt(m_now());
    emit changed();
}

SignalGuide::Trend SignalGuide::trend() const
{
    switch (m_follower.direction()) {
    case SignalTrend::Direction::warmer:
        return Trend::Warmer;
    case SignalTrend::Direction::colder:
        return Trend::Colder;
    case SignalTrend::Direction::holdStill:
        break;
    }
    return Trend::HoldStill;
}

QString SignalGuide::trendText() const
{
    switch (trend()) {
    case Trend::Warmer:
        return Localizable::text("details.warmer");
    case Trend::Colder:
        return Localizable::text("details.colder");
    case Trend::HoldStill:
        break;
    }
    // Holding still, the guide says what helps: more signal, or a few seconds to decide.
    switch (m_follower.holdReason()) {
    // The reason is looked at only once the trend is known to be neither warmer nor colder.
    case SignalTrend::HoldReason::tooLittleSignal:
        return Localizable::text("details.keepWalking");
    case SignalTrend::HoldReason::unsure:
        return Localizable::text("details.walkSlowly");
    case SignalTrend::HoldReason::none:
        break;
    }
    // Reached when the follower holds still and gives no reason.
    return Localizable::text("details.holdStill");
}
