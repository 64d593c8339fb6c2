#include "level/LevelComponents.h"

#include "engine/content/ComponentRegistry.h"
#include "level/MainGameController.h"
#include "level/PauseManager.h"
#include "level/TargetHandler.h"
#include "level/boosters/BoosterControllForGamePlay.h"
#include "level/boosters/FallingCandy.h"
#include "level/boosters/FillClock.h"
#include "level/hud/ShowBurnMsg.h"
#include "level/hud/TopBar.h"

namespace skillet {

void registerLevelComponents(ComponentRegistry& registry) {
    registry.add<BoosterControllForGamePlay>("BoosterControllForGamePlay");
    registry.add<FallingCandy>("FallingCandy");
    registry.add<FallingCandyMain>("FallingCandyMain");
    registry.add<MainGameController>("MainGameController");
    registry.add<PauseManager>("PauseManager");
    registry.add<ShowBurnMsg>("ShowBurnMsg");
    registry.add<TargetHandler>("TargetHandler");
    registry.add<TopBar>("TopBar");
    registry.add<FillClock>("FreezeClock", FreezeClock);
    registry.add<FillClock>("TimerClock", TimerClock);
}

} // namespace skillet
