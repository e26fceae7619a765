// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs/Prompt.h"

#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <QTextDocument>
#include <vector>

namespace tdl {

namespace {

// A message box sizes itself to its title and lets a long informative text
// wrap into a column that narrow; a row of this width across the box gives
// the text room for a readable line and no more.
void holdTextWidth(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid == nullptr) {
        return;
    }
    const int width =
        box.fontMetrics().averageCharWidth() * MessageBoxPrompt::kTextWidthInCharacters;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

} // namespace

int MessageBoxPrompt::ask(const QString& title, const QStringList& buttons,
                          const QString& informativeText, const QString& detailedText) {
    const auto icon = buttons.size() > 1 ? QMessageBox::Question : QMessageBox::Warning;
    return run(icon, title, buttons, informativeText, detailedText);
}

void MessageBoxPrompt::tell(const QString& title, const QString& text) {
    run(QMessageBox::Information, title, {Prompt::tr("Ok")}, text, QString());
}

int MessageBoxPrompt::run(QMessageBox::Icon icon, const QString& title, const QStringList& buttons,
                          const QString& informativeText, const QString& detailedText) {
    QMessageBox box(window_);
    box.setWindowModality(window_ ? Qt::WindowModal : Qt::ApplicationModal);
    box.setIcon(icon);
    // Alerts carry texts from outside (the manifest's version, the
    // instrument's, file names): they are shown as written, never as markup
    // with links to open. The informative text has no format setting of its
    // own, so it goes in as escaped markup, with ordinary spaces so that it
    // wraps.
    box.setTextFormat(Qt::PlainText);
    box.setText(title);
    if (!informativeText.isEmpty()) {
        box.setInformativeText(Qt::convertFromPlainText(informativeText, Qt::WhiteSpaceNormal));
    }
    if (!detailedText.isEmpty()) {
        box.setDetailedText(detailedText);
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
    holdTextWidth(box);
    box.exec();
    for (std::size_t i = 0; i < pushButtons.size(); ++i) {
        if (box.clickedButton() == pushButtons[i]) {
            return static_cast<int>(i);
        }
    }
    return static_cast<int>(pushButtons.size()) - 1;
}

} // namespace tdl
