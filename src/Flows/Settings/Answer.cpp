// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Answer.h"

#include "Models/Localizable.h"

namespace {

// Maps each question to a pair of text keys, one for the question and one for its answer, and
// looks up the localized text. Both public functions read the same table, so a new question needs
// one case here, besides its entry in allAnswers.
struct Keys
{
    const char* question;
    const char* answer;
};

Keys keys(Answer answer)
{
    switch (answer) {
    case Answer::first:
        return {"faq.howToUse", "faq.answerHowToUse"};
    case Answer::second:
        return {"faq.howToFind", "faq.answerHowToFind"};
    case Answer::third:
        return {"faq.howToFindTwo", "faq.answerHowToFindTwo"};
    case Answer::four:
        return {"faq.howToFindCase", "faq.answerHowToFindCase"};
    case Answer::five:
        return {"faq.whyCantSee", "faq.answerWhyCantSee"};
    case Answer::six:
        return {"faq.whyUnstable", "faq.answerWhyUnstable"};
    case Answer::seven:
        return {"faq.whyMapScreen", "faq.answerwhyMapScreen"};
    }
    // Reached only by a value that is no enumerator. Having no default case lets compilers warn
    // about an enumerator left out.
    return {"", ""};
}

} // namespace

QString question(Answer answer)
{
    return Localizable::text(keys(answer).question);
}

QString answerText(Answer answer)
{
    return Localizable::text(keys(answer).answer);
}
