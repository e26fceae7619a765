// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/connection/PortHangUpWatch.h"

#include <QThread>
#include <chrono>
#include <poll.h>

namespace tdl {

namespace {

constexpr std::chrono::milliseconds kInterval{400};
// QApplication::exec() runs at level 1; a modal dialog runs deeper, and
// the connection must not end under it.
constexpr int kTopLevelLoop = 1;

} // namespace

PortHangUpWatch::PortHangUpWatch(std::function<int()> descriptor, std::function<void()> hungUp,
                                 QObject* parent)
    : QObject(parent), descriptor_(std::move(descriptor)), hungUp_(std::move(hungUp)) {
    timer_.setInterval(kInterval);
    connect(&timer_, &QTimer::timeout, this, &PortHangUpWatch::look);
    timer_.start();
}

bool PortHangUpWatch::hasHungUp(int descriptor) {
    if (descriptor < 0) {
        return false;
    }
    // Hang-ups and errors are reported whatever events are asked for.
    pollfd watched{descriptor, 0, 0};
    if (::poll(&watched, 1, 0) <= 0) {
        return false;
    }
    return (watched.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

void PortHangUpWatch::look() {
    if (QThread::currentThread()->loopLevel() > kTopLevelLoop) {
        return;
    }
    if (hasHungUp(descriptor_())) {
        hungUp_();
    }
}

} // namespace tdl
