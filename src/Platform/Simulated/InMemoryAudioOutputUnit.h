// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Platform/AudioOutputUnit.h"
#include "Platform/Simulated/InMemoryAudioSession.h"

#include <cstdint>
#include <optional>
#include <vector>

/// What became of one output unit, kept after the unit is gone.
struct InMemoryOutputUnitRecord
{
    std::optional<AudioOutputFormat> format;
    AudioOutputUnit::RenderCallback provider;
    bool outputEnabled = false;
    int allocations = 0;
    int hardwareStarts = 0;
    bool running = false;
    /// The session's preferred output when the unit last started or moved; none is the
    /// system's choice.
    std::optional<QString> output;
    bool released = false;
    /// Non-empty: the next call of that step fails with this text.
    QString formatError;
    QString allocateError;
    QString startError;
};

/// A unit that plays nothing: it renders into memory when asked to.
class InMemoryAudioOutputUnit final : public AudioOutputUnit
{
public:
    InMemoryAudioOutputUnit(std::shared_ptr<InMemoryOutputUnitRecord> record,
                            const InMemoryAudioSession& session)
        : m_record(std::move(record))
        , m_session(session)
    {}
    ~InMemoryAudioOutputUnit() override
    {
        m_record->running = false;
        m_record->provider = {};
        m_record->released = true;
    }
    InMemoryAudioOutputUnit(const InMemoryAudioOutputUnit&) = delete;
    InMemoryAudioOutputUnit& operator=(const InMemoryAudioOutputUnit&) = delete;

    QString setFormat(const AudioOutputFormat& format) override
    {
        if (!m_record->formatError.isEmpty()) {
            return m_record->formatError;
        }
        m_record->format = format;
        return {};
    }
    void setOutputProvider(RenderCallback callback) override
    {
        m_record->provider = std::move(callback);
    }
    void setOutputEnabled(bool enabled) override { m_record->outputEnabled = enabled; }
    QString allocateRenderResources() override
    {
        if (!m_record->allocateError.isEmpty()) {
            return m_record->allocateError;
        }
        ++m_record->allocations;
        return {};
    }
    QString startHardware() override
    {
        if (!m_record->startError.isEmpty()) {
            return m_record->startError;
        }
        ++m_record->hardwareStarts;
        m_record->running = true;
        m_record->output = m_session.preferredOutput;
        return {};
    }
    void stopHardware() override { m_record->running = false; }
    void routeChanged() override
    {
        if (m_record->running) {
            m_record->output = m_session.preferredOutput;
        }
    }

private:
    std::shared_ptr<InMemoryOutputUnitRecord> m_record;
    const InMemoryAudioSession& m_session;
};

/// Makes in-memory units on the output that `session` prefers, keeping the record of each in
/// order; refuses with `createError` when that is set.
class InMemoryAudioOutputUnitFactory final : public AudioOutputUnitFactory
{
public:
    explicit InMemoryAudioOutputUnitFactory(const InMemoryAudioSession& session)
        : m_session(session)
    {}

    std::unique_ptr<AudioOutputUnit> create(QString* error) override
    {
        if (!createError.isEmpty()) {
            if (error) {
                *error = createError;
            }
            return nullptr;
        }
        auto record = std::make_shared<InMemoryOutputUnitRecord>();
        created.push_back(record);
        return std::make_unique<InMemoryAudioOutputUnit>(std::move(record), m_session);
    }

    /// The newest unit's record, or none.
    InMemoryOutputUnitRecord* last() const
    {
        return created.empty() ? nullptr : created.back().get();
    }

    /// What the newest running unit plays next: `frameCount` frames rendered straight into a
    /// buffer of interleaved stereo samples; empty while no unit runs.
    std::vector<std::int16_t> render(int frameCount) const
    {
        InMemoryOutputUnitRecord* record = last();
        if (!record || !record->running || !record->outputEnabled || frameCount <= 0) {
            return {};
        }
        std::vector<std::int16_t> samples(static_cast<std::size_t>(frameCount) * 2, 0);
        if (record->provider) {
            const AudioBuffer buffer{samples.data(), samples.size() * sizeof(std::int16_t)};
            record->provider(frameCount, std::span(&buffer, 1));
        }
        return samples;
    }

    QString createError;
    std::vector<std::shared_ptr<InMemoryOutputUnitRecord>> created;

private:
    const InMemoryAudioSession& m_session;
};
