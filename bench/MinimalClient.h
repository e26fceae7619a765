// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tdl::bench {

// The lower bound for a transfer: a client of the instrument's protocol in
// plain read(2) and write(2) on the port, with the line set up as TDL sets it
// (raw, 115,200 baud; a read ends after 0.1 s of silence, waited for with
// poll(2)) and the same
// requests, but without logging, layers or checks beyond what the exchange
// needs to go on.
class MinimalClient {
public:
    explicit MinimalClient(const std::string& portPath);
    ~MinimalClient();
    MinimalClient(const MinimalClient&) = delete;
    MinimalClient& operator=(const MinimalClient&) = delete;

    bool isOpen() const { return fd_ >= 0; }

    // The track data of `flight`, sector after sector; none when an answer
    // is not a sector.
    std::optional<std::vector<std::uint8_t>> downloadTrack(std::uint16_t flight);
    // Every line with its number and the closing record; false when a line
    // is not accepted.
    bool programFirmware(const std::vector<std::string>& lines);

private:
    bool writeAll(const std::uint8_t* bytes, std::size_t size);
    // Up to `size` bytes; fewer when the line falls silent.
    std::size_t readUpTo(std::uint8_t* bytes, std::size_t size);

    int fd_ = -1;
};

} // namespace tdl::bench
