// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/connection/DeviceNotificationPump.h"

#include "DiscoveryFixture.h"
#include "device/DeviceNotificationSource.h"
#include "support/WakeSignal.h"

#include <QApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <mutex>
#include <thread>

namespace tdl::test {
namespace {

// Checks at which event-loop depth notices about serial ports reach the device object. Each test
// registers the device, builds a pump on it and runs a local QEventLoop as the main loop, with
// emulated instruments plugged in from its callbacks. The fixture's port opener records each path
// with the loop level at that moment, 1 in the main loop and 2 in a loop nested in it.
// Registration has to come before plugIn(), which waits on the device's notification descriptor.
int loopLevel() {
    return QThread::currentThread()->loopLevel();
}

// A source of arrivals other than the system's (as the window's built-in
// instrument is): plugIn() may be called from any thread.
class OtherSource final : public DeviceNotificationSource {
public:
    explicit OtherSource(DeviceConnection& device) : device_(device) {}
    void plugIn(std::string path) {
        {
            // The lock ends before notify(), so the path is already stored when the reader wakes,
            // and the reader does not wake into a mutex still held here.
            const std::lock_guard lock(mutex_);
            pending_.push_back(std::move(path));
        }
        signal_.notify();
    }
    int descriptor() const override { return signal_.descriptor(); }
    void receivePending() override {
        // Cleared before the paths are taken: a plugIn() that comes in between signals again, at
        // worst causing one empty round. Clearing afterwards could wipe the signal of a path that
        // was not taken.
        signal_.clear();
        const std::lock_guard lock(mutex_);
        queued_.insert(queued_.end(), pending_.begin(), pending_.end());
        pending_.clear();
    }
    void deliverQueued() override {
        while (!queued_.empty()) {
            // The path is copied and removed before the call, so a nested delivery would not see
            // it again.
            const std::string path = queued_.front();
            queued_.erase(queued_.begin());
            device_.tovrinDeviceMatchedAtBsdPath(path, {});
        }
    }
    bool hasQueued() const override { return !queued_.empty(); }

private:
    DeviceConnection& device_;
    WakeSignal signal_;
    std::mutex mutex_;
    std::vector<std::string> pending_;
    // Read without the lock in deliverQueued() and hasQueued(), so those two and receivePending()
    // belong on one thread; other threads touch pending_ alone.
    std::vector<std::string> queued_;
};

// The application and a stand-in for its main loop (level 1, as
// QApplication::exec() runs). The loop ends when `quitWhen` holds after a
// port was opened, or after a few seconds.
class PumpTest : public DiscoveryTest {
protected:
    PumpTest() : application(argc, argv) {
        // Replaces the opener that the DiscoveryTest constructor installed.
        device.setPortOpener([this](const std::string& path, PortOpenError&) {
            opened.push_back(path);
            openedAtLevel.push_back(loopLevel());
            // The check is posted rather than made here, so it runs after the opener has returned
            // and the connection work around it can finish first.
            QTimer::singleShot(0, &mainLoop, [this] {
                if (quitWhen()) {
                    mainLoop.quit();
                }
            });
            return std::make_unique<IdlePort>();
        });
    }

    // atStart runs from inside the loop, at level 1, so a loop it starts is at level 2. The call
    // blocks until the loop ends, which keeps locals captured by reference valid.
    void runMainLoop(std::function<void()> atStart) {
        QTimer::singleShot(0, &mainLoop, std::move(atStart));
        // A notice that never comes ends in failed expectations instead of a hang. The timer is
        // not cancelled when the loop ends early, so it also bounds a second run in the same test.
        QTimer::singleShot(std::chrono::seconds(10), &mainLoop, [this] { mainLoop.quit(); });
        mainLoop.exec();
    }

    // Plugs an instrument in and waits until its notice can be read.
    void plugIn(const std::string& position, const std::string& tty) {
        testbed.add(usbSerialRecord(position, "2504", "0300", tty));
        // A failed ASSERT leaves this helper only; the calling test goes on.
        ASSERT_TRUE(waitReadable(device.notificationDescriptor()));
    }

    // QApplication keeps referring to argc and argv for its whole life, so they are static and not
    // constructor locals.
    static inline int argc = 1;
    static inline char name[] = "tdl_discovery_tests";
    static inline char* argv[] = {name, nullptr};
    // Declared before mainLoop, so the application exists before the loop and is destroyed after
    // it.
    QApplication application;
    QEventLoop mainLoop;
    std::function<bool()> quitWhen = [] { return true; };
    std::vector<int> openedAtLevel;
};

TEST_F(PumpTest, NoticesWaitInOrderDuringANestedLoopAndComeRightAfterIt) {
    device.registerForSerialDeviceNotifications();
    const DeviceNotificationPump pump(device);
    quitWhen = [this] { return opened.size() == 2; };
    bool heldDuringNestedLoop = false;
    bool receivedDuringNestedLoop = false;
    // A value no run can produce: if the assignment after nested.exec() is not reached, the
    // comparison with 0 fails.
    std::size_t openedBeforeNestedLoopEnded = 99;

    runMainLoop([&] {
        QEventLoop nested; // a modal alert, a synchronous fetch or a short wait
        QTimer::singleShot(0, &nested, [&] {
            plugIn("1-1", "ttyACM0");
            plugIn("1-2", "ttyACM1");
        });
        // Samples the state while the nested loop still runs, late enough for both notices to have
        // been read.
        QTimer::singleShot(std::chrono::milliseconds(300), &nested, [&] {
            heldDuringNestedLoop = opened.empty();
            receivedDuringNestedLoop = device.hasQueuedNotifications();
            nested.quit();
        });
        nested.exec();
        openedBeforeNestedLoopEnded = opened.size();
    });

    EXPECT_TRUE(receivedDuringNestedLoop) << "the socket is read in any loop";
    EXPECT_TRUE(heldDuringNestedLoop);
    EXPECT_EQ(openedBeforeNestedLoopEnded, 0u);
    EXPECT_EQ(opened, (std::vector<std::string>{"/dev/ttyACM0", "/dev/ttyACM1"}));
    EXPECT_EQ(openedAtLevel, (std::vector<int>{1, 1}));
}

TEST_F(PumpTest, AnotherSourcesArrivalsWaitForTheTopLevelAsTheSystemsDo) {
    device.registerForSerialDeviceNotifications();
    OtherSource other(device);
    device.addNotificationSource(other);
    const DeviceNotificationPump pump(device);
    quitWhen = [this] { return opened.size() == 2; };
    bool heldDuringNestedLoop = false;
    bool receivedDuringNestedLoop = false;

    runMainLoop([&] {
        QEventLoop nested;
        QTimer::singleShot(0, &nested, [&] {
            std::thread([&] { other.plugIn("/dev/pts/7"); }).join();
            plugIn("1-1", "ttyACM0");
        });
        QTimer::singleShot(std::chrono::milliseconds(300), &nested, [&] {
            heldDuringNestedLoop = opened.empty();
            receivedDuringNestedLoop = other.hasQueued();
            nested.quit();
        });
        nested.exec();
    });

    EXPECT_TRUE(receivedDuringNestedLoop) << "its descriptor is watched";
    EXPECT_TRUE(heldDuringNestedLoop);
    // The thread's path was stored first, yet the system's port is expected first: delivery goes
    // by source, not by time of arrival.
    EXPECT_EQ(opened, (std::vector<std::string>{"/dev/ttyACM0", "/dev/pts/7"}));
    EXPECT_EQ(openedAtLevel, (std::vector<int>{1, 1}));
}

TEST_F(PumpTest, EventsProcessedDuringAnExchangeDoNotDeliverNotices) {
    device.registerForSerialDeviceNotifications();
    const DeviceNotificationPump pump(device);
    bool heldDuringExchange = false;

    runMainLoop([&] {
        plugIn("1-1", "ttyACM0");
        // A busy main thread that lets the loop process events now and then
        // (a progress bar repainting) is still in the middle of its work.
        for (int i = 0; i < 20; ++i) {
            // processEvents() does not raise the loop level, so it is 1 here just as in an idle
            // main loop; the level alone cannot tell the two apart.
            QCoreApplication::processEvents();
            QThread::msleep(5);
        }
        // The queued notice proves that it was received, so an empty list means held back and not
        // merely late.
        heldDuringExchange = opened.empty() && device.hasQueuedNotifications();
    });

    EXPECT_TRUE(heldDuringExchange);
    EXPECT_EQ(opened, std::vector<std::string>{"/dev/ttyACM0"});
    EXPECT_EQ(openedAtLevel, std::vector<int>{1});
}

TEST_F(PumpTest, AnIdleMainLoopDeliversRemovalsToo) {
    device.registerForSerialDeviceNotifications();
    const DeviceNotificationPump pump(device);
    runMainLoop([&] { plugIn("1-1", "ttyACM0"); });
    ASSERT_EQ(device.deviceBsdPath(), "/dev/ttyACM0");

    testbed.unplug(ttySyspath("1-1", "ttyACM0"));
    QTimer poll;
    // A removal opens no port, so quitWhen is not consulted; polling the path ends the loop
    // instead.
    QObject::connect(&poll, &QTimer::timeout, &mainLoop, [this] {
        if (!device.deviceBsdPath()) {
            mainLoop.quit();
        }
    });
    poll.start(std::chrono::milliseconds(20));
    runMainLoop([] {});
    EXPECT_FALSE(device.deviceBsdPath());
    EXPECT_EQ(delegate.events, (std::vector<std::string>{"connected", "disconnected"}));
}

} // namespace
} // namespace tdl::test
