// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <type_traits>

#include <QObject>
#include <QPointer>

/// A listener held weakly: it reads as none once the object behind it is destroyed. Listeners
/// are screens, which are QObjects.
template <typename Delegate>
class WeakDelegate
{
public:
    template <typename Object>
    void set(Object* delegate)
    {
        static_assert(std::is_base_of_v<QObject, Object> && std::is_base_of_v<Delegate, Object>);
        m_delegate = delegate;
        m_object = delegate;
    }
    void clear()
    {
        m_delegate = nullptr;
        m_object = nullptr;
    }

    Delegate* get() const { return m_object ? m_delegate : nullptr; }

private:
    Delegate* m_delegate = nullptr;
    QPointer<QObject> m_object;
};
