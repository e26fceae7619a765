// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tdl {

// How the device object reports to its owner.
class TovrinDeviceDelegate {
public:
    virtual ~TovrinDeviceDelegate() = default;
    // The port of a new connection has just been opened; the line is not
    // configured yet.
    virtual void deviceConnected() = 0;
    // The connection has ended and its port, if it was open, is closed.
    virtual void deviceDisconnected() = 0;
};

} // namespace tdl
