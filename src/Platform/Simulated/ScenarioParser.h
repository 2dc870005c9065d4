// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Scenario.h"

#include <optional>

#include <QByteArray>
#include <QString>

/// Reads scenario files. A file is taken whole or not at all: the first fault is reported with
/// the file's name, where in the file it is, and what is wrong.
class ScenarioParser
{
public:
    struct Result
    {
        std::optional<Scenario> scenario;
        QString error;
    };

    /// Files larger than this are refused before they are read.
    static constexpr qint64 maximumFileSize = 16 * 1024 * 1024;

    static Result parse(const QByteArray& json, const QString& fileName);
    static Result load(const QString& path);
};
