/// The result of a won level: stars, coins, gems, the key and the day's challenge. It leads to the
/// next level, a replay or the map. While a tutorial or an announcement waits on the map, it leads
/// only there. The level controller has booked the win before it creates this.
#pragma once

#include "engine/Engine.h"

namespace skillet {

class Animator;
class Button;
class Image;
class Text;
struct Picture;

class WinPopup : public Component {
public:
    static inline Ref<WinPopup>& instance = perRun<Ref<WinPopup>>();

    /// Whether the map must be seen after winning that global level.
    static bool GetCanReturn(int globalLevel);

    /// Offers the rating prompt if the level controller has asked for it.
    void showRating();

    void OnNextBtn();
    void ReplayPressed();
    void OnCrossBtn();
    void DoubleGems();
    void ShowLeaderBoards();
    void OnChalk();

    // Events of the opening animation.
    void KeyTut();
    void ShowNewRecipePopup();

    void describe(Fields& fields) override;
    void check() const override;

private:
    void onCreate() override { instance = this; }
    void onFirstFrame() override;
    void onUpdate() override;
    void onDisable() override;

    void SetTarget();
    void SetStarsEarned();
    void SetRewardsCount();
    Routine landStars(int count);
    void closeWayForward();
    void describeLevel(int globalLevel);

    Ref<Animator> animator;
    Ref<Text> levelNumber;
    Ref<Text> praise;
    Ref<Text> starText; ///< the gems won
    Ref<Text> CoinsCount;
    Ref<Text> MedalCount;
    /// The lit stars, in the order in which they land.
    std::vector<Ref<SceneObject>> stars;
    /// Each shows the icon of one of the level's targets on its first child.
    std::vector<Ref<SceneObject>> targets;
    /// For coins, likes, dishes, no lost customer, no trash, no burn and time.
    std::vector<const Picture*> targetIcons;
    Ref<Text> continueLabel;
    Ref<SceneObject> MainMenuBtn;
    Ref<SceneObject> ReplayBtn;
    Ref<Button> DoubleGemsBtn;
    Ref<SceneObject> gemFlight;
    Ref<SceneObject> tutorialKey;

    Ref<SceneObject> levelDiscriptionPopup;
    int wonLevel = 0; ///< global
    /// The way forward is closed.
    bool returnforce = false;
};

} // namespace skillet
