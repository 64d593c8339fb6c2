#include "tutorials/TutorialComponents.h"

#include "engine/content/ComponentRegistry.h"
#include "tutorials/story/TextWriteEffect.h"
#include "tutorials/story/StoryHandler.h"

namespace skillet {

void registerTutorialComponents(ComponentRegistry& registry) {
    registry.add<TextWriteEffect>("TextWriteEffect");
    registry.add<StoryHandler>("StoryHandler");
}

} // namespace skillet
