// SPDX-License-Identifier: GPL-3.0-or-later
// The pilot data editor opened from the main window: what goes to the
// instrument and what the pilot name label shows afterwards.
#include "AppFixture.h"
#include "app/pilotdata/PilotDataWindowController.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <string>

namespace tdl::test {
namespace {

// Works the pilot data editor through its widgets and compares what the instrument side, pilot_,
// then holds with what the main window's name label shows. SetUp launches and plugs in, so a test
// begins with a record already read. A test that needs another record or a fault sets it on pilot_
// before it opens the editor, since opening reads the instrument again. The checks follow each
// click directly, without waiting, so they rely on the read, the upload and the label's update
// being done when click() returns.
class PilotDataSheetTest : public AppFixture {
protected:
    void SetUp() override {
        launch();
        plugIn();
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without a
        // connected instrument.
        ASSERT_EQ(page.pilotNameLabel()->text(), "Pilot: Test Pilot");
    }

    PilotDataWindowController* openEditor() {
        page.editPilotDataButton()->click();
        PilotDataWindowController* editor = page.pilotDataSheet();
        EXPECT_NE(editor, nullptr);
        EXPECT_TRUE(editor->isVisible());
        EXPECT_EQ(editor->parentWidget(), app.window());
        EXPECT_EQ(editor->windowModality(), Qt::WindowModal);
        return editor;
    }

    // Sends real key events rather than calling setText, so the text enters as a user's would. The
    // old text is deleted by a key of its own because keyClicks with "" types nothing: that is how
    // an empty field is made.
    static void retype(QLineEdit* edit, const QString& text) {
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }

    // Counts chunks, not uploads: one OK adds 2. Connecting and reading add none, which is why a
    // cancelled editor can be checked against 0.
    std::size_t writes() const { return pilot_->writtenChunks().size(); }
};

TEST_F(PilotDataSheetTest, OkStoresTheFormAndShowsTheNameReadBack) {
    PilotData record = *pilot_->record();
    // A field this test never types into, given a value so that an upload built from the form's
    // texts alone would show up as a loss.
    record.setFieldText(PilotData::kFrSerialNo, "7QX");
    pilot_->setRecord(record);

    PilotDataWindowController* editor = openEditor();
    EXPECT_EQ(editor->pilotEdit()->text(), "Test Pilot");
    EXPECT_EQ(editor->gliderTypeEdit()->text(), "Wing 3");
    retype(editor->pilotEdit(), "Anna Example");
    retype(editor->siteEdit(), "Bassano");
    editor->okPushButton()->click();

    EXPECT_FALSE(editor->isVisible());
    EXPECT_TRUE(log.contains("Ok button"));
    EXPECT_EQ(writes(), 2u);
    // Fetched again after the click; the local record above is a copy from before the upload.
    const PilotData stored = *pilot_->record();
    EXPECT_EQ(stored.headerByte(), 0);
    EXPECT_EQ(stored.pilot(), "Anna Example");
    EXPECT_EQ(stored.frSerialNo(), "7QX"); // not wiped
    EXPECT_EQ(stored.gliderType(), "Wing 3");
    EXPECT_EQ(stored.site(), "Bassano");
    EXPECT_EQ(page.pilotNameLabel()->text(), "Pilot: Anna Example");
    EXPECT_TRUE(prompt_->questions.empty());
}

TEST_F(PilotDataSheetTest, CancelSendsNothingAndTheNextOpeningReadsAgain) {
    PilotDataWindowController* editor = openEditor();
    retype(editor->pilotEdit(), "Typed Then Cancelled");
    editor->cancelPushButton()->click();
    EXPECT_FALSE(editor->isVisible());
    EXPECT_TRUE(log.contains("Cancel button"));
    EXPECT_EQ(writes(), 0u);
    EXPECT_EQ(page.pilotNameLabel()->text(), "Pilot: Test Pilot");

    // The pointer is the same, so text left in the widgets from the cancelled round would still be
    // there if opening did not fill them again.
    EXPECT_EQ(openEditor(), editor); // the same editor, filled afresh
    EXPECT_EQ(editor->pilotEdit()->text(), "Test Pilot");
    editor->cancelPushButton()->click();
}

TEST_F(PilotDataSheetTest, AFullPilotFieldGoesBackUnchanged) {
    PilotData record = *pilot_->record();
    // 64 characters take up the whole field and leave no room for a terminating zero, the edge
    // where a reader or writer could drop the last character.
    const std::string name(64, 'N');
    record.setFieldText(PilotData::kPilot, name);
    pilot_->setRecord(record);

    PilotDataWindowController* editor = openEditor();
    EXPECT_EQ(editor->pilotEdit()->text(), QString::fromStdString(name));
    editor->okPushButton()->click();
    const PilotData stored = *pilot_->record();
    // Compares the raw bytes of the field, so its length counts too: a field with padding or a cut
    // end would differ from the 64 letters.
    const ByteView field = stored.field(PilotData::kPilot);
    EXPECT_EQ(std::string(field.begin(), field.end()), name);
    EXPECT_EQ(page.pilotNameLabel()->text(), "Pilot: " + QString::fromStdString(name));
}

TEST_F(PilotDataSheetTest, AnEmptyNameReadsBackAsUnknown) {
    PilotDataWindowController* editor = openEditor();
    retype(editor->pilotEdit(), "");
    editor->okPushButton()->click();
    // The record holds an empty name; "Unknown" is the label's wording only and must not be
    // stored.
    EXPECT_EQ(pilot_->record()->pilot(), "");
    EXPECT_EQ(page.pilotNameLabel()->text(), "Pilot: Unknown");
}

TEST_F(PilotDataSheetTest, AFailedUploadIsReportedAndTheLabelShowsWhatTheInstrumentHolds) {
    // The fault hits writes only, so the editor still opens and fills normally and the failure
    // comes with OK.
    pilot_->setWriteErrorAtChunk(1);
    PilotDataWindowController* editor = openEditor();
    retype(editor->pilotEdit(), "Not Stored");
    editor->okPushButton()->click();

    // Fatal, because the lines below index questions[0].
    ASSERT_EQ(prompt_->questions.size(), 1u);
    EXPECT_EQ(prompt_->questions[0].title, "The pilot data could not be stored");
    EXPECT_EQ(prompt_->questions[0].buttons, QStringList{"Ok"});
    EXPECT_FALSE(prompt_->questions[0].informativeText.isEmpty());
    // The record keeps the old name although the upload had begun, and the label agrees with it
    // rather than with the typed text.
    EXPECT_EQ(pilot_->record()->pilot(), "Test Pilot");
    EXPECT_EQ(page.pilotNameLabel()->text(), "Pilot: Test Pilot");
}

// A read that fails (here a chunk cut short) never opens a blank form whose
// OK would wipe the instrument's record: an alert says so and nothing is
// written.
TEST_F(PilotDataSheetTest, AFailedReadShowsAnAlertInsteadOfABlankEditor) {
    // Set after SetUp has connected, so the read made for the editor is the one that meets the
    // short chunk.
    pilot_->setChunkPlan({{513, 100, 3}});
    // Clicks the button itself, since openEditor() expects a visible editor and would fail here.
    page.editPilotDataButton()->click();
    ASSERT_EQ(prompt_->questions.size(), 1u);
    EXPECT_EQ(prompt_->questions[0].title, "The pilot data could not be read");
    EXPECT_EQ(prompt_->questions[0].buttons, QStringList{"Ok"});
    // Either outcome will do: an editor that was never made, or one that exists but stays hidden.
    EXPECT_TRUE(page.pilotDataSheet() == nullptr || !page.pilotDataSheet()->isVisible());
    EXPECT_EQ(writes(), 0u);
    EXPECT_EQ(pilot_->record()->pilot(), "Test Pilot");
}

} // namespace
} // namespace tdl::test
