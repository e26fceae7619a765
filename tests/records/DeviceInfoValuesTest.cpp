// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/DeviceInfo.h"

#include <gtest/gtest.h>

namespace tdl {
namespace {

// Checks how values are looked up in the device info and how the firmware number is judged and
// shown. A lookup gives the stored value when the key is present, even 0, and otherwise the
// caller's fallback, which is 0 if none is passed.
TEST(DeviceInfoValues, ValueWithItsFallback) {
    const DeviceInfo info = {{kDeviceIdKey, 0x1E240}, {kFirmwareVerKey, 0}};
    EXPECT_EQ(deviceInfoValue(info, kDeviceIdKey), 0x1E240u);
    EXPECT_EQ(deviceInfoValue(info, kFirmwareVerKey, 7), 0u) << "a value of 0 is a value";
    EXPECT_EQ(deviceInfoValue(info, kBatteryVoltageKey), 0u);
    EXPECT_EQ(deviceInfoValue(info, kBatteryVoltageKey, 42), 42u);
}

// The floor is 1.301; the text keeps three decimals, its zeros too.
TEST(DeviceInfoValues, FirmwareTextAndFloor) {
    struct Case {
        std::uint32_t firmware;
        const char* text;
        bool tooOld;
    };
    // The number counts thousandths: 1050 is 1 and 50, padded to "1.050". 1300 is the last value
    // too old and 1301 the first accepted.
    const Case cases[] = {
        {1301, "1.301", false}, {1300, "1.300", true},  {1302, "1.302", false},
        {1050, "1.050", true},  {1400, "1.400", false}, {999, "0.999", true},
        {2000, "2.000", false}, {0, "0.000", true},     {65535, "65.535", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(firmwareVersionText(c.firmware), c.text);
        EXPECT_EQ(firmwareIsTooOld(c.firmware), c.tooOld) << c.text;
    }
}

} // namespace
} // namespace tdl
