#pragma once

#include "Platform/ShareSheet.h"

/// Shares by putting the text on the desktop's clipboard, ready to paste anywhere.
class ClipboardShareSheet final : public ShareSheet
{
public:
    void share(const QString& text) override;
};
