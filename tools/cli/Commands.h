#pragma once

#include "CliSession.h"

#include <span>

namespace tdl::cli {

int runInfo(CliSession& session, const QStringList& arguments);
int runPilot(CliSession& session, const QStringList& arguments);
int runFirmware(CliSession& session, const QStringList& arguments);

// Every command of tdl-cli, in the order the help lists them.
std::span<const CliCommand> allCommands();

} // namespace tdl::cli
