// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CliSession.h"

#include <span>

namespace tdl::cli {

// Declares one entry function per command, all with the signature of CliCommand's run pointer so
// that they fit the table allCommands() returns. Each takes the shared session and the words after
// the command name, and its result is the command's exit status.
int runInfo(CliSession& session, const QStringList& arguments);
int runCheckUpdates(CliSession& session, const QStringList& arguments);
int runDevices(CliSession& session, const QStringList& arguments);
int runFlights(CliSession& session, const QStringList& arguments);
int runLogbook(CliSession& session, const QStringList& arguments);
int runTrack(CliSession& session, const QStringList& arguments);
int runDownloadAll(CliSession& session, const QStringList& arguments);
int runPilot(CliSession& session, const QStringList& arguments);
int runFirmware(CliSession& session, const QStringList& arguments);
int runScore(CliSession& session, const QStringList& arguments);

// Every command of tdl-cli, in the order the help lists them.
std::span<const CliCommand> allCommands();

} // namespace tdl::cli
