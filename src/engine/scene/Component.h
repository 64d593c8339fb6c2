/// A piece of behaviour on a scene object, which owns it.
///
/// It is created at its object's first activation, even when it is disabled, and runs while it is
/// enabled and its object is active in the scene. The callbacks are private: override the ones you
/// need. The engine stops calling a per-frame callback that is not overridden.
#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/Ref.h"

#include <string_view>

namespace skillet {

class Fields;
class SceneObject;

class Component : public Entity {
public:
    enum class Step { Fixed, Update, Animate, Late };

    SceneObject* object() const { return object_; }
    /// The name under which scenes know this component, such as "PlateTapHandler_5".
    std::string_view typeName() const { return typeName_; }

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Enabled, on an object that is active in the scene.
    bool isRunning() const { return running_; }

    /// Runs a routine of this component up to its first wait. It ends when the object is
    /// deactivated or destroyed, and does not start on an inactive object.
    RoutineHandle start(Routine routine);
    /// Runs `action` as a routine would after that wait.
    RoutineHandle after(Wait wait, std::function<void()> action);
    void stopAllRoutines();

    /// Lists the fields that content may set and the operations that it may bind.
    virtual void describe(Fields& /*fields*/) {}
    /// Runs once a whole scene or template is read. Throw `ValueError` for content that cannot
    /// work.
    virtual void check() const {}

private:
    friend class SceneObject;
    friend class World;
    friend class ComponentRegistry;

    /// As it joins its object, before its fields are read; for the engine's own components.
    virtual void onAttach() {}
    virtual void onCreate() {}
    virtual void onEnable() {}
    /// Once, before the first update.
    virtual void onFirstFrame() {}
    virtual void onFixedUpdate() { decline(Step::Fixed); }
    virtual void onUpdate() { decline(Step::Update); }
    /// After routines; for the engine's animation.
    virtual void onAnimate() { decline(Step::Animate); }
    virtual void onLateUpdate() { decline(Step::Late); }
    virtual void onDisable() {}
    /// Only for a component that was created.
    virtual void onDestroy() {}
    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onApplicationQuit() {}

    static constexpr unsigned bitOf(Step step) { return 1U << static_cast<unsigned>(step); }
    void decline(Step step) { declinedSteps_ |= bitOf(step); }
    /// Runs whichever of creation, enable and disable the current flags call for.
    void catchUp();

    SceneObject* object_ = nullptr;
    std::string_view typeName_;
    unsigned declinedSteps_ = 0;
    unsigned listedSteps_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool running_ = false;
    bool hadFirstFrame_ = false;
};

/// For a component that reacts to a press on its object's `TapArea`, also while the game is paused.
class Tappable {
public:
    virtual ~Tappable() = default;
    virtual void onTap() = 0;
};

} // namespace skillet
