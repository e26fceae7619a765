// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/Bytes.h"

#include <string>

namespace tdl {

// Byte buffers in log lines: two lower-case hexadecimal digits per byte,
// a blank between bytes ("02 00 01 e2"); an empty buffer gives "".
std::string hexText(ByteView bytes);

} // namespace tdl
