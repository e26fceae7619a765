// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace tdl {

// Why a device node could not be opened as the instrument's port.
struct PortOpenError {
    enum class Kind {
        System,       // the system refused the open: `reason` is its text
        NotATerminal, // the node is a file, a pipe or any other non-terminal
        InUse,        // another program holds the port
    };
    Kind kind = Kind::System;
    // The system's reason, for the log ("Device or resource busy").
    std::string reason;
    // What the user is told: the reason, or a sentence that names the path.
    std::string message;
};

} // namespace tdl
