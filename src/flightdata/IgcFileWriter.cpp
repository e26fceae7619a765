// SPDX-License-Identifier: GPL-3.0-or-later
#include "flightdata/IgcFileWriter.h"

#include "support/NumberText.h"
#include "support/UtcTime.h"
#include "support/WindowText.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <string_view>

namespace tdl {
namespace {

// Turns one downloaded flight into IGC text: header lines, a B record for each sample, then the
// closing L and G lines. appendPiece maps an index to one of these parts and is the single place
// that decides their order. writeIgcFileForSamples walks the indexes and hands the text to a sink
// in blocks, and generateIgcFileForSamples is the same walk with a sink that gathers a string. No
// state is kept between calls, so equal arguments give equal text as long as the computer's time
// zone stays the same. The check for control characters is separate: the writing methods do not
// run it, so a caller asks for it first.
constexpr std::string_view kLineEnd = "\r\n";
// "B" + 6 + 8 + 9 + "A" + 5 + 5 + CR LF with every number at its usual width.
constexpr std::size_t kUsualBRecordLength = 37;
// The header lines: the fixed parts and the widest texts the records can hold.
constexpr std::size_t kHeaderAllowance = 1024;
// What a piece of the text written piece by piece grows to before it goes.
constexpr std::size_t kPieceSize = 64 * 1024;
// A B record of the widest 32-bit numbers.
constexpr std::size_t kBRecordBufferSize = 128;

void appendLine(std::string& out, std::string_view prefix, std::string_view text) {
    out += prefix;
    out += text;
    out += kLineEnd;
}

// `width` is a minimum filled with leading zeros; the HFFXA line passes 0 to get the number
// without padding.
void appendNumberLine(std::string& out, std::string_view prefix, std::int64_t value, int width) {
    out += prefix;
    NumberText::appendZeroPadded(out, value, width);
    out += kLineEnd;
}

// A sample without a time (a track point before the first block header)
// keeps its place in the track at 00:00:00.
void appendBRecord(std::string& out, const LocationSample& sample) {
    // Six numbers of at most 11 characters (a sign and ten digits) and 12 fixed characters make
    // 78, so a new field has to fit in the 50 bytes left.
    char line[kBRecordBufferSize];
    char* end = line;
    *end++ = 'B';
    if (sample.sampleDate) {
        UtcTime::writeTimeOfDay(*sample.sampleDate, end);
    } else {
        std::fill_n(end, 6, '0');
    }
    // Both branches above fill exactly six characters without moving `end`, so the step is made
    // here once for either.
    end += 6;
    // The digits come from the device's own integers, not from the double, which only picks the
    // hemisphere letter (zero counts as N or E). The last digit of the fraction is cut off, not
    // rounded: 4723 and 4567 give "4723456", and a fraction of 78 gives "007".
    end = NumberText::writeZeroPadded(end, sample.deviceLatitudeInt, 4);
    end = NumberText::writeZeroPadded(end, sample.deviceLatitudeFract / 10, 3);
    *end++ = sample.latitude >= 0 ? 'N' : 'S';
    end = NumberText::writeZeroPadded(end, sample.deviceLongitudeInt, 5);
    end = NumberText::writeZeroPadded(end, sample.deviceLongitudeFract / 10, 3);
    *end++ = sample.longitude >= 0 ? 'E' : 'W';
    *end++ = 'A';
    end = NumberText::writeZeroPadded(end, sample.barometerElevation, 5);
    end = NumberText::writeZeroPadded(end, sample.gpsElevation, 5);
    *end++ = '\r';
    *end++ = '\n';
    out.append(line, end);
}

// "%Y-%m-%d %H:%M:%S" in the computer's time zone.
std::string localDateTimeText(std::int64_t utcSeconds) {
    const std::time_t time = static_cast<std::time_t>(utcSeconds);
    std::tm local{};
    UtcTime::Components c;
    // localtime_r returns null for a time it cannot represent; the text then falls back to UTC.
    // tm_year counts from 1900 and tm_mon from 0, hence the corrections: 124 and 0 become 2024 and
    // 1.
    if (localtime_r(&time, &local)) {
        c = {std::int64_t{local.tm_year} + 1900,
             local.tm_mon + 1,
             local.tm_mday,
             local.tm_hour,
             local.tm_min,
             local.tm_sec};
    } else {
        c = UtcTime::components(utcSeconds);
    }
    std::string text;
    NumberText::appendZeroPadded(text, c.year, 4);
    for (const auto& [separator, value] :
         {std::pair{'-', c.month}, std::pair{'-', c.day}, std::pair{' ', c.hour},
          std::pair{':', c.minute}, std::pair{':', c.second}}) {
        text += separator;
        NumberText::appendZeroPadded(text, value, 2);
    }
    return text;
}

void appendHeader(std::string& out, const PilotData& pilotData, const HRecord& hRecord) {
    appendLine(out, "A", hRecord.loggerIdText());
    out += "HFDTE";
    // Day, month, year without separators: 5, 7 and 24 give "HFDTE050724". The bytes are taken as
    // signed, so one of 0x80 or more is passed on as a negative number.
    for (const std::uint8_t byte :
         {hRecord.flightDay(), hRecord.flightMonth(), hRecord.flightYear()}) {
        NumberText::appendZeroPadded(out, static_cast<std::int8_t>(byte), 2);
    }
    out += kLineEnd;
    appendNumberLine(out, "HFFXA", hRecord.fixAccuracy(), 0);
    appendLine(out, "HFPLTPILOTINCHARGE:", pilotData.pilot());
    appendLine(out, "HFGTYGLIDERTYPE:", pilotData.gliderType());
    appendLine(out, "HFGIDGLIDERID:", pilotData.gliderId());
    appendLine(out, "HFDTM100GPSDATUM:", hRecord.gpsDatum());
    appendNumberLine(out, "HFRFWFIRMWAREVERSION:", hRecord.firmwareVersion(), 4);
    appendNumberLine(out, "HFRHWHARDWAREVERSION:", hRecord.hardwareVersion(), 4);
    appendLine(out, "HFFTYFRTYPE:", hRecord.recorderType());
    appendLine(out, "HFGPS", hRecord.gpsReceiver());
    appendLine(out, "HFPRSPRESSALTSENSOR:", hRecord.pressureSensor());
    appendLine(out, "HOCIDCOMPETITIONID:", pilotData.competitionId());
    appendLine(out, "HOCCLCOMPETITIONCLASS:", pilotData.competitionClass());
    appendLine(out, "HOSITSITE:", pilotData.site());
}

} // namespace

std::string IgcFileWriter::generateIgcFileForSamples(const std::vector<LocationSample>& samples,
                                                     const PilotData& pilotData,
                                                     const HRecord& hRecord, const GRecord& gRecord,
                                                     const Environment& environment) {
    std::string out;
    // Only an estimate to avoid regrowth: 1000 samples reserve 37000 bytes beyond the header
    // allowance and version. Wider numbers just make the string grow.
    out.reserve(kHeaderAllowance + environment.applicationVersion.size() +
                samples.size() * kUsualBRecordLength);
    (void)writeIgcFileForSamples(samples, pilotData, hRecord, gRecord, environment,
                                 [&out](std::string_view piece) {
                                     out.append(piece);
                                     return true;
                                 });
    return out;
}

// Appends to `out` without clearing it, so pieces can be gathered in one buffer. With 3 samples,
// index 0 is the header, 1 to 3 are the samples 0 to 2, and 4 is the closing lines.
void IgcFileWriter::appendPiece(std::size_t index, const std::vector<LocationSample>& samples,
                                const PilotData& pilotData, const HRecord& hRecord,
                                const GRecord& gRecord, const Environment& environment,
                                std::string& out) {
    if (index == 0) {
        appendHeader(out, pilotData, hRecord);
    } else if (index <= samples.size()) {
        appendBRecord(out, samples[index - 1]);
    } else {
        appendLine(out, "LXTR TDL version Mac ", environment.applicationVersion);
        appendLine(out, "LXTR Downloaded ", localDateTimeText(environment.downloadTime));
        const ByteView securityCode = gRecord.securityCode();
        appendLine(out, "G", hexStringWithData(securityCode.data(), securityCode.size()));
    }
}

bool IgcFileWriter::writeIgcFileForSamples(const std::vector<LocationSample>& samples,
                                           const PilotData& pilotData, const HRecord& hRecord,
                                           const GRecord& gRecord, const Environment& environment,
                                           const TextSink& sink) {
    std::string piece;
    piece.reserve(kPieceSize + kHeaderAllowance + environment.applicationVersion.size());
    const std::size_t count = pieceCount(samples);
    for (std::size_t i = 0; i < count; ++i) {
        appendPiece(i, samples, pilotData, hRecord, gRecord, environment, piece);
        // Blocks end only between pieces, so a line is never split across two sink calls; about
        // 1770 usual B records fill one. The second condition sends the remainder, and as the
        // count is at least 2, even a flight without samples reaches the sink.
        if (piece.size() >= kPieceSize || i + 1 == count) {
            if (!sink(piece)) {
                return false;
            }
            // The buffer is used again for the next block, so a sink must copy whatever it wants
            // to keep.
            piece.clear();
        }
    }
    return true;
}

std::optional<IgcFileWriter::ControlCharacterField>
IgcFileWriter::fieldWithControlCharacter(const PilotData& pilotData, const HRecord& hRecord) {
    const auto isControl = [](char c) {
        // Where char is signed, a byte such as 0xC3 would be negative and pass for a control
        // character; the cast keeps UTF-8 and Latin-1 texts acceptable. Tab counts as a control
        // character too.
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F;
    };
    // Every text field appendHeader writes, in its order.
    const std::array<std::pair<ControlCharacterField, std::string>, 11> fields{{
        {{TDL_TRANSLATE_NOOP("IgcFileWriter", "logger identifier"), false}, hRecord.loggerIdText()},
        {{TDL_TRANSLATE_NOOP("IgcFileWriter", "Pilot"), true}, pilotData.pilot()},
        {{TDL_TRANSLATE_NOOP("IgcFileWriter", "Glider type"), true}, pilotData.gliderType()},
        {{TDL_TRANSLATE_NOOP("IgcFileWriter", "Glider ID"), true}, pilotData.gliderId()},
        {{TDL_TRANSLATE_NOOP("IgcFileWriter", "GPS datum"), false}, hRecord.gpsDatum()},
        {{TDL_TRANSLATE_NOOP("IgcFileWriter", "recorder type"), false}, hRecord.recorderType()},
        {{TDL_TRANSLATE_NOOP("IgcFileWriter", "GPS receiver"), false}, hRecord.gpsReceiver()},
        {{TDL_TRANSLATE_NOOP("IgcFileWriter", "pressure sensor"), false}, hRecord.pressureSensor()},
        {{TDL_TRANSLATE_NOOP("IgcFileWriter", "Competition ID"), true}, pilotData.competitionId()},
        {{TDL_TRANSLATE_NOOP("IgcFileWriter", "Competition class"), true},
         pilotData.competitionClass()},
        {{TDL_TRANSLATE_NOOP("IgcFileWriter", "Site"), true}, pilotData.site()},
    }};
    // Stops at the first match, so of several bad fields the one written earliest is reported. A
    // text line added to appendHeader needs an entry in the array above, or it goes unchecked.
    for (const auto& [field, text] : fields) {
        if (std::any_of(text.begin(), text.end(), isControl)) {
            return field;
        }
    }
    return std::nullopt;
}

std::string IgcFileWriter::hexStringWithData(const std::uint8_t* bytes, std::size_t length) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(2 * length);
    for (std::size_t i = 0; i < length; ++i) {
        // High half first: 0x3F becomes "3F". With length 0 the bytes are not touched and the text
        // is empty.
        text += kDigits[bytes[i] >> 4];
        text += kDigits[bytes[i] & 0x0F];
    }
    return text;
}

} // namespace tdl
