// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "OptionProblem.h"
#include "records/RecordField.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <vector>

namespace tdl::sim {
class PilotDataResponder;
} // namespace tdl::sim

namespace tdl::simtool {

// The pilot data record the instrument holds (one option per text field,
// named as in tdl-cli, or --pilot-record, or --no-pilot-data), how it is
// served in chunks, and how written chunks are taken.
class PilotDataOptions {
public:
    // Fills fields_, which is const and so can only be given its entries while the object is being
    // constructed.
    PilotDataOptions();

    // Must run before the command line is processed, since applyTo reads its values back out of
    // the same parser.
    void addTo(QCommandLineParser& parser) const;
    // Turns the parsed options into settings on pilot. An empty result means success; a returned
    // problem carries the message and exit status that main uses.
    std::optional<OptionProblem> applyTo(const QCommandLineParser& parser,
                                         sim::PilotDataResponder& pilot) const;

private:
    // Ties one record field to the command line option that sets it, so the text fields can be
    // handled in a loop over fields_.
    struct FieldOption {
        RecordField field;
        // A plain pointer that owns nothing, so the text must outlive this entry, as a string
        // literal does.
        const char* sample;
        QCommandLineOption option;
    };

    std::optional<OptionProblem> applyChunks(const QCommandLineParser& parser,
                                             sim::PilotDataResponder& pilot) const;
    std::optional<OptionProblem> applyWrites(const QCommandLineParser& parser,
                                             sim::PilotDataResponder& pilot) const;

    const std::vector<FieldOption> fields_;
    // Has no value name, so it is a plain switch that takes no argument.
    const QCommandLineOption noData_{
        "no-pilot-data", "Hold no pilot data record (reads are answered with status 4)."};
    const QCommandLineOption recordFile_{
        "pilot-record",
        "Pilot data record from a file of exactly 513 bytes (field options "
        "then change single fields).",
        "FILE"};
    // In 300:2,213:3 the two lengths add up to the whole record, 300 + 213 = 513. In 300/100:3 the
    // answer announces 300 bytes but sends only 100, which lets a client be tried against a short
    // answer.
    const QCommandLineOption chunks_{
        "pilot-chunks",
        "Serve the pilot data in chunks of SIZE bytes, or as a plan of answers "
        "LEN[/SENT]:STATUS,... (LEN announced, SENT bytes really sent, STATUS 0 to 4), e.g. "
        "300:2,213:3 or 0:2,513:3 or 300/100:3. Default: one chunk of 513.",
        "SIZE|PLAN"};
    const QCommandLineOption writeTake_{
        "pilot-write-take", "Take at most N bytes of every written pilot data chunk.", "N"};
    const QCommandLineOption writeError_{
        "pilot-write-error", "Answer the K-th written pilot data chunk (from 1) with status 0.",
        "K"};
};

} // namespace tdl::simtool
