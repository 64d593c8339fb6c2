/// The result of a won level: stars, coins, gems, the key and the day's challenge. It leads to the
/// next level, a replay or the map. While a tutorial or an announcement waits on the map, it leads
/// only there. The level controller has booked the win before it creates this.
#pragma once

#include "engine/Engine.h"
#include "level/popups/LevelDescription.h"

namespace skillet {

class Animator;
class Button;
class Image;
class Text;
struct Picture;

class WinPopup : public Component {
public:
    static inline Ref<WinPopup>& instance = perRun<Ref<WinPopup>>();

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
    void onCreate() override;
    void onFirstFrame() override { start(SetStarsEarned()); }
    void onUpdate() override;
    void onDisable() override;

    void SetTarget();
    Routine SetStarsEarned();
    void SetRewardsCount();
    void closeWayForward();
    /// Waits until nothing covers this popup, so that an announcement neither lands on another nor
    /// follows a player who has gone on into the next level.
    void whenInFront(std::function<void()> announce);

    Ref<Animator> animator;
    Ref<Text> levelNumber;
    Ref<Text> praise;
    Ref<Text> starText; ///< the gems won
    Ref<Text> CoinsCount;
    Ref<Text> MedalCount;
    Ref<Text> recipeText;
    /// The lit stars, in the order in which they land.
    std::vector<Ref<SceneObject>> stars;
    /// Each shows the icon of one of the level's targets on its first child.
    std::vector<Ref<SceneObject>> targets;
    /// For coins, likes, dishes, no lost customer, no trash and no burn.
    std::vector<const Picture*> targetIcons;
    Ref<Text> continueLabel;
    Ref<SceneObject> MainMenuBtn;
    Ref<SceneObject> ReplayBtn;
    Ref<Button> DoubleGemsBtn;
    Ref<SceneObject> gemFlight;
    Ref<SceneObject> tutorialKey;

    LevelDescription description;
    /// The way forward is closed.
    bool returnforce = false;
};

} // namespace skillet
