/// The first restaurant's one-off tips: about a level's target, a new booster, a new topping, the
/// first burned dish and, over a lost level's popup, the upgrades. The second restaurant's scene
/// carries it too, for its booster. Each tip shows once in the life of a save, and a tap anywhere
/// closes it. Whatever a tip has stopped runs again when the tip goes, however it goes.
#pragma once

#include "level/TextTutorial.h"

namespace skillet {

class Button;
class Spotlight;
class TapArea;

class TutorialRes06 : public TextTutorial {
public:
    enum Tip : int {
        Strawberry = 11,
        DishesTarget = 12,
        Chocolate = 13,
        Fruit = 14,
        LikesTarget = 15,
        Candy = 16,
        Upgrades = 18,
        Cupcake = 22,
        FirstBurn = 25,
    };

    /// Does nothing for a tip that has been seen, or for an id that is no tip.
    void ShowThisTutorial(int id) override;
    /// The same with a pause: a second later time stops, unless the tip holds the clock instead.
    void ShowThisTutorialWP(int id);
    void EnableAll();
    void DisableAll() override;
    void checkForTutorial(const std::vector<std::string>& orderlist) override;
    void ShowFirstBurnDishTutorial(std::string_view stoveName) override;

    void onChalkButton();
    void DisableGameWinMsg();
    void HideLastMessageOnLevelComplete();
    void HideBlackImgOfToppings();
    void DisableTouch() { allowTouch(false); }
    void EnableTouch() { allowTouch(true); }

    void describe(Fields& fields) override;

private:
    struct Row;
    static const Row* rowOf(int id);

    void onCreate() override { becomeTutorialOf(GameData::FirstRestaurantIndex); }
    void onFirstFrame() override;
    void onUpdate() override;
    void onDisable() override { releaseLevel(); }

    bool showOnce(int id);
    Ref<SceneObject> GetTutPositions(const Row& tip) const;
    void SetSimilerLines(const Row& tip, SceneObject* target);
    void allowTouch(bool allowed);
    Spotlight& overlay() const;
    void releaseLevel();

    Routine ShowToppingTutorails(int idToPass);
    Routine showBurnTip(Ref<SceneObject> oven);
    Routine StopTimer();
    Routine WaitForSideBoosterToEnable();

    /// Takes the tap that closes it.
    Ref<Spotlight> TutMain;
    /// Lies over the game-over popup, and lets the tap through to it.
    Ref<Spotlight> upgradeHint;
    Ref<SceneObject> targetBar, candiesObj, cupcakeObj;
    Ref<SceneObject> chickenFill, cheez, salad;
    std::vector<Ref<SceneObject>> ovens;
    /// The stations and the buttons that `DisableTouch` switches off.
    std::vector<Ref<TapArea>> ObjectToDisable;
    std::vector<Ref<Button>> AllButtons;

    /// What the latest tip points at.
    Ref<SceneObject> target_;
    /// What the tip on show does a second after it was asked for.
    RoutineHandle delayed_;
    bool holdsClockAndPatience_ = false;
    bool holdsTime_ = false;
};

} // namespace skillet
