#pragma once

#include "device/TovrinDevice.h"
#include "protocol/PilotData.h"

namespace tdl::cli {

// The pilot data for a track export, read from the instrument.
PilotData pilotDataForExport(TovrinDevice& device);

} // namespace tdl::cli
