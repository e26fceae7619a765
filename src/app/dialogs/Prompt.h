// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>

namespace tdl {

// Every alert of the window goes through this: a title, the buttons (the
// first is the default), an informative text and, for the curious, a
// detailed text behind a button of its own; the answer is the index of the
// button pressed. Tests answer through their own implementation.
class Prompt {
    Q_DECLARE_TR_FUNCTIONS(Prompt)

public:
    virtual ~Prompt() = default;
    virtual int ask(const QString& title, const QStringList& buttons,
                    const QString& informativeText, const QString& detailedText) = 0;
    int ask(const QString& title, const QStringList& buttons, const QString& informativeText) {
        return ask(title, buttons, informativeText, QString());
    }
    // A message that asks nothing (about the program, a check's outcome):
    // one "Ok" button.
    virtual void tell(const QString& title, const QString& text) { ask(title, {tr("Ok")}, text); }
};

// The real alerts: message boxes, modal on the main window. Their texts
// wrap at word boundaries within a width that stays readable on any screen.
class MessageBoxPrompt final : public Prompt {
public:
    explicit MessageBoxPrompt(QWidget* window) : window_(window) {}
    using Prompt::ask;
    int ask(const QString& title, const QStringList& buttons, const QString& informativeText,
            const QString& detailedText) override;
    void tell(const QString& title, const QString& text) override;

    // The widest an alert's text runs, in average character widths of its
    // font: long enough for a sentence, short enough to read.
    static constexpr int kTextWidthInCharacters = 60;

private:
    int run(QMessageBox::Icon icon, const QString& title, const QStringList& buttons,
            const QString& informativeText, const QString& detailedText);

    QPointer<QWidget> window_;
};

// The prompt the controllers are given: forwards to the one set last, so
// that a test can answer the alerts of a window already built.
class PromptSlot final : public Prompt {
public:
    explicit PromptSlot(std::unique_ptr<Prompt> prompt) : prompt_(std::move(prompt)) {}

    void replace(std::unique_ptr<Prompt> prompt) { prompt_ = std::move(prompt); }

    using Prompt::ask;
    int ask(const QString& title, const QStringList& buttons, const QString& informativeText,
            const QString& detailedText) override {
        return prompt_->ask(title, buttons, informativeText, detailedText);
    }
    void tell(const QString& title, const QString& text) override { prompt_->tell(title, text); }

private:
    std::unique_ptr<Prompt> prompt_;
};

} // namespace tdl
