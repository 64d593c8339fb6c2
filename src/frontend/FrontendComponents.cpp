#include "frontend/FrontendComponents.h"

#include "engine/content/ComponentRegistry.h"
#include "frontend/loading/LoadingScreenText.h"
#include "frontend/loading/LoadingScript.h"
#include "frontend/upgrades/ItemUnlocker.h"
#include "frontend/swipe/SwipeManager.h"
#include "frontend/widgets/PopupOpenClose.h"
#include "frontend/widgets/PopupReferences.h"

namespace skillet {

void registerFrontendComponents(ComponentRegistry& registry) {
    registry.add<IngredientsUnlockHolder>("IngredientsUnlockHolder");
    registry.add<ItemUnlocker>("ItemUnlocker");
    registry.add<MachineUnlockHolder>("MachineUnlockHolder");
    registry.add<LoadingScreenText>("LoadingScreenText");
    registry.add<LoadingScript>("LoadingScript");
    registry.add<InputController>("InputController");
    registry.add<SwipeManager>("SwipeManager");
    registry.add<PopupOpenClose>("PopupOpenClose");
    registry.add<PopupReferences>("PopupReferences");
}

} // namespace skillet
