// SPDX-License-Identifier: GPL-3.0-or-later
#include "flightdata/KmlFileWriter.h"

#include <gtest/gtest.h>
#include <limits>

namespace tdl {
namespace {

// Pins down, byte for byte, the KML text that KmlFileWriter produces for a list of location
// samples. Samples built by sampleAt go through kmlOf into the writer, and the result is compared
// with kHead, the expected coordinate lines and kTail joined together. Because the comparison is
// exact, indentation and line ends count as much as the numbers do.
const std::string kHead = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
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
const std::string kTail = "    </coordinates>\n"
                          "   </LineString>\n"
                          "  </Placemark>\n"
                          " </Document>\n"
                          "</kml>\n";

// Takes the altitude as an int so that the tables can use plain literals; the cast keeps the value
// only within -32768 to 32767, and the cases below include both ends.
LocationSample sampleAt(double longitude, double latitude, int baro) {
    LocationSample s;
    s.longitude = longitude;
    s.latitude = latitude;
    s.barometerElevation = static_cast<std::int16_t>(baro);
    return s;
}

std::string kmlOf(const std::vector<LocationSample>& samples) {
    return KmlFileWriter::generateKmlFileForSamples(samples, PilotData{}, HRecord{}, GRecord{});
}

TEST(KmlFileWriter, NoSamplesGiveHeadAndTail) {
    const std::string text = kmlOf({});
    EXPECT_EQ(text, kHead + kTail);
    // The head contributes 22 line ends and the tail 5, with no blank line where the coordinates
    // would be.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 27);
    EXPECT_EQ(text.find('\r'), std::string::npos);
}

TEST(KmlFileWriter, CoordinateLines) {
    // The expected lines show zero padding to nine characters for longitude, sign included, and to
    // five for altitude, while latitude is not padded. Thus 8.5 becomes 008.50000 and -12 becomes
    // -0012, but -123.25000 already has ten characters and stays longer. 0.015625 lies exactly
    // between two five-digit values and goes to the even one, 0.01562; a NaN is padded with spaces
    // instead of zeros.
    struct Case {
        double longitude, latitude;
        int baro;
        const char* line;
    };
    for (const Case& c : {
             Case{8.5, 46.25, 1234, "    008.50000,46.25000,01234\n"},
             Case{-8.5, 46.25, 1234, "    -08.50000,46.25000,01234\n"},
             Case{-123.25, -46.25, -12, "    -123.25000,-46.25000,-0012\n"},
             Case{179.999994, 0.0, 0, "    179.99999,0.00000,00000\n"},
             Case{7.2020566666666666, 46.49999999999999, 32767, "    007.20206,46.50000,32767\n"},
             Case{-0.0, -0.0, -32768, "    -00.00000,-0.00000,-32768\n"},
             Case{0.015625, -0.015625, 5, "    000.01562,-0.01562,00005\n"},
             Case{std::numeric_limits<double>::quiet_NaN(), 1e20, 1,
                  "          nan,100000000000000000000.00000,00001\n"},
         }) {
        EXPECT_EQ(kmlOf({sampleAt(c.longitude, c.latitude, c.baro)}), kHead + c.line + kTail)
            << c.line;
    }
}

TEST(KmlFileWriter, OnlyPositionAndBarometricAltitudeAreWritten) {
    LocationSample a = sampleAt(8.5, 46.25, 1234);
    LocationSample b = a;
    // These three fields differ from sample a, so the output changes if the writer starts to use
    // one of them.
    b.sampleDate = 1367485200;
    b.gpsElevation = 999;
    b.deviceLatitudeInt = 4615;
    HRecord h;
    h.bytes().fill(0x41);
    PilotData p;
    p.bytes().fill(0x42);
    GRecord g;
    g.bytes().fill(0x43);
    const std::string plain = kmlOf({a, sampleAt(-70.5, -33.25, 700)});
    EXPECT_EQ(KmlFileWriter::generateKmlFileForSamples({b, sampleAt(-70.5, -33.25, 700)}, p, h, g),
              plain);
    EXPECT_EQ(plain,
              kHead + "    008.50000,46.25000,01234\n    -70.50000,-33.25000,00700\n" + kTail);
}

} // namespace
} // namespace tdl
