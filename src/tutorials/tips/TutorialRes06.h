/// The first restaurant's one-off tips: about a level's target, a new booster, a new topping, the
/// first burned dish and, after a lost level, the upgrades. The second restaurant's scene carries
/// it too, for the booster that comes there. Each tip shows once in the life of a save, and a tap
/// anywhere closes it. Whatever a tip has stopped runs again when the tip goes, however it goes.
#pragma once

#include "level/TextTutorial.h"

namespace skillet {

class Spotlight;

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

    /// Does nothing for a tip that has been seen.
    void ShowThisTutorial(int id) override;
    void DisableAll() override;
    void checkForTutorial(const std::vector<std::string>& orderlist) override;
    void ShowFirstBurnDishTutorial(std::string_view stoveName) override;

    void onChalkButton();
    void DisableGameWinMsg();
    void HideLastMessageOnLevelComplete();
    void HideBlackImgOfToppings() { DisableAll(); }

    void describe(Fields& fields) override;

private:
    struct Row;
    static const Row* rowOf(int id);

    void onCreate() override { becomeTutorialOf(GameData::FirstRestaurantIndex); }
    void onFirstFrame() override;
    void onUpdate() override;
    void onDisable() override { releaseLevel(); }

    void present(const Row& tip, SceneObject* target);
    void EnableAll(const Row& tip, SceneObject* target);
    Spotlight& overlay() const;
    void releaseLevel();

    Routine ShowToppingTutorails(int idToPass);
    Routine showBurnTip(Ref<SceneObject> oven);
    Routine StopTimer();
    Routine WaitForSideBoosterToEnable(const Row* tip, Ref<SceneObject> button);

    /// Takes the tap that closes it.
    Ref<Spotlight> TutMain;
    /// Lies over the game-over popup, and lets the tap through to it.
    Ref<Spotlight> upgradeHint;
    Ref<SceneObject> targetBar, candiesObj, cupcakeObj;
    Ref<SceneObject> chickenFill, cheez, salad;
    std::vector<Ref<SceneObject>> ovens;

    /// What the tip on show does a second after it was asked for.
    RoutineHandle delayed_;
    bool holdsClockAndPatience_ = false;
    bool holdsTime_ = false;
};

} // namespace skillet
