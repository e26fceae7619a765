// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tdl {

// The folder pilots keep their flight files in when they have not chosen
// one: the desktop's documents folder (XDG) + "/Flights", such as
// ~/Documents/Flights. The window and the command line share it.
class FlightsFolder {
public:
    [[nodiscard]] static QString defaultPath();
};

} // namespace tdl
