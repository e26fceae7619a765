// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Marks a fixed English text of the core that the window shows: the window's
// catalogues collect it under `context` (lupdate reads this macro as
// QT_TRANSLATE_NOOP), and the window looks it up there before it shows it.
// The core, the log, the files and the command line use the text as it
// stands.
#define TDL_TRANSLATE_NOOP(context, text) text
