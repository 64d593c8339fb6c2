/*
 * Keeps the tree of objects: who owns whom, which objects are active in the scene, and where each
 * one stands in the world. Parents own their children through unique_ptr, so moving an object
 * means detaching it and adopting it elsewhere, followed by a refresh of its activity. Activity is
 * stored in each object and updated from the top down, while rectangles and transforms are
 * computed on demand from the ancestors. Destruction only marks and queues here; `World` frees the
 * objects later.
 */
#include "engine/scene/SceneObject.h"

#include "engine/Runtime.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/draw/Camera.h"

#include <algorithm>

namespace skillet {

void SceneObject::setActive(bool active) {
    if (active_ == active) return;
    active_ = active;
    refreshActivity();
}

// Callbacks may call `destroy` on objects in this list, since that only queues them and the
// pointers stay valid.
void SceneObject::refreshActivity() {
    // Every flag is right before the first callback looks at the scene.
    std::vector<SceneObject*> changed;
    markActivity(changed);
    for (SceneObject* object : changed) {
        // By index, because a callback may add components.
        for (std::size_t i = 0; i < object->components_.size(); ++i)
            object->components_[i]->catchUp();
    }
}

// Records the objects whose state flips, parents first. An object that is switched on below an
// inactive parent does not flip. The walk stops at an unchanged object, because its descendants
// depend on the scene only through it. Must not be called on the root, which has no parent and
// would turn inactive.
void SceneObject::markActivity(std::vector<SceneObject*>& changed) {
    const bool inScene = active_ && parent_ && parent_->activeInScene_;
    if (inScene == activeInScene_) return;
    activeInScene_ = inScene;
    if (!inScene) ++spell_;
    changed.push_back(this);
    for (const auto& child : children_) child->markActivity(changed);
}

// The whole subtree is marked at once, but only its top is queued. A child destroyed before its
// parent has an entry of its own, which `World::destroyDoomed` copes with.
void SceneObject::destroy() {
    if (doomed_) return;
    markDoomed();
    runtime().world.doom(*this);
}

void SceneObject::markDoomed() {
    doomed_ = true;
    for (const auto& child : children_) child->markDoomed();
}

void SceneObject::collect(std::vector<SceneObject*>& all) {
    all.push_back(this);
    for (const auto& child : children_) child->collect(all);
}

// The top of the scene is an unnamed object that game code never sees.
Ref<SceneObject> SceneObject::parent() const {
    return parent_ && parent_->parent_ ? parent_ : nullptr;
}

void SceneObject::setParent(SceneObject* parent, bool keepWorldPlace) {
    if (!parent) parent = &runtime().world.root();
    if (parent->isWithin(this)) throw std::logic_error("an object cannot be moved below itself");
    // Taken before the move, because the world transform depends on the parent.
    const Transform before = worldTransform();
    parent->adopt(detach());
    if (keepWorldPlace) {
        setWorldPosition(before.origin);
        const Transform after = worldTransform();
        if (!after.isCollapsed()) {
            // Restores the lengths of the world axes. With a local scale of 2 under an unscaled
            // parent, moving below a parent of scale 4 gives 8, so the scale is multiplied by 2 /
            // 8 and becomes 0.5. A collapsed transform is skipped, as the division needs lengths
            // above zero.
            scale *= Vec2{glm::length(before.xAxis) / glm::length(after.xAxis),
                          glm::length(before.yAxis) / glm::length(after.yAxis)};
        }
    }
    // The new parent may differ in activity from the old one, so this can run enable or disable
    // steps.
    refreshActivity();
}

// Only links the child in as the last one. Its activity stays as it was until the caller refreshes
// it.
SceneObject& SceneObject::adopt(std::unique_ptr<SceneObject> child) {
    child->parent_ = this;
    return *children_.emplace_back(std::move(child));
}

// Needs a parent. The caller receives ownership, and dropping the result frees the object with
// everything below it.
std::unique_ptr<SceneObject> SceneObject::detach() {
    const auto place = parent_->children_.begin() + siblingIndex();
    std::unique_ptr<SceneObject> self = std::move(*place);
    parent_->children_.erase(place);
    parent_ = nullptr;
    return self;
}

Ref<SceneObject> SceneObject::child(int index) const {
    return index >= 0 && index < childCount() ? children_[index].get() : nullptr;
}

std::vector<Ref<SceneObject>> SceneObject::children() const {
    std::vector<Ref<SceneObject>> result;
    result.reserve(children_.size());
    for (const auto& child : children_) result.emplace_back(child.get());
    return result;
}

// Takes one step per call: "BG/Title" looks for a child "BG" and passes "Title" on to it. Among
// siblings of the same name only the first is followed, without turning back if the rest of the
// path fails there.
Ref<SceneObject> SceneObject::find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    SceneObject* next = nullptr;
    if (step == "..") {
        // Unlike `parent()`, this may be the unnamed top of the scene, so "../Other" works between
        // top-level objects.
        next = parent_;
    } else if (step == ".") {
        next = const_cast<SceneObject*>(this);
    } else {
        const auto found =
            std::ranges::find_if(children_, [&](auto& c) { return c->name == step; });
        if (found != children_.end()) next = found->get();
    }
    if (!next || slash == std::string_view::npos) return next;
    return next->find(path.substr(slash + 1));
}

Ref<SceneObject> SceneObject::findDescendant(std::string_view wanted) const {
    // Breadth first, so that the shallowest of several namesakes wins.
    std::vector<const SceneObject*> queue{this};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        for (const auto& child : queue[i]->children_) {
            if (child->name == wanted) return child.get();
            // Childless objects need no place in the queue, since only the children of queued
            // objects are compared.
            if (!child->children_.empty()) queue.push_back(child.get());
        }
    }
    return {};
}

int SceneObject::siblingIndex() const {
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) -
                            siblings.begin());
}

// The index is the final place. With four siblings, -1 becomes 3, and -9 becomes -5 and is clamped
// to 0. After the detach three remain, so inserting at 3 appends.
void SceneObject::setSiblingIndex(int index) {
    SceneObject* parent = parent_;
    const int count = parent->childCount();
    index = std::clamp(index < 0 ? count + index : index, 0, count - 1);
    std::unique_ptr<SceneObject> self = detach();
    // `detach` cleared this. The parent is the same as before, so activity needs no refresh.
    parent_ = parent;
    parent->children_.insert(parent->children_.begin() + index, std::move(self));
}

bool SceneObject::isWithin(const SceneObject* ancestor) const {
    return this == ancestor || (parent_ && parent_->isWithin(ancestor));
}

std::string SceneObject::path() const {
    return parent() ? parent_->path() + "/" + name : name;
}

// `onAttach` runs with the owner set but before the component joins the list, so `get` does not
// find it yet.
Component& SceneObject::attach(std::unique_ptr<Component> component) {
    component->object_ = this;
    component->onAttach();
    return *components_.emplace_back(std::move(component));
}

Ref<Component> SceneObject::add(std::string_view typeName) {
    Component& component = attach(runtime().registry.create(typeName));
    component.catchUp();
    return &component;
}

// The pivot lies at the local origin. A width of 10 with a stretch of 0.5 in a parent 200 wide
// gives 110, from -55 to 55 for a pivot of 0.5.
Rect SceneObject::rect() const {
    if (fillsView_) return Rect::around(Vec2{0}, Camera::currentView().canvasSize());
    const bool stretches = parent_ && stretch != Vec2{0};
    const Vec2 extent = stretches ? size + stretch * parent_->rect().size() : size;
    return {-pivot * extent, (1.f - pivot) * extent};
}

// In the parent's space: an anchor x of 1 in a rectangle from -100 to 100 gives 100.
Vec2 SceneObject::anchorPoint() const {
    if (!parent_) return Vec2{0};
    const Rect outer = parent_->rect();
    return outer.min + outer.size() * anchor;
}

Transform SceneObject::parentTransform() const {
    return parent_ ? parent_->worldTransform() : Transform{};
}

// An object that fills the view takes its transform from the camera, so neither its own placement
// nor its ancestors count.
Transform SceneObject::worldTransform() const {
    if (fillsView_) return Camera::currentView().canvasToWorld();
    return parentTransform() * Transform::of(anchorPoint() + position, rotation, scale);
}

void SceneObject::setWorldPosition(Vec2 point) {
    const Transform outer = parentTransform();
    // Solves the formula of `worldTransform` for the position. Below a collapsed parent there is
    // no inverse, and the position stays as it is.
    if (!outer.isCollapsed()) position = outer.inverse().apply(point) - anchorPoint();
}

} // namespace skillet
