// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/GRecord.h"
#include "records/HRecord.h"
#include "records/LocationSample.h"
#include "records/PilotData.h"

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
};

} // namespace tdl
