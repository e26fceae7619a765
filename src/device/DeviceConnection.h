// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "device/ByteChannel.h"
#include "device/PortOpenError.h"
#include "device/RegistryHandle.h"
#include "device/TovrinDeviceDelegate.h"
#include "support/Bytes.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tdl {

class DeviceNotificationSource;
class SerialDeviceWatcher;

// The connection half of the device object: at most one instrument
// connection (device node path, open port, registry entry), the byte
// transport with its log lines and the hot-plug notices. The instrument's
// exchanges are built on it one layer up. Main thread only.
class DeviceConnection {
public:
    // The modal alert of a port that cannot be opened: title, the one
    // button, informative text. The owner shows it.
    using AlertHook = std::function<void(std::string_view title, std::string_view button,
                                         std::string_view informativeText)>;
    using SleepFunction = std::function<void(std::chrono::milliseconds)>;
    // Opens a device node; the serial port by default, a stand-in in tests.
    using PortOpener =
        std::function<std::unique_ptr<ByteChannel>(const std::string& path, PortOpenError& error)>;

    explicit DeviceConnection(TovrinDeviceDelegate* delegate);
    virtual ~DeviceConnection();
    DeviceConnection(const DeviceConnection&) = delete;
    DeviceConnection& operator=(const DeviceConnection&) = delete;

    void setAlertHook(AlertHook hook) { alertHook_ = std::move(hook); }
    void setSleepFunction(SleepFunction sleep) { sleep_ = std::move(sleep); }
    void setPortOpener(PortOpener opener) { portOpener_ = std::move(opener); }

    // Transport. A port that hangs up fails the read or write that found
    // it, and every later one; the connection is ended, as a removal ends
    // it, once the exchange under way has returned (see
    // hasQueuedNotifications()).
    std::optional<Bytes> deviceReadDataOfLength(std::uint64_t count);
    // The same read (and log line) for an answer that announced how many of
    // its bytes come: after the first `announced`, the read takes more only
    // while they keep coming within `guard` (an instrument that pads its
    // answers stays in step), instead of waiting for 0.1 s of silence.
    std::optional<Bytes> deviceReadDataOfLength(std::uint64_t count, std::uint64_t announced,
                                                std::chrono::milliseconds guard = kTrailingGuard);
    // How long a read waits for a byte after the announced ones: at the line
    // rate a byte takes 87 us, and a USB serial adapter hands on what it
    // holds within a few milliseconds.
    static constexpr std::chrono::milliseconds kTrailingGuard{5};
    bool deviceWriteData(ByteView bytes);

    // Discovery: reports instruments already attached before it returns,
    // then arrivals and removals through handlePendingNotifications().
    void registerForSerialDeviceNotifications();
    // A source of arrivals and removals beside the system's (an instrument
    // the program runs itself), handled exactly as the system's are. Not
    // owned: it stays until this object goes.
    void addNotificationSource(DeviceNotificationSource& source);
    // Every source, the system's discovery first once registered.
    std::vector<DeviceNotificationSource*> notificationSources() const;
    // The discovery's descriptor to watch for readability (-1 before
    // registration) and the call that handles what is pending, from every
    // source.
    int notificationDescriptor() const;
    void handlePendingNotifications();
    // The two halves of handlePendingNotifications() for an event loop that
    // holds notices back while it is busy: take what is pending off the
    // descriptors into the queues, and report the queues in order. A port
    // that has hung up counts as a queued removal of the connection's path:
    // delivering ends the connection then, with no notice from the system
    // (a port named on the command line has none).
    void receivePendingNotifications();
    void deliverQueuedNotifications();
    bool hasQueuedNotifications() const;
    // Ends the connection if its port has hung up; true when it did.
    bool endConnectionIfHungUp();
    // True when the instrument has gone: its port has hung up (pulled out,
    // the far end of a pseudo-terminal closed) or the connection has ended.
    // After a failed exchange it tells a lost instrument from a refusal.
    [[nodiscard]] bool instrumentIsGone() const {
        return !deviceBsdPath_ || !deviceFile_ || hangUpPending_ || deviceFile_->hungUp();
    }

    // Connection.
    void tovrinDeviceMatchedAtBsdPath(const std::optional<std::string>& path,
                                      RegistryHandle deviceIORegistryLeaf);
    void tovrinDeviceTerminatedAtBsdPath(const std::optional<std::string>& path);
    void deviceHasBeenConnected();
    void deviceHasBeenDisconnected();

    bool deviceIsConnected() const { return deviceBsdPath_.has_value(); }
    bool initializeDevice();

    // Accessors.
    const std::optional<std::string>& deviceBsdPath() const { return deviceBsdPath_; }
    void setDeviceBsdPath(std::optional<std::string> path) { deviceBsdPath_ = std::move(path); }
    ByteChannel* deviceFile() const { return deviceFile_.get(); }
    void setDeviceFile(std::unique_ptr<ByteChannel> file) { deviceFile_ = std::move(file); }
    TovrinDeviceDelegate* delegate() const { return delegate_; }
    const RegistryHandle& deviceIORegistryLeaf() const { return deviceIORegistryLeaf_; }
    // Why the last open failed, for the alert's detailed text: the path and
    // the system's reason ("/dev/ttyUSB0: Permission denied"), or a
    // sentence that names the path ("... is not a serial port").
    const std::string& lastOpenError() const { return lastOpenError_; }

private:
    void closePort();
    void noteHangUp();

    std::optional<std::string> deviceBsdPath_;
    std::unique_ptr<ByteChannel> deviceFile_;
    TovrinDeviceDelegate* delegate_;
    RegistryHandle deviceIORegistryLeaf_;
    bool hangUpPending_ = false;
    std::string lastOpenError_;

    AlertHook alertHook_;
    SleepFunction sleep_;
    PortOpener portOpener_;
    std::unique_ptr<SerialDeviceWatcher> watcher_;
    std::vector<DeviceNotificationSource*> addedSources_;
};

} // namespace tdl
