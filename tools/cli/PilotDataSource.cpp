#include "PilotDataSource.h"

namespace tdl::cli {

PilotData pilotDataForExport(TovrinDevice& device) {
    return device.downloadPilotData();
}

} // namespace tdl::cli
