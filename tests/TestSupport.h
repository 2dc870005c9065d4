#pragma once

#include <cctype>
#include <string>

#include <gtest/gtest.h>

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
