// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/SimulatedInstrument.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace tdl::sim {
namespace {

// Serves requests on the master side of a pseudo-terminal from a thread of its own. The
// constructors set the path last, and start() does nothing while it is empty. The thread sends the
// stray bytes, then alternates between posted actions and one request at a time. Other threads set
// a flag or fill the locked queue first and notify after, so the woken loop finds what changed.
std::string reason() {
    return std::strerror(errno);
}

} // namespace

SimulatedInstrument::SimulatedInstrument() {
    // Made before anything can fail, so deviceInfo() and logbook() have an object to return even
    // after an early return.
    deviceInfo_ = &emplaceHandler<DeviceInfoResponder>();
    logbook_ = &emplaceHandler<LogbookResponder>();
    masterFd_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (masterFd_ < 0 || ::grantpt(masterFd_) != 0 || ::unlockpt(masterFd_) != 0) {
        error_ = "cannot create a pseudo-terminal: " + reason();
        return;
    }
    char name[128];
    if (::ptsname_r(masterFd_, name, sizeof name) != 0) {
        error_ = "cannot name the pseudo-terminal: " + reason();
        return;
    }
    // The instrument keeps the slave side open: the line stays up while the
    // host closes and reopens it, and it is raw from the start so that
    // nothing the instrument sends is echoed back to it.
    slaveFd_ = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (slaveFd_ < 0) {
        error_ = "cannot open the pseudo-terminal: " + reason();
        return;
    }
    termios attributes{};
    if (::tcgetattr(slaveFd_, &attributes) == 0) {
        ::cfmakeraw(&attributes);
        ::tcsetattr(slaveFd_, TCSANOW, &attributes);
    }
    // Non-blocking, so that a read or write on the master returns at once instead of holding the
    // thread.
    const int flags = ::fcntl(masterFd_, F_GETFL);
    ::fcntl(masterFd_, F_SETFL, flags | O_NONBLOCK);
    slavePath_ = name;
}

SimulatedInstrument::SimulatedInstrument(int masterFd, std::string hostPath) : masterFd_(masterFd) {
    deviceInfo_ = &emplaceHandler<DeviceInfoResponder>();
    logbook_ = &emplaceHandler<LogbookResponder>();
    if (masterFd_ < 0) {
        error_ = "no pseudo-terminal to serve";
        return;
    }
    const int flags = ::fcntl(masterFd_, F_GETFL);
    ::fcntl(masterFd_, F_SETFL, flags | O_NONBLOCK);
    slavePath_ = std::move(hostPath);
}

SimulatedInstrument::~SimulatedInstrument() {
    // Joins the thread first: after that nothing else uses the descriptor, and vanished_ tells for
    // good whether it is already closed.
    stop();
    if (masterFd_ >= 0 && !vanished_.load()) {
        ::close(masterFd_);
    }
    if (slaveFd_ >= 0) {
        ::close(slaveFd_);
    }
}

void SimulatedInstrument::start() {
    // A thread that has finished but was not joined still counts as started.
    if (thread_.joinable() || slavePath_.empty()) {
        return;
    }
    stopping_ = false;
    thread_ = std::thread([this] { run(); });
}

void SimulatedInstrument::stop() {
    stopping_ = true;
    wake_.notify();
    if (thread_.joinable()) {
        thread_.join();
    }
}

void SimulatedInstrument::vanish() {
    vanishRequested_ = true;
    wake_.notify();
    // While a thread is there, closing is left to its link; without one it is done here.
    if (!thread_.joinable() && masterFd_ >= 0 && !vanished_.load()) {
        ::close(masterFd_);
        vanished_ = true;
    }
}

void SimulatedInstrument::post(std::function<void(SimLink&)> action) {
    {
        const std::lock_guard lock(postedMutex_);
        posted_.push_back(std::move(action));
    }
    wake_.notify();
}

void SimulatedInstrument::runPosted(SimLink& link) {
    std::vector<std::function<void(SimLink&)>> actions;
    {
        const std::lock_guard lock(postedMutex_);
        // Swapped out so that the actions run unlocked: one may call post() itself, and its action
        // waits for the next round.
        actions.swap(posted_);
    }
    for (auto& action : actions) {
        action(link);
    }
}

void SimulatedInstrument::run() {
    SimLink link(masterFd_, stopping_);
    link.setBytesPerSecond(bytesPerSecond_);
    // One byte per send, so that a stop is noticed between bytes.
    for (std::size_t i = 0; i < strayBytes_.size() && !stopping_.load(); ++i) {
        link.send(ByteView(&strayBytes_[i], 1));
        if (straySpacing_.count() > 0) {
            std::this_thread::sleep_for(straySpacing_);
        }
    }
    while (!stopping_.load() && !link.vanished()) {
        // Cleared before the posted actions are taken: one posted after
        // that wakes the wait below.
        wake_.clear();
        runPosted(link);
        if (vanishRequested_.load()) {
            link.vanish();
            break;
        }
        const std::optional<std::uint8_t> command = link.waitForRequest(wake_.descriptor());
        // Woken without a request: the top of the loop looks at the flags and the queue again.
        if (!command) {
            continue;
        }
        if (cut_) {
            cut_->armIfStarting(*command, link);
        }
        // The first handler that accepts the byte gets the exchange; a byte that none accepts is
        // dropped.
        for (const auto& handler : handlers_) {
            if (handler->accepts(*command)) {
                handler->handle(*command, link);
                break;
            }
        }
    }
    // Also covers a link closed by a handler or an action, and keeps the destructor from closing
    // the descriptor twice.
    if (link.vanished()) {
        vanished_ = true;
    }
}

} // namespace tdl::sim
