// Firmware image preparation on arbitrary bytes: every image it lets
// through holds only trimmed, well-formed S-record lines.
#include "update/FirmwareImage.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using tdl::FirmwareImage;
    const std::optional<FirmwareImage> image = FirmwareImage::prepare(tdl::ByteView(data, size));
    if (!image) {
        return 0;
    }
    if (image->lines().empty()) {
        std::abort();
    }
    for (const std::string& line : image->lines()) {
        if (!FirmwareImage::isWellFormedSRecord(line) || line.front() != 'S') {
            std::abort();
        }
    }
    return 0;
}
