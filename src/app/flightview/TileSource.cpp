// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/flightview/TileSource.h"

#include <QtGlobal>

namespace tdl {

// Describes where tiles come from and turns a server's template into the address of one tile. The
// two named maps go through server(), which fills in the common fields, and fromEnvironment() lets
// a usable template take the place of the chosen source. urlOf() reads urlTemplate, which
// mbtiles() leaves empty, so it is meant for the server kind.
TileSource TileSource::openStreetMap() {
    return server(kOpenStreetMapTemplate, kOpenStreetMapAttribution);
}

TileSource TileSource::openTopoMap() {
    TileSource source = server(kOpenTopoMapTemplate, kOpenTopoMapAttribution);
    source.maxZoom = 17;
    return source;
}

TileSource TileSource::server(const QString& urlTemplate, const QString& attribution) {
    TileSource source;
    source.kind = Kind::server;
    source.urlTemplate = urlTemplate;
    source.attribution = attribution.isEmpty() ? QUrl(urlTemplate).host() : attribution;
    return source;
}

TileSource TileSource::mbtiles(const QString& path) {
    TileSource source;
    source.kind = Kind::mbtiles;
    source.path = path;
    return source;
}

TileSource TileSource::fromEnvironment(const TileSource& chosen) {
    const QString urlTemplate = qEnvironmentVariable(kEnvironmentVariable);
    // An unset variable reads as an empty string, which fails this test, so the choice stands.
    if (!usableTemplate(urlTemplate)) {
        return chosen;
    }
    return server(urlTemplate);
}

bool TileSource::usableTemplate(const QString& urlTemplate) {
    const QUrl url(urlTemplate);
    return url.isValid() && (url.scheme() == "http" || url.scheme() == "https") &&
           urlTemplate.contains("{z}") && urlTemplate.contains("{x}") &&
           (urlTemplate.contains("{y}") || urlTemplate.contains("{-y}"));
}

QUrl TileSource::urlOf(TileKey key) const {
    // At zoom 3 there are 8 rows, so y = 2 fills {y} with 2 and {-y} with 5. The zoom must stay
    // below 31 for the shift to fit an int.
    const int rows = 1 << key.zoom;
    QString text = urlTemplate;
    text.replace("{z}", QString::number(key.zoom))
        .replace("{x}", QString::number(key.x))
        .replace("{-y}", QString::number(rows - 1 - key.y))
        .replace("{y}", QString::number(key.y));
    return QUrl(text);
}

} // namespace tdl
