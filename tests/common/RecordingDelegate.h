// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "protocol/TovrinDevice.h"

#include <string>
#include <vector>

namespace tdl::test {

// Records the device object's notices in order ("connected",
// "disconnected").
class RecordingDelegate final : public TovrinDeviceDelegate {
public:
    void deviceConnected() override { events.emplace_back("connected"); }
    void deviceDisconnected() override { events.emplace_back("disconnected"); }
    std::vector<std::string> events;
};

} // namespace tdl::test
