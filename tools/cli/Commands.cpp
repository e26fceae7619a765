#include "Commands.h"

#include <array>

namespace tdl::cli {

std::span<const CliCommand> allCommands() {
    static const std::array commands{
        CliCommand{"info", "serial number, firmware, battery voltage and units", &runInfo},
        CliCommand{"check-updates", "versions and addresses the version manifest publishes",
                   &runCheckUpdates},
        CliCommand{"devices", "list the attached instruments", &runDevices},
    };
    return commands;
}

} // namespace tdl::cli
