// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "RecordingDelegate.h"
#include "ScriptedByteChannel.h"
#include "protocol/TovrinDevice.h"

namespace tdl::test {

// A device object whose port is a ScriptedByteChannel (a base of test
// fixtures).
class ScriptedDevice {
public:
    ScriptedDevice() : device(&delegate) { useFreshChannel(); }

    // Replaces the port by a new channel with nothing queued or recorded.
    ScriptedByteChannel& useFreshChannel() {
        auto owned = std::make_unique<ScriptedByteChannel>();
        channel = owned.get();
        device.setDeviceFile(std::move(owned));
        return *channel;
    }

    RecordingDelegate delegate;
    TovrinDevice device;
    ScriptedByteChannel* channel = nullptr;
};

} // namespace tdl::test
