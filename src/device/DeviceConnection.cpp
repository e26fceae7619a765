// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/DeviceConnection.h"

#include "device/CallStack.h"
#include "device/SerialDeviceWatcher.h"
#include "device/SerialPort.h"
#include "support/HexText.h"
#include "support/Log.h"
#include "support/WindowText.h"

#include <algorithm>
#include <thread>

namespace tdl {
namespace {

// Keeps the serial connection to one device. A match stores the path, opens the port and tells the
// delegate; a termination clears the path, closes the port and tells it too. Reads and writes go
// to the open port, and a failed one only notes a hang-up, which ends the connection later,
// through endConnectionIfHungUp() or the next delivery of notifications. initializeDevice() needs
// an open port, so it has to follow a successful match.
constexpr int kOpenAttempts = 3;
constexpr std::chrono::milliseconds kOpenRetryPause{1000};
// The drain gives up after this much chatter; a line that never falls
// silent must not hold the set-up forever.
constexpr std::size_t kDrainLimit = 1024 * 1024;
constexpr std::uint64_t kDrainChunk = 4096;

} // namespace

DeviceConnection::DeviceConnection(TovrinDeviceDelegate* delegate)
    : delegate_(delegate),
      sleep_([](std::chrono::milliseconds d) { std::this_thread::sleep_for(d); }),
      portOpener_(
          [](const std::string& path, PortOpenError& error) -> std::unique_ptr<ByteChannel> {
              return SerialPort::open(path, error);
          }) {}

DeviceConnection::~DeviceConnection() = default;

std::optional<Bytes> DeviceConnection::deviceReadDataOfLength(std::uint64_t count) {
    // With both counts equal the other overload takes the plain read(), where the guard plays no
    // part.
    return deviceReadDataOfLength(count, count);
}

std::optional<Bytes> DeviceConnection::deviceReadDataOfLength(std::uint64_t count,
                                                              std::uint64_t announced,
                                                              std::chrono::milliseconds guard) {
    if (!deviceFile_) {
        Log::writef("deviceReadDataOfLength %lu: %s", static_cast<unsigned long>(count), "");
        return std::nullopt;
    }
    std::string error;
    // For a count of 4096 with 100 announced, the first 100 bytes are waited for as usual and
    // further ones only within the guard time.
    std::optional<Bytes> data = announced < count
                                    ? deviceFile_->readAnnounced(count, announced, guard, error)
                                    : deviceFile_->read(count, error);
    Log::writef("deviceReadDataOfLength %lu: %s", static_cast<unsigned long>(count),
                data ? hexText(*data).c_str() : "");
    // Silence is not an error: it gives an empty result and skips this block. None means a port
    // error, or no open port.
    if (!data) {
        Log::writef("deviceReadDataOfLength: exception %s, call stack: %s", error.c_str(),
                    currentCallStack().c_str());
        noteHangUp();
    }
    return data;
}

bool DeviceConnection::deviceWriteData(ByteView bytes) {
    Log::writef("deviceWriteData: %s", hexText(bytes).c_str());
    if (!deviceFile_) {
        return false; // nothing was written: not a success
    }
    std::string error;
    if (!deviceFile_->write(bytes, error)) {
        Log::writef("deviceWriteData: exception %s, call stack: %s", error.c_str(),
                    currentCallStack().c_str());
        noteHangUp();
        return false;
    }
    return true;
}

void DeviceConnection::tovrinDeviceMatchedAtBsdPath(const std::optional<std::string>& path,
                                                    RegistryHandle leaf) {
    if (!path) {
        return;
    }
    // A new match ends the connection still in place, so the delegate hears of the disconnection
    // before the next connection.
    if (deviceBsdPath_) {
        // The copy matters: the call takes its path by reference and resets deviceBsdPath_, which
        // would change the argument as well.
        const std::optional<std::string> current = deviceBsdPath_;
        tovrinDeviceTerminatedAtBsdPath(current);
    }
    Log::write("Device has been matched");
    deviceBsdPath_ = *path;
    deviceIORegistryLeaf_ = std::move(leaf);
    deviceHasBeenConnected();
}

void DeviceConnection::tovrinDeviceTerminatedAtBsdPath(const std::optional<std::string>& path) {
    if (!path) {
        return;
    }
    Log::write("Device terminated");
    // Ignores other devices, and also a second report for the same one, because the path has been
    // cleared by then.
    if (path != deviceBsdPath_) {
        return;
    }
    deviceBsdPath_.reset();
    deviceIORegistryLeaf_.reset();
    deviceHasBeenDisconnected();
}

void DeviceConnection::noteHangUp() {
    // The port stays in place until the exchange under way returns: ending
    // the connection here would destroy it under the exchange's feet.
    if (deviceFile_ && deviceFile_->hungUp() && deviceBsdPath_) {
        // Set only for a hang-up; after other errors the connection stays.
        hangUpPending_ = true;
    }
}

bool DeviceConnection::endConnectionIfHungUp() {
    if (!hangUpPending_) {
        return false;
    }
    hangUpPending_ = false;
    const std::optional<std::string> current = deviceBsdPath_;
    tovrinDeviceTerminatedAtBsdPath(current);
    return true;
}

void DeviceConnection::closePort() {
    // A hang-up noted on the old port must not end the connection that follows it.
    hangUpPending_ = false;
    deviceFile_.reset();
}

void DeviceConnection::deviceHasBeenConnected() {
    closePort();
    if (!deviceBsdPath_) {
        return;
    }
    const std::string path = *deviceBsdPath_;
    PortOpenError error;
    // Blocks the caller for a second after each failed attempt, unless the path is no terminal. If
    // no attempt succeeds, deviceBsdPath_ stays set while deviceFile_ is null, so reads and writes
    // report failure.
    for (int attempt = 1; attempt <= kOpenAttempts; ++attempt) {
        error = {};
        std::unique_ptr<ByteChannel> port = portOpener_(path, error);
        if (port) {
            // The port is in place before the delegate is told, so the delegate can use it from
            // within the callback.
            deviceFile_ = std::move(port);
            if (delegate_) {
                delegate_->deviceConnected();
            }
            return;
        }
        Log::writef("Unable to open %s (attempt %d of %d): %s", path.c_str(), attempt,
                    kOpenAttempts, error.reason.c_str());
        // The system's reason after the path; a sentence that names the
        // path already as it stands.
        lastOpenError_ =
            error.kind == PortOpenError::Kind::System ? path + ": " + error.reason : error.message;
        // A file or a pipe does not become a terminal by waiting.
        if (error.kind == PortOpenError::Kind::NotATerminal) {
            break;
        }
        sleep_(kOpenRetryPause);
    }
    if (!alertHook_) {
        return;
    }
    // The advice stands whatever the cause; the cause itself is the
    // alert's detailed text (lastOpenError).
    alertHook_(TDL_TRANSLATE_NOOP("DeviceConnection", "Error opening the device"),
               TDL_TRANSLATE_NOOP("DeviceConnection", "Close"),
               TDL_TRANSLATE_NOOP("DeviceConnection",
                                  "The device is probably open by the system. Try to disconnect "
                                  "and reconnect it again, make sure no one else is using it"));
}

void DeviceConnection::deviceHasBeenDisconnected() {
    // Closed first, so a read or write made from the delegate's callback fails instead of reaching
    // the old port.
    closePort();
    if (delegate_) {
        delegate_->deviceDisconnected();
    }
}

bool DeviceConnection::initializeDevice() {
    if (!deviceFile_) {
        Log::write("deviceFile is nil");
        return false;
    }
    Log::write("Initializing device");
    const ByteChannel::LineSetup setup = deviceFile_->configureLine();
    if (!setup.hasLine) {
        return false;
    }
    // A failed step is logged but does not stop the set-up.
    if (setup.readAttributesFailed) {
        Log::write("tcgetattr() error");
    }
    if (setup.writeAttributesFailed) {
        Log::write("tcsetattr() error");
    }
    if (setup.flushFailed) {
        Log::write("tcflush() error");
    }
    Bytes drained;
    std::string error;
    // Discards bytes left from before, which would otherwise be read as the start of the next
    // answer. An empty read, meaning 0.1 s of silence, or an error ends the loop. The size is
    // checked before each read, so the total can pass the limit by up to 4095 bytes.
    while (drained.size() < kDrainLimit) {
        const std::optional<Bytes> chunk = deviceFile_->read(kDrainChunk, error);
        if (!chunk || chunk->empty()) {
            break;
        }
        drained.insert(drained.end(), chunk->begin(), chunk->end());
    }
    Log::writef("DrainingBuffers: %s", hexText(drained).c_str());
    return true;
}

void DeviceConnection::registerForSerialDeviceNotifications() {
    // Created on the first call; later calls start the same watcher.
    if (!watcher_) {
        watcher_ = std::make_unique<SerialDeviceWatcher>(*this);
    }
    watcher_->start();
}

void DeviceConnection::addNotificationSource(DeviceNotificationSource& source) {
    // Only the address is kept, so the source must stay alive as long as this connection uses it.
    addedSources_.push_back(&source);
}

// Returns a fresh list with the watcher first, so a source added during a delivery does not
// disturb the loop under way.
std::vector<DeviceNotificationSource*> DeviceConnection::notificationSources() const {
    std::vector<DeviceNotificationSource*> sources;
    if (watcher_) {
        sources.push_back(watcher_.get());
    }
    sources.insert(sources.end(), addedSources_.begin(), addedSources_.end());
    return sources;
}

int DeviceConnection::notificationDescriptor() const {
    return watcher_ ? watcher_->descriptor() : -1;
}

void DeviceConnection::handlePendingNotifications() {
    // All sources receive before any delivers.
    receivePendingNotifications();
    deliverQueuedNotifications();
}

void DeviceConnection::receivePendingNotifications() {
    for (DeviceNotificationSource* const source : notificationSources()) {
        source->receivePending();
    }
}

void DeviceConnection::deliverQueuedNotifications() {
    // A noted hang-up is dealt with before the queues, so the lost connection is closed before a
    // queued match opens the next.
    endConnectionIfHungUp();
    for (DeviceNotificationSource* const source : notificationSources()) {
        source->deliverQueued();
    }
}

bool DeviceConnection::hasQueuedNotifications() const {
    const std::vector<DeviceNotificationSource*> sources = notificationSources();
    // A noted hang-up counts as queued, because it too waits for deliverQueuedNotifications().
    return hangUpPending_ ||
           std::any_of(sources.begin(), sources.end(),
                       [](const DeviceNotificationSource* source) { return source->hasQueued(); });
}

} // namespace tdl
