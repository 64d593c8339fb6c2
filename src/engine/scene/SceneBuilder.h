/// Makes scene objects from expanded XML, or from other objects. What it returns is complete, with
/// every field read and every reference resolved, but not yet alive.
#pragma once

#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"

namespace skillet {

struct XmlNode;

class SceneBuilder {
public:
    /// An unnamed object that holds the scene's top-level objects.
    static std::unique_ptr<SceneObject> buildScene(const XmlNode& scene);
    /// References in the object can reach nothing outside it.
    static SceneObject& buildObject(const XmlNode& object, SceneObject& parent);
    static SceneObject& copy(const SceneObject& original, SceneObject& parent);

private:
    using Pending = std::vector<std::pair<Component*, const XmlNode*>>;

    static std::unique_ptr<SceneObject> create(const XmlNode& node, Pending& pending);
    static void readObjectAttributes(SceneObject& object, const XmlNode& node);
    static void readComponent(Component& component, const XmlNode& node, Fields& fields);
    static std::unique_ptr<SceneObject> buildDetached(const XmlNode& node);
    static std::unique_ptr<SceneObject> copyShape(const SceneObject& original, CopyMap& map);
};

} // namespace skillet
