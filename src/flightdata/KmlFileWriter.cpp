// SPDX-License-Identifier: GPL-3.0-or-later
#include "flightdata/KmlFileWriter.h"

#include "support/NumberText.h"

#include <string_view>

namespace tdl {
namespace {

// Turns location samples into a KML document: a fixed head, a coordinate line per sample and a
// fixed tail. Both the whole-string call and the streaming call run through the same indexed
// pieces, so their texts are identical. The streaming call gathers pieces in a buffer and hands it
// to a sink whenever it is large enough; the whole-string call is that same path with a sink that
// appends to one string. No state is kept between calls.
constexpr std::string_view kHead = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                   "<kml xmlns=\"http://www.opengis.net/kml/2.2\">\n"
                                   "<Document>\n"
                                   " <name>KmlFile</name>\n"
                                   " <Style id=\"transPurpleLineGreenPoly\">\n"
                                   "  <LineStyle>\n"
                                   "   <color>7fff00ff</color>\n"
                                   "   <width>4</width>\n"
                                   "  </LineStyle>\n"
                                   "  <PolyStyle>\n"
                                   "   <color>7f00ff00</color>\n"
                                   "  </PolyStyle>\n"
                                   " </Style>\n"
                                   " <Placemark>\n"
                                   "  <name>Absolute</name>\n"
                                   "  <visibility>1</visibility>\n"
                                   "  <description>Transparent purple line</description>\n"
                                   "  <styleUrl>#transPurpleLineGreenPoly</styleUrl>\n"
                                   "  <LineString>\n"
                                   "   <tessellate>1</tessellate>\n"
                                   "   <altitudeMode>absolute</altitudeMode>\n"
                                   "   <coordinates>\n";

// Closes, innermost first, the elements that the head leaves open, so the two constants must
// change together.
constexpr std::string_view kTail = "    </coordinates>\n"
                                   "   </LineString>\n"
                                   "  </Placemark>\n"
                                   " </Document>\n"
                                   "</kml>\n";

// "    008.50000,46.25000,01234\n" with coordinates of at most three digits
// before the point.
constexpr std::size_t kUsualCoordinateLineLength = 30;
// What a piece of the text written piece by piece grows to before it goes.
constexpr std::size_t kPieceSize = 64 * 1024;
// The 16 spare characters cover the four spaces, two commas and newline, seven in all.
constexpr std::size_t kCoordinateBufferSize =
    2 * (NumberText::kMaxFixedChars + 9) + NumberText::kMaxIntegerChars + 16;

// "    %09.5f,%0.5f,%05d\n" of longitude, latitude and barometric elevation.
void appendCoordinateLine(std::string& out, const LocationSample& sample) {
    char line[kCoordinateBufferSize];
    char* end = std::copy_n("    ", 4, line);
    end = NumberText::writeFixed(end, sample.longitude, 5, 9);
    *end++ = ',';
    end = NumberText::writeFixed(end, sample.latitude, 5, 0);
    *end++ = ',';
    end = NumberText::writeZeroPadded(end, sample.barometerElevation, 5);
    *end++ = '\n';
    // The buffer has no terminating zero, so the end pointer alone sets the length. The example
    // line above comes to 29 characters.
    out.append(line, end);
}

} // namespace

std::string KmlFileWriter::generateKmlFileForSamples(const std::vector<LocationSample>& samples,
                                                     const PilotData& /*pilotData*/,
                                                     const HRecord& /*hRecord*/,
                                                     const GRecord& /*gRecord*/) {
    std::string out;
    // The reserve is an estimate that avoids repeated growth; longer lines still fit because the
    // string can grow.
    out.reserve(kHead.size() + kTail.size() + samples.size() * kUsualCoordinateLineLength);
    (void)writeKmlFileForSamples(samples, [&out](std::string_view piece) {
        out.append(piece);
        return true;
    });
    return out;
}

void KmlFileWriter::appendPiece(std::size_t index, const std::vector<LocationSample>& samples,
                                std::string& out) {
    // With 3 samples there are 5 pieces: 0 is the head, 1 to 3 are samples[0] to samples[2], and 4
    // is the tail.
    if (index == 0) {
        out += kHead;
    } else if (index <= samples.size()) {
        appendCoordinateLine(out, samples[index - 1]);
    } else {
        out += kTail;
    }
}

bool KmlFileWriter::writeKmlFileForSamples(const std::vector<LocationSample>& samples,
                                           const TextSink& sink) {
    std::string piece;
    // A piece is below kPieceSize before its last append, so the room for head and tail covers the
    // overshoot.
    piece.reserve(kPieceSize + kHead.size() + kTail.size());
    const std::size_t count = pieceCount(samples);
    for (std::size_t i = 0; i < count; ++i) {
        appendPiece(i, samples, piece);
        // The second condition sends the remainder. Without samples, head and tail go out together
        // in a single call.
        if (piece.size() >= kPieceSize || i + 1 == count) {
            if (!sink(piece)) {
                return false;
            }
            // The buffer is reused, so a sink must copy whatever it wants to keep after it
            // returns.
            piece.clear();
        }
    }
    return true;
}

} // namespace tdl
