/// What is set up once for the whole run: the privacy link and a screen that never sleeps. It also
/// drops a chosen auto-serve whenever the player leaves the game, giving it back when no level had
/// it yet. The first instance outlives scenes.
#pragma once

#include "engine/Engine.h"

namespace skillet {

class PluginsIdSetter : public Component {
public:
    static inline Ref<PluginsIdSetter>& Instance = perRun<Ref<PluginsIdSetter>>();

    /// Empty when the settings name no address.
    std::string privacyLink;

    /// Opens `privacyLink`, or else the page that ships with the game.
    static void openPrivacyPage();

private:
    void onCreate() override;
    void onApplicationPause(bool /*paused*/) override { dropAutoServe(); }
    void onApplicationQuit() override { dropAutoServe(); }

    static void dropAutoServe();
};

} // namespace skillet
