// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/PilotData.h"

namespace tdl {

class DeviceConnection;

// How a read of the pilot data record ended. downloadPilotData gives only
// the record; callers that must not mistake a failed read for an empty
// record (a command that rewrites some fields and keeps the others) ask
// for the outcome too.
enum class PilotDataReadOutcome {
    Complete, // the instrument sent its record
    NoData,   // the instrument holds no pilot data
    Failed,   // no port, a broken or refused exchange
};

struct PilotDataRead {
    PilotData record; // all zero unless Complete
    PilotDataReadOutcome outcome = PilotDataReadOutcome::Failed;
};

namespace exchange {

// The record read in chunks, with its outcome.
PilotDataRead readPilotData(DeviceConnection& device);
// The record written in chunks; false when the instrument did not take it.
bool uploadPilotData(DeviceConnection& device, const PilotData& pilotData);

} // namespace exchange

} // namespace tdl
