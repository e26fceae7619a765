// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace tdl::sim {

class SimLink;

// One group of the instrument's requests. The instrument reads a request's
// first byte and hands the rest of the exchange to the handler that accepts
// it.
class SimRequestHandler {
public:
    virtual ~SimRequestHandler() = default;
    virtual bool accepts(std::uint8_t command) const = 0;
    // Reads the rest of the request from `link` and answers it.
    virtual void handle(std::uint8_t command, SimLink& link) = 0;
};

} // namespace tdl::sim
