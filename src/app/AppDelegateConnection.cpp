// SPDX-License-Identifier: GPL-3.0-or-later
// The connection commands of the Device menu: open a serial device picked
// or typed by the user, and set the last instrument up again, each as a
// plug-in would.
#include "app/AppDelegate.h"

#include <QAction>
#include <QMenu>

namespace tdl {

void AppDelegate::setPortChooser(std::unique_ptr<PortChooser> chooser) {
    portChooser_ = std::move(chooser);
}

void AppDelegate::installConnectionCommands(QMenu* menu) {
    connectToPortAction_ = menu->addAction("&Connect to Port…");
    connect(connectToPortAction_, &QAction::triggered, this, &AppDelegate::connectToPort);
    reconnectAction_ = menu->addAction("&Reconnect");
    connect(reconnectAction_, &QAction::triggered, this, &AppDelegate::reconnect);
    connect(menu, &QMenu::aboutToShow, this, [this] {
        connectToPortAction_->setEnabled(device_ != nullptr);
        reconnectAction_->setEnabled(device_ != nullptr && lastPortPath_.has_value());
    });
}

void AppDelegate::connectToPort() {
    if (!device_) {
        return;
    }
    const std::optional<QString> path = portChooser_->run(PortChooser::candidates());
    if (!path) {
        return;
    }
    // A match ends any connection there is first. The path is kept even if
    // it cannot be opened, so Reconnect can try again once it can.
    lastPortPath_ = path->toStdString();
    userPortPath_ = lastPortPath_;
    device_->tovrinDeviceMatchedAtBsdPath(*lastPortPath_, {});
}

void AppDelegate::reconnect() {
    if (!device_ || !lastPortPath_) {
        return;
    }
    const std::string path = *lastPortPath_;
    device_->tovrinDeviceMatchedAtBsdPath(path, {});
}

} // namespace tdl
