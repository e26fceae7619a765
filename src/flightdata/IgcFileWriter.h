// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/GRecord.h"
#include "records/HRecord.h"
#include "records/LocationSample.h"
#include "records/PilotData.h"
#include "support/TextPieces.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tdl {

// Builds the exact text of an IGC file from one downloaded flight.
class IgcFileWriter {
public:
    // The two values the file takes from outside its inputs.
    struct Environment {
        std::string applicationVersion; // "LXTR TDL version ..."
        std::int64_t downloadTime = 0;  // UTC seconds since 1970, written in local time
    };

    static std::string generateIgcFileForSamples(const std::vector<LocationSample>& samples,
                                                 const PilotData& pilotData, const HRecord& hRecord,
                                                 const GRecord& gRecord,
                                                 const Environment& environment);
    // The same text as pieces by index, `pieceCount` of them: the header
    // lines, one B record per sample, the closing lines.
    static std::size_t pieceCount(const std::vector<LocationSample>& samples) {
        return samples.size() + 2;
    }
    static void appendPiece(std::size_t index, const std::vector<LocationSample>& samples,
                            const PilotData& pilotData, const HRecord& hRecord,
                            const GRecord& gRecord, const Environment& environment,
                            std::string& out);
    // The same text to `sink`, in pieces of some tens of kilobytes; false
    // when the sink stopped it.
    static bool writeIgcFileForSamples(const std::vector<LocationSample>& samples,
                                       const PilotData& pilotData, const HRecord& hRecord,
                                       const GRecord& gRecord, const Environment& environment,
                                       const TextSink& sink);

    // A header text that holds a control character (a CR or LF would end
    // its line and start a forged one). The security record covers the
    // exact text, so such a file is refused, never cleaned.
    struct ControlCharacterField {
        std::string caption; // "Pilot", as the pilot data editor labels it; "GPS receiver"
        bool fromPilotData;  // else from the flight's header record
    };
    [[nodiscard]] static std::optional<ControlCharacterField>
    fieldWithControlCharacter(const PilotData& pilotData, const HRecord& hRecord);

    // Two upper-case hexadecimal digits per byte, no separator.
    static std::string hexStringWithData(const std::uint8_t* bytes, std::size_t length);
};

} // namespace tdl
