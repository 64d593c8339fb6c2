/*
 * Static entry points that pass scene work on to the runtime's world. A copy is first built under
 * its parent, or under the world's root when none is given, and then handed to `introduceCopy`. A
 * null original throws.
 */
#include "engine/scene/Scene.h"

#include "engine/Runtime.h"
#include "engine/content/Template.h"
#include "engine/scene/SceneBuilder.h"
#include "platform/Display.h"

namespace skillet {
namespace {

void collectTagged(const SceneObject& parent, std::string_view tag,
                   std::vector<Ref<SceneObject>>& found) {
    for (int i = 0; i < parent.childCount(); ++i) {
        const Ref<SceneObject> child = parent.child(i);
        // An inactive child hides its whole subtree from the search. Matches come depth first,
        // with a parent ahead of its children.
        if (!child->isActive()) continue;
        if (child->tag == tag) found.push_back(child);
        collectTagged(*child, tag, found);
    }
}

SceneObject& build(const Template* original, SceneObject* parent) {
    if (!original) throwAbsentReference();
    return SceneBuilder::buildObject(original->root, parent ? *parent : runtime().world.root());
}

} // namespace

const std::string& Scene::name() {
    return runtime().world.sceneName();
}
SceneObject& Scene::top() {
    return runtime().world.root();
}
std::vector<SceneObject*> Scene::allObjects() {
    return runtime().world.allObjects();
}

Ref<SceneObject> Scene::find(std::string_view path) {
    // For "Kitchen/Oven/Door", the root is searched for a descendant "Kitchen", which is then
    // asked for "Oven/Door". Without a slash, `substr(0, npos)` is the whole path and the first
    // result is the answer. Only one match for the first name is tried.
    const std::size_t slash = path.find('/');
    const Ref<SceneObject> first = top().findDescendant(path.substr(0, slash));
    return first && slash != std::string_view::npos ? first->find(path.substr(slash + 1)) : first;
}

Ref<SceneObject> Scene::findWithTag(std::string_view tag) {
    const auto found = findAllWithTag(tag);
    // The first match in the order of the search, or an absent reference when there is none.
    return found.empty() ? Ref<SceneObject>{} : found.front();
}

std::vector<Ref<SceneObject>> Scene::findAllWithTag(std::string_view tag) {
    std::vector<Ref<SceneObject>> found;
    collectTagged(top(), tag, found);
    return found;
}

Ref<SceneObject> Scene::instantiate(const Template* original, SceneObject* parent) {
    return runtime().world.introduceCopy(build(original, parent));
}

Ref<SceneObject> Scene::instantiateAt(const Template* original, Vec2 worldPosition,
                                      SceneObject* parent) {
    SceneObject& copy = build(original, parent);
    // Placed before `introduceCopy`, so the copy is already in position when the world takes it
    // up.
    copy.setWorldPosition(worldPosition);
    return runtime().world.introduceCopy(copy);
}

Ref<SceneObject> Scene::instantiate(const SceneObject* original, SceneObject* parent) {
    if (!original) throwAbsentReference();
    return runtime().world.introduceCopy(SceneBuilder::copy(*original, parent ? *parent : top()));
}

void Scene::keepAcrossScenes(SceneObject* object) {
    runtime().world.keepAcrossScenes(*object);
}
void Scene::loadInBackground(std::string_view name) {
    runtime().world.beginLoad(name);
}
float Scene::loadProgress() {
    return runtime().world.loadProgress();
}
void Scene::allowActivation() {
    runtime().world.allowActivation();
}
void Scene::releaseUnusedResources() {
    runtime().platform.display.releaseUnused();
}

} // namespace skillet
