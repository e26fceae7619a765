// SPDX-License-Identifier: GPL-3.0-or-later
// The real alerts, measured as a 1920-pixel-wide screen shows them (the
// test program runs at a scale of 1 and of 2): texts wrap at their spaces,
// fit the box whole, and the box stays well within the screen.
#include "app/dialogs/Prompt.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTextDocument>
#include <QTimer>
#include <climits>
#include <gtest/gtest.h>

namespace tdl::test {
namespace {

constexpr int kScreenPixels = 1920;

// Plain copies of what the box showed, so they can be checked after it has closed. labelTexts
// holds the raw label texts, visibleTexts the same texts as rendered, and cutTexts those that do
// not fit.
struct ShownBox {
    int devicePixels = 0;
    QString detailedText;
    QStringList labelTexts;
    QStringList visibleTexts;
    QStringList cutTexts;
    bool linkShown = false;
};

// What the box shows, read while it is on the screen; then its last button.
ShownBox askAndMeasure(const QString& title, const QStringList& buttons, const QString& text,
                       const QString& detail = {}) {
    ShownBox shown;
    // Queued before ask, which returns only once the box is answered: the timer fires in the box's
    // own event loop, while it is on the screen. The captured references stay valid because this
    // function is still waiting in ask.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        // Widget widths are in device-independent pixels: a box 400 wide at a scale of 2 takes 800
        // pixels of the screen.
        shown.devicePixels = qRound(box->width() * box->devicePixelRatioF());
        shown.detailedText = box->detailedText();
        for (const QLabel* label : box->findChildren<QLabel*>()) {
            // A label that holds only a picture, such as an icon, has an empty text and is passed
            // over here.
            if (label->text().isEmpty() || !label->isVisible()) {
                continue;
            }
            // Follows QLabel's own rule for AutoText, so the document reads the text the same way
            // as the label draws it.
            const bool plain =
                label->textFormat() == Qt::PlainText ||
                (label->textFormat() == Qt::AutoText && !Qt::mightBeRichText(label->text()));
            QTextDocument document;
            plain ? document.setPlainText(label->text()) : document.setHtml(label->text());
            shown.labelTexts << label->text();
            shown.visibleTexts << document.toPlainText();
            shown.linkShown = shown.linkShown || (!plain && label->text().contains("<a "));
            // The words as laid out at the label's width must fit its height.
            const QRect needed = label->fontMetrics().boundingRect(
                QRect(0, 0, label->width(), INT_MAX), Qt::TextWordWrap, document.toPlainText());
            // Wrapped text that needs 64 pixels in a label 48 high loses its last lines; a label
            // reaching past the box's right edge is cut at the side.
            if (needed.height() > label->height() || label->geometry().right() > box->width()) {
                shown.cutTexts << document.toPlainText();
            }
        }
        for (QAbstractButton* button : box->buttons()) {
            // Matched by text because the platform decides the order of the buttons. The click is
            // what lets ask return, so the last entry of buttons must equal a button's text
            // exactly.
            if (button->text() == buttons.last()) {
                button->click();
            }
        }
    });
    MessageBoxPrompt prompt(nullptr);
    prompt.ask(title, buttons, text, detail);
    return shown;
}

TEST(Alert, LongTextsWrapAtTheirSpacesWithinHalfTheScreen) {
    // The geometry is in device-independent pixels too: at a scale of 2, a width of 960 gives
    // 1920. On another screen the limit of half the width would mean nothing, so the test stops
    // here.
    ASSERT_EQ(qRound(QGuiApplication::primaryScreen()->geometry().width() *
                     QGuiApplication::primaryScreen()->devicePixelRatio()),
              kScreenPixels)
        << "the screen configuration of the test did not apply";
    struct Case {
        const char* title;
        QStringList buttons;
        const char* text;
    };
    const Case cases[] = {
        {"A firmware update is available",
         {"Update", "Cancel"},
         "It is strongly recommended to use the latest firmware. Please click \"Update\" to "
         "start downloading the new firmware. After the downloading has completed, it will be "
         "installed on the device automatically. Make sure you do not disconnect the device "
         "during the update process (current version is 1.301, new version is 1.400)"},
        {"A software update is available",
         {"Download", "Cancel"},
         "It is strongly recommended to use the latest software. Please click \"Download\" to "
         "start downloading the new software (current version is 0.1.0, new version is 0.2.0)"},
        {"Error opening the device",
         {"Close"},
         "The device is probably open by the system. Try to disconnect and reconnect it again, "
         "make sure no one else is using it"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        const ShownBox shown = askAndMeasure(c.title, c.buttons, c.text);
        // The limit is 960 device pixels, so at a scale of 2 the box must stay narrower than 480
        // device-independent ones.
        EXPECT_LT(shown.devicePixels, kScreenPixels / 2);
        EXPECT_TRUE(shown.cutTexts.isEmpty()) << shown.cutTexts.join(" | ").toStdString();
        // The raw label texts are searched, since toPlainText turns no-break spaces into ordinary
        // ones and visibleTexts would hide them.
        const QString joined = shown.labelTexts.join("\n");
        // Spaces stay breakable: neither the character nor its entity.
        EXPECT_FALSE(joined.contains(QChar::Nbsp)) << joined.toStdString();
        EXPECT_FALSE(joined.contains("&nbsp;")) << joined.toStdString();
        // Compares whole list entries, so the complete text must stand in a single label with no
        // character changed.
        EXPECT_TRUE(shown.visibleTexts.contains(c.text)) << joined.toStdString();
    }
}

TEST(Alert, DetailedTextIsShownAsWritten) {
    const QString detail = "/dev/ttyACM0: Permission denied";
    const ShownBox shown =
        askAndMeasure("Error opening the device", {"Close"}, "Try again.", detail);
    // The detail is read from the box's property and not from a label, so cutTexts below speaks
    // for the label texts only.
    EXPECT_EQ(shown.detailedText, detail);
    EXPECT_TRUE(shown.cutTexts.isEmpty()) << shown.cutTexts.join(" | ").toStdString();
}

// The real alert shows texts from outside as written: markup in a manifest's
// version text gives no link to open.
TEST(MessageBoxPrompt, ShowsTextsAsWrittenWithoutLinks) {
    // Qt's automatic format detection would take this for rich text and show a link that reads
    // just 1.400.
    const QString markup = "<a href=\"file:///bin/sh\">1.400</a>";
    QStringList shown;
    bool linkShown = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        for (const QLabel* label : box->findChildren<QLabel*>()) {
            const bool plain =
                label->textFormat() == Qt::PlainText ||
                (label->textFormat() == Qt::AutoText && !Qt::mightBeRichText(label->text()));
            QTextDocument document;
            plain ? document.setPlainText(label->text()) : document.setHtml(label->text());
            shown << document.toPlainText();
            linkShown = linkShown || (!plain && label->text().contains("<a "));
        }
        box->buttons().last()->click();
    });
    MessageBoxPrompt prompt(nullptr);
    const int answer =
        prompt.ask("Title " + markup, {"Update", "Cancel"}, "(new version is " + markup + ")");
    // The answer is the position in the list handed to ask: Update is 0 and Cancel is 1.
    EXPECT_EQ(answer, 1);
    EXPECT_FALSE(linkShown);
    // Rendered as rich text, this label would read "Title 1.400". Finding the tags in the visible
    // text shows that it was drawn as plain text, and also that the labels were read at all, which
    // linkShown alone would not.
    EXPECT_TRUE(shown.contains("Title " + markup)) << shown.join(" | ").toStdString();
    EXPECT_TRUE(shown.contains("(new version is " + markup + ")"))
        << shown.join(" | ").toStdString();
}

} // namespace
} // namespace tdl::test
