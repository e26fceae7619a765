// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/DownloadedFlight.h"

#include "flightdata/KmlFileWriter.h"
#include "flightdata/TrackFileName.h"
#include "protocol/TovrinDevice.h"

namespace tdl {

std::optional<DownloadedFlight> DownloadedFlight::download(TovrinDevice& device,
                                                           std::int64_t flightNumber,
                                                           PilotDataRead pilotData) {
    DownloadedFlight flight;
    flight.flightNumber = flightNumber;
    flight.pilotData = std::move(pilotData);
    std::optional<std::vector<LocationSample>> samples =
        device.downloadLocationSamplesForFlightNumber(flightNumber, flight.hRecord, flight.gRecord);
    if (!samples) {
        return std::nullopt;
    }
    flight.samples = std::move(*samples);
    return flight;
}

std::string DownloadedFlight::text(TrackFormat format,
                                   const IgcFileWriter::Environment& environment) const {
    if (format == TrackFormat::Kml) {
        return KmlFileWriter::generateKmlFileForSamples(samples, pilotData.record, hRecord,
                                                        gRecord);
    }
    return IgcFileWriter::generateIgcFileForSamples(samples, pilotData.record, hRecord, gRecord,
                                                    environment);
}

std::string DownloadedFlight::proposedName() const {
    return TrackFileName::proposedName(hRecord, flightNumber);
}

std::string DownloadedFlight::proposedFileName(TrackFormat format) const {
    return proposedName() + trackExtension(format);
}

} // namespace tdl
