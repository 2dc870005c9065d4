// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include <QByteArray>
#include <QList>

/// The program's arguments, with more added, as an application object is made from them. The
/// object keeps a reference to the count and the array of strings, so this outlives it.
class ProgramArguments
{
public:
    ProgramArguments(int argc, char** argv)
        : m_strings(argv, argv + argc)
    {
        update();
    }
    ProgramArguments(const ProgramArguments&) = delete;
    ProgramArguments& operator=(const ProgramArguments&) = delete;

    void append(const QList<QByteArray>& arguments)
    {
        m_strings.insert(m_strings.end(), arguments.cbegin(), arguments.cend());
        update();
    }

    int& count() { return m_count; }
    char** values() { return m_values.data(); }

private:
    void update()
    {
        m_values.clear();
        for (QByteArray& string : m_strings) {
            m_values.push_back(string.data());
        }
        // As in main's own array, the last entry is followed by a null pointer.
        m_values.push_back(nullptr);
        m_count = int(m_strings.size());
    }

    std::vector<QByteArray> m_strings;
    std::vector<char*> m_values;
    int m_count = 0;
};
