/*
 * Replaces the clock, sound, links, ads, preferences and network of the device with versions that
 * a test can steer or read back. Time moves only through `advance`, calls to sound and links are
 * logged in public lists, and failures of ads and network are reported straight away instead of
 * after a wait.
 */
#include "harness/SimulatedServices.h"

#include "desktop/WebAddress.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace skillet {
namespace {

/// The earliest moment at which the zone's clock reads `local`, or, in an hour that the clock
/// skips, the moment that the reading names at the offset before the change.
DateTime momentOf(DateTime local, const WallClock& zone) {
    const DateTime reading = local.withOffset(std::nullopt);
    // Treats the reading as if it were universal time, which is close enough to sample the zone's
    // offset a day to either side.
    const DateTime asUniversal = reading.withOffset(0);
    // No zone is more than a day from universal time, so both offsets around a change show.
    const auto offsetAt = [&](std::int64_t shift) {
        return zone.toLocal(asUniversal.plusSeconds(shift)).offsetSeconds().value_or(0);
    };
    const int before = offsetAt(-DateTime::secondsPerDay);
    const int after = offsetAt(DateTime::secondsPerDay);
    const DateTime first = std::min(reading.withOffset(before), reading.withOffset(after));
    const DateTime second = std::max(reading.withOffset(before), reading.withOffset(after));
    // When clocks go back from +2 to +1, 02:30 happens twice, at 00:30 and 01:30 universal time;
    // the earlier one is tried first and wins.
    for (const DateTime moment : {first, second}) {
        if (zone.toLocal(moment).withOffset(std::nullopt) == reading) return moment;
    }
    // When clocks jump from +1 to +2 at 02:00, no moment reads 02:30. The old offset gives 01:30
    // universal time, which the zone shows as 03:30.
    return reading.withOffset(before);
}

} // namespace

SimulatedClock::SimulatedClock(DateTime start, const WallClock* zone)
    : start_(start.offsetSeconds() ? start
             : zone                ? momentOf(start, *zone)
                                   : start.withOffset(0)),
      zone_(zone) {}

DateTime SimulatedClock::now() const {
    // The fraction is cut off only here and stays in `elapsed_`, so single frames shorter than a
    // second still add up.
    return toLocal(start_.plusSeconds(static_cast<std::int64_t>(elapsed_)));
}

int RecordingAudio::timesPlayed(std::string_view name) const {
    return static_cast<int>(std::ranges::count_if(played, [name](const Played& voice) {
        // The search starts at the last "/audio/", so folders before it cannot match. A file
        // without that part is never counted.
        return voice.file.find(name, voice.file.rfind("/audio/")) != std::string::npos;
    }));
}

Audio::Voice RecordingAudio::play(const Playback& playback) {
    played.push_back({playback});
    // The size after the push is the voice number, so the first is 1. Removing entries from
    // `played` would make later numbers point at the wrong voice.
    return static_cast<Voice>(played.size());
}

void RecordingOpener::openUrl(const std::string& url) {
    if (isWebAddress(url)) urls.push_back(url);
}

void UnreliableAds::load(const std::string& adUnit) {
    ++loads;
    if (failsToLoad) return raise(AdEvent::Kind::LoadFailed, "NoFill");
    BuiltInAds::load(adUnit);
}

bool UnreliableAds::isReady(const std::string& adUnit) const {
    // Setting `failsToLoad` also hides an ad that was loaded earlier.
    return !failsToLoad && BuiltInAds::isReady(adUnit);
}

void UnreliableAds::show(const std::string& adUnit) {
    if (failsToDisplay) return raise(AdEvent::Kind::DisplayFailed, "Unplayable");
    BuiltInAds::show(adUnit);
}

bool MemoryStorage::save(const PreferenceEntries& changes, bool replaceAll) {
    if (replaceAll) saved.clear();
    for (const auto& [key, value] : changes) saved[key] = value;
    return true;
}

std::shared_ptr<const HttpResponse> OfflineHttp::get(const HttpRequest& /*request*/) {
    // The response is already done, so a caller that waits for `done` does not hang.
    return std::make_shared<HttpResponse>(HttpResponse{.done = true, .error = "offline"});
}

TemporaryDirectory::TemporaryDirectory()
    : path_((std::filesystem::temp_directory_path() / "skilletmoor-XXXXXX").string()) {
    // `mkdtemp` replaces the six X characters in place, so `path_` then holds the real name.
    if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make a temporary folder");
}

TemporaryDirectory::~TemporaryDirectory() {
    std::error_code ignored;
    // With an error code, a failed removal does not throw out of the destructor.
    std::filesystem::remove_all(path_, ignored);
}

} // namespace skillet
