// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

namespace tdl {

// The system's registry entry of the instrument's serial port as discovery
// reported it (the udev device). Holding a copy holds a reference on it.
using RegistryHandle = std::shared_ptr<void>;

} // namespace tdl
