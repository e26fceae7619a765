// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Interruption.h"
#include "ProgressReport.h"
#include "support/LongOperation.h"

#include <functional>

namespace tdl::cli {

// The command line's side of long work: each step's progress drawn on a
// report in the way the command shows it. It sleeps where the work waits
// and stops the work once an interruption was asked for (see Interruption;
// without one living, an interrupt ends the program).
class ReportedOperation final : public LongOperation {
public:
    using Show = std::function<void(const OperationProgress& progress, ProgressReport& report)>;

    ReportedOperation(ProgressReport& report, Show show)
        : report_(report), show_(std::move(show)) {}

    void progressed(const OperationProgress& progress) override { show_(progress, report_); }
    [[nodiscard]] bool cancelled() const override { return Interruption::requested(); }

private:
    ProgressReport& report_;
    Show show_;
};

} // namespace tdl::cli
