/*
 * Gathers the registration of the tutorial components: lessons and tips add their own families
 * through helpers, the rest are added here.
 */
#include "tutorials/TutorialComponents.h"

#include "engine/content/ComponentRegistry.h"
#include "tutorials/Spotlight.h"
#include "tutorials/directed/LessonRules.h"
#include "tutorials/map/SlabHandTut.h"
#include "tutorials/map/TutorialLevelScreen.h"
#include "tutorials/story/StoryHandler.h"
#include "tutorials/story/TextWriteEffect.h"
#include "tutorials/tips/TipRules.h"

namespace skillet {

// The quoted names are independent of the C++ ones, so renaming a class does not change what it is
// registered under.
void registerTutorialComponents(ComponentRegistry& registry) {
    registerLessonComponents(registry);
    registry.add<SlabHandTut>("SlabHandTut");
    registry.add<Spotlight>("Spotlight");
    registry.add<TutorialLevelScreen>("TutorialLevelScreen");
    registry.add<TextWriteEffect>("TextWriteEffect");
    registry.add<StoryHandler>("StoryHandler");
    registerTipComponents(registry);
}

} // namespace skillet
