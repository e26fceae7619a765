// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/ExchangeCut.h"

#include "protocol/DeviceInfoMessage.h"
#include "protocol/FirmwareLineMessage.h"
#include "protocol/PilotDataMessage.h"
#include "protocol/UploadSectorMessage.h"
#include "sim/SimLink.h"

#include <array>
#include <utility>

namespace tdl::sim {
namespace {

// Recognises the request that begins the chosen exchange and tells the link to vanish after a set
// number of bytes. armIfStarting asks matches about a request until one fits; from then on fired_
// keeps it from looking at the link again. The link does the counting, so the later requests of
// the exchange need no further work here.
constexpr std::uint8_t kLogbookCommand = 0x03;
constexpr std::uint8_t kListSubcommand = 0x05;

constexpr std::array<std::pair<std::string_view, ExchangeCut::Kind>, 7> kNames{{
    {"info", ExchangeCut::Kind::Info},
    {"units", ExchangeCut::Kind::Units},
    {"flights", ExchangeCut::Kind::Flights},
    {"track", ExchangeCut::Kind::Track},
    {"pilot-read", ExchangeCut::Kind::PilotRead},
    {"pilot-write", ExchangeCut::Kind::PilotWrite},
    {"firmware", ExchangeCut::Kind::Firmware},
}};

} // namespace

// Compares the whole name, case included, so "Info" gives none.
std::optional<ExchangeCut::Kind> ExchangeCut::kindNamed(std::string_view name) {
    for (const auto& [text, kind] : kNames) {
        if (text == name) {
            return kind;
        }
    }
    return std::nullopt;
}

bool ExchangeCut::matches(std::uint8_t command, SimLink& link) const {
    // The byte after the command tells the logbook's list from its track,
    // and a pilot data read from a write.
    const auto secondByteIs = [&link](std::uint8_t expected) {
        // When no byte comes in time the request does not match, fired_ stays false and a later
        // request can still arm the cut.
        const std::optional<std::uint8_t> next = link.readByte(SimLink::defaultPatience());
        if (!next) {
            return false;
        }
        // Put back before comparing, match or not, so that the next reader of the link finds the
        // request whole.
        link.unread(*next);
        return *next == expected;
    };
    switch (kind_) {
    case Kind::Info:
        return command == DeviceInfoMessage::kRequest;
    case Kind::Units:
        return command == DeviceInfoMessage::kUnitsRequest;
    case Kind::Flights:
        // The command is tested first, so other requests never wait for a second byte they may not
        // have.
        return command == kLogbookCommand && secondByteIs(kListSubcommand);
    case Kind::Track:
        return command == UploadSectorMessage::kRequestCommand &&
               secondByteIs(UploadSectorMessage::kRequestSubcommand);
    case Kind::PilotRead:
        return command == PilotDataMessage::kCommand &&
               secondByteIs(PilotDataMessage::kDirectionRead);
    case Kind::PilotWrite:
        return command == PilotDataMessage::kCommand &&
               secondByteIs(PilotDataMessage::kDirectionWrite);
    case Kind::Firmware:
        return command == FirmwareLineMessage::kCommand;
    }
    return false;
}

void ExchangeCut::armIfStarting(std::uint8_t command, SimLink& link) {
    if (fired_ || !matches(command, link)) {
        return;
    }
    fired_ = true;
    link.vanishAfter(answerBytes_);
}

} // namespace tdl::sim
