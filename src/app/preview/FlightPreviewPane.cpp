// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/preview/FlightPreviewPane.h"

#include "app/flightview/FlightView.h"
#include "app/flightview/PairGrid.h"
#include "flightdata/GlitchFixes.h"
#include "support/UtcTime.h"

#include <QLabel>
#include <QLocale>
#include <QStringDecoder>
#include <QVBoxLayout>
#include <cmath>

namespace tdl {
namespace {

// Shows one flight as a title, a line of details, a grid of figures and the flight view.
// showFlight computes the figures, turns them into text with the static formatters and finally
// moves the flight into the view, so everything needed from it is read before that. clear and
// showMessage reset the same labels, so nothing of an earlier flight stays behind. The names here,
// the widest texts and the texts in showFlight are matched by position and must all follow the
// order of the Figure enum.
constexpr const char* kFigureNames[] = {
    QT_TRANSLATE_NOOP("tdl::FlightPreviewPane", "Duration"),
    QT_TRANSLATE_NOOP("tdl::FlightPreviewPane", "Highest"),
    QT_TRANSLATE_NOOP("tdl::FlightPreviewPane", "Lowest"),
    QT_TRANSLATE_NOOP("tdl::FlightPreviewPane", "Best climb"),
    QT_TRANSLATE_NOOP("tdl::FlightPreviewPane", "Worst sink"),
    QT_TRANSLATE_NOOP("tdl::FlightPreviewPane", "Launch to landing"),
    QT_TRANSLATE_NOOP("tdl::FlightPreviewPane", "Furthest from launch"),
    QT_TRANSLATE_NOOP("tdl::FlightPreviewPane", "Track length")};
// Checks the number of entries only; a wrong order would still compile and put figures under the
// wrong names.
static_assert(std::size(kFigureNames) == FlightPreviewPane::kFigures);
// Stands in for a figure that has no value.
constexpr const char* kNone = "–";
// The widest text of each figure.
constexpr const char* kWidestFigures[] = {"00 h 00 min", "0,000 m",    "0,000 m",    "−00.0 m/s",
                                          "−00.0 m/s",   "0,000.0 km", "0,000.0 km", "0,000.0 km"};
static_assert(std::size(kWidestFigures) == FlightPreviewPane::kFigures);

// Year first and padded with zeros, as in 2024-07-05; a flight without a date gets words instead.
QString dateText(const std::optional<std::int64_t>& date) {
    if (!date) {
        return QObject::tr("date unknown");
    }
    const UtcTime::Components c = UtcTime::components(*date);
    return QString("%1-%2-%3")
        .arg(c.year, 4, 10, QChar('0'))
        .arg(c.month, 2, 10, QChar('0'))
        .arg(c.day, 2, 10, QChar('0'));
}

QString sourceText(FlightFigures::AltitudeSource source) {
    switch (source) {
    case FlightFigures::AltitudeSource::pressure:
        return QObject::tr("altitudes from the pressure sensor");
    case FlightFigures::AltitudeSource::gps:
        return QObject::tr("altitudes from GPS (no pressure sensor)");
    case FlightFigures::AltitudeSource::none:
        // Leaves the switch for the text at the end, so every path returns one.
        break;
    }
    return QObject::tr("no altitudes");
}

} // namespace

// The labels are made without a parent; adding them to the layout makes them children of the pane,
// which then deletes them.
FlightPreviewPane::FlightPreviewPane(QWidget* parent)
    : QWidget(parent), title_(new QLabel), details_(new QLabel), flightView_(new FlightView) {
    QFont bold = title_->font();
    bold.setBold(true);
    title_->setFont(bold);
    title_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    details_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    details_->setWordWrap(true);

    auto* grid = new PairGrid;
    for (std::size_t i = 0; i < std::size(figures_); ++i) {
        // The names were only marked for translation above; tr looks them up here, when the pane
        // is built.
        figures_[i] = grid->addPair(tr(kFigureNames[i]), kWidestFigures[i]);
        figures_[i]->setObjectName(QString("figure%1").arg(i));
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(title_);
    layout->addWidget(details_);
    layout->addWidget(grid);
    // The stretch of 1 gives the spare height to the flight view.
    layout->addWidget(flightView_, 1);
    // Writes to every figure label, so it has to come after the loop that creates them.
    clear();
}

QString FlightPreviewPane::titleText() const {
    return title_->text();
}

QString FlightPreviewPane::detailsText() const {
    return details_->text();
}

QString FlightPreviewPane::figureText(Figure figure) const {
    // The enum value is the index into figures_.
    return figures_[static_cast<std::size_t>(figure)]->text();
}

void FlightPreviewPane::clear() {
    title_->setText(tr("No flight"));
    details_->setText(
        tr("Open an IGC file (File ▸ Open IGC…) or drop one on the window to preview it."));
    for (QLabel* label : figures_) {
        label->setText(kNone);
    }
    flightView_->clear();
}

void FlightPreviewPane::showMessage(const QString& title, const QString& text) {
    title_->setText(title);
    // The reason appears in the flight view's area, so the details line stays empty.
    details_->clear();
    for (QLabel* label : figures_) {
        label->setText(kNone);
    }
    flightView_->showMessage(text);
}

void FlightPreviewPane::showFlight(const IgcFlight& flight, const QString& name) {
    // The temporary copy selects the overload below, which may then move from it without touching
    // the caller's flight.
    showFlight(IgcFlight(flight), name);
}

// The flight is used up by this call: its last line hands it on to the flight view.
void FlightPreviewPane::showFlight(IgcFlight&& flight, const QString& name) {
    const FlightFigures figures = FlightFigures::of(flight);
    title_->setText(name);
    QStringList details;
    for (const std::string* text : {&flight.header.pilot, &flight.header.gliderType}) {
        // Empty header texts are left out, so that no separators stand side by side in the joined
        // line.
        if (!text->empty()) {
            details << headerText(*text);
        }
    }
    details << dateText(flight.header.date);
    if (!flight.header.loggerId.empty()) {
        details << tr("logger %1").arg(headerText(flight.header.loggerId));
    }
    details << tr("%Ln fixes", nullptr, static_cast<int>(flight.points.size()));
    details << sourceText(figures.altitudeSource);
    // Mentioned only when there are some; the same count decides below whether their positions are
    // looked up.
    if (figures.glitchFixes > 0) {
        details << tr("fixes no glider can fly, left out of the figures: %L1")
                       .arg(static_cast<qulonglong>(figures.glitchFixes));
    }
    if (flight.cutAtLine) {
        details << tr("the file ends inside a fix, read up to line %L1")
                       .arg(static_cast<qulonglong>(*flight.cutAtLine));
    }
    details_->setText(details.join(" · "));

    // Altitudes and rates may be missing and then show the dash. Duration and distances always
    // have a value, so a flight without movement shows "0 m".
    const auto altitude = [](const std::optional<std::int32_t>& metres) {
        return metres ? altitudeText(*metres) : QString(kNone);
    };
    const auto rate = [](const std::optional<double>& value) {
        return value ? rateText(*value) : QString(kNone);
    };
    const QString texts[] = {durationText(figures.duration),
                             altitude(figures.highestAltitude),
                             altitude(figures.lowestAltitude),
                             rate(figures.bestClimb),
                             rate(figures.worstSink),
                             distanceText(figures.launchToLanding),
                             distanceText(figures.greatestDistanceFromLaunch),
                             distanceText(figures.trackLength)};
    static_assert(std::size(texts) == kFigures);
    for (std::size_t i = 0; i < kFigures; ++i) {
        figures_[i]->setText(texts[i]);
    }
    // Positions in flight.points, in rising order. The flags are worked out again only when the
    // figures counted a glitch; otherwise the list stays empty.
    std::vector<std::size_t> glitches;
    if (figures.glitchFixes > 0) {
        const std::vector<bool> flags = GlitchFixes::of(flight);
        for (std::size_t i = 0; i < flags.size(); ++i) {
            if (flags[i]) {
                glitches.push_back(i);
            }
        }
    }
    // Has to stay last: after the move the flight's contents must not be relied on.
    flightView_->showFlight(std::move(flight), {}, std::move(glitches));
}

// Rounds down and drops the seconds from an hour on: 3725 gives "1 h 02 min", 125 gives "2 min 05
// s".
QString FlightPreviewPane::durationText(std::int64_t seconds) {
    const std::int64_t hours = seconds / 3600;
    const std::int64_t minutes = seconds / 60 % 60;
    if (hours > 0) {
        return tr("%1 h %2 min").arg(hours).arg(minutes, 2, 10, QChar('0'));
    }
    return tr("%1 min %2 s").arg(minutes).arg(seconds % 60, 2, 10, QChar('0'));
}

// Whole metres below a kilometre, then one decimal below 100 km and none above: 640.4 gives "640
// m", 12345 gives 12.3 km and 123456 gives 123 km, with the locale's own separators.
QString FlightPreviewPane::distanceText(double metres) {
    const QLocale locale;
    if (metres < 1000) {
        return tr("%1 m").arg(locale.toString(std::lround(metres)));
    }
    const double kilometres = metres / 1000;
    return tr("%1 km").arg(locale.toString(kilometres, 'f', kilometres < 100 ? 1 : 0));
}

QString FlightPreviewPane::altitudeText(std::int32_t metres) {
    return tr("%1 m").arg(QLocale().toString(metres));
}

QString FlightPreviewPane::rateText(double metresPerSecond) {
    // Rounded before the sign is chosen, so that the sign fits the digits shown: -0.04 becomes
    // zero and gets no sign, while -1.26 gives "−1.3 m/s".
    const double rounded = std::round(metresPerSecond * 10) / 10;
    const QString magnitude = QLocale().toString(std::abs(rounded), 'f', 1);
    if (rounded == 0) {
        return tr("%1 m/s").arg(magnitude);
    }
    // The sign is put in front of the magnitude by hand, to get the true minus character that the
    // widest texts use as well.
    return tr("%1%2 m/s").arg(rounded > 0 ? "+" : "−", magnitude);
}

QString FlightPreviewPane::headerText(const std::string& bytes) {
    // Stateless: a sequence cut short at the end is an error, not held back.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QByteArrayView view(bytes.data(), static_cast<qsizetype>(bytes.size()));
    // The decoder works only when its result is turned into a QString, so the type must be spelled
    // out: with auto, hasError would be asked before anything was decoded.
    QString text = utf8(view);
    if (utf8.hasError()) {
        // Latin-1 has a character for every byte, so this cannot fail. A lone byte FC is an error
        // in UTF-8 and is shown as "ü".
        return QString::fromLatin1(view);
    }
    return text;
}

} // namespace tdl
