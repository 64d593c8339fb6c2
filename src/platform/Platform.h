/// Everything outside the game, as handed to one application. The services outlive it.
#pragma once

namespace skillet {

class Ads;
class Analytics;
class Audio;
class DataFolder;
class DiskWriter;
class Display;
class GameServices;
class Http;
class Notifications;
class Opener;
class PreferenceStorage;
class Review;
class Share;
class WallClock;
struct Settings;

struct Platform {
    Display& display;
    Audio& audio;
    WallClock& clock;
    PreferenceStorage& storage;
    Ads& ads;
    Analytics& analytics;
    Notifications& notifications;
    GameServices& gameServices;
    Review& review;
    Http& http;
    DataFolder& files;
    /// What the files and the store hand their writes to.
    DiskWriter& writer;
    Opener& opener;
    Share& share;
    const Settings& settings;
};

} // namespace skillet
