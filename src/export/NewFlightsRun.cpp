// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/NewFlightsRun.h"

#include "export/DownloadedFlight.h"
#include "export/FlightFileSaver.h"
#include "export/FlightFolder.h"
#include "export/NewFlightsObserver.h"
#include "protocol/PilotDataExchange.h"
#include "protocol/TovrinDevice.h"
#include "protocol/TrackDownloadProgress.h"
#include "support/LongOperation.h"

#include <algorithm>
#include <optional>
#include <set>

namespace tdl {
namespace {

// One flight's download within the run: its progress told to the observer,
// its waits the run's; it is stopped halfway only when the run says so.
class FlightDownload final : public LongOperation {
public:
    // The tally, the observer and the run are held by reference, so all three must outlive the
    // download.
    FlightDownload(const FlightRecord& flight, const NewFlightsTally& tally,
                   NewFlightsObserver& observer, LongOperation& run, bool stoppable)
        : progress_(flight.duration), tally_(tally), observer_(observer), run_(run),
          stoppable_(stoppable) {}

    // When not stoppable, a stop asked for in mid-track stays hidden from the download and is
    // acted on at the run's next check between flights.
    [[nodiscard]] bool cancelled() const override { return stoppable_ && run_.cancelled(); }

    void progressed(const OperationProgress& progress) override {
        progress_.advance(progress.data);
        observer_.trackProgressed(progress_, tally_);
    }
    void wait(std::chrono::milliseconds duration) override { run_.wait(duration); }

private:
    TrackDownloadProgress progress_;
    const NewFlightsTally& tally_;
    NewFlightsObserver& observer_;
    LongOperation& run_;
    const bool stoppable_;
};

} // namespace

NewFlightsTally NewFlightsRun::run(NewFlightsObserver& observer, LongOperation& operation) {
    const std::vector<FlightRecord> order = folder_.downloadOrder();
    // Counts the flights from `start` on that would be downloaded as the folder now stands; when
    // overwriting, that is all of them.
    const auto newFrom = [&](std::size_t start) {
        return static_cast<int>(std::count_if(
            order.begin() + static_cast<std::ptrdiff_t>(start), order.end(),
            [&](const FlightRecord& f) { return settings_.overwrite || !folder_.holds(f); }));
    };
    std::optional<PilotDataRead> pilotData;
    std::set<std::string> writtenThisRun;
    NewFlightsTally tally;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const FlightRecord& flight = order[i];
        observer.flightBegins(flight, i, order.size());
        // Tested before the stop, so a run with only held flights left ends without being marked
        // stopped. The predicted name is dereferenced unchecked: holds() must be true only when
        // there is one.
        if (!settings_.overwrite && folder_.holds(flight)) {
            ++tally.present;
            observer.alreadySaved(*folder_.predictedFileName(flight));
            continue;
        }
        if (operation.cancelled()) {
            tally.stopped = true;
            break;
        }
        // What is left may shrink once the first track has taught the names.
        tally.count = tally.fetched + newFrom(i);
        // Raised after the count is taken, as newFrom(i) includes this flight: with 2 fetched and
        // 3 still new, the count is 5 and this is flight 3 of 5.
        ++tally.fetched;
        observer.downloading(tally);
        // Read on first need, so a run that finds every flight saved never asks the device for the
        // pilot data.
        if (!pilotData) {
            pilotData = exchange::readPilotData(device_);
            observer.pilotDataRead(*pilotData);
        }
        std::optional<DownloadedFlight> track;
        {
            FlightDownload download(flight, tally, observer, operation, settings_.stopWithinFlight);
            track = DownloadedFlight::download(device_, flight.flightNumber, *pilotData, download);
        }
        observer.downloadEnded(track.has_value(), tally);
        // Only a missing track ends the run here, counted as fetched but not as failed. A track
        // that came in spite of the stop is still saved.
        if (!track && settings_.stopWithinFlight && operation.cancelled()) {
            tally.stopped = true;
            break;
        }
        if (!track) {
            ++tally.failed;
            observer.downloadFailed();
            continue;
        }
        // Must precede the next flight's holds() and newFrom(), which can then go by the learnt
        // names.
        folder_.learnSerialPart(track->hRecord);
        observer.downloaded(*track);
        if (const std::optional<std::string> reason = track->unwritableBecause(settings_.format)) {
            ++tally.failed;
            observer.saveFailed(folder_.fileNameFor(*track), *reason);
            continue;
        }
        const std::string text = track->text(settings_.format, settings_.environment());
        const FlightFolder::Place place = folder_.placeFor(*track, text, files_);
        const std::string& name = place.fileName;
        if (place.kind == FlightFolder::Place::Kind::Blocked) {
            ++tally.failed;
            observer.saveFailed(name, place.reason);
            continue;
        }
        // Comes before the overwrite test: when overwriting, a second flight given the same name
        // would otherwise replace the file this run has just written.
        if (writtenThisRun.count(name) != 0) {
            ++tally.failed;
            observer.nameTaken(name);
            continue;
        }
        const bool present = place.kind == FlightFolder::Place::Kind::Present;
        // The flight was downloaded all the same, so it counts in both `fetched` and `present`.
        if (present && !settings_.overwrite) {
            ++tally.present;
            observer.kept(name);
            continue;
        }
        std::string reason;
        // Past the test above, `present` is true only when overwriting, so it tells save() that a
        // file of this flight is to be replaced.
        if (!files_.save(name, text, present, reason)) {
            ++tally.failed;
            observer.saveFailed(name, reason);
            continue;
        }
        // Noted only after a successful save, so a failed one does not claim the name.
        writtenThisRun.insert(name);
        folder_.add(name, flight.flightNumber);
        ++tally.saved;
        observer.saved(*track, name);
    }
    return tally;
}

} // namespace tdl
