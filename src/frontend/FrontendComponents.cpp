#include "frontend/FrontendComponents.h"

#include "engine/content/ComponentRegistry.h"
#include "frontend/loading/LoadingScreenText.h"
#include "frontend/loading/LoadingScript.h"
#include "frontend/widgets/PopupOpenClose.h"
#include "frontend/widgets/PopupReferences.h"

namespace skillet {

void registerFrontendComponents(ComponentRegistry& registry) {
    registry.add<LoadingScreenText>("LoadingScreenText");
    registry.add<LoadingScript>("LoadingScript");
    registry.add<PopupOpenClose>("PopupOpenClose");
    registry.add<PopupReferences>("PopupReferences");
}

} // namespace skillet
