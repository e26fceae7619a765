// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sim/DeviceInfoResponder.h"
#include "sim/ExchangeCut.h"
#include "sim/LogbookResponder.h"
#include "sim/SimLink.h"
#include "sim/SimRequestHandler.h"
#include "support/Bytes.h"
#include "support/WakeSignal.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace tdl::sim {

// A simulated instrument on a pseudo-terminal. The host opens slavePath()
// as it would the instrument's serial device; the instrument answers on its
// own thread.
class SimulatedInstrument {
public:
    SimulatedInstrument();
    // Serves the master side `masterFd` of a pseudo-terminal made elsewhere
    // (a device testbed's emulated node), which the host opens as
    // `hostPath`. Takes ownership of the descriptor.
    SimulatedInstrument(int masterFd, std::string hostPath);
    ~SimulatedInstrument();
    SimulatedInstrument(const SimulatedInstrument&) = delete;
    SimulatedInstrument& operator=(const SimulatedInstrument&) = delete;

    // Empty when the pseudo-terminal could not be made; error() says why.
    const std::string& slavePath() const { return slavePath_; }
    const std::string& error() const { return error_; }

    DeviceInfoResponder& deviceInfo() { return *deviceInfo_; }
    // The logbook and the tracks of its flights; empty at first.
    LogbookResponder& logbook() { return *logbook_; }

    // Handlers are consulted in the order added; add before start().
    template <class Handler, class... Args> Handler& emplaceHandler(Args&&... args) {
        auto handler = std::make_unique<Handler>(std::forward<Args>(args)...);
        Handler& ref = *handler;
        handlers_.push_back(std::move(handler));
        return ref;
    }

    // Bytes sent once, before any request, `spacing` apart (0: at once).
    void setStrayBytes(Bytes bytes, std::chrono::milliseconds spacing = {}) {
        strayBytes_ = std::move(bytes);
        straySpacing_ = spacing;
    }
    // 0 means full speed; 11520 is the line rate of 115,200 baud.
    void setBytesPerSecond(double bytesPerSecond) { bytesPerSecond_ = bytesPerSecond; }

    void start();
    void stop();
    // Closes the instrument's side: the host's port hangs up, as when the
    // instrument is pulled out.
    void vanish();
    bool vanished() const { return vanished_.load(); }

    // The instrument vanishes in the middle of the next exchange of a kind;
    // set before start().
    void setExchangeCut(std::optional<ExchangeCut> cut) { cut_ = cut; }

    // Runs `action` on the instrument's thread between two requests (at
    // once when it is idle).
    void post(std::function<void(SimLink&)> action);

private:
    void run();
    void runPosted(SimLink& link);

    std::string slavePath_;
    std::string error_;
    int masterFd_ = -1;
    int slaveFd_ = -1;
    DeviceInfoResponder* deviceInfo_ = nullptr;
    LogbookResponder* logbook_ = nullptr;
    std::vector<std::unique_ptr<SimRequestHandler>> handlers_;
    std::optional<ExchangeCut> cut_;
    Bytes strayBytes_;
    std::chrono::milliseconds straySpacing_{};
    double bytesPerSecond_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<bool> vanishRequested_{false};
    std::atomic<bool> vanished_{false};
    std::mutex postedMutex_;
    std::vector<std::function<void(SimLink&)>> posted_;
    // Wakes the idle instrument for a posted action, a vanishing or a stop.
    WakeSignal wake_;
    std::thread thread_;
};

} // namespace tdl::sim
