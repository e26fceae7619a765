// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/GRecord.h"
#include "records/HRecord.h"
#include "records/LocationSample.h"
#include "records/PilotData.h"
#include "support/TextPieces.h"

#include <string>
#include <vector>

namespace tdl {

// Builds the exact text of a KML document drawing one flight's track.
class KmlFileWriter {
public:
    // The records are accepted and not used.
    static std::string generateKmlFileForSamples(const std::vector<LocationSample>& samples,
                                                 const PilotData& pilotData, const HRecord& hRecord,
                                                 const GRecord& gRecord);
    // The same text as pieces by index, `pieceCount` of them: the head, one
    // coordinate line per sample, the tail.
    static std::size_t pieceCount(const std::vector<LocationSample>& samples) {
        return samples.size() + 2;
    }
    static void appendPiece(std::size_t index, const std::vector<LocationSample>& samples,
                            std::string& out);
    // The same text to `sink`, in pieces of some tens of kilobytes; false
    // when the sink stopped it.
    static bool writeKmlFileForSamples(const std::vector<LocationSample>& samples,
                                       const TextSink& sink);
};

} // namespace tdl
