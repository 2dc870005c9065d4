#pragma once

#include <QString>

/// The platform's way of handing a text to another application or person.
class ShareSheet
{
public:
    virtual ~ShareSheet() = default;
    virtual void share(const QString& text) = 0;
};
