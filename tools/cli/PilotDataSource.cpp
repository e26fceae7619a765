#include "PilotDataSource.h"

namespace tdl::cli {

// The pilot data exchange is not part of this build yet: the export goes on
// with an all-zero record, as it does when that download fails.
PilotData pilotDataForExport(TovrinDevice&) { return PilotData{}; }

} // namespace tdl::cli
