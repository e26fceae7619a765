// SPDX-License-Identifier: GPL-3.0-or-later
#include "DiscoveryFixture.h"
#include "LogCapture.h"
#include "device/AttachedInstruments.h"
#include "device/SerialDeviceNotifications.h"
#include "device/UdevHandles.h"
#include "support/Log.h"

#include <unistd.h>

namespace tdl::test {
namespace {

// Checks which serial ports discovery reports to the device object and how removals end the
// connection. Tests put umockdev records and uevents into the testbed, then either register the
// device, which reports ports already present within the call, or wait for notices and handle
// them. Results are read from the opened paths, the delegate's events and the device's state. A
// parameterized part builds chains of USB levels and checks which vendor and product numbers are
// taken from them.
const std::string kInstrumentA = "/dev/ttyACM0";
const std::string kInstrumentB = "/dev/ttyACM1";

TEST_F(DiscoveryTest, InstrumentsPresentAtStartAreReportedDuringTheCallInOrder) {
    testbed.add(usbSerialRecord("1-1", "2504", "0300", "ttyACM0"));
    testbed.add(usbSerialRecord("1-2", "2504", "0300", "ttyACM1"));
    // Another vendor's adapter on the same bus, which must be missing from the opened paths.
    testbed.add(usbSerialRecord("1-3", "0403", "6001", "ttyUSB0"));

    device.registerForSerialDeviceNotifications();

    EXPECT_EQ(opened, (std::vector<std::string>{kInstrumentA, kInstrumentB}));
    // The second port replaces the first, so a "disconnected" stands between the two connections.
    EXPECT_EQ(delegate.events,
              (std::vector<std::string>{"connected", "disconnected", "connected"}));
    EXPECT_EQ(device.deviceBsdPath(), kInstrumentB);
    EXPECT_NE(device.deviceIORegistryLeaf(), nullptr);
}

TEST_F(DiscoveryTest, ArrivalAndRemovalReachTheDeviceObjectWithThePath) {
    device.registerForSerialDeviceNotifications();
    ASSERT_GE(device.notificationDescriptor(), 0);
    EXPECT_TRUE(opened.empty());

    testbed.add(usbSerialRecord("1-1", "2504", "0300", "ttyACM0"));
    handleNotices();
    EXPECT_EQ(opened, std::vector<std::string>{kInstrumentA});
    EXPECT_EQ(device.deviceBsdPath(), kInstrumentA);
    // A weak pointer watches the leaf without keeping it alive; a shared one would keep expired()
    // false after the removal.
    const std::weak_ptr<void> leaf = device.deviceIORegistryLeaf();
    ASSERT_FALSE(leaf.expired());

    // By the time the removal is handled, the whole USB device has left
    // sysfs: the port is known from its arrival.
    testbed.uevent(ttySyspath("1-1", "ttyACM0"), "remove");
    // The entries go after the notice is sent but before it is handled, so the handler cannot look
    // the port up in sysfs.
    testbed.removeEntries("/sys/devices/pci0000:00/usb1/1-1");
    ASSERT_NE(::access(ttySyspath("1-1", "ttyACM0").c_str(), F_OK), 0);
    handleNotices();

    EXPECT_EQ(delegate.events, (std::vector<std::string>{"connected", "disconnected"}));
    EXPECT_FALSE(device.deviceBsdPath());
    EXPECT_TRUE(leaf.expired()) << "the udev device is released at termination";
}

TEST_F(DiscoveryTest, AnotherMakersAdapterIsNeverReported) {
    device.registerForSerialDeviceNotifications();
    testbed.add(usbSerialRecord("1-3", "0403", "6001", "ttyUSB0"));
    // Also proves that the adapter's notice arrived, so the empty lists below come from filtering
    // and not from silence.
    handleNotices();
    const LogCapture log;
    testbed.unplug(ttySyspath("1-3", "ttyUSB0"));
    handleNotices();

    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(delegate.events.empty());
    EXPECT_FALSE(log.contains("Device terminated"));
}

TEST_F(DiscoveryTest, ASecondInstrumentReplacesTheFirst) {
    device.registerForSerialDeviceNotifications();
    testbed.add(usbSerialRecord("1-1", "2504", "0300", "ttyACM0"));
    handleNotices();
    testbed.add(usbSerialRecord("1-2", "2504", "0300", "ttyACM1"));
    handleNotices();
    EXPECT_EQ(opened, (std::vector<std::string>{kInstrumentA, kInstrumentB}));
    EXPECT_EQ(delegate.events,
              (std::vector<std::string>{"connected", "disconnected", "connected"}));
    EXPECT_EQ(device.deviceBsdPath(), kInstrumentB);

    // The first one's removal names a path that is no longer the connection.
    const LogCapture log;
    testbed.unplug(ttySyspath("1-1", "ttyACM0"));
    handleNotices();
    // The removal is logged because this port had been reported, but the connection stays since
    // its path is now the second port's.
    EXPECT_EQ(log.count("Device terminated"), 1u);
    EXPECT_EQ(device.deviceBsdPath(), kInstrumentB);
    EXPECT_EQ(delegate.events.size(), 3u);

    testbed.unplug(ttySyspath("1-2", "ttyACM1"));
    handleNotices();
    EXPECT_FALSE(device.deviceBsdPath());
    EXPECT_EQ(delegate.events.back(), "disconnected");
}

TEST_F(DiscoveryTest, AnInstrumentGoneBeforeItsArrivalIsHandledIsNotReported) {
    device.registerForSerialDeviceNotifications();
    const LogCapture log;
    testbed.add(usbSerialRecord("1-1", "2504", "0300", "ttyACM0"));
    testbed.uevent(ttySyspath("1-1", "ttyACM0"), "remove");
    testbed.removeEntries("/sys/devices/pci0000:00/usb1/1-1");
    // Both notices are waiting by now. The arrival finds no device in sysfs and is dropped, and
    // the removal then concerns a port that was never reported, so no termination is logged.
    handleNotices();

    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(delegate.events.empty());
    EXPECT_FALSE(log.contains("Device terminated"));
}

TEST_F(DiscoveryTest, APortSeenAtStartIsNotReportedAgainByItsArrivalNotice) {
    testbed.add(usbSerialRecord("1-1", "2504", "0300", "ttyACM0"));
    device.registerForSerialDeviceNotifications();
    // Repeats the arrival of a port that registration has already reported, as can happen when a
    // device appears while the present ones are being listed. A second report would open the path
    // twice.
    testbed.uevent(ttySyspath("1-1", "ttyACM0"), "add");
    handleNotices();
    EXPECT_EQ(opened, std::vector<std::string>{kInstrumentA});
    EXPECT_EQ(delegate.events, std::vector<std::string>{"connected"});
}

TEST_F(DiscoveryTest, AttachedInstrumentsAreListedWithBusPositionAndSerial) {
    testbed.add(usbSerialRecord("1-1.4", "2504", "0300", "ttyACM0", "0001E240"));
    std::string second = usbSerialRecord("2-1", "2504", "0300", "ttyACM1");
    // The record ends inside the tty's block, so this line becomes a udev property of the port
    // itself. The first instrument carries its serial as a sysfs attribute of the USB device
    // instead, so both places are covered.
    second += "E: ID_SERIAL_SHORT=0001E241\n";
    testbed.add(second);
    // Has a serial number too, so only its vendor and product numbers can keep it off the list.
    testbed.add(usbSerialRecord("1-3", "0403", "6001", "ttyUSB0", "FT1234"));

    const std::vector<AttachedInstrument> listed = listAttachedInstruments();
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0].path, kInstrumentA);
    // The position of the USB device, without the ":1.0" of the interface below it.
    EXPECT_EQ(listed[0].busPosition, "1-1.4");
    EXPECT_EQ(listed[0].serial, "0001E240");
    EXPECT_EQ(listed[1].path, kInstrumentB);
    EXPECT_EQ(listed[1].busPosition, "2-1");
    EXPECT_EQ(listed[1].serial, "0001E241");
}

// One chain from a USB device down to its serial port: the attributes of
// each level above the port, top first.
struct ChainCase {
    const char* name;
    // An empty entry is a level without attributes. TwoLevelsUp has its numbers on the first level
    // and nothing on the second, so they lie two levels above the port.
    std::vector<std::vector<std::pair<std::string, std::string>>> levels;
    // False leaves the device node out of the record, so the port has no path to open.
    bool withNode;
    // The expected result of GetDeviceVidAndPid(); vendor and product are compared only when it is
    // true.
    bool found;
    std::int32_t vendor;
    std::int32_t product;
    // Whether registration should open the port. It can be false while found is true, for another
    // maker's numbers or a missing node.
    bool reported;
};

// GoogleTest finds this by argument type and prints the case name in failures instead of the raw
// bytes.
void PrintTo(const ChainCase& chain, std::ostream* out) {
    *out << chain.name;
}

// Builds the umockdev record for a chain and sets ttyPath to the port's syspath. Two levels give
// /sys/devices/pci0000:00/usb1/1-1/1-2/tty/ttyACM0.
std::string chainRecord(const ChainCase& chain, std::string& ttyPath) {
    std::string record;
    std::string path = "/devices/pci0000:00/usb1";
    int depth = 0;
    for (const auto& attributes : chain.levels) {
        // The path grows with each round, which makes every level the child of the one before it.
        path += "/1-" + std::to_string(++depth);
        record += "P: " + path + "\nE: SUBSYSTEM=usb\n";
        for (const auto& [key, value] : attributes) {
            record += "A: " + key + "=" + value + "\n";
        }
        // The blank line closes this device's block; without it the next "P:" line would fall into
        // the same block.
        record += "\n";
    }
    path += "/tty/ttyACM0";
    ttyPath = "/sys" + path;
    record += "P: " + path + (chain.withNode ? "\nN: ttyACM0\nE: DEVNAME=/dev/ttyACM0" : "") +
              "\nE: SUBSYSTEM=tty\nA: dev=166:0\n";
    return record;
}

class NumberWalkTest : public DiscoveryTest, public ::testing::WithParamInterface<ChainCase> {};

// Runs each chain twice: through the number lookup directly, then through registration, which also
// applies the maker and node conditions.
TEST_P(NumberWalkTest, NumbersComeFromTheNearestLevelCarryingBoth) {
    const ChainCase& chain = GetParam();
    std::string ttyPath;
    testbed.add(chainRecord(chain, ttyPath));

    const UdevContextPtr context(udev_new());
    const UdevDevicePtr client(udev_device_new_from_syspath(context.get(), ttyPath.c_str()));
    ASSERT_NE(client, nullptr);
    // Starts at -1, which no case expects, so a lookup that returns true without setting the
    // numbers fails the comparison.
    std::int32_t vendor = -1;
    std::int32_t product = -1;
    EXPECT_EQ(GetDeviceVidAndPid(client.get(), vendor, product), chain.found);
    if (chain.found) {
        EXPECT_EQ(vendor, chain.vendor);
        EXPECT_EQ(product, chain.product);
    }

    device.registerForSerialDeviceNotifications();
    EXPECT_EQ(!opened.empty(), chain.reported);
    EXPECT_EQ(device.deviceIsConnected(), chain.reported);
}

// The numbers must come from one level. With 2504 alone on the nearest level and 1111 with 0300
// above it, mixing levels would give 2504:0300, an instrument; the expected answer is 1111:0300. A
// prefix, a sign, a fifth digit, an empty value or the letter O in "03OO" makes a level malformed,
// and the walk then goes on upwards, as with "-2504", where 1d6b:0002 is found above. Case names
// become test names, so they must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Chains, NumberWalkTest,
    ::testing::Values(
        ChainCase{"TwoLevelsUp",
                  {{{"idVendor", "2504"}, {"idProduct", "0300"}}, {}},
                  true,
                  true,
                  0x2504,
                  0x0300,
                  true},
        ChainCase{"OtherMaker",
                  {{{"idVendor", "0403"}, {"idProduct", "6001"}}, {}},
                  true,
                  true,
                  0x0403,
                  0x6001,
                  false},
        ChainCase{"VendorOnlyLevelBelowBoth",
                  {{{"idVendor", "2504"}, {"idProduct", "0300"}}, {{"idVendor", "0403"}}},
                  true,
                  true,
                  0x2504,
                  0x0300,
                  true},
        ChainCase{"VendorOnlyLevelIsNotCombinedWithTheLevelAbove",
                  {{{"idVendor", "1111"}, {"idProduct", "0300"}}, {{"idVendor", "2504"}}},
                  true,
                  true,
                  0x1111,
                  0x0300,
                  false},
        ChainCase{"NearestLevelWithBothWins",
                  {{{"idVendor", "2504"}, {"idProduct", "0300"}},
                   {{"idVendor", "0403"}, {"idProduct", "6001"}}},
                  true,
                  true,
                  0x0403,
                  0x6001,
                  false},
        ChainCase{"NoNumbersAnywhere", {{}, {}}, true, false, 0, 0, false},
        ChainCase{"PrefixedHexIsMalformed",
                  {{{"idVendor", "0x2504"}, {"idProduct", "0300"}}},
                  true,
                  false,
                  0,
                  0,
                  false},
        ChainCase{"TooLongIsMalformed",
                  {{{"idVendor", "25040"}, {"idProduct", "0300"}}},
                  true,
                  false,
                  0,
                  0,
                  false},
        ChainCase{"NonHexIsMalformed",
                  {{{"idVendor", "2504"}, {"idProduct", "03OO"}}},
                  true,
                  false,
                  0,
                  0,
                  false},
        ChainCase{"EmptyIsMalformed",
                  {{{"idVendor", ""}, {"idProduct", "0300"}}},
                  true,
                  false,
                  0,
                  0,
                  false},
        ChainCase{"MalformedLevelDoesNotEndTheWalk",
                  {{{"idVendor", "1d6b"}, {"idProduct", "0002"}},
                   {{"idVendor", "-2504"}, {"idProduct", "0300"}}},
                  true,
                  true,
                  0x1d6b,
                  0x0002,
                  false},
        ChainCase{"InstrumentWithoutNodeIsSkipped",
                  {{{"idVendor", "2504"}, {"idProduct", "0300"}}},
                  false,
                  true,
                  0x2504,
                  0x0300,
                  false}),
    [](const ::testing::TestParamInfo<ChainCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace tdl::test
