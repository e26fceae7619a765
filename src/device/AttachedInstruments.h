// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace tdl {

// One instrument attached now, as the system describes it.
struct AttachedInstrument {
    std::string path;        // device node of its serial port
    std::string busPosition; // USB bus and port chain, such as "1-1.4"
    std::string serial;      // USB serial number; empty when the system does not know it
};

// The instruments attached now, in enumeration order (no event loop, no
// watching).
std::vector<AttachedInstrument> listAttachedInstruments();

} // namespace tdl
