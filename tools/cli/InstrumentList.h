// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "device/AttachedInstruments.h"

#include <cstdio>
#include <vector>

namespace tdl::cli {

// Prints a heading and one line per instrument: path, USB port, serial.
void printInstrumentList(std::FILE* to, const std::vector<AttachedInstrument>& instruments);

} // namespace tdl::cli
