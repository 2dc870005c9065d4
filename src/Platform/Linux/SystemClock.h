#pragma once

#include "Platform/Clock.h"

/// The machine's clock, in local time.
class SystemClock final : public Clock
{
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};
