// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tdl {

// Where the device object learns of instruments arriving and going: the
// system's hot-plug notices, or an instrument the program runs itself.
//
// Receiving and delivering are separate steps so that an event loop can take
// notices in whenever the descriptor is readable but hand them on only when
// it is free to run a whole connection set-up: received notices wait in
// order.
class DeviceNotificationSource {
public:
    virtual ~DeviceNotificationSource() = default;

    // Readable while notices are pending, or -1.
    [[nodiscard]] virtual int descriptor() const = 0;
    // Takes every pending notice into the queue; reports nothing.
    virtual void receivePending() = 0;
    // Reports the queued notices to the device object in order. A call made
    // while a delivery is under way (from inside the device object's
    // handling) returns at once; the running delivery goes on with what is
    // queued.
    virtual void deliverQueued() = 0;
    [[nodiscard]] virtual bool hasQueued() const = 0;
};

} // namespace tdl
