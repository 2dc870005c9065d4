// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cctype>
#include <memory>
#include <ostream>
#include <string>

#include <QObject>
#include <QString>
#include <QUuid>

#include <gtest/gtest.h>

/// A fixed identifier per number, so that a test names its devices 1, 2, 3.
inline QUuid numberedUuid(int n)
{
    return QUuid(static_cast<uint>(n), 0x1234, 0x4abc, 0x80, 0, 0, 0, 0, 0, 0,
                 static_cast<uchar>(n));
}

/// Connects `signal` of `sender` to `receive` for as long as the returned object lives.
template <typename Sender, typename Signal, typename Receive>
std::unique_ptr<QObject> connected(Sender* sender, Signal signal, Receive receive)
{
    auto receiver = std::make_unique<QObject>();
    QObject::connect(sender, signal, receiver.get(), std::move(receive));
    return receiver;
}

/// Failures show texts as text rather than as bytes.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

/// Names each case of a parameterised test after its `label`, so that failures and the test list
/// say which case it is.
struct LabelName
{
    template <typename Param>
    std::string operator()(const ::testing::TestParamInfo<Param>& info) const
    {
        std::string name;
        for (const char c : std::string(info.param.label)) {
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name + '_' + std::to_string(info.index);
    }
};
