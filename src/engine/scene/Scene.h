/// The running scene: finding objects in it, adding to it, and replacing it.
#pragma once

#include "engine/scene/SceneObject.h"

namespace skillet {

struct Template;

class Scene {
public:
    static const std::string& name();

    /// By a path whose first name may lie at any depth. Finds inactive objects too.
    static Ref<SceneObject> find(std::string_view path);
    /// The first active object with the tag.
    static Ref<SceneObject> findWithTag(std::string_view tag);
    /// Active objects, in hierarchy order.
    static std::vector<Ref<SceneObject>> findAllWithTag(std::string_view tag);
    /// The first such component, on an active object or not.
    template <class T> static Ref<T> findComponent() { return top().getInChildren<T>(); }
    template <class T> static std::vector<Ref<T>> findComponents() {
        std::vector<Ref<T>> found;
        for (SceneObject* object : allObjects()) {
            if (Ref<T> match = object->get<T>()) found.push_back(match);
        }
        return found;
    }

    /// A copy, named after its original plus "(copy)", as the last child of `parent` or at the top
    /// of the scene. If it is active, its creation and enable steps have run when this returns.
    static Ref<SceneObject> instantiate(const Template* original, SceneObject* parent = nullptr);
    /// The same, standing at a point of the world before its components are created.
    static Ref<SceneObject> instantiateAt(const Template* original, Vec2 worldPosition,
                                          SceneObject* parent = nullptr);
    /// Copies a live object with the described fields of its components. References into the
    /// original lead to the matching objects of the copy.
    static Ref<SceneObject> instantiate(const SceneObject* original, SceneObject* parent = nullptr);

    /// Moves the object to the top of the scene and lets it outlive scene changes.
    static void keepAcrossScenes(SceneObject* object);

    /// Starts loading a scene. Progress stops at 0.9 until activation is allowed.
    static void loadInBackground(std::string_view name);
    static float loadProgress();
    /// The loaded scene replaces this one at the start of a frame.
    static void allowActivation();
    /// Frees the pixels of pictures that the running scene does not show.
    static void releaseUnusedResources();

private:
    static SceneObject& top();
    static std::vector<SceneObject*> allObjects();
};

} // namespace skillet
