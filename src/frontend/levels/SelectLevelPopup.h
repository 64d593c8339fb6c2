/// Describes the chosen level and starts it. Each opening generates the level anew. The map has one
/// of these; in a kitchen the result popups create it from a template.
#pragma once

#include "engine/Engine.h"

namespace skillet {

class MedalDishes;
class Text;
struct Picture;

class SelectLevelPopup : public Component {
public:
    /// The one that opened last.
    static inline Ref<SelectLevelPopup>& instance = perRun<Ref<SelectLevelPopup>>();

    /// Shows the targets and the limit of the level just generated.
    void SetTarget();
    void ConfirmStartButtonPressed();
    void OnCloseBtn();
    void OnUpgradeBtn();
    void PlayBtnSound();
    /// On screen and not closing.
    bool isOpen() const;

    void describe(Fields& fields) override;

private:
    void onEnable() override;

    /// An amount is shown for the main target only.
    static void UpdateTargetImg(SceneObject& slot, const Picture* sprite,
                                std::optional<int> amount);
    Routine punchUpgradeHint();

    /// The first child of each is its amount badge, with the text in it; the second is its icon.
    std::vector<Ref<SceneObject>> targetSlots;
    const Picture* coinsImg = nullptr;
    const Picture* likesImg = nullptr;
    const Picture* dishesImg = nullptr;
    const Picture* nlcImg = nullptr;
    const Picture* burnImg = nullptr;
    const Picture* trashImg = nullptr;
    const Picture* timeImg = nullptr;
    Ref<Text> limit;
    Ref<Text> LevelText;
    Ref<SceneObject> timeObj;
    Ref<SceneObject> CustomerObj;
    Ref<SceneObject> UpgradeBtn;
    Ref<SceneObject> TimeToUpgrade;
    /// The map's own screen. In a kitchen, one is created at each press.
    Ref<SceneObject> KitchenUpgradePopup;
    Ref<MedalDishes> MD;
    bool showTut = false;
};

} // namespace skillet
