#include "harness/SimulatedServices.h"

#include "desktop/WebAddress.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace skillet {

int RecordingAudio::timesPlayed(std::string_view name) const {
    return static_cast<int>(std::ranges::count_if(played, [name](const Played& voice) {
        return voice.file.find(name, voice.file.rfind("/audio/")) != std::string::npos;
    }));
}

Audio::Voice RecordingAudio::play(const Playback& playback) {
    played.push_back({playback});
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
    return std::make_shared<HttpResponse>(HttpResponse{.done = true, .error = "offline"});
}

TemporaryDirectory::TemporaryDirectory()
    : path_((std::filesystem::temp_directory_path() / "skilletmoor-XXXXXX").string()) {
    if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make a temporary folder");
}

TemporaryDirectory::~TemporaryDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace skillet
