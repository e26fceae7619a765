// SPDX-License-Identifier: GPL-3.0-or-later
// Firmware image preparation on arbitrary bytes: every image it lets
// through holds only trimmed, well-formed S-record lines, at least one data
// record, and ends with its one termination record.
#include "update/FirmwareImage.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using tdl::FirmwareImage;
    const std::optional<FirmwareImage> image = FirmwareImage::prepare(tdl::ByteView(data, size));
    if (!image) {
        return 0;
    }
    const std::vector<std::string>& lines = image->lines();
    if (lines.empty()) {
        std::abort();
    }
    const auto isTermination = [](const std::string& line) {
        return line[1] == '7' || line[1] == '8' || line[1] == '9';
    };
    bool hasData = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (!FirmwareImage::isWellFormedSRecord(line) || line.front() != 'S') {
            std::abort();
        }
        if (isTermination(line) != (i + 1 == lines.size())) {
            std::abort();
        }
        hasData = hasData || line[1] == '1' || line[1] == '2' || line[1] == '3';
    }
    if (!hasData) {
        std::abort();
    }
    return 0;
}
