/// A node of the scene: a name, a place, components and children. Its parent owns it.
///
/// The kitchen and the interface share one space with y up. Below a `Canvas` the local unit is one
/// pixel of a 1334 x 750 screen; elsewhere it is the world unit of 100 picture pixels.
#pragma once

#include "engine/scene/Component.h"
#include "platform/Geometry.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace skillet {

/// Everything about where an object is, relative to its parent.
struct Placement {
    /// Of the pivot, from the anchor.
    Vec2 position{0};
    Vec2 scale{1};
    float rotation = 0; ///< degrees, counter-clockwise
    /// The rectangle that pictures, texts and buttons fill, and that children anchor to.
    Vec2 size{0};
    /// The share of the parent's size that is added to `size`.
    Vec2 stretch{0};
    Vec2 anchor{0.5f}; ///< a point of the parent's rectangle; (0, 0) is its bottom left corner
    Vec2 pivot{0.5f};  ///< the same in the object's own rectangle
    /// Higher orders are painted later. Without one the parent's holds; ties go by hierarchy.
    std::optional<int> order;
};

class SceneObject final : public Entity, public Placement {
public:
    /// Changes that are seen but move nothing: punches and a button's dip under the finger.
    struct Flourish {
        Vec2 offset{0};
        Vec2 extraScale{0};
        float pressScale = 1;
    };

    std::string name;
    std::string tag;
    Flourish flourish;

    bool isActive() const { return active_; }
    /// Active, with every ancestor active too.
    bool isActiveInScene() const { return activeInScene_; }
    /// Runs creation, enable or disable at once, down the hierarchy.
    void setActive(bool active);
    /// Takes effect at the end of the frame.
    void destroy();
    bool isDoomed() const { return doomed_; }

    /// Absent for an object at the top of the scene.
    Ref<SceneObject> parent() const;
    /// Becomes the last child of `parent`, or moves to the top of the scene when that is null.
    void setParent(SceneObject* parent, bool keepWorldPlace = false);
    int childCount() const { return static_cast<int>(children_.size()); }
    /// Absent when there is no such child.
    Ref<SceneObject> child(int index) const;
    std::vector<Ref<SceneObject>> children() const;
    /// A descendant, active or not, by a path such as "BG/Title". ".." is the parent.
    Ref<SceneObject> find(std::string_view path) const;
    /// The first descendant of that name at any depth, active or not.
    Ref<SceneObject> findDescendant(std::string_view name) const;
    int siblingIndex() const;
    /// Clamped to the siblings; a negative index counts from the end, so -1 is the last place.
    void setSiblingIndex(int index);
    bool isWithin(const SceneObject* ancestor) const;
    std::string path() const;

    template <class T> Ref<T> get() const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return {};
    }
    /// On this object or the nearest ancestor that has one.
    template <class T> Ref<T> getInParents() const {
        if (Ref<T> own = get<T>()) return own;
        return parent_ ? parent_->getInParents<T>() : Ref<T>{};
    }
    /// On this object or its first descendant, active or not, that has one.
    template <class T> Ref<T> getInChildren() const {
        Ref<T> found = get<T>();
        for (std::size_t i = 0; !found && i < children_.size(); ++i) {
            found = children_[i]->getInChildren<T>();
        }
        return found;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    /// Adds a component by the name that scenes use for it.
    Ref<Component> add(std::string_view typeName);

    /// In the object's own space, stretching included.
    Rect rect() const;
    Transform worldTransform() const;
    Vec2 worldPosition() const { return worldTransform().origin; }
    void setWorldPosition(Vec2 point);

private:
    friend class Canvas;
    friend class Scheduler;
    friend class SceneBuilder;
    friend class Stage;
    friend class World;

    Vec2 anchorPoint() const;
    Transform parentTransform() const;
    Component& attach(std::unique_ptr<Component> component);
    SceneObject& adopt(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> detach();
    void refreshActivity();
    void markActivity(std::vector<SceneObject*>& changed);
    void markDoomed();
    /// This object and all below it, parents first.
    void collect(std::vector<SceneObject*>& all);

    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    /// The scale that content gave it, at which its pictures are rasterised.
    float restScale_ = 1;
    /// Counts deactivations, which is how routines learn that they have ended.
    int spell_ = 0;
    bool active_ = true;
    bool activeInScene_ = false;
    bool doomed_ = false;
    bool fillsView_ = false;
    bool keptAcrossScenes_ = false;
};

} // namespace skillet
