/*
 * Enters the level's components in a `ComponentRegistry`, each as a class paired with the text
 * name it goes by. The one function takes the registry from its caller, adds to it and keeps
 * nothing itself. No line uses the result of another. A new level component that scenes should
 * refer to by name needs its header among the includes and a line in the function.
 */
#include "level/LevelComponents.h"

#include "engine/content/ComponentRegistry.h"
#include "level/MainGameController.h"
#include "level/PauseManager.h"
#include "level/TargetHandler.h"
#include "level/boosters/BoosterControllForGamePlay.h"
#include "level/boosters/FallingCandy.h"
#include "level/boosters/FillClock.h"
#include "level/customers/CustomerAnimation.h"
#include "level/customers/CustomerController.h"
#include "level/customers/OrderHolder.h"
#include "level/customers/PatienceMeter.h"
#include "level/delivery/CollectCoins.h"
#include "level/delivery/CollectGems.h"
#include "level/delivery/Combo.h"
#include "level/delivery/ComboEffect.h"
#include "level/delivery/DeliveryHandler.h"
#include "level/delivery/DeliveryPlateTarget.h"
#include "level/delivery/Serving.h"
#include "level/generator/DataAutoGeneration.h"
#include "level/hud/ShowBurnMsg.h"
#include "level/hud/TopBar.h"
#include "level/popups/ChallengeProgress.h"
#include "level/popups/GameOverPopup.h"
#include "level/popups/MoreTimePopup.h"
#include "level/popups/OutOfCustomers.h"
#include "level/popups/SaveMeMessagePopup.h"
#include "level/popups/WinPopup.h"

namespace skillet {

void registerLevelComponents(ComponentRegistry& registry) {
    // The text is separate from the C++ name, although the two agree here except for the clocks.
    // Renaming a class must leave its text as it was, or scenes that know the component by that
    // text would no longer find it.
    registry.add<BoosterControllForGamePlay>("BoosterControllForGamePlay");
    registry.add<FallingCandy>("FallingCandy");
    registry.add<FallingCandyMain>("FallingCandyMain");
    registry.add<MainGameController>("MainGameController");
    registry.add<PauseManager>("PauseManager");
    registry.add<ShowBurnMsg>("ShowBurnMsg");
    registry.add<TargetHandler>("TargetHandler");
    registry.add<TopBar>("TopBar");
    // One class serves two names. The extra argument tells the clocks apart, so a scene chooses
    // between them by name alone.
    registry.add<FillClock>("FreezeClock", FreezeClock);
    registry.add<FillClock>("TimerClock", TimerClock);
    registry.add<CustomerController>("CustomerController");
    registry.add<CustomerAnimation>("CustomerAnimation");
    registry.add<OrderHolder>("OrderHolder");
    registry.add<PatienceMeter>("PatienceMeter");
    registry.add<Serving>("Serving");
    registry.add<DeliveryHandler>("DeliveryHandler");
    // `DishMove` has no include named after it, and neither have `FallingCandyMain`, `ComboHelper`
    // and `ComboAnimHelper`; their declarations arrive with the headers above.
    registry.add<DishMove>("DishMove");
    registry.add<DeliveryPlateTarget>("DeliveryPlateTarget");
    registry.add<Combo>("Combo");
    registry.add<ComboHelper>("ComboHelper");
    registry.add<ComboEffect>("ComboEffect");
    registry.add<ComboAnimHelper>("ComboAnimHelper");
    registry.add<CollectCoins>("CollectCoins");
    registry.add<CollectGems>("CollectGems");
    registry.add<DataAutoGeneration>("DataAutoGeneration");
    registry.add<WinPopup>("WinPopup");
    registry.add<ChallengeProgress>("ChallengeProgress");
    registry.add<GameOverPopup>("GameOverPopup");
    registry.add<MoreTimePopup>("MoreTimePopup");
    registry.add<OutOfCustomers>("OutOfCustomers");
    registry.add<SaveMeMessagePopup>("SaveMeMessagePopup");
}

} // namespace skillet
