// SPDX-License-Identifier: GPL-3.0-or-later
// tdl-cli pilot [set ...]: shows or changes the pilot data record.
#include "Commands.h"
#include "JsonOutput.h"
#include "protocol/PilotDataExchange.h"
#include "support/SevenBitText.h"

#include <array>
#include <cstdio>
#include <optional>

namespace tdl::cli {
namespace {

// The command line's names of the record's text fields, in record order.
struct FieldName {
    const char* option;
    const char* label;
    const char* json;
};
// Entry i here belongs to PilotData::kTextFields[i]; the loops below use one index for both. A
// surplus entry does not compile, but a missing one would leave null pointers and a swapped pair
// would show texts under the wrong names.
constexpr std::array<FieldName, PilotData::kTextFields.size()> kFieldNames{{
    {"pilot", "Pilot", "pilot"},
    {"fr-serial", "FR serial number", "frSerial"},
    {"glider-type", "Glider type", "gliderType"},
    {"glider-id", "Glider ID", "gliderId"},
    {"competition-class", "Competition class", "competitionClass"},
    {"competition-id", "Competition ID", "competitionId"},
    {"site", "Site", "site"},
    {"info", "Pilot info", "info"},
}};

// Field bytes for a terminal: control characters and bytes above 127 are
// shown as \xNN so that a record cannot drive the terminal.
std::string printable(const std::string& text) {
    std::string out;
    for (const char c : text) {
        // Where char is signed, byte 0xE9 would be negative and print as \xFFFFFFE9; as unsigned
        // it gives \xE9.
        const auto byte = static_cast<unsigned char>(c);
        // The backslash is escaped too, as \x5C, so a field that really holds the four characters
        // \x41 cannot be mistaken for an escaped byte.
        if (byte >= 0x20 && byte < 0x7F && byte != '\\') {
            out.push_back(c);
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            out += escaped;
        }
    }
    return out;
}

// The fields as JSON strings, one character per byte (bytes above 127 as
// U+0080 to U+00FF, so that a reader gets every byte back).
void printJson(const PilotDataRead& read) {
    // A Failed outcome would be labelled "complete" here, so callers go through readRecord()
    // first. With "none" the field keys are still written, which keeps the document's shape the
    // same.
    QJsonObject object{
        {"pilotData", read.outcome == PilotDataReadOutcome::NoData ? "none" : "complete"}};
    for (std::size_t i = 0; i < PilotData::kTextFields.size(); ++i) {
        const std::string text = read.record.fieldText(PilotData::kTextFields[i].field);
        // The length is passed along so that a zero byte inside a field does not cut the text
        // short.
        object[kFieldNames[i].json] =
            QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    }
    JsonOutput::print(QJsonDocument(object));
}

void printRecord(const PilotData& record) {
    for (std::size_t i = 0; i < PilotData::kTextFields.size(); ++i) {
        const std::string text = record.fieldText(PilotData::kTextFields[i].field);
        // The colon joins the label before padding. The longest, "Competition class:", has 18
        // characters, so a width of 19 lines up the values.
        const std::string label = std::string(kFieldNames[i].label) + ":";
        std::printf("%-19s %s\n", label.c_str(), printable(text).c_str());
    }
}

// Reads the record; false with a message when the read failed.
bool readRecord(CliSession& session, PilotDataRead& read) {
    // NoData counts as a successful read; callers that care must look at read.outcome themselves.
    read = exchange::readPilotData(session.device());
    if (read.outcome == PilotDataReadOutcome::Failed) {
        CliSession::fail(
            QString("the instrument on %1 did not send its pilot data").arg(session.port()));
        return false;
    }
    return true;
}

int show(CliSession& session, bool json) {
    if (!session.connect()) {
        return kFailure;
    }
    PilotDataRead read;
    if (!readRecord(session, read)) {
        return kFailure;
    }
    if (json) {
        printJson(read);
        return kSuccess;
    }
    if (read.outcome == PilotDataReadOutcome::NoData) {
        std::printf("The instrument holds no pilot data.\n");
    }
    printRecord(read.record);
    return kSuccess;
}

// One accepted text and the record field it goes to; changesFrom() builds these and set() applies
// them.
struct FieldChange {
    RecordField field;
    std::string text;
};

// The texts given on the command line, each checked against its field's
// input limit; none (after a message) when one is refused.
std::optional<std::vector<FieldChange>>
changesFrom(const QCommandLineParser& parser, const std::vector<QCommandLineOption>& options) {
    // Filled in table order, whatever the order on the command line. options[i] must be the option
    // made from kFieldNames[i], as runPilot() builds them.
    std::vector<FieldChange> changes;
    for (std::size_t i = 0; i < options.size(); ++i) {
        // Being given decides, not the value: an option with an empty text still goes through the
        // checks below, while one left out keeps its field as it is.
        if (!parser.isSet(options[i])) {
            continue;
        }
        const PilotData::TextField& field = PilotData::kTextFields[i];
        const QByteArray utf8 = parser.value(options[i]).toUtf8();
        const std::string text(utf8.constData(), static_cast<std::size_t>(utf8.size()));
        // This check comes before the length check because it makes bytes and characters equal in
        // number. An e with an accent takes two bytes in UTF-8, so the size would otherwise not be
        // the character count the message reports.
        if (!SevenBitText::isSevenBit(text)) {
            CliSession::fail(QString("--%1: the text holds a character outside 7-bit text "
                                     "(character codes 0 to 127); nothing was sent")
                                 .arg(kFieldNames[i].option));
            return std::nullopt;
        }
        // Control characters are themselves 7-bit codes, so the check above lets them through.
        if (!SevenBitText::isPlainText(text)) {
            CliSession::fail(QString("--%1: the text holds a control character (a line break, "
                                     "a tab or another code below 32, or DEL); nothing was sent")
                                 .arg(kFieldNames[i].option));
            return std::nullopt;
        }
        if (text.size() > field.inputLimit) {
            CliSession::fail(QString("--%1: the text has %2 characters; the field \"%3\" takes "
                                     "at most %4; nothing was sent")
                                 .arg(kFieldNames[i].option)
                                 .arg(text.size())
                                 .arg(kFieldNames[i].label)
                                 .arg(field.inputLimit));
            return std::nullopt;
        }
        changes.push_back({field.field, text});
    }
    return changes;
}

// The upload sends a whole record, so the current one is read first and only the given fields are
// replaced in it. If that read fails nothing is sent, since the other fields could not be kept.
int set(CliSession& session, const std::vector<FieldChange>& changes, bool json) {
    if (!session.connect()) {
        return kFailure;
    }
    PilotDataRead read;
    if (!readRecord(session, read)) {
        CliSession::fail("nothing was written");
        return kFailure;
    }
    PilotData record = read.record;
    for (const FieldChange& change : changes) {
        record.setFieldText(change.field, change.text);
    }
    // A refused upload does not return at once: the record is read back either way, so that the
    // user sees what the instrument holds now. The refusal is kept in `written` for the exit
    // status.
    const bool written = session.device().uploadPilotData(record);
    if (!written) {
        CliSession::fail("the instrument did not accept the pilot data");
    }
    PilotDataRead again;
    // Without the second read the result cannot be shown, so this is a failure even when the
    // upload was accepted.
    if (!readRecord(session, again)) {
        return kFailure;
    }
    if (json) {
        printJson(again);
    } else {
        std::printf("The instrument holds:\n");
        printRecord(again.record);
    }
    return written ? kSuccess : kFailure;
}

} // namespace

// Settles every usage question before show() or set() connects, so a mistake in the options
// returns kUsage without touching the instrument.
int runPilot(CliSession& session, const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Shows the pilot data kept in the instrument. 'pilot set' changes the fields given "
        "and keeps the others: it reads the record, writes it back with the changes and "
        "shows what the instrument then holds.");
    parser.addPositionalArgument("set", "Change the fields given as options.", "[set]");
    // Kept beside the parser because changesFrom() looks the options up again by index; the loop
    // must therefore follow kFieldNames.
    std::vector<QCommandLineOption> options;
    for (std::size_t i = 0; i < kFieldNames.size(); ++i) {
        options.emplace_back(kFieldNames[i].option,
                             QString("%1 (at most %2 characters of 7-bit text).")
                                 .arg(kFieldNames[i].label)
                                 .arg(PilotData::kTextFields[i].inputLimit),
                             "TEXT");
        parser.addOption(options.back());
    }
    const QCommandLineOption json("json", "One JSON document on standard output.");
    parser.addOption(json);
    int status = kSuccess;
    if (!parseCommandLine(parser, "pilot", arguments, session, status)) {
        return status;
    }
    const QStringList words = parser.positionalArguments();
    // Either no word or exactly "set" gets past this test.
    if (words.size() > 1 || (words.size() == 1 && words.first() != "set")) {
        CliSession::fail("pilot takes no arguments but 'set'");
        return kUsage;
    }
    // Runs without 'set' as well, so a text that breaks a field's limit is reported before the
    // missing 'set' is.
    const std::optional<std::vector<FieldChange>> changes = changesFrom(parser, options);
    if (!changes) {
        return kUsage;
    }
    if (words.isEmpty()) {
        if (!changes->empty()) {
            CliSession::fail("field options change the record only with 'pilot set'");
            return kUsage;
        }
        return show(session, parser.isSet(json));
    }
    if (changes->empty()) {
        CliSession::fail("pilot set needs at least one field option");
        return kUsage;
    }
    return set(session, *changes, parser.isSet(json));
}

} // namespace tdl::cli
