// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Models/Peripheral.h"
#include "Models/SignalFollower.h"

#include <cstdio>
#include <memory>
#include <optional>

#include <QByteArray>
#include <QObject>
#include <QUuid>

class DeviceManager;
class Scheduler;

/// The find screen's guide in a terminal: once a second, the followed device's latest and
/// smoothed signal and the trend, as text or as one line of JSON. A recorded walk can be checked
/// with it without a window.
class FindSignalPrinter : public QObject
{
    Q_OBJECT

public:
    enum class Format {
        text,
        json,
    };

    /// What one line says.
    struct Reading
    {
        double seconds = 0;
        std::optional<int> latest;
        std::optional<double> smoothed;
        SignalTrend::Direction direction = SignalTrend::Direction::holdStill;
    };

    FindSignalPrinter(DeviceManager& devices, QUuid device, Scheduler& scheduler, Format format,
                      std::FILE* output);
    ~FindSignalPrinter() override;
    FindSignalPrinter(const FindSignalPrinter&) = delete;
    FindSignalPrinter& operator=(const FindSignalPrinter&) = delete;

    static QString text(const Reading& reading);
    static QByteArray json(const Reading& reading, const QUuid& device);

private:
    double now() const;
    void printEverySecond();

    QUuid m_device;
    Scheduler& m_scheduler;
    Format m_format;
    std::FILE* m_output;
    SignalFollower m_follower;
};
