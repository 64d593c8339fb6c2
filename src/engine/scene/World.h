/// Owns the objects of the running scene and of the one being loaded, and calls their components
/// in the order of the frame. Game code reaches it through `Scene`.
#pragma once

#include "engine/scene/SceneObject.h"

#include <array>

namespace skillet {

class World {
public:
    World();

    SceneObject& root() { return *root_; }
    const std::string& sceneName() const { return sceneName_; }
    std::vector<SceneObject*> allObjects();

    void beginLoad(std::string_view name);
    float loadProgress() const;
    void allowActivation() { activationAllowed_ = true; }
    /// Moves a load on, and switches to its scene once that is ready and allowed.
    void continueLoad();
    void activateLoaded();

    /// Names a freshly built object as a copy and brings it to life.
    Ref<SceneObject> introduceCopy(SceneObject& copy);
    void keepAcrossScenes(SceneObject& object);
    void doom(SceneObject& object) { doomed_.emplace_back(&object); }
    void destroyDoomed();

    /// Puts a component that has begun to run on the lists of the frame.
    void enlist(Component& component);
    void runFirstFrames();
    void run(Component::Step step);

    void announcePause(bool paused);
    /// Announces the quit and destroys everything in good order.
    void shutDown();
    /// Frees everything without a callback.
    void discard();

private:
    static constexpr std::size_t stepCount = 4;

    static void call(Component& component, Component::Step step);
    std::vector<Ref<Component>> createdComponents();

    std::unique_ptr<SceneObject> root_;
    std::string sceneName_;
    std::vector<Ref<Component>> awaitingFirstFrame_;
    std::array<std::vector<Ref<Component>>, stepCount> byStep_;
    std::vector<Ref<SceneObject>> doomed_;

    std::unique_ptr<SceneObject> loading_;
    std::string loadingName_;
    bool loaded_ = false;
    bool activationAllowed_ = false;
};

} // namespace skillet
