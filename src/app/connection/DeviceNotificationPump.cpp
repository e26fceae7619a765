// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/connection/DeviceNotificationPump.h"

#include "device/DeviceConnection.h"
#include "device/DeviceNotificationSource.h"

#include <QAbstractEventDispatcher>
#include <QSocketNotifier>
#include <QThread>

namespace tdl {
namespace {

// QApplication::exec() runs at level 1; a modal dialog's exec() or any local
// QEventLoop runs deeper.
constexpr int kTopLevelLoop = 1;

} // namespace

DeviceNotificationPump::DeviceNotificationPump(DeviceConnection& device, QObject* parent)
    : QObject(parent), device_(device) {
    for (DeviceNotificationSource* const source : device_.notificationSources()) {
        if (source->descriptor() < 0) {
            continue;
        }
        auto* const notifier =
            new QSocketNotifier(source->descriptor(), QSocketNotifier::Read, this);
        connect(notifier, &QSocketNotifier::activated, this,
                [source] { source->receivePending(); });
    }
    // Delivery waits for the moment the dispatcher is about to sleep with the
    // loop at its top level: then nothing else is running, neither a nested
    // loop nor an exchange (exchanges block the main thread, and a
    // processEvents() call made during one never waits, so it never gets
    // here). The socket notifier itself only queues, because it may fire in
    // any nested loop. A zero timer would spin inside nested loops; this
    // signal costs nothing while they run. Without discovery (no udev) a
    // hung-up port is still delivered here.
    connect(QAbstractEventDispatcher::instance(thread()), &QAbstractEventDispatcher::aboutToBlock,
            this, &DeviceNotificationPump::deliverAtTopLevel);
}

DeviceNotificationPump::~DeviceNotificationPump() = default;

void DeviceNotificationPump::deliverAtTopLevel() {
    if (!device_.hasQueuedNotifications() ||
        QThread::currentThread()->loopLevel() != kTopLevelLoop) {
        return;
    }
    device_.deliverQueuedNotifications();
}

} // namespace tdl
