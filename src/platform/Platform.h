/// Everything outside the game, as handed to one application. The services outlive it.
#pragma once

namespace skillet {

class Audio;
class DataFolder;
class Display;
class Http;
class Opener;
class PreferenceStorage;
class WallClock;
struct Settings;

struct Platform {
    Display& display;
    Audio& audio;
    WallClock& clock;
    PreferenceStorage& storage;
    Http& http;
    DataFolder& files;
    Opener& opener;
    const Settings& settings;
};

} // namespace skillet
