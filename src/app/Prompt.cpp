#include "app/Prompt.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTextDocument>
#include <vector>

namespace tdl {

int MessageBoxPrompt::ask(const QString& title, const QStringList& buttons,
                          const QString& informativeText) {
    QMessageBox box(window_);
    box.setWindowModality(window_ ? Qt::WindowModal : Qt::ApplicationModal);
    box.setIcon(buttons.size() > 1 ? QMessageBox::Question : QMessageBox::Warning);
    // Alerts carry texts from outside (the manifest's version, the
    // instrument's, file names): they are shown as written, never as markup
    // with links to open. The informative text has no format setting of its
    // own, so it goes in as escaped markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(title);
    if (!informativeText.isEmpty()) {
        box.setInformativeText(Qt::convertFromPlainText(informativeText));
    }
    std::vector<QPushButton*> pushButtons;
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        const auto role = i == 0 ? QMessageBox::AcceptRole : QMessageBox::RejectRole;
        pushButtons.push_back(box.addButton(buttons[i], role));
    }
    if (!pushButtons.empty()) {
        box.setDefaultButton(pushButtons.front());
        box.setEscapeButton(pushButtons.back());
    }
    box.exec();
    for (std::size_t i = 0; i < pushButtons.size(); ++i) {
        if (box.clickedButton() == pushButtons[i]) {
            return static_cast<int>(i);
        }
    }
    return static_cast<int>(pushButtons.size()) - 1;
}

} // namespace tdl
