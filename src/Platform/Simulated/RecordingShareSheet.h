#pragma once

#include "Platform/ShareSheet.h"

#include <QStringList>

/// Keeps what was shared.
class RecordingShareSheet final : public ShareSheet
{
public:
    void share(const QString& text) override { shared.append(text); }

    QStringList shared;
};
