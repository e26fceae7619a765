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
// poll(2)) and the same requests, but without logging, layers or checks
// beyond what the exchange needs to go on. An answer that says how long it
// is (a sector, a pilot data chunk) is read to that length and no further;
// it counts every byte it writes and reads.
class MinimalClient {
public:
    explicit MinimalClient(const std::string& portPath);
    ~MinimalClient();
    MinimalClient(const MinimalClient&) = delete;
    MinimalClient& operator=(const MinimalClient&) = delete;

    bool isOpen() const { return fd_ >= 0; }

    // The measurement units byte; none when it does not come.
    std::optional<std::uint8_t> measurementUnits();
    // The flight numbers of the logbook, erased entries included; none when
    // an answer is not a list answer.
    std::optional<std::vector<std::uint16_t>> listFlights();
    // The pilot data record's bytes; none when the exchange fails.
    std::optional<std::vector<std::uint8_t>> readPilotData();
    // The track data of `flight`, sector after sector; none when an answer
    // is not a sector.
    std::optional<std::vector<std::uint8_t>> downloadTrack(std::uint16_t flight);
    // Every line with its number and the closing record; false when a line
    // is not accepted.
    bool programFirmware(const std::vector<std::string>& lines);

    // Bytes written and read so far, both ways.
    std::uint64_t bytesExchanged() const { return bytesExchanged_; }

private:
    bool writeAll(const std::uint8_t* bytes, std::size_t size);
    // Up to `size` bytes; fewer when the line falls silent.
    std::size_t readUpTo(std::uint8_t* bytes, std::size_t size,
                         int silenceMilliseconds = kSilenceMilliseconds);

    static constexpr int kSilenceMilliseconds = 100;

    int fd_ = -1;
    std::uint64_t bytesExchanged_ = 0;
};

} // namespace tdl::bench
