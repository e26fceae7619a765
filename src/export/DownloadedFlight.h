// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "export/TrackFormat.h"
#include "flightdata/IgcFileWriter.h"
#include "flightdata/IgcFlight.h"
#include "protocol/PilotDataExchange.h"
#include "records/GRecord.h"
#include "records/HRecord.h"
#include "records/LocationSample.h"
#include "support/TextPieces.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tdl {

class LongOperation;
class TovrinDevice;

// One flight as downloaded for export: its track, its two IGC records and
// the pilot data read with it, whose outcome tells an empty record from a
// failed read.
struct DownloadedFlight {
    std::int64_t flightNumber = 0;
    PilotDataRead pilotData;
    std::vector<LocationSample> samples;
    HRecord hRecord;
    GRecord gRecord;

    // The track of `flightNumber`, with the pilot data the caller read (once
    // per export, or once for a run of exports); none when the track download
    // fails or `operation` stops it. `operation` is told the download's
    // progress (see TovrinDevice).
    [[nodiscard]] static std::optional<DownloadedFlight> download(TovrinDevice& device,
                                                                  std::int64_t flightNumber,
                                                                  PilotDataRead pilotData,
                                                                  LongOperation& operation);
    [[nodiscard]] static std::optional<DownloadedFlight>
    download(TovrinDevice& device, std::int64_t flightNumber, PilotDataRead pilotData);

    // The file text; the IGC text takes the program's version and the
    // download time from `environment`.
    [[nodiscard]] std::string text(TrackFormat format,
                                   const IgcFileWriter::Environment& environment) const;
    // The same text as pieces by index (a header, a line per sample, the
    // closing lines), `textPieceCount` of them.
    [[nodiscard]] std::size_t textPieceCount() const { return samples.size() + 2; }
    void appendTextPiece(TrackFormat format, const IgcFileWriter::Environment& environment,
                         std::size_t index, std::string& out) const;
    // The same text to `sink` piece by piece; false when the sink stopped it.
    bool writeText(TrackFormat format, const IgcFileWriter::Environment& environment,
                   const TextSink& sink) const;
    // Why the file of this flight cannot be written in `format`: a header
    // text holds a control character, which would forge lines of the IGC
    // file ("the pilot data field \"Pilot\" holds a control character…").
    // None when it can.
    [[nodiscard]] std::optional<std::string> unwritableBecause(TrackFormat format) const;
    // The field behind unwritableBecause, for a text of the window's own.
    [[nodiscard]] std::optional<IgcFileWriter::ControlCharacterField>
    unwritableField(TrackFormat format) const;
    // "2013-5-4-XTR-1A2-07": the proposed name, without extension.
    [[nodiscard]] std::string proposedName() const;
    // The proposed name with the format's extension.
    [[nodiscard]] std::string proposedFileName(TrackFormat format) const;
    // The flight as its IGC file describes it, built from the samples
    // without writing and reading the text (a long flight's text runs to
    // tens of megabytes); samples without a time are left out.
    [[nodiscard]] IgcFlight igcFlight() const;
};

} // namespace tdl
