// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/SerialDeviceWatcher.h"

#include "device/DeviceConnection.h"

#include <cstring>
#include <utility>
#include <vector>

namespace tdl {
namespace {

UdevMonitorPtr startMonitor(udev* context) {
    UdevMonitorPtr monitor(context ? udev_monitor_new_from_netlink(context, "udev") : nullptr);
    if (!monitor ||
        udev_monitor_filter_add_match_subsystem_devtype(monitor.get(), "tty", nullptr) < 0 ||
        udev_monitor_enable_receiving(monitor.get()) < 0) {
        return nullptr;
    }
    return monitor;
}

} // namespace

SerialDeviceWatcher::SerialDeviceWatcher(DeviceConnection& device) : device_(device) {}

SerialDeviceWatcher::~SerialDeviceWatcher() = default;

void SerialDeviceWatcher::start() {
    if (started_) {
        return;
    }
    started_ = true;
    context_.reset(udev_new());
    // The monitor listens before the scan so that nothing plugged in between
    // the two is missed; a port seen by both is reported once.
    monitor_ = startMonitor(context_.get());
    const std::vector<UdevDevicePtr> present = enumerateSerialClients(context_.get());
    std::vector<udev_device*> clients;
    clients.reserve(present.size());
    for (const UdevDevicePtr& client : present) {
        clients.push_back(client.get());
    }
    SerialDeviceMatchedCallback(device_, clients, reported_);
}

int SerialDeviceWatcher::descriptor() const {
    return monitor_ ? udev_monitor_get_fd(monitor_.get()) : -1;
}

void SerialDeviceWatcher::receivePending() {
    if (!monitor_) {
        return;
    }
    // The monitor's socket does not block: a null device means nothing is
    // left (or a malformed message, which is dropped).
    while (UdevDevicePtr client{udev_monitor_receive_device(monitor_.get())}) {
        const char* const action = udev_device_get_action(client.get());
        if (!action) {
            continue;
        }
        if (std::strcmp(action, "add") == 0) {
            queue_.push_back({std::move(client), true});
        } else if (std::strcmp(action, "remove") == 0) {
            queue_.push_back({std::move(client), false});
        }
    }
}

void SerialDeviceWatcher::deliverQueued() {
    if (delivering_) {
        return;
    }
    delivering_ = true;
    while (!queue_.empty()) {
        const Notice notice = std::move(queue_.front());
        queue_.pop_front();
        udev_device* const clients[] = {notice.client.get()};
        if (notice.arrival) {
            SerialDeviceMatchedCallback(device_, clients, reported_);
        } else {
            SerialDeviceTerminatedCallback(device_, clients, reported_);
        }
    }
    delivering_ = false;
}

} // namespace tdl
