/*
 * Enters the frontend's component types in a registry, each under a text name. A single function
 * makes all the calls and keeps no state of its own; the registry it is given is all it works on.
 * The name repeats the class name except for FrameRotator, which is entered under two names with a
 * different extra argument for each.
 */
#include "frontend/FrontendComponents.h"

#include "engine/content/ComponentRegistry.h"
#include "frontend/boosters/BoostersControl.h"
#include "frontend/boosters/BoostersInfoScript.h"
#include "frontend/keys/MedalAnimator.h"
#include "frontend/keys/MedalCounter.h"
#include "frontend/keys/MedalDishes.h"
#include "frontend/keys/MedalsInfoPop.h"
#include "frontend/keys/MedilManger.h"
#include "frontend/levels/LevelButtonConfig.h"
#include "frontend/levels/NewLevelPopup.h"
#include "frontend/levels/SelectLevelPopup.h"
#include "frontend/lives/InitScript.h"
#include "frontend/lives/LIFESAddCounter.h"
#include "frontend/lives/LifeNotification.h"
#include "frontend/lives/LooseLife.h"
#include "frontend/lives/NoLifePopup.h"
#include "frontend/loading/LoadingScreenText.h"
#include "frontend/loading/LoadingScript.h"
#include "frontend/map/GameEndPopup.h"
#include "frontend/map/ResSceneControler.h"
#include "frontend/map/SelectWorldControl.h"
#include "frontend/privacy/PluginsIdSetter.h"
#include "frontend/privacy/PrivacyPolicyScript.h"
#include "frontend/recipes/RecipeBarConfig.h"
#include "frontend/recipes/RecipePopupConfig.h"
#include "frontend/recipes/RecipeSystem.h"
#include "frontend/recipes/TakeScreenshot.h"
#include "frontend/settings/OptionsHelper.h"
#include "frontend/settings/SettingPopup.h"
#include "frontend/swipe/SwipeManager.h"
#include "frontend/title/GameStartController.h"
#include "frontend/title/MmAnimFinish.h"
#include "frontend/upgrades/EffectHandler.h"
#include "frontend/upgrades/ItemInfoController.h"
#include "frontend/upgrades/ItemUnlocker.h"
#include "frontend/upgrades/KitchenUpgradeController.h"
#include "frontend/upgrades/KitchenUpgradeItem.h"
#include "frontend/widgets/Counters.h"
#include "frontend/widgets/Decorations.h"
#include "frontend/widgets/Fleeting.h"
#include "frontend/widgets/PopupOpenClose.h"
#include "frontend/widgets/PopupReferences.h"
#include "frontend/widgets/ScrollRect_fix.h"

namespace skillet {

// A new component needs an add call here and an include that declares its type. The compiler does
// not compare the string with the type, so renaming a class leaves its registered name as it was,
// and a misspelt name still builds.
void registerFrontendComponents(ComponentRegistry& registry) {
    registry.add<MmAnimFinish>("MmAnimFinish");
    registry.add<GameStartController>("GameStartController");
    // Neither this type nor MachineUnlockHolder has an include of its own name above. They arrive
    // through other headers, so an include whose name matches no call may still be needed.
    registry.add<IngredientsUnlockHolder>("IngredientsUnlockHolder");
    registry.add<ItemUnlocker>("ItemUnlocker");
    registry.add<MachineUnlockHolder>("MachineUnlockHolder");
    registry.add<MedalAnimator>("MedalAnimator");
    registry.add<MedalCounter>("MedalCounter");
    registry.add<MedalDishes>("MedalDishes");
    registry.add<MedalsInfoPop>("MedalsInfoPop");
    registry.add<MedilManger>("MedilManger");
    registry.add<LevelButtonConfig>("LevelButtonConfig");
    registry.add<NewLevelPopup>("NewLevelPopup");
    registry.add<SelectLevelPopup>("SelectLevelPopup");
    registry.add<GameEndPopup>("GameEndPopup");
    registry.add<ResSceneControler>("ResSceneControler");
    registry.add<SelectWorldControl>("SelectWorldControl");
    registry.add<LoadingScreenText>("LoadingScreenText");
    registry.add<LoadingScript>("LoadingScript");
    // Another type without an include of its own name; dropping a header from the list can break
    // this line.
    registry.add<InputController>("InputController");
    registry.add<SwipeManager>("SwipeManager");
    registry.add<CoinsCounter>("CoinsCounter");
    registry.add<GemsCounter>("GemsCounter");
    registry.add<Counter>("Counter");
    // A different type from Counter, told apart by the closing underscore alone. Leaving it out in
    // one of the two places would still build, but pair the wrong type and name.
    registry.add<Counter_>("Counter_");
    registry.add<RaysAnimation>("RaysAnimation");
    // One class serves this name and the next. The member passed as second argument is what sets
    // the two entries apart, so name and argument must be changed together.
    registry.add<FrameRotator>("RotateSample", FrameRotator::RotateSample);
    registry.add<FrameRotator>("FlareRotator", FrameRotator::FlareRotator);
    registry.add<LinentRotate>("LinentRotate");
    registry.add<ChalkFiller>("ChalkFiller");
    registry.add<BuyButtonAnimate>("BuyButtonAnimate");
    registry.add<BleBleBle>("BleBleBle");
    registry.add<ParticlePath>("ParticlePath");
    registry.add<AnimationEndingEvent>("AnimationEndingEvent");
    // The small first letter is part of the class name as well as of the string.
    registry.add<juggadGenuine>("juggadGenuine");
    registry.add<ScrollRect_fix>("ScrollRect_fix");
    registry.add<OptionsHelper>("OptionsHelper");
    registry.add<SettingPopup>("SettingPopup");
    registry.add<PluginsIdSetter>("PluginsIdSetter");
    registry.add<InitScript>("InitScript");
    registry.add<BoostersControl>("BoostersControl");
    registry.add<BoostersInfoScript>("BoostersInfoScript");
    registry.add<LIFESAddCounter>("LIFESAddCounter");
    registry.add<NoLifePopup>("NoLifePopup");
    registry.add<LooseLife>("LooseLife");
    registry.add<LifeNotification>("LifeNotification");
    registry.add<Fleeting>("Fleeting");
    registry.add<KitchenUpgradeController>("KitchenUpgradeController");
    registry.add<KitchenUpgradeItem>("KitchenUpgradeItem");
    registry.add<KitchenUpgradeUnlockItem>("KitchenUpgradeUnlockItem");
    registry.add<EffectHandler>("EffectHandler");
    registry.add<ItemInfoController>("ItemInfoController");
    registry.add<RecipeSystem>("RecipeSystem");
    registry.add<RecipeBarConfig>("RecipeBarConfig");
    registry.add<RecipePopupConfig>("RecipePopupConfig");
    registry.add<TakeScreenshot>("TakeScreenshot");
    registry.add<PrivacyPolicyScript>("PrivacyPolicyScript");
    registry.add<PopupOpenClose>("PopupOpenClose");
    registry.add<PopupReferences>("PopupReferences");
}

} // namespace skillet
