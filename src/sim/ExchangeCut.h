// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tdl::sim {

class SimLink;

// An instrument pulled out in the middle of an answer: once the first
// request of one kind of exchange arrives, the instrument sends `answerBytes`
// more bytes (over every answer of that exchange, which may take many
// requests) and vanishes. Fires once.
class ExchangeCut {
public:
    enum class Kind { Info, Units, Flights, Track, PilotRead, PilotWrite, Firmware };

    // "info", "units", "flights", "track", "pilot-read", "pilot-write",
    // "firmware".
    static std::optional<Kind> kindNamed(std::string_view name);

    ExchangeCut(Kind kind, std::size_t answerBytes) : kind_(kind), answerBytes_(answerBytes) {}

    // Given a request's command byte (the byte after it is read and put
    // back when the kind needs it), arms the link's vanishing when this is
    // the exchange to cut.
    void armIfStarting(std::uint8_t command, SimLink& link);
    bool fired() const { return fired_; }

private:
    bool matches(std::uint8_t command, SimLink& link) const;

    Kind kind_;
    std::size_t answerBytes_;
    bool fired_ = false;
};

} // namespace tdl::sim
