// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "flightdata/IgcFlight.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tdl {

// Reads IGC files from any logger: the fixes of the B records (with the
// extra decimals of the LAD and LOD extensions when the I record declares
// them) and the header texts; C, D, E, F, J, K, L and G records are passed
// over. Lines end in CR LF, LF or CR. The reading runs in one pass over the
// text, and memory stays in proportion to the number of fixes.
class IgcFileReader {
public:
    // A day of fixes at 8 a second is about 30 MB; anything larger is not a
    // flight.
    static constexpr std::size_t kMaxFileSize = 64 * 1024 * 1024;
    // Header texts are cut to this many bytes.
    static constexpr std::size_t kMaxHeaderText = 80;

    // None with the reason in `error` ("line 12: a B record needs 35
    // characters, this one has 20") when a line does not parse, or when
    // the text holds no fix.
    [[nodiscard]] static std::optional<IgcFlight> parse(std::string_view text, std::string& error);
    // The same for a file: only a regular file of at most kMaxFileSize
    // bytes is read (never a device or a pipe). The reason names no path.
    [[nodiscard]] static std::optional<IgcFlight> readFile(const std::string& path,
                                                           std::string& error);

    // A fix's position as the digits of its B record stand, for a reader
    // that must keep them exactly (a point's degrees are a double): whole
    // degrees and thousandths of a minute (the five digits mmmmm).
    struct FixDigits {
        std::uint16_t latitudeMilliminutes = 0; // 0 to 59999
        std::uint16_t longitudeMilliminutes = 0;
        std::uint8_t latitudeDegrees = 0;
        std::uint8_t longitudeDegrees = 0;
        bool south = false;
        bool west = false;
    };
    // The same flight, and in `digits` the digits of each of its points.
    [[nodiscard]] static std::optional<IgcFlight> parse(std::string_view text, std::string& error,
                                                        std::vector<FixDigits>& digits);
    [[nodiscard]] static std::optional<IgcFlight>
    readFile(const std::string& path, std::string& error, std::vector<FixDigits>& digits);

    // IGC text handed over piece by piece (a file read in blocks), holding
    // no more of it than the line a piece ends in: the same flight, or the
    // same reason, as parse() of the whole text.
    class Pieces {
    public:
        // `expectedSize`, the text's size when it is known, makes room for
        // its fixes at once; `digits`, when given, receives theirs.
        explicit Pieces(std::size_t expectedSize = 0, std::vector<FixDigits>* digits = nullptr);
        ~Pieces();
        Pieces(const Pieces&) = delete;
        Pieces& operator=(const Pieces&) = delete;

        // The next bytes of the text; once a line has not parsed, or the
        // fixes have ended, the rest changes nothing.
        void add(std::string_view piece);
        // The flight of every piece added, as parse() tells it.
        [[nodiscard]] std::optional<IgcFlight> finish(std::string& error);

    private:
        struct State;
        std::unique_ptr<State> state_;
    };

private:
    [[nodiscard]] static std::optional<IgcFlight>
    parseText(std::string_view text, std::string& error, std::vector<FixDigits>* digits);
    [[nodiscard]] static std::optional<IgcFlight>
    readText(const std::string& path, std::string& error, std::vector<FixDigits>* digits);
};

} // namespace tdl
