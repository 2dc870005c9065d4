#pragma once

#include <cctype>
#include <ostream>
#include <string>

#include <QString>

#include <gtest/gtest.h>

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
