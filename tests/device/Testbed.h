// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <poll.h>
#include <string>
#include <umockdev.h>

namespace tdl::test {

// A umockdev testbed: the devices libudev, /sys and /dev show this process
// while it lives. Needs the umockdev preload (run-under-umockdev).
class Testbed {
public:
    Testbed() : testbed_(umockdev_testbed_new()) {}
    ~Testbed() { g_object_unref(testbed_); }
    Testbed(const Testbed&) = delete;
    Testbed& operator=(const Testbed&) = delete;

    // Whether umockdev's library is preloaded: without it libudev, /sys and
    // /dev show the real machine.
    static bool preloaded() {
        const char* const preload = std::getenv("LD_PRELOAD");
        return preload && std::strstr(preload, "libumockdev-preload");
    }

    // Adds the devices of a umockdev record (emits "add" for each).
    void add(const std::string& record) {
        GError* error = nullptr;
        const bool added = umockdev_testbed_add_from_string(testbed_, record.c_str(), &error);
        EXPECT_TRUE(added) << (error ? error->message : "");
        if (error) {
            g_error_free(error);
        }
    }

    // Sends `action` ("add", "remove") for the device at `syspath`.
    void uevent(const std::string& syspath, const char* action) {
        umockdev_testbed_uevent(testbed_, syspath.c_str(), action);
    }

    // Takes the device's sysfs entries away (no notice).
    void removeEntries(const std::string& syspath) {
        umockdev_testbed_remove_device(testbed_, syspath.c_str());
    }

    // What unplugging does: the removal notice, then the entries vanish.
    void unplug(const std::string& syspath) {
        uevent(syspath, "remove");
        removeEntries(syspath);
    }

    // The far end of the pseudo-terminal behind an emulated device node
    // (owned by the testbed).
    int deviceFarEnd(const std::string& node) {
        return umockdev_testbed_get_dev_fd(testbed_, node.c_str());
    }

private:
    UMockdevTestbed* testbed_;
};

// Waits until `fd` is readable; false after `patience`.
inline bool waitReadable(int fd, std::chrono::milliseconds patience = std::chrono::seconds(5)) {
    pollfd watch{fd, POLLIN, 0};
    return ::poll(&watch, 1, static_cast<int>(patience.count())) == 1;
}

// A USB device at bus position `position` with the given numbers and, under
// it, one interface and its serial port `tty` with device node /dev/`tty`.
inline std::string usbSerialRecord(const std::string& position, const std::string& vendor,
                                   const std::string& product, const std::string& tty,
                                   const std::string& serial = "") {
    const std::string device = "/devices/pci0000:00/usb1/" + position;
    std::string record = "P: " + device +
                         "\nE: SUBSYSTEM=usb\nE: DEVTYPE=usb_device\nA: idVendor=" + vendor +
                         "\nA: idProduct=" + product + "\n";
    if (!serial.empty()) {
        record += "A: serial=" + serial + "\n";
    }
    record += "\nP: " + device + "/" + position +
              ":1.0\nE: SUBSYSTEM=usb\nE: DEVTYPE=usb_interface\nA: bInterfaceNumber=00\n\n";
    record += "P: " + device + "/" + position + ":1.0/tty/" + tty + "\nN: " + tty +
              "\nE: SUBSYSTEM=tty\nE: DEVNAME=/dev/" + tty + "\nA: dev=166:0\n";
    return record;
}

inline std::string ttySyspath(const std::string& position, const std::string& tty) {
    return "/sys/devices/pci0000:00/usb1/" + position + "/" + position + ":1.0/tty/" + tty;
}

} // namespace tdl::test
