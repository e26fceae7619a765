#pragma once

#include "CliSession.h"
#include "records/GRecord.h"
#include "records/HRecord.h"
#include "records/LocationSample.h"
#include "records/PilotData.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tdl::cli {

// What the track commands share: the format, the download of one flight
// with the pilot data, the file text and the atomic 7-bit save.
enum class TrackFormat { Igc, Kml };

// "igc" or "kml"; none for anything else.
std::optional<TrackFormat> trackFormatNamed(const QString& name);
// The file name extension with its dot.
const char* trackExtension(TrackFormat format);

struct DownloadedTrack {
    PilotData pilotData;
    std::vector<LocationSample> samples;
    HRecord hRecord;
    GRecord gRecord;
};

// The pilot data first, then the track; none when the track download fails.
std::optional<DownloadedTrack> downloadTrack(CliSession& session, std::int64_t flightNumber);
// The IGC text carries this program's version and the time of the call.
std::string trackText(const DownloadedTrack& track, TrackFormat format);
// Writes atomically as 7-bit text; on refusal prints why and returns false,
// leaving any existing file untouched.
bool saveTextFile(const QString& path, const std::string& text);
// A flight number on the command line: 1 to 65535.
std::optional<std::int64_t> flightNumberArgument(const QString& text);

} // namespace tdl::cli
