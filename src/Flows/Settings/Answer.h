// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include <QString>

/// The questions of the questions-and-answers screen, each with its answer.
enum class Answer {
    first,
    second,
    third,
    four,
    five,
    six,
    seven,
};

/// In the order the screen lists them.
inline constexpr std::array allAnswers = {Answer::first, Answer::second, Answer::third,
                                          Answer::four,  Answer::five,   Answer::six,
                                          Answer::seven};

QString question(Answer answer);
QString answerText(Answer answer);
