// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/export/ExportController.h"

#include "app/busy/TrackDownloadController.h"
#include "app/dialogs/DisconnectionDetail.h"
#include "app/dialogs/ExportRefusal.h"
#include "export/DownloadedFlight.h"
#include "export/LogbookCsv.h"
#include "protocol/PilotDataExchange.h"
#include "protocol/TovrinDevice.h"
#include "records/FlightRecord.h"
#include "records/LocationSample.h"
#include "support/Log.h"
#include "support/SevenBitText.h"
#include "support/qt/TextFileSaver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <memory>

namespace tdl {
namespace {

// The longest the logbook's reading of a saved file waits for the log.
constexpr std::chrono::milliseconds kMostLogWait{2000};

// Piece `index` of the log form of a list, one element per line in
// parentheses, after `lead`.
template <class Element>
void appendListPiece(const char* lead, const std::vector<Element>& elements, std::size_t index,
                     std::string& out) {
    const std::size_t count = elements.size();
    if (index == 0) {
        out.append(lead).append("(");
    } else if (index <= count) {
        out.append("\n    ").append(elements[index - 1].description());
        if (index < count) {
            out.push_back(',');
        }
    } else {
        out.append("\n)");
    }
}

// Logs `lead` and the log form of a list as one line written piece by piece.
template <class Element>
void logListDescription(const char* lead, const std::vector<Element>& elements) {
    Log::writePieces(elements.size() + 2, [&](std::size_t index, std::string& out) {
        appendListPiece(lead, elements, index, out);
    });
}

// The sample list of a long flight runs to hundreds of megabytes: it is made
// on the log's own thread, which holds the flight until then.
void logSampleList(const std::shared_ptr<const DownloadedFlight>& flight) {
    const std::vector<LocationSample>* samples = &flight->samples;
    Log::writePiecesLater(flight, samples->size() + 2,
                          [samples](std::size_t index, std::string& out) {
                              appendListPiece("", *samples, index, out);
                          });
}

// The file text of a long flight runs to tens of megabytes: the log's own
// thread makes its line from the flight, piece by piece, as the file is.
void logFileText(const std::shared_ptr<const DownloadedFlight>& flight, TrackFormat format,
                 const IgcFileWriter::Environment& environment) {
    const DownloadedFlight* shared = flight.get();
    Log::writePiecesLater(flight, shared->textPieceCount(),
                          [shared, format, environment](std::size_t index, std::string& out) {
                              shared->appendTextPiece(format, environment, index, out);
                          });
}

TextSource wholeText(const std::string& text) {
    return [&text](const TextSink& sink) { return sink(text); };
}

// A busy pointer while the instrument is read.
class BusyCursor {
public:
    BusyCursor() { QApplication::setOverrideCursor(QCursor(Qt::BusyCursor)); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

} // namespace

ExportController::ExportController(Needs needs, Prompt& prompt, QObject* parent)
    : QObject(parent), needs_(std::move(needs)), prompt_(prompt),
      trackDownload_(new TrackDownloadController(needs_.window, this)) {}

std::optional<QString> ExportController::getPartOfComboBoxTitleThatContainsFlightNumber(
    const std::optional<QString>& title) {
    if (!title || title->isEmpty()) {
        return std::nullopt;
    }
    const qsizetype colon = title->indexOf(':');
    return colon < 0 ? *title : title->left(colon);
}

std::int64_t ExportController::flightNumberFromTitle(const QString& title) {
    const std::string text = title.toStdString();
    return std::strtoll(text.c_str(), nullptr, 10);
}

void ExportController::downloadTracklog() {
    QComboBox* combo = needs_.flightsCombo;
    if (combo->count() == 0 || trackDownload_->isRunning()) {
        return;
    }
    TovrinDevice* device = needs_.device();
    const PilotDataRead pilotData = device ? exchange::readPilotData(*device) : PilotDataRead();
    const QString title = combo->currentText();
    const std::optional<QString> numberPart = getPartOfComboBoxTitleThatContainsFlightNumber(title);
    Log::writef("%s", numberPart ? qPrintable(*numberPart) : "(null)");
    const std::int64_t flightNumber = flightNumberFromTitle(title);
    if (flightNumber == 0) {
        return;
    }
    Log::writef("Selected record number: %lld", static_cast<long long>(flightNumber));

    // Shared with the log's thread while it writes the sample list.
    std::shared_ptr<const DownloadedFlight> flight;
    if (device) {
        const BusyCursor busy;
        needs_.activity(tr("Downloading the track of flight %1…").arg(flightNumber));
        // The busy guard tells the bytes at its rate: repainting after
        // every sector would hold up the exchange.
        const QMetaObject::Connection received = connect(
            trackDownload_, &TrackDownloadController::bytesReceived, this,
            [this, flightNumber](qulonglong bytesSoFar) {
                const int bytes = static_cast<int>(std::min<qulonglong>(bytesSoFar, INT_MAX));
                needs_.activity(
                    tr("Downloading the track of flight %1: %Ln bytes received…", nullptr, bytes)
                        .arg(flightNumber));
            });
        TrackDownloadController::Result result =
            trackDownload_->run(*device, flightNumber, combo->currentData().toDouble(), pilotData);
        disconnect(received);
        needs_.activity(QString());
        if (result.outcome == TrackDownloadController::Outcome::Cancelled) {
            return;
        }
        if (result.outcome == TrackDownloadController::Outcome::Quit) {
            needs_.quit();
            return;
        }
        if (result.flight) {
            flight = std::make_shared<const DownloadedFlight>(std::move(*result.flight));
        }
    }
    if (flight) {
        logSampleList(flight);
    } else {
        Log::write("(null)");
    }
    if (!flight) {
        prompt_.ask(tr("Error dowloading track log"), {tr("Ok")},
                    tr("Make sure device has the latest firmware version"),
                    disconnectionDetail(needs_.device(), Exchange::download));
        return;
    }

    needs_.downloaded(*flight);
    std::optional<QString> savedIgc;
    {
        const QString proposedName = QString::fromStdString(flight->proposedName());
        const bool igc = needs_.igcButton->isChecked();
        const TrackFormat format = igc ? TrackFormat::Igc : TrackFormat::Kml;
        if (const std::optional<std::string> reason = flight->unwritableBecause(format)) {
            Log::writef("Not saved: %s", reason->c_str());
            prompt_.ask(tr("The file could not be saved"), {tr("Ok")},
                        ExportRefusal::describeUnwritable(*flight->unwritableField(format)));
            needs_.offered(*flight);
            return;
        }
        const IgcFileWriter::Environment environment{TDL_VERSION_TEXT, needs_.clock()};
        logFileText(flight, format, environment);
        savedIgc = saveExport(igc ? tr("Exporting IGC file") : tr("Exporting KML file"),
                              proposedName, igc ? "igc" : "kml", [&](const TextSink& sink) {
                                  return flight->writeText(format, environment, sink);
                              });
        if (!igc) {
            savedIgc.reset();
        }
    }
    // Once the file text has gone: a long flight's text and its fixes for
    // the preview need not be held at once.
    needs_.offered(*flight);
    // The logbook reads the saved file back into fixes as large as the
    // samples: the samples go first. A long flight's may still be making its
    // lines for a listening system log; a reader that takes nothing is
    // given up after a second, and the wait is bounded all the same.
    const std::weak_ptr<const DownloadedFlight> held = flight;
    flight.reset();
    if (savedIgc && needs_.savedIgc) {
        if (!held.expired()) {
            (void)Log::awaitWritten(kMostLogWait);
        }
        needs_.savedIgc(*savedIgc);
    }
}

void ExportController::downloadLogbook() {
    TovrinDevice* device = needs_.device();
    const std::optional<std::vector<FlightRecord>> flights =
        device ? device->listFlights() : std::nullopt;
    if (!flights) {
        prompt_.ask(tr("Error dowloading logbook"), {tr("Ok")},
                    tr("Make sure device has the latest firmware version"),
                    disconnectionDetail(device, Exchange::download));
        return;
    }
    logListDescription("\n\n\n", *flights);
    const std::string text = LogbookCsv::text(*flights);
    (void)saveExport(tr("Exporting flight records into a CSV file"), "Tovrin Log Book", "csv",
                     wholeText(text));
}

std::optional<QString> ExportController::saveExport(const QString& title,
                                                    const QString& proposedName,
                                                    const QString& extension,
                                                    const TextSource& text) {
    // Files are 7-bit text: a text that cannot be written is refused before
    // the user picks a place for it, naming what to change.
    if (!text([](std::string_view piece) { return SevenBitText::isSevenBit(piece); })) {
        Log::writef("Not saved, not 7-bit text: %s", qPrintable(proposedName));
        std::string whole;
        (void)text([&whole](std::string_view piece) {
            whole.append(piece);
            return true;
        });
        prompt_.ask(tr("The file could not be saved"), {tr("Ok")}, ExportRefusal::describe(whole));
        return std::nullopt;
    }
    std::optional<QString> path = needs_.chooseFile(title, proposedName, extension);
    if (!path) {
        return std::nullopt;
    }
    QString reason;
    if (TextFileSaver::save(*path, text, &reason)) {
        needs_.activity(tr("Saved %1").arg(QDir::toNativeSeparators(*path)));
        return path;
    }
    Log::writef("Unable to save %s: %s", qPrintable(*path), qPrintable(reason));
    prompt_.ask(tr("The file could not be saved"), {tr("Ok")},
                tr("%1 could not be written: %2. Nothing was saved.").arg(*path, reason));
    return std::nullopt;
}

} // namespace tdl
