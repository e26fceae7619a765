// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string_view>

namespace tdl {

// Takes a text piece by piece, in order; false stops the text's writer.
using TextSink = std::function<bool(std::string_view piece)>;

// Writes one whole text to a sink piece by piece, the same pieces joined
// being the same bytes every time it is called; false when the sink stopped
// it. A long file's text goes out this way without ever being held whole.
using TextSource = std::function<bool(const TextSink& sink)>;

} // namespace tdl
