// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/DeviceInfo.h"

#include "support/CFormat.h"

namespace tdl {

std::uint32_t deviceInfoValue(const DeviceInfo& info, const char* key, std::uint32_t fallback) {
    const auto found = info.find(key);
    return found == info.end() ? fallback : found->second;
}

std::string firmwareVersionText(std::uint32_t firmware) {
    return cformat("%0.3f", firmware / 1000.0);
}

bool firmwareIsTooOld(std::uint32_t firmware) {
    // The text always has three decimals, so it orders as the number does.
    return firmware < kOldestUsableFirmware;
}

} // namespace tdl
