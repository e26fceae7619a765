// SPDX-License-Identifier: GPL-3.0-or-later
// The pilot data read and write sequences fed by a transport whose answers
// come from the fuzzer's bytes. The first byte picks which writes fail;
// every read then takes up to the bytes it asks for from the rest.
#include "protocol/PilotDataExchange.h"
#include "protocol/TovrinDevice.h"

#include <algorithm>
#include <cstdlib>

namespace {

class FuzzedChannel final : public tdl::ByteChannel {
public:
    FuzzedChannel(const std::uint8_t* data, std::size_t size, std::uint8_t failures)
        : data_(data), size_(size), failures_(failures) {}

    std::optional<tdl::Bytes> read(std::uint64_t count, std::string& error) override {
        if (position_ >= size_ && (failures_ & 0x80)) {
            error = "Input/output error";
            return std::nullopt;
        }
        const std::size_t take =
            static_cast<std::size_t>(std::min<std::uint64_t>(count, size_ - position_));
        tdl::Bytes out(data_ + position_, data_ + position_ + take);
        position_ += take;
        return out;
    }

    bool write(tdl::ByteView, std::string& error) override {
        const bool fails = writes_ < 7 && (failures_ >> writes_) & 1;
        ++writes_;
        if (fails) {
            error = "Input/output error";
        }
        return !fails;
    }

    int fileDescriptor() const override { return -1; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::uint8_t failures_;
    std::size_t position_ = 0;
    int writes_ = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    tdl::TovrinDevice device(nullptr);
    device.setDeviceFile(std::make_unique<FuzzedChannel>(data + 1, size - 1, data[0]));
    const tdl::PilotDataRead read = tdl::exchange::readPilotData(device);
    if (read.outcome != tdl::PilotDataReadOutcome::Complete && !read.record.isAllZero()) {
        std::abort();
    }
    device.uploadPilotData(read.record);
    return 0;
}
