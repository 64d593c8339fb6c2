/*
 * Binds each component class of this layer to the text name that content uses for it;
 * `gameComponents` calls this while it builds the game's registry.
 */
#include "core/CoreComponents.h"

#include "core/CameraController.h"
#include "core/GameData.h"
#include "core/GameTimeManager.h"
#include "core/audio/AudioController.h"
#include "core/audio/ClickSound.h"
#include "core/audio/CollectionSound.h"
#include "core/audio/EffectSource.h"
#include "engine/content/ComponentRegistry.h"

namespace skillet {

void registerCoreComponents(ComponentRegistry& registry) {
    // The text is independent of the class name: renaming a class can leave it alone, but changing
    // it breaks content that uses the old one.
    registry.add<AudioController>("AudioController");
    registry.add<CameraController>("CameraController");
    registry.add<ClickSound>("ClickSound");
    registry.add<CollectionSound>("CollectionSound");
    registry.add<EffectSource>("EffectSource");
    registry.add<GameData>("GameData");
    registry.add<GameTimeManager>("GameTimeManager");
}

} // namespace skillet
