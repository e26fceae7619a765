// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/dialogs/Prompt.h"

#include <QString>
#include <QStringList>
#include <cstdio>
#include <deque>
#include <vector>

namespace tdl::test {

// Answers alerts from a script and remembers what was asked. Without a
// scripted answer it presses the last button ("Ok", "Cancel"). With `echo`
// each title goes to standard error as it is asked.
class ScriptedPrompt final : public Prompt {
public:
    struct Question {
        QString title;
        QStringList buttons;
        QString informativeText;
        QString detailedText;
    };

    using Prompt::ask;
    int ask(const QString& title, const QStringList& buttons, const QString& informativeText,
            const QString& detailedText) override {
        if (echo) {
            std::fprintf(stderr, "alert: %s\n", qPrintable(title));
        }
        questions.push_back({title, buttons, informativeText, detailedText});
        if (answers.empty()) {
            return static_cast<int>(buttons.size()) - 1;
        }
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }

    QStringList titles() const {
        QStringList list;
        for (const Question& question : questions) {
            list << question.title;
        }
        return list;
    }

    std::vector<Question> questions;
    std::deque<int> answers;
    bool echo = false;
};

} // namespace tdl::test
