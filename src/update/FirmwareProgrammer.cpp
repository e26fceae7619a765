// SPDX-License-Identifier: GPL-3.0-or-later
#include "update/FirmwareProgrammer.h"

#include "protocol/FirmwareLineMessage.h"
#include "protocol/TovrinDevice.h"
#include "support/LongOperation.h"

#include <algorithm>

namespace tdl {

// Sends an image to the device one line at a time, with the loop index as the line's number, and
// stops at the first status other than kAccepted. The closing record follows on either path, and
// the result tells where the run ended.
std::size_t FirmwareProgrammer::progressStep(std::size_t total) {
    // At least 1, because program() takes a remainder by it; 250 lines give 2.
    return std::max<std::size_t>(total / 100, 1);
}

int FirmwareProgrammer::progressPercent(std::size_t done, std::size_t total) {
    // Divides as double, since whole numbers would give 0 until the end.
    return static_cast<int>(static_cast<double>(done) / static_cast<double>(total) * 100.0);
}

FirmwareProgrammingResult FirmwareProgrammer::program(const FirmwareImage& image) {
    LongOperation unobserved;
    return program(image, unobserved);
}

FirmwareProgrammingResult FirmwareProgrammer::program(const FirmwareImage& image,
                                                      LongOperation& operation) {
    const std::vector<std::string>& lines = image.lines();
    FirmwareProgrammingResult result;
    result.total = lines.size();
    // Assumes success; a refused line overwrites it with its own index.
    result.closingNumber = lines.size();
    const std::size_t step = progressStep(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::int64_t status = device_.uploadFirmwareLine(lines[i], i);
        if (status != FirmwareLineMessage::kAccepted) {
            result.failedLine = i;
            result.failedStatus = status;
            result.closingNumber = i;
            break;
        }
        if ((i + 1) % step == 0) {
            operation.progressed({i + 1, lines.size(), {}});
        }
    }
    // Outside the loop, so it also runs after a break.
    device_.rebootDeviceAfterFirmwareUpdate(FirmwareLineMessage::kClosingRecord,
                                            result.closingNumber);
    return result;
}

} // namespace tdl
