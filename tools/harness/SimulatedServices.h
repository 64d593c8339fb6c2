/// Stand-ins for the platform that touch nothing outside the process and keep a record of what the
/// game asked of them.
#pragma once

#include "desktop/BuiltInAds.h"
#include "platform/Audio.h"
#include "platform/DataFolder.h"
#include "platform/Http.h"
#include "platform/Opener.h"
#include "platform/Preferences.h"

#include <map>

namespace skillet {

/// Moves only when told to. It lies in the time zone of `zone`, or else in the universal one, and
/// counts real time: its local reading follows the zone's changes of the clocks, and of zone.
class SimulatedClock : public WallClock {
public:
    /// `start` is read in the zone unless it knows its offset; across a change of the clocks, the
    /// earlier of its moments.
    explicit SimulatedClock(DateTime start, const WallClock* zone = nullptr);

    void advance(double seconds) { elapsed_ += seconds; }
    DateTime now() const override;
    DateTime toLocal(DateTime universal) const override {
        return zone_ ? zone_->toLocal(universal) : universal.inZone(0);
    }

private:
    DateTime start_; ///< in universal time
    const WallClock* zone_;
    double elapsed_ = 0;
};

class RecordingAudio : public Audio {
public:
    struct Played : Playback {
        bool stopped = false;
    };

    /// Every voice so far; voice n is entry n - 1.
    std::vector<Played> played;
    float masterVolume = 1;

    /// How often a clip whose file name contains `name` was started.
    int timesPlayed(std::string_view name) const;

    Voice play(const Playback& playback) override;
    void stop(Voice voice) override { played.at(voice - 1).stopped = true; }
    void setVolume(Voice voice, float volume) override { played.at(voice - 1).volume = volume; }
    void setMasterVolume(float volume) override { masterVolume = volume; }
    void setSuspended(bool /*suspended*/) override {}
};

class RecordingOpener : public Opener {
public:
    std::vector<std::string> urls;
    std::vector<std::string> files;

    void openUrl(const std::string& url) override;
    void openFile(const std::string& path) override { files.push_back(path); }
};

/// The built-in ads, which can be told to fail.
class UnreliableAds : public BuiltInAds {
public:
    bool failsToLoad = false;
    bool failsToDisplay = false;
    int loads = 0;

    void load(const std::string& adUnit) override;
    bool isReady(const std::string& adUnit) const override;
    void show(const std::string& adUnit) override;
};

class MemoryStorage : public PreferenceStorage {
public:
    /// What has been flushed.
    std::map<std::string, PreferenceValue> saved;

    PreferenceEntries load() override { return {saved.begin(), saved.end()}; }
    bool save(const PreferenceEntries& changes, bool replaceAll) override;
};

class OfflineHttp : public Http {
public:
    bool isNetworkReachable() override { return false; }
    std::shared_ptr<const HttpResponse> get(const HttpRequest& request) override;
    void poll() override {}
};

/// A fresh folder that is removed with everything in it.
class TemporaryDirectory {
public:
    TemporaryDirectory();
    ~TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

} // namespace skillet
