#include "Commands.h"

#include <array>

namespace tdl::cli {

std::span<const CliCommand> allCommands() {
    static const std::array commands{
        CliCommand{"info", "serial number, firmware, battery voltage and units", &runInfo},
        CliCommand{"pilot", "show the pilot data; 'pilot set' changes fields", &runPilot},
        CliCommand{"firmware", "program a firmware image (FILE.s19)", &runFirmware},
    };
    return commands;
}

} // namespace tdl::cli
