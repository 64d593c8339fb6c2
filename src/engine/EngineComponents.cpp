/*
 * Makes the engine's own component types known to a registry, each under a string name. Some, such
 * as `CanvasGroup` and `TapArea`, have no header of their own here and come in with another
 * type's.
 */
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/draw/Backdrop.h"
#include "engine/draw/Camera.h"
#include "engine/draw/ParticleEmitter.h"
#include "engine/draw/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"

namespace skillet {

// An application takes its registry as const, so this belongs before one is made. The strings do
// not follow the classes: renaming a class leaves its registered name as it was.
void registerEngineComponents(ComponentRegistry& registry) {
    registry.add<Animator>("Animator");
    registry.add<AudioSource>("AudioSource");
    registry.add<Backdrop>("Backdrop");
    registry.add<Button>("Button");
    registry.add<Camera>("Camera");
    registry.add<Canvas>("Canvas");
    registry.add<CanvasGroup>("CanvasGroup");
    registry.add<Clip>("Clip");
    registry.add<Image>("Image");
    registry.add<Layout>("Layout");
    registry.add<Panel>("Panel");
    registry.add<ParticleEmitter>("ParticleEmitter");
    registry.add<ScrollView>("ScrollView");
    registry.add<Slider>("Slider");
    registry.add<Sprite>("Sprite");
    registry.add<TapArea>("TapArea");
    registry.add<Text>("Text");
    registry.add<Toggle>("Toggle");
}

} // namespace skillet
