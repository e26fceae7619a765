// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

namespace tdl {

class DeviceConnection;

// Brings the device object's hot-plug notices into the main event loop:
// those of the system and those of any other source the device object has.
//
// Notices are taken off a source's descriptor whenever it is readable,
// but handed to the device object only while the main loop runs at its top
// level: a match runs the whole connection set-up, which must never start
// inside a modal alert, a local event loop (a synchronous fetch, a short
// wait) or an exchange. What arrives meanwhile waits in order.
//
// Create it on the main thread after registerForSerialDeviceNotifications()
// and addNotificationSource(); it lives as long as the notices should flow
// (usually as long as the device object, which must outlive it).
class DeviceNotificationPump final : public QObject {
    Q_OBJECT
public:
    explicit DeviceNotificationPump(DeviceConnection& device, QObject* parent = nullptr);
    ~DeviceNotificationPump() override;

private:
    void deliverAtTopLevel();

    DeviceConnection& device_;
};

} // namespace tdl
