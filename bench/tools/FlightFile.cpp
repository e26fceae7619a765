// SPDX-License-Identifier: GPL-3.0-or-later
// bench-flight-file: flight files for the comparisons of scripts/bench.
//
//   bench-flight-file igc N FILE       the IGC file of a synthetic flight of N
//                                      samples at one a second
//   bench-flight-file kml IN.igc OUT   our whole path from an IGC file to its
//                                      KML track, as one process: read the
//                                      file, turn its B records into the
//                                      instrument's track data, split that as
//                                      a download does, write the KML file
#include "SyntheticTrack.h"
#include "flightdata/IgcFileWriter.h"
#include "flightdata/KmlFileWriter.h"
#include "protocol/TrackDataSplitter.h"
#include "sim/IgcFlightReader.h"
#include "sim/SimFlight.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

int usage() {
    std::fprintf(stderr, "usage: bench-flight-file igc N FILE | kml IN.igc OUT.kml\n");
    return 2;
}

bool writeFile(const char* path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out.flush());
}

int writeIgc(const char* count, const char* path) {
    const long samples = std::atol(count);
    if (samples <= 0) {
        return usage();
    }
    const tdl::bench::SyntheticTrack track =
        tdl::bench::makeSyntheticTrack(static_cast<std::size_t>(samples));
    const std::string text = tdl::IgcFileWriter::generateIgcFileForSamples(
        track.samples, tdl::PilotData{}, track.hRecord, track.gRecord,
        {TDL_VERSION_TEXT, 1367686989});
    return writeFile(path, text) ? 0 : 1;
}

int writeKml(const char* input, const char* output) {
    std::string error;
    const std::optional<tdl::sim::IgcFlightReader::Flight> flight =
        tdl::sim::IgcFlightReader::readFile(input, error);
    if (!flight) {
        std::fprintf(stderr, "%s: %s\n", input, error.c_str());
        return 1;
    }
    const tdl::sim::SimFlight encoded =
        tdl::sim::SimFlight::fromPoints(1, flight->points, flight->header);
    tdl::HRecord hRecord;
    tdl::GRecord gRecord;
    const std::optional<std::vector<tdl::LocationSample>> samples =
        tdl::TrackDataSplitter::split(encoded.trackData, hRecord, gRecord);
    if (!samples) {
        std::fprintf(stderr, "%s: the track data does not split\n", input);
        return 1;
    }
    const std::string text =
        tdl::KmlFileWriter::generateKmlFileForSamples(*samples, tdl::PilotData{}, hRecord, gRecord);
    return writeFile(output, text) ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        return usage();
    }
    const std::string command = argv[1];
    if (command == "igc") {
        return writeIgc(argv[2], argv[3]);
    }
    if (command == "kml") {
        return writeKml(argv[2], argv[3]);
    }
    return usage();
}
