// SPDX-License-Identifier: GPL-3.0-or-later
#include "PilotDataOptions.h"

#include "records/PilotData.h"
#include "sim/PilotDataResponder.h"
#include "support/SevenBitText.h"

#include <QFile>
#include <string>

namespace tdl::simtool {
namespace {

using sim::PilotDataResponder;

// Sets up the pilot data record and the transfer behaviour of a PilotDataResponder from the
// command line. The constructor builds a table that ties each record field to a sample text and an
// option, and both addTo and applyTo walk it. applyTo starts from a record file or from the
// samples, lays the given field options over that, hands the record over, and then lets
// applyChunks and applyWrites set how reads and writes are cut up or fail. The first problem found
// is returned and ends the work.
QCommandLineOption fieldOption(const char* name, const char* what) {
    return QCommandLineOption(name, QString("Pilot data: %1.").arg(what), "TEXT");
}

// "LEN[/SENT]:STATUS,..." or a plain chunk size.
std::optional<std::vector<PilotDataResponder::Chunk>> chunkPlan(const QString& text) {
    std::vector<PilotDataResponder::Chunk> plan;
    // "64/32:2,100" gives two chunks: length 64 with 32 sent and status 2, then length 100 with
    // 100 sent and status 3. An empty entry, as after a trailing comma, has no length and makes
    // the whole plan invalid.
    for (const QString& entry : text.split(',')) {
        const QStringList parts = entry.split(':');
        const QStringList lengths = parts.value(0).split('/');
        const auto length = number(lengths.value(0));
        // Without a slash as many bytes are sent as the length announces.
        const auto sent = lengths.size() > 1 ? number(lengths.value(1)) : length;
        const auto status = number(parts.value(1, "3"));
        if (parts.size() > 2 || lengths.size() > 2 || !length || !sent || !status ||
            *length > 0xFFFFFFFFul || *sent > 0xFFFFFFFFul || *status > 0xFFFF) {
            return std::nullopt;
        }
        plan.push_back({static_cast<std::uint32_t>(*length), static_cast<std::uint32_t>(*sent),
                        static_cast<std::uint16_t>(*status)});
    }
    return plan;
}

} // namespace

// A new field needs just one more row here, since registering, sampling and checking all loop over
// this table. The samples must fit their fields, because they are stored without the length check
// that option texts get.
PilotDataOptions::PilotDataOptions()
    : fields_{
          {PilotData::kPilot, "Test Pilot", fieldOption("pilot", "pilot name")},
          {PilotData::kFrSerialNo, "001", fieldOption("fr-serial", "FR serial number")},
          {PilotData::kGliderType, "Demo Wing 2", fieldOption("glider-type", "glider type")},
          {PilotData::kGliderId, "D-1234", fieldOption("glider-id", "glider identification")},
          {PilotData::kCompetitionClass, "Sport",
           fieldOption("competition-class", "competition class")},
          {PilotData::kCompetitionId, "42",
           fieldOption("competition-id", "competition identifier")},
          {PilotData::kSite, "Home Hill", fieldOption("site", "site")},
          {PilotData::kPilotInfo, "Simulated instrument",
           fieldOption("info", "free text about the pilot")},
      } {}

void PilotDataOptions::addTo(QCommandLineParser& parser) const {
    for (const FieldOption& f : fields_) {
        parser.addOption(f.option);
    }
    parser.addOptions({noData_, recordFile_, chunks_, writeTake_, writeError_});
}

std::optional<OptionProblem> PilotDataOptions::applyTo(const QCommandLineParser& parser,
                                                       PilotDataResponder& pilot) const {
    PilotData record;
    if (parser.isSet(recordFile_)) {
        QFile file(parser.value(recordFile_));
        if (!file.open(QIODevice::ReadOnly)) {
            return OptionProblem{QString("cannot read %1").arg(parser.value(recordFile_))};
        }
        const QByteArray bytes = file.readAll();
        // The size is checked before the record is built, so a shorter or longer file is refused
        // rather than padded or cut.
        if (bytes.size() != static_cast<qsizetype>(PilotData::kSize)) {
            return OptionProblem{"--pilot-record takes a file of exactly 513 bytes"};
        }
        record = PilotData(ByteView(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                    static_cast<std::size_t>(bytes.size())));
    } else {
        // Samples are used only without a record file, so fields that are blank in a file stay
        // blank.
        for (const FieldOption& f : fields_) {
            record.setFieldText(f.field, f.sample);
        }
    }
    // Options given outright win over both sources, which allows one field of a record file to be
    // changed.
    for (const FieldOption& f : fields_) {
        if (!parser.isSet(f.option)) {
            continue;
        }
        const std::string text = parser.value(f.option).toStdString();
        // toStdString gives UTF-8, so size() counts bytes. For text that passes the 7-bit test
        // this equals the number of characters, as the message says.
        if (!SevenBitText::isSevenBit(text) || text.size() > f.field.size) {
            return OptionProblem{QString("--%1 takes 7-bit text of at most %2 characters")
                                     .arg(f.option.names().first())
                                     .arg(f.field.size)};
        }
        record.setFieldText(f.field, text);
    }
    // --no-data wins over the record, yet a bad file or field text is still reported above.
    pilot.setRecord(parser.isSet(noData_) ? std::nullopt : std::optional(record));
    if (const auto problem = applyChunks(parser, pilot)) {
        return problem;
    }
    return applyWrites(parser, pilot);
}

std::optional<OptionProblem> PilotDataOptions::applyChunks(const QCommandLineParser& parser,
                                                           PilotDataResponder& pilot) const {
    if (!parser.isSet(chunks_)) {
        return std::nullopt;
    }
    const QString text = parser.value(chunks_);
    // Any of the three separators marks a plan: "64" is a chunk size, while "64:3" is a plan with
    // one entry.
    const bool isPlan = text.contains(':') || text.contains(',') || text.contains('/');
    const auto size = isPlan ? std::nullopt : number(text);
    const auto plan = isPlan ? chunkPlan(text) : std::nullopt;
    // A size of 0 or above the record size fails here, and as no plan was parsed for a plain
    // number it ends in the error branch.
    if (size && *size > 0 && *size <= PilotData::kSize) {
        pilot.setChunkSize(static_cast<std::uint32_t>(*size));
    } else if (plan) {
        pilot.setChunkPlan(*plan);
    } else {
        return OptionProblem{"--pilot-chunks takes a size from 1 to 513 or LEN[/SENT]:STATUS,..."};
    }
    return std::nullopt;
}

std::optional<OptionProblem> PilotDataOptions::applyWrites(const QCommandLineParser& parser,
                                                           PilotDataResponder& pilot) const {
    if (parser.isSet(writeTake_)) {
        const auto take = number(parser.value(writeTake_));
        // Zero is accepted; the upper limit keeps the value within the 32 bits it is cast to.
        if (!take || *take > 0xFFFFFFFFul) {
            return OptionProblem{"--pilot-write-take takes a number of bytes"};
        }
        pilot.setWriteTakeLimit(static_cast<std::uint32_t>(*take));
    }
    if (parser.isSet(writeError_)) {
        const auto index = number(parser.value(writeError_));
        if (!index || *index == 0 || *index > 1000) {
            return OptionProblem{"--pilot-write-error takes a chunk number from 1"};
        }
        // The chunk number is passed on counted from 1, unlike the logbook fault indexes, which
        // are shifted to start at 0.
        pilot.setWriteErrorAtChunk(static_cast<int>(*index));
    }
    return std::nullopt;
}

} // namespace tdl::simtool
