#pragma once

#include "flightdata/LocationSample.h"
#include "protocol/GRecord.h"
#include "protocol/HRecord.h"
#include "protocol/PilotData.h"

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
