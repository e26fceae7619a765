// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/DeviceInfoResponder.h"

#include "protocol/DeviceInfoMessage.h"
#include "sim/SimLink.h"

namespace tdl::sim {

// Builds the answer to either request from values that can be set while it runs, then lets an
// armed fault spoil it. handle encodes the whole answer first; takeFault uses up one armed fault,
// which drops the answer, alters it or limits the link before the send.
bool DeviceInfoResponder::accepts(std::uint8_t command) const {
    return command == DeviceInfoMessage::kRequest || command == DeviceInfoMessage::kUnitsRequest;
}

DeviceInfoResponder::Fault DeviceInfoResponder::takeFault() {
    if (faultCount_.load() <= 0) {
        return Fault::None;
    }
    --faultCount_;
    return fault_.load();
}

void DeviceInfoResponder::handle(std::uint8_t command, SimLink& link) {
    // Counted before the fault is taken, so requests left unanswered count too.
    ++served_;
    Bytes answer = command == DeviceInfoMessage::kRequest
                       ? DeviceInfoMessage::encode(serial_, firmware_, battery_)
                       : Bytes{DeviceInfoMessage::kUnitsRequest, units_};
    switch (takeFault()) {
    case Fault::None:
        break;
    case Fault::Silent:
        return;
    case Fault::Short:
        answer.pop_back();
        break;
    case Fault::WrongId:
        // Flipping one bit guarantees a different first byte: 0x0D becomes 0x4D.
        answer[0] = static_cast<std::uint8_t>(answer[0] ^ 0x40);
        break;
    case Fault::VanishMidAnswer:
        // Must come before the send, which is what it cuts; a two-byte units answer gets one byte
        // out.
        link.vanishAfter(answer.size() / 2);
        break;
    }
    link.send(answer);
}

} // namespace tdl::sim
