// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

namespace tdl {

// Watches the open port while the window is idle: when its descriptor hangs
// up (the instrument pulled out, a port given by path that no hot-plug
// notice reports), it calls back from the main loop at its top level, within
// a second. Main thread only.
class PortHangUpWatch : public QObject {
    Q_OBJECT

public:
    // `descriptor` gives the port's descriptor now (-1 when none is open).
    PortHangUpWatch(std::function<int()> descriptor, std::function<void()> hungUp, QObject* parent);

    // True when `descriptor` reports a hang-up or an error.
    static bool hasHungUp(int descriptor);

private:
    void look();

    std::function<int()> descriptor_;
    std::function<void()> hungUp_;
    QTimer timer_;
};

} // namespace tdl
