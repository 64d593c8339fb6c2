/*
 * Presents the level chosen in NewLevelPopup and either starts it or backs out. Enabling it runs
 * the generator first and then reads the limit type from GameData to choose between the time and
 * customer displays. SetTarget matches the generated target codes to pictures and fills the slots
 * in their order. Starting and closing both disable the target handler and close through
 * PopupOpenClose; starting also hands the time limit to MainGameController and loads the selected
 * scene.
 */
#include "frontend/levels/SelectLevelPopup.h"

#include "core/GameData.h"
#include "core/SharedPreferences.h"
#include "core/audio/AudioController.h"
#include "engine/draw/Text.h"
#include "engine/tween/Tween.h"
#include "frontend/keys/MedalDishes.h"
#include "frontend/keys/MedilManger.h"
#include "frontend/levels/LevelProgress.h"
#include "frontend/levels/NewLevelPopup.h"
#include "frontend/loading/LoadingScript.h"
#include "frontend/map/ResSceneControler.h"
#include "frontend/widgets/PopupOpenClose.h"
#include "level/MainGameController.h"
#include "level/TargetHandler.h"
#include "level/generator/DataAutoGeneration.h"
#include "tutorials/map/TutorialLevelScreen.h"

#include <algorithm>

namespace skillet {
namespace {

/// Of the first restaurant; its win opens the kitchen upgrades.
constexpr int upgradesOpenAfterLevel = 2;
constexpr int lastLevelWithoutUpgradeHint = 3;
constexpr float hintBeatSeconds = 1;
constexpr Vec2 hintPunch{0.2f};
constexpr float secondsBeforeTip = 0.3f;

/// So that the next level's generation can enable it afresh.
void disableTargetHandler() {
    DataAutoGeneration::instance->object()->get<TargetHandler>()->setEnabled(false);
}

} // namespace

void SelectLevelPopup::describe(Fields& fields) {
    REQUIRED(targetSlots);
    REQUIRED(coinsImg);
    REQUIRED(likesImg);
    REQUIRED(dishesImg);
    REQUIRED(nlcImg);
    REQUIRED(burnImg);
    REQUIRED(trashImg);
    REQUIRED(timeImg);
    REQUIRED(limit);
    REQUIRED(LevelText);
    REQUIRED(timeObj);
    REQUIRED(CustomerObj);
    REQUIRED(UpgradeBtn);
    REQUIRED(TimeToUpgrade);
    REQUIRED(MD);
    // Not REQUIRED, because OnUpgradeBtn uses it only where no MainGameController exists.
    FIELD(KitchenUpgradePopup);
    FIELD(showTut);
    OPERATION(ConfirmStartButtonPressed);
    OPERATION(OnCloseBtn);
    OPERATION(OnUpgradeBtn);
    OPERATION(PlayBtnSound);
}

void SelectLevelPopup::onEnable() {
    instance = this;
    LevelText->text = fmt::format("Level: {}", NewLevelPopup::resLevel + 1);
    if (MedilManger::instace)
        MedilManger::instace->checkIfCurrentLevelIsPlayedAndNoMedil(NewLevelPopup::levelNum);
    // Has to come before the limit type is read below, or the displays would follow the level
    // generated before.
    DataAutoGeneration::instance->GetDataBtnPressed();
    timeObj->setActive(GameData::limitType == nameOf(LimitType::time));
    CustomerObj->setActive(GameData::limitType == nameOf(LimitType::customers));
    MD->OnEnables();

    UpgradeBtn->setActive(
        LevelProgress::state(GameData::FirstRestaurantIndex, upgradesOpenAfterLevel) > 0);
    // Global levels count from 0, so the hint first appears at number 4, the fifth level.
    TimeToUpgrade->setActive(NewLevelPopup::levelNum > lastLevelWithoutUpgradeHint);
    if (TimeToUpgrade->isActive()) start(punchUpgradeHint());
    const int keys = prefs().getInt(SharedPreferences::Keys);
    Log::info("keys: {}", keys);
    if (showTut && keys > 0) {
        after(Wait::seconds(secondsBeforeTip),
              [] { TutorialLevelScreen::Instance->ShowLevelSelectTut(); });
    }
}

// The punch and the wait both use real time and the same length, so the beats stay in step even
// while the time scale is 0.
Routine SelectLevelPopup::punchUpgradeHint() {
    while (true) {
        Tween::punchScale(TimeToUpgrade, hintPunch, hintBeatSeconds).realTime();
        AWAIT(Wait::realSeconds(hintBeatSeconds));
    }
}

bool SelectLevelPopup::isOpen() const {
    // The object can still be active while it closes, so being active is not enough.
    return object()->isActiveInScene() && !object()->get<PopupOpenClose>()->isClosing();
}

void SelectLevelPopup::SetTarget() {
    struct Look {
        std::string_view code;
        const Picture* sprite;
        std::optional<int> amount;
    };
    // Only the first three kinds carry an amount; the others show an icon without a badge.
    const std::array<Look, 7> looks{{
        {"coins", coinsImg, GameData::coins},
        {"likes", likesImg, GameData::likes},
        {"dishes", dishesImg, GameData::dishes},
        {"nlc", nlcImg, {}},
        {"burn", burnImg, {}},
        {"trash", trashImg, {}},
        {"time", timeImg, {}},
    }};

    limit->setNumber(GameData::limit);
    // Hides what an earlier fill showed, since a level may have fewer targets than the last one.
    for (const auto& slot : targetSlots) slot->setActive(false);
    std::size_t filled = 0;
    for (const std::string& code : GameData::TargetType) {
        Log::info("target is {}", code);
        const auto* look = std::ranges::find(looks, code, &Look::code);
        // An unknown code is skipped and uses up no slot.
        if (look == looks.end()) continue;
        if (filled == 0)
            Log::info("dishes are {} likes are {}", TargetHandler::dishes, TargetHandler::likes);
        // Targets beyond the number of slots overwrite the last one: with three slots, a fourth
        // target goes to index 2.
        UpdateTargetImg(*targetSlots.at(std::min(filled++, targetSlots.size() - 1)), look->sprite,
                        look->amount);
    }
}

void SelectLevelPopup::UpdateTargetImg(SceneObject& slot, const Picture* sprite,
                                       std::optional<int> amount) {
    slot.setActive(true);
    slot.child(1)->get<Image>()->picture = sprite;
    const Ref<SceneObject> badge = slot.child(0);
    badge->setActive(amount.has_value());
    // An amount of 3 shows "3", while 1 leaves the text blank. A missing amount counts as 1 here,
    // which also keeps the empty optional from being dereferenced.
    badge->child(0)->get<Text>()->text = amount.value_or(1) == 1 ? "" : std::to_string(*amount);
}

void SelectLevelPopup::ConfirmStartButtonPressed() {
    PlayBtnSound();
    MainGameController::Limit = static_cast<float>(TargetHandler::time);
    disableTargetHandler();
    prefs().setFlag(SharedPreferences::FromMainMenu, false);
    Scene::releaseUnusedResources();
    // The scene load is passed along as a callback, so HandlePopup decides when it runs.
    object()->get<PopupOpenClose>()->HandlePopup(
        [] { LoadingScript::load(ResSceneControler::selectedResScene); });
    // Only a scale of exactly 0 is reset; another scale is kept.
    if (Time::scale() != 0) return;
    Log::info("Time scale was zero so we are making time reenable now");
    Time::setScale(1);
}

void SelectLevelPopup::OnCloseBtn() {
    PlayBtnSound();
    disableTargetHandler();
    object()->get<PopupOpenClose>()->HandlePopup();
}

void SelectLevelPopup::OnUpgradeBtn() {
    // During a tutorial the button responds only at the FirstItem step.
    if (TutorialLevelScreen::isTutorialActive &&
        TutorialLevelScreen::tutorialID != MapTip::FirstItem)
        return;
    Log::info("Upgrade btn is clicked");
    PlayBtnSound();
    if (MainGameController::Instance)
        MainGameController::Instance->OpenKitchenUpgrade();
    else
        KitchenUpgradePopup->setActive(true);
}

void SelectLevelPopup::PlayBtnSound() {
    AudioController::click(object());
}

} // namespace skillet
