/// The one-off tips of the map scene. A tip puts a spotlight on one control; a tap there does what
/// the control does and marks the tip done. A tip whose control goes away ends with it, so none can
/// leave the map deaf to taps.
#pragma once

#include "engine/Engine.h"
#include "tutorials/map/MapTips.h"

namespace skillet {

class Button;
class NewLevelPopup;
class SelectLevelPopup;
class SelectWorldControl;
class Spotlight;

class TutorialLevelScreen : public Component {
public:
    static inline Ref<TutorialLevelScreen>& Instance = perRun<Ref<TutorialLevelScreen>>();
    /// The tip shown last, one of `MapTip::Id`.
    static inline int& tutorialID = perRun(-1);
    static inline bool& isTutorialActive = perRun(false);
    static inline bool& isAchievTutorialActive = perRun(false);

    static bool isDone(int id);
    static void markDone(int id);

    /// Ends the current tip, and shows this one unless it is done.
    void ShowThisTutorial(int id);
    /// Shows the first tip that is due on the level popup.
    void ShowLevelSelectTut();
    /// A tap on the control in the spotlight.
    void onChalkButton();
    /// A tap on the message.
    void onTutorialImageButton();
    /// True hides the parts of the map that would distract from a tip.
    void DisableObjects(bool enable);
    /// Ends the current tip, also one that is not revealed yet, and puts back what it hid.
    void DisableAll();

    void describe(Fields& fields) override;

    /// The tip is revealed; until then taps are ignored.
    bool FinishedTyping = false;
    bool ShoingChallengeTut = false;

private:
    void onCreate() override;
    void onFirstFrame() override { start(greet()); }
    void onUpdate() override;
    void onDestroy() override;

    Routine greet();
    bool isPlayerBusy() const;
    Ref<SceneObject> controlOf(const MapTip& tip) const;
    void act(const MapTip& tip);
    void actOnUpgradeTip(int id);

    Ref<Spotlight> spotlight;
    /// Of these, `lifeBarObj` stays for the tips about lives.
    std::vector<Ref<SceneObject>> ObjectsToDisable1;
    Ref<SelectWorldControl> firstResObj;
    Ref<NewLevelPopup> levelList;
    Ref<SelectLevelPopup> mLevelPopup;
    Ref<SceneObject> startButton;
    Ref<SceneObject> targetObj;
    Ref<SceneObject> levelDescUpgdBtn;
    /// The slots of the boosters, in the order of `boosterTips`.
    std::vector<Ref<SceneObject>> boosterSlots;
    /// The two tiles of the upgrade lesson, and the button that buys an upgrade.
    Ref<SceneObject> upgd1;
    Ref<SceneObject> upgd2;
    Ref<SceneObject> upgradeBtnObj;
    Ref<SceneObject> medalBarObj;
    Ref<SceneObject> lifeBarObj;
    Ref<SceneObject> achivementBtnObj;
    Ref<SceneObject> challengeBtn;

    Ref<SceneObject> control;
    RoutineHandle reveal;
};

} // namespace skillet
