/// The result of a lost level. It leads back to the map, into another try or to the kitchen's
/// upgrades, and offers videos for coins and gems.
#pragma once

#include "engine/Engine.h"
#include "level/popups/LevelDescription.h"

namespace skillet {

class Button;

class GameOverPopup : public Component {
public:
    static inline Ref<GameOverPopup>& Instance = perRun<Ref<GameOverPopup>>();

    void OnContinueBtn();
    void OnReplayBtn() { ReplayPressed(); }
    void OnUpgradeBtn();
    /// 1 tries again; any other choice opens the upgrades.
    void NewGameOver(int id);
    void OpenGemsPopup() { openOffer(FreeGemsPopup); }
    void OpenCoinsPopup() { openOffer(FreeCoinsPopup); }
    void FreeGemsBtnPressed() { watchVideoFor("gems"); }
    void FreeCoinsBtnPressed() { watchVideoFor("coin"); }

    /// Points out the upgrades once the popup has opened, in the first restaurant, to a player
    /// who has not been shown them. The popup asks for it when its upgrade button works.
    void ShowKitchenUpgradeTutorial();
    Ref<SceneObject> upgradeButton() const;

    void describe(Fields& fields) override;

private:
    void onCreate() override { Instance = this; }
    void onEnable() override;
    void onUpdate() override;

    void ReplayPressed();
    Routine pointAtUpgrades();
    void ClosePopup();
    void openOffer(SceneObject* offer);
    void watchVideoFor(std::string_view rewardType);

    Ref<Button> KitchenUpgradeBtn;
    Ref<SceneObject> FreeGemsPopup;
    Ref<SceneObject> FreeCoinsPopup;

    LevelDescription description;
    RoutineHandle upgradeHint;
};

} // namespace skillet
