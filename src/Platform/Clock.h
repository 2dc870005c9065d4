#pragma once

#include <QDateTime>

/// Where "now" comes from, in UTC.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};
