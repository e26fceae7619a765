// SPDX-License-Identifier: GPL-3.0-or-later
// The pilot data editor on its own: the edit rule of its fields, the form
// and the record, and how the sheet ends.
#include "app/pilotdata/MaxLengthFormatter.h"
#include "app/pilotdata/PilotDataWindowController.h"
#include "records/PilotData.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <QWidget>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tdl::test {
namespace {

// Drives the pilot data form with key events, pastes and button clicks, and checks both the text
// shown and the record read back from it. Text entered by a user passes a length and character
// rule attached to each field as its validator, while text loaded from a record bypasses that rule
// and is shown whole. Most tests therefore load a record or type into a field, edit it, and then
// compare the field or the record with what should remain. The table of limits lets the rules
// common to the fields be tried on each of them in turn.
std::string bytesOf(const PilotData& record, RecordField field) {
    const ByteView view = record.field(field);
    return std::string(view.begin(), view.end());
}

// Types a text as a keyboard would, character by character (keyClicks
// takes ASCII only).
void typeText(QWidget* widget, const QString& text) {
    // Sends one UTF-16 unit per event, with the text carrying the character since the key code is
    // unknown. A character made of two units would arrive in halves; the texts used here have
    // none.
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

class PilotDataEditorTest : public ::testing::Test {
protected:
    PilotDataEditorTest() { editor.loadWindow(); }

    // Declared before the editor, which is its child: the editor is destroyed first and takes
    // itself off its parent, so the parent does not delete it a second time.
    QWidget mainWindow;
    PilotDataWindowController editor{&mainWindow};
};

// Holds the accessor as a member function pointer, so one loop can reach the same field on
// whichever editor the fixture has made.
struct FieldLimit {
    const char* name;
    QLineEdit* (PilotDataWindowController::*edit)() const;
    RecordField recordField;
    int limit;
};

// The text limits leave room for a closing zero byte: 63 of the pilot's 64 bytes, 31 of the glider
// type's 32. The serial number's 3 is a rule for typing and not the size of its field, since a
// test below loads ten characters into it.
const FieldLimit kFieldLimits[] = {
    {"pilot", &PilotDataWindowController::pilotEdit, PilotData::kPilot, 63},
    {"frSerialNo", &PilotDataWindowController::frSerialNoEdit, PilotData::kFrSerialNo, 3},
    {"gliderType", &PilotDataWindowController::gliderTypeEdit, PilotData::kGliderType, 31},
    {"gliderId", &PilotDataWindowController::gliderIdEdit, PilotData::kGliderId, 31},
    {"competitionClass", &PilotDataWindowController::competitionClassEdit,
     PilotData::kCompetitionClass, 31},
    {"competitionId", &PilotDataWindowController::competitionIdEdit, PilotData::kCompetitionId, 31},
    {"site", &PilotDataWindowController::siteEdit, PilotData::kSite, 31},
    {"pilotInfo", &PilotDataWindowController::pilotInfoEdit, PilotData::kPilotInfo, 255},
};

TEST_F(PilotDataEditorTest, TypingStopsAtEachFieldsLimit) {
    for (const FieldLimit& field : kFieldLimits) {
        SCOPED_TRACE(field.name);
        QLineEdit* edit = (editor.*field.edit)();
        ASSERT_NE(edit, nullptr);
        const auto* formatter = qobject_cast<const MaxLengthFormatter*>(edit->validator());
        ASSERT_NE(formatter, nullptr);
        EXPECT_EQ(formatter->maximumLength(), field.limit);

        // For the serial number this types xx, then L as the third character, and M is turned
        // away. The ending xL shows that M neither replaced the last character nor pushed it out.
        QTest::keyClicks(edit, QString(field.limit - 1, 'x'));
        QTest::keyClicks(edit, "L"); // the last character that fits
        EXPECT_EQ(edit->text().size(), field.limit);
        QTest::keyClicks(edit, "M"); // one too many
        EXPECT_EQ(edit->text().size(), field.limit);
        EXPECT_TRUE(edit->text().endsWith("xL"));
    }
}

TEST_F(PilotDataEditorTest, LettersOutsideSevenBitTextAreSpelledInItInEveryField) {
    for (const FieldLimit& field : kFieldLimits) {
        SCOPED_TRACE(field.name);
        QLineEdit* edit = (editor.*field.edit)();
        // With the spelled e this makes three characters, so the text fits the shortest field as
        // well.
        QTest::keyClicks(edit, "ab");
        typeText(edit, QString::fromUtf8("\u00e9")); // é
        // Created after the accented letter was typed, so only the refusal of the euro sign is
        // counted.
        const QSignalSpy refused(MaxLengthFormatter::installedOn(edit),
                                 &MaxLengthFormatter::characterRefused);
        typeText(edit, QString::fromUtf8("\u20ac")); // €: no spelling, refused, visibly
        EXPECT_EQ(edit->text(), "abe");
        ASSERT_EQ(refused.count(), 1);
        EXPECT_TRUE(refused.at(0).at(0).toString().startsWith(
            QString::fromUtf8("\u201c\u20ac\u201d cannot be stored")));
        EXPECT_EQ(QToolTip::text(), refused.at(0).at(0).toString());
        edit->setCursorPosition(1);
        edit->insert(QString::fromUtf8("\u00fc")); // ü, in the middle, where it fits
        // The letter becomes two characters, giving a, ue, be: five in all. The serial number
        // takes three, so there the insertion is refused whole and the text stays.
        EXPECT_EQ(edit->text(), field.limit >= 5 ? "auebe" : "abe");
    }
    // The name that once lost its letters.
    QLineEdit* pilot = editor.pilotEdit();
    pilot->selectAll();
    QApplication::clipboard()->setText(QString::fromUtf8("Zo\u00e9 M\u00fcller"));
    pilot->paste();
    EXPECT_EQ(pilot->text(), "Zoe Mueller");
}

TEST(AsciiSpelling, SpellsLettersAndRefusesWhatHasNone) {
    // A spelling may be longer than its source: the third text grows from 11 characters to 12,
    // because one letter turns into ss. One character without a spelling refuses the whole text,
    // as the 5 before the euro sign shows.
    const struct {
        const char* text;
        const char* spelled; // none: no spelling
    } cases[] = {
        {"Zo\u00e9 M\u00fcller", "Zoe Mueller"},
        {"\u00c5sa \u00d8stberg", "Asa Ostberg"},
        {"Stra\u00dfe \u0141\u00f3d\u017a", "Strasse Lodz"},
        {"\u00c7a\u011fr\u0131", "Cagri"},
        {"\u201cAce\u201d \u2013 1", "\"Ace\" - 1"},
        {"plain", "plain"},
        {"5 \u20ac", nullptr},
        {"\u0391\u03b8\u03b7\u03bd\u03ac", nullptr},
    };
    for (const auto& c : cases) {
        const std::optional<QString> spelled =
            MaxLengthFormatter::asciiSpelling(QString::fromUtf8(c.text));
        if (c.spelled == nullptr) {
            EXPECT_FALSE(spelled) << c.text;
        } else {
            // An empty optional never equals a string, so a missing spelling fails here too,
            // without being dereferenced.
            EXPECT_EQ(spelled, QString(c.spelled)) << c.text;
        }
    }
}

// A control character would end a header line of every IGC file made
// afterwards and start a forged one: none is taken, typed or pasted.
TEST_F(PilotDataEditorTest, ControlCharactersAreRefusedInEveryField) {
    // The single characters are built from QChar because a zero inside a plain literal would end
    // the string. 0x1F and 0x7F lie just outside the printable range, which runs from the space to
    // the tilde.
    const QString controls[] = {"\r\nHFPLTPILOTINCHARGE:Mallory",
                                "\t",
                                QString(QChar(0x1B)),
                                QString(QChar(0x7F)),
                                QString(QChar(0x00)),
                                QString(QChar(0x1F))};
    for (const FieldLimit& field : kFieldLimits) {
        SCOPED_TRACE(field.name);
        QLineEdit* edit = (editor.*field.edit)();
        QTest::keyClicks(edit, "a");
        for (const QString& control : controls) {
            // Each control goes in alone and then behind an x. Had the rule merely dropped the
            // control character, the x would have stayed in the field.
            edit->insert(control);
            QApplication::clipboard()->setText("x" + control);
            edit->paste();
        }
        EXPECT_EQ(edit->text(), "a");
        // Together with the a this is exactly three characters, so the serial number's limit does
        // not get in the way.
        edit->insert(" ~");
        EXPECT_EQ(edit->text(), "a ~"); // the printable ends of 7-bit text stay
    }
}

TEST_F(PilotDataEditorTest, APasteIsTakenWholeOrRefusedWhole) {
    QLineEdit* edit = editor.pilotEdit();
    QTest::keyClicks(edit, "Jo");
    QApplication::clipboard()->setText(QString(62, 'p')); // 64 with the two typed
    edit->paste();
    EXPECT_EQ(edit->text(), "Jo");
    // A refused paste leaves the cursor alone too, so typing can go on where it was.
    EXPECT_EQ(edit->cursorPosition(), 2);

    // Letters outside 7-bit text come in spelled in it; a character
    // without such a spelling refuses the paste whole.
    QApplication::clipboard()->setText(QString::fromUtf8("Ren\u00e9 \u20ac"));
    edit->paste();
    EXPECT_EQ(edit->text(), "Jo");
    QApplication::clipboard()->setText(QString::fromUtf8("Ren\u00e9"));
    edit->paste();
    EXPECT_EQ(edit->text(), "JoRene");

    // Six characters are there and 57 more make 63, the longest text the pilot field takes; the
    // same kind of paste failed above at 64.
    QApplication::clipboard()->setText(QString(57, 'p'));
    edit->paste();
    EXPECT_EQ(edit->text(), "JoRene" + QString(57, 'p'));
}

TEST_F(PilotDataEditorTest, DeletingEverythingGivesAnAllZeroField) {
    PilotData record;
    record.setFieldText(PilotData::kSite, "Bassano");
    editor.updateFormWithPilotData(record);
    editor.siteEdit()->selectAll();
    QTest::keyClick(editor.siteEdit(), Qt::Key_Delete);
    EXPECT_EQ(editor.siteEdit()->text(), "");
    // All zero means more than an empty site: no byte of the old name is left in the record, and
    // the untouched empty fields add nothing either.
    EXPECT_TRUE(editor.getPilotDataFromForm().isAllZero());
}

TEST_F(PilotDataEditorTest, TextSetByTheProgramIsShownWholeAndEditsAreStillJudged) {
    // QLineEdit::setText takes any text: the edit rule never sees it.
    QLineEdit plain;
    // The line edit is the formatter's parent and deletes it. It stands outside the editor here,
    // which shows that it is QLineEdit itself that lets setText past the rule.
    plain.setValidator(MaxLengthFormatter::formatterWithLength(3, &plain));
    plain.setText("ABCDEFGHIJ");
    EXPECT_EQ(plain.text(), "ABCDEFGHIJ");

    PilotData record;
    record.setFieldText(PilotData::kFrSerialNo, "ABCDEFGHIJ"); // 10 in a 3-character field
    editor.updateFormWithPilotData(record);
    QLineEdit* edit = editor.frSerialNoEdit();
    EXPECT_EQ(edit->text(), "ABCDEFGHIJ");
    // The text is over the limit already, so any addition is refused, yet what is there is not cut
    // down.
    QTest::keyClicks(edit, "K");
    EXPECT_EQ(edit->text(), "ABCDEFGHIJ");
    // Selects the seven characters from D to J. Deleting is allowed on a text that is too long,
    // and it leaves ABC, which fits.
    edit->setSelection(3, 7);
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->text(), "ABC");
}

TEST_F(PilotDataEditorTest, TheRecordComesBackFromTheFormIncludingTheSerialNumber) {
    PilotData record;
    record.setHeaderByte(0x5A);
    record.setFieldText(PilotData::kPilot, "Anna Example");
    record.setFieldText(PilotData::kFrSerialNo, "7QX");
    record.setFieldText(PilotData::kGliderType, "Wing 3");
    record.setFieldText(PilotData::kGliderId, "D-1234");
    record.setFieldText(PilotData::kCompetitionClass, "Sport");
    record.setFieldText(PilotData::kCompetitionId, "42");
    record.setFieldText(PilotData::kSite, "Bassano");
    record.setFieldText(PilotData::kPilotInfo, "Blood group 0+");
    record.bytes()[PilotData::kSite.offset + 20] = 'z'; // behind the site's zero byte

    editor.updateFormWithPilotData(record);
    EXPECT_EQ(editor.pilotEdit()->text(), "Anna Example");
    EXPECT_EQ(editor.frSerialNoEdit()->text(), "7QX");
    EXPECT_EQ(editor.siteEdit()->text(), "Bassano");

    // Two things do not survive the trip through the form: the header byte, which has no field
    // there, and the stray z behind the site's zero byte. Setting the site once more clears that z
    // in the expected record.
    PilotData expected = record;
    expected.setHeaderByte(0);
    expected.setFieldText(PilotData::kSite, "Bassano");
    EXPECT_EQ(editor.getPilotDataFromForm(), expected);
}

TEST_F(PilotDataEditorTest, AFullFieldIsShownWholeAndWrittenBackWithoutAZeroByte) {
    PilotData record;
    // Exactly fills the field, so no zero byte ends the text and reading must stop at the field's
    // size. It is one character longer than a user may type.
    const std::string name(64, 'N');
    record.setFieldText(PilotData::kPilot, name);
    record.setFieldText(PilotData::kGliderType, std::string(32, 'G'));
    editor.updateFormWithPilotData(record);
    EXPECT_EQ(editor.pilotEdit()->text().size(), 64);

    const PilotData back = editor.getPilotDataFromForm();
    EXPECT_EQ(bytesOf(back, PilotData::kPilot), name);
    // The serial number was left empty, so anything but zero here would have come from writing
    // another field.
    EXPECT_EQ(back.bytes()[PilotData::kFrSerialNo.offset], 0); // nothing spills over
    EXPECT_EQ(bytesOf(back, PilotData::kGliderType), std::string(32, 'G'));
}

TEST_F(PilotDataEditorTest, BytesAbove127AreShownAsLatin1AndKeptUntilChanged) {
    PilotData record;
    // 0xFC is the Latin-1 byte of u with two dots. The escape ends there because r and l are not
    // hexadecimal digits; a letter from a to f behind it would be read as part of the number.
    record.setFieldText(PilotData::kPilot, "J\xFCrgen M\xFCller");
    record.setFieldText(PilotData::kSite, "Garda");
    editor.updateFormWithPilotData(record);
    QLineEdit* edit = editor.pilotEdit();
    EXPECT_EQ(edit->text(), QString::fromUtf8("J\u00fcrgen M\u00fcller"));
    EXPECT_EQ(edit->toolTip(), QString::fromLatin1(PilotDataWindowController::kLatin1Notice));
    // The notice belongs only to a field that holds such bytes; the plain site shows none.
    EXPECT_EQ(editor.siteEdit()->toolTip(), "");
    EXPECT_EQ(editor.getPilotDataFromForm(), record);

    // Such characters may be typed over or deleted, and the rest of the text
    // edited around them; what comes in is 7-bit text only.
    edit->setSelection(1, 1);
    QTest::keyClicks(edit, "u");
    EXPECT_EQ(edit->text(), QString::fromUtf8("Jurgen M\u00fcller"));
    edit->end(false);
    // Adds to a text that still holds a loaded letter outside 7-bit text: the rule judges what
    // comes in and not what is already there.
    QTest::keyClicks(edit, "s");
    EXPECT_EQ(edit->text(), QString::fromUtf8("Jurgen M\u00fcllers"));
    // A letter typed comes in spelled in 7-bit text; the one from the
    // instrument stays.
    typeText(edit, QString::fromUtf8("\u00f6"));
    edit->setSelection(0, 1);
    // Replaces the J, so Ue stands before urgen, while the oe typed before is at the end.
    typeText(edit, QString::fromUtf8("\u00dc"));
    EXPECT_EQ(edit->text(), QString::fromUtf8("Ueurgen M\u00fcllersoe"));
    // The loaded letter goes back as its single byte 0xFC, whereas the typed ones are stored as
    // two plain letters each.
    EXPECT_EQ(editor.getPilotDataFromForm().pilot(), "Ueurgen M\xFCllersoe");
    edit->selectAll();
    // The same letter is now typed instead of loaded, so this time it comes out as ue.
    typeText(edit, QString::fromUtf8("Jurgen M\u00fcllers"));
    EXPECT_EQ(edit->text(), "Jurgen Muellers");
    // Loads the record again, because the typing above has replaced the instrument's letter.
    editor.updateFormWithPilotData(record);
    edit->setSelection(1, 1);
    QTest::keyClicks(edit, "u");
    edit->end(false);
    QTest::keyClicks(edit, "s");
    edit->setCursorPosition(9);
    // Position 9 is just behind the loaded letter, which has index 8, so the key removes that one
    // and leaves Mllers.
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->text(), "Jurgen Mllers");
    edit->selectAll();
    QTest::keyClicks(edit, "Jurgen Muller");
    EXPECT_EQ(edit->text(), "Jurgen Muller");
    EXPECT_EQ(editor.getPilotDataFromForm().pilot(), "Jurgen Muller");
}

TEST_F(PilotDataEditorTest, InstallingAgainGivesFreshFormattersWithTheSameLimits) {
    const QValidator* before = editor.pilotEdit()->validator();
    // Called a second time by hand; loading the window in the fixture has already installed one
    // set of formatters.
    editor.windowDidLoad();
    const QValidator* after = editor.pilotEdit()->validator();
    EXPECT_NE(before, after);
    EXPECT_EQ(qobject_cast<const MaxLengthFormatter*>(after)->maximumLength(), 63);
    // Deferred deletions wait for an event loop, and this test runs none, so they are sent by
    // hand. Without this the old formatter could still be found among the children. The earlier
    // pointer must not be used from here on.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(editor.pilotEdit()->findChildren<MaxLengthFormatter*>().size(), 1);
    // The default is the largest 32-bit int, which in practice means no limit.
    EXPECT_EQ(MaxLengthFormatter().maximumLength(), 2147483647);
}

TEST_F(PilotDataEditorTest, TheSheetEndsWithOneForOkAndZeroForCancel) {
    struct Case {
        const char* name;
        // Takes the editor as an argument because the lambdas capture nothing, which is what lets
        // them convert to plain function pointers.
        void (*end)(PilotDataWindowController&);
        int code;
    };
    const Case cases[] = {
        {"ok", [](PilotDataWindowController& e) { e.okPushButton()->click(); }, 1},
        {"cancel", [](PilotDataWindowController& e) { e.cancelPushButton()->click(); }, 0},
        {"escape", [](PilotDataWindowController& e) { QTest::keyClick(&e, Qt::Key_Escape); }, 0},
    };
    mainWindow.show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A list and not a single number, so that a callback that runs twice, or not at all, is
        // noticed.
        std::vector<int> codes;
        // The same editor is opened three times, so each ending must leave the sheet fit to be
        // shown again with a new callback.
        editor.beginSheetModalForWindow(&mainWindow, [&codes](int code) { codes.push_back(code); });
        EXPECT_TRUE(editor.isVisible());
        EXPECT_EQ(editor.windowModality(), Qt::WindowModal);
        EXPECT_EQ(editor.parentWidget(), &mainWindow);
        c.end(editor);
        EXPECT_FALSE(editor.isVisible());
        // Read straight after the click or key with no event loop in between: the callback must
        // have run before that call returned.
        EXPECT_EQ(codes, std::vector<int>{c.code});
    }
}

} // namespace
} // namespace tdl::test
