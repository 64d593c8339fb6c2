/// Runs the title scene: the music, the day check, the privacy popup and the sign-in. Its play
/// button leads to the map, or straight into the first level until the first lesson is done.
#pragma once

#include "engine/Engine.h"

namespace skillet {

class GameStartController : public Component {
public:
    static inline Ref<GameStartController>& instance = perRun<Ref<GameStartController>>();

    void PlayGameButton();
    void PlayGame();
    void OpenStory();
    void PlayBtnSound();
    /// Signs in to the game services. Other scenes call it after a failed sign-in.
    static void LoginGC();

    // For developers; no shipped screen reaches them.
    /// Plays test music 1, 2 or 3.
    void TestSound(int id);
    void ResetGameData();
    /// Opens the next restaurant, with the keys of all its levels but the last.
    void UnlockRestaurantsNow();

    void describe(Fields& fields) override;

private:
    void onCreate() override { instance = this; }
    void onFirstFrame() override;

    static void LoginResult(bool success);

    Ref<SceneObject> privacyPopup;
    Ref<SceneObject> BgAnim;
    /// Shown only to a new player.
    Ref<SceneObject> storyButton;
};

} // namespace skillet
