/*
 * Runs the life of a scene: it loads one beside the running one, swaps them, calls the components
 * step by step, and frees doomed objects. Components enter through `enlist`, get one first-frame
 * call, and are then called from the list of each step they take part in. Callbacks may add,
 * disable or destroy objects at any time, so lists are walked by index, destruction is queued, and
 * dead entries are removed after the walk.
 */
#include "engine/scene/World.h"

#include "engine/Runtime.h"
#include "engine/content/Content.h"
#include "engine/content/Template.h"
#include "engine/draw/Stage.h"
#include "engine/scene/SceneBuilder.h"

namespace skillet {
namespace {

constexpr float progressWhileHeld = 0.9f;

} // namespace

World::World() : root_(std::make_unique<SceneObject>()) {
    // The root has no parent to take its activity from, and without this flag nothing below it
    // could become active.
    root_->activeInScene_ = true;
}

std::vector<SceneObject*> World::allObjects() {
    std::vector<SceneObject*> all;
    for (const auto& child : root_->children_) child->collect(all);
    return all;
}

// Builds the objects at once; what remains to wait for is the display. A load still in progress is
// replaced. Permission to activate is withdrawn as well, so `allowActivation` counts only when
// called after this.
void World::beginLoad(std::string_view name) {
    loading_ = SceneBuilder::buildScene(runtime().content.get<SceneFile>(name)->root);
    loadingName_ = name;
    loaded_ = activationAllowed_ = false;
    Display& display = runtime().platform.display;
    if (display.wantsFrames()) display.prepare(Stage::preview(*loading_).drawList());
}

float World::loadProgress() const {
    // Reports 0 until the display is ready and 0.9 from then on. It falls back to 0 when the scene
    // has been switched.
    return loading_ && loaded_ ? progressWhileHeld : 0;
}

void World::continueLoad() {
    if (!loading_) return;
    // Once reached, readiness holds even if the display starts preparing something else.
    loaded_ = loaded_ || !runtime().platform.display.isPreparing();
    if (loaded_ && activationAllowed_) activateLoaded();
}

void World::activateLoaded() {
    const std::unique_ptr<SceneObject> incoming = std::move(loading_);
    // A disable step may leave new objects behind; they go too.
    for (bool found = true; found; destroyDoomed()) {
        found = false;
        for (const auto& object : root_->children_) {
            if (object->keptAcrossScenes_) continue;
            object->destroy();
            found = true;
        }
    }
    sceneName_ = loadingName_;
    runtime().clock.sceneStart = runtime().clock.time;

    // All new objects are adopted and marked before the first callback runs, so a creation step
    // can find any object of the scene. Refreshing them one by one would show early callbacks a
    // partly filled scene.
    std::vector<SceneObject*> awakening;
    for (auto& object : incoming->children_)
        root_->adopt(std::move(object)).markActivity(awakening);
    for (SceneObject* object : awakening) {
        for (std::size_t i = 0; i < object->components_.size(); ++i)
            object->components_[i]->catchUp();
    }
}

// The name changes first, so creation steps already see "Cup(copy)" for a copy of "Cup".
Ref<SceneObject> World::introduceCopy(SceneObject& copy) {
    copy.name += "(copy)";
    copy.refreshActivity();
    return &copy;
}

// A scene change tests the flag only on top-level objects, hence the move to the top. Descendants
// survive with the object.
void World::keepAcrossScenes(SceneObject& object) {
    if (object.parent()) object.setParent(nullptr, true);
    object.keptAcrossScenes_ = true;
}

// Works in three rounds over a batch: disable, `onDestroy`, then free. Nothing in the batch is
// freed before all its callbacks have run. Objects doomed by those callbacks form the next batch.
void World::destroyDoomed() {
    while (!doomed_.empty()) {
        const auto batch = std::exchange(doomed_, {});
        // Every disable step of the batch can still see the other objects.
        for (const auto& object : batch) {
            if (object) object->setActive(false);
        }
        for (const auto& object : batch) {
            if (!object) continue;
            std::vector<SceneObject*> all;
            object->collect(all);
            for (SceneObject* member : all) {
                for (std::size_t i = 0; i < member->components_.size(); ++i) {
                    Component& component = *member->components_[i];
                    // Clearing the flag first makes `onDestroy` run once at most, even for a
                    // component reached through both its own object's entry and an ancestor's.
                    // Components that were never created are passed over.
                    if (std::exchange(component.created_, false))
                        guarded(component, [&] { component.onDestroy(); });
                }
            }
        }
        for (const auto& object : batch) {
            // Dropping the returned pointer frees the object and its subtree. If a later entry lay
            // below it, that reference is now empty, hence the test.
            if (object) object->detach();
        }
    }
}

// May be called again each time a component begins to run. The `listedSteps_` bits prevent a
// second entry in a step's list.
void World::enlist(Component& component) {
    if (!component.hadFirstFrame_) awaitingFirstFrame_.emplace_back(&component);
    for (std::size_t step = 0; step < stepCount; ++step) {
        const unsigned bit = Component::bitOf(static_cast<Component::Step>(step));
        if ((component.listedSteps_ | component.declinedSteps_) & bit) continue;
        component.listedSteps_ |= bit;
        byStep_[step].emplace_back(&component);
    }
}

void World::runFirstFrames() {
    // The size is read anew each time, so components enlisted by a callback get their first frame
    // in the same pass.
    for (std::size_t i = 0; i < awaitingFirstFrame_.size(); ++i) {
        Component* component = awaitingFirstFrame_[i];
        if (!component || !component->running_ || component->object_->doomed_) continue;
        // A component that was stopped and restarted before its first frame can be listed twice;
        // the second entry ends here.
        if (std::exchange(component->hadFirstFrame_, true)) continue;
        guarded(*component, [&] { component->onFirstFrame(); });
    }
    awaitingFirstFrame_.clear();
}

void World::run(Component::Step step) {
    runFirstFrames();
    auto& list = byStep_[static_cast<std::size_t>(step)];
    const unsigned bit = Component::bitOf(step);
    const auto isWanted = [bit](const Component* component) {
        return component && component->running_ && !(component->declinedSteps_ & bit);
    };
    bool stale = false;
    // The count is fixed beforehand, so components enlisted during the step are first called in
    // the next run.
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        Component* component = list[i];
        if (!isWanted(component)) {
            // Only noted here, because erasing would shift the entries still to be visited.
            stale = true;
        } else if (component->hadFirstFrame_) {
            guarded(*component, [&] { call(*component, step); });
        }
    }
    if (!stale) return;
    std::erase_if(list, [&](const Ref<Component>& component) {
        if (isWanted(component)) return false;
        // Without clearing the bit, `enlist` would take the component for listed and never add it
        // again.
        if (component) component->listedSteps_ &= ~bit;
        return true;
    });
}

// A further step needs a case here and a higher `stepCount`.
void World::call(Component& component, Component::Step step) {
    switch (step) {
    case Component::Step::Fixed: return component.onFixedUpdate();
    case Component::Step::Update: return component.onUpdate();
    case Component::Step::Animate: return component.onAnimate();
    case Component::Step::Late: return component.onLateUpdate();
    }
}

// A snapshot, so that callbacks may change the hierarchy while the result is walked. It includes
// disabled components if they were created and their object is active in the scene.
std::vector<Ref<Component>> World::createdComponents() {
    std::vector<Ref<Component>> result;
    for (SceneObject* object : allObjects()) {
        if (!object->activeInScene_) continue;
        for (const auto& component : object->components_) {
            if (component->created_) result.emplace_back(component.get());
        }
    }
    return result;
}

void World::announcePause(bool paused) {
    for (const auto& component : createdComponents()) {
        guarded(*component, [&] { component->onApplicationPause(paused); });
    }
}

// Every component hears of the quit before the first object is destroyed. Objects kept across
// scenes go too.
void World::shutDown() {
    for (const auto& component : createdComponents()) {
        guarded(*component, [&] { component->onApplicationQuit(); });
    }
    for (const auto& object : root_->children_) object->destroy();
    destroyDoomed();
}

void World::discard() {
    loading_.reset();
    root_->children_.clear();
}

} // namespace skillet
