#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace tdl {

// Every alert of the window goes through this: a title, the buttons (the
// first is the default) and an informative text; the answer is the index of
// the button pressed. Tests answer through their own implementation.
class Prompt {
public:
    virtual ~Prompt() = default;
    virtual int ask(const QString& title, const QStringList& buttons,
                    const QString& informativeText) = 0;
};

// The real alerts: message boxes, modal on the main window.
class MessageBoxPrompt final : public Prompt {
public:
    explicit MessageBoxPrompt(QWidget* window) : window_(window) {}
    int ask(const QString& title, const QStringList& buttons,
            const QString& informativeText) override;

private:
    QPointer<QWidget> window_;
};

} // namespace tdl
