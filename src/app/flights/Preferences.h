// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "export/TrackFormat.h"

#include <QByteArray>
#include <QRect>
#include <QString>
#include <cstdint>
#include <optional>

namespace tdl {

// What the window remembers between runs, in the user's settings file
// (~/.config/tdl/tdl.conf). Main thread only.
class Preferences {
public:
    // Keeps the settings in `path` instead (tests, the screenshot tool);
    // an empty path goes back to the user's file.
    static void useFile(const QString& path);

    // The folder of the pilot's flight files; FlightsFolder::defaultPath()
    // until one is chosen.
    [[nodiscard]] static QString flightsFolder();
    static void setFlightsFolder(const QString& path);

    // The logbook's library file; Library::defaultPath() until one is
    // chosen, or beside the settings file that useFile() set.
    [[nodiscard]] static QString libraryFile();
    static void setLibraryFile(const QString& path);

    // Whether the logbook pane is shown; hidden until the pilot shows it.
    [[nodiscard]] static bool logbookPaneShown();
    static void setLogbookPaneShown(bool shown);

    // The format Save New Flights saves in (and whose files the flights
    // table marks); IGC until the pilot chooses KML.
    [[nodiscard]] static TrackFormat newFlightsFormat();
    static void setNewFlightsFormat(TrackFormat format);

    // The league whose contest score the flight view and the logbook show,
    // by its command-line name (ScoringRules::named); "xcontest" until the
    // pilot chooses another, and for a name no league has.
    [[nodiscard]] static QString scoringRules();
    static void setScoringRules(const QString& name);

    // Whether the flights pane is shown; shown until the pilot hides it.
    [[nodiscard]] static bool flightsPaneShown();
    static void setFlightsPaneShown(bool shown);

    // The main window's docks and splits (QMainWindow::saveState), its
    // place and size, and the split of the flight view between map and
    // charts, as the pilot left them.
    [[nodiscard]] static QByteArray windowState();
    static void setWindowState(const QByteArray& state);
    [[nodiscard]] static std::optional<QRect> windowGeometry();
    static void setWindowGeometry(const QRect& geometry);
    [[nodiscard]] static QByteArray flightViewSplit();
    static void setFlightViewSplit(const QByteArray& state);

    // The map under the flight: "openstreetmap" (the default),
    // "opentopomap", "template" (mapTemplate(), a tile server's URL
    // template), "mbtiles" (mapFile(), an MBTiles file) or "none".
    [[nodiscard]] static QString mapSource();
    static void setMapSource(const QString& source);
    [[nodiscard]] static QString mapTemplate();
    static void setMapTemplate(const QString& urlTemplate);
    [[nodiscard]] static QString mapFile();
    static void setMapFile(const QString& path);

    // The logger identifier field of the instrument with `serialNumber` as
    // its tracks' HRecord brings it: the file names of its flights follow
    // from it. None until a track of that instrument has been downloaded.
    [[nodiscard]] static std::optional<QByteArray> loggerIdField(std::uint32_t serialNumber);
    static void setLoggerIdField(std::uint32_t serialNumber, const QByteArray& field);
};

} // namespace tdl
