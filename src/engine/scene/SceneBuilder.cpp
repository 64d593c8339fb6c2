/*
 * Turns XML nodes into trees of scene objects and components, and duplicates trees that already
 * exist. Both routes first make the whole shape, with every object and component in place, and
 * only then fill in the component fields, so that a reference can lead to something later in the
 * tree. The XML route ends with a pass that checks each component. No creation or enable step runs
 * here: the caller starts those afterwards by refreshing the activity of the result.
 */
#include "engine/scene/SceneBuilder.h"

#include "engine/Runtime.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/XmlNode.h"

#include <fmt/core.h>

#include <algorithm>

namespace skillet {
namespace {

/// A point of a rectangle, by name or as two numbers.
Vec2 parsePoint(std::string_view text) {
    struct Named {
        std::string_view name;
        Vec2 point;
    };
    // Fractions of the rectangle's width and height with y up, so "top" has y = 1.
    static const Named points[] = {
        {"top-left", {0, 1}},    {"top", {0.5f, 1}},       {"top-right", {1, 1}},
        {"left", {0, 0.5f}},     {"centre", {0.5f, 0.5f}}, {"right", {1, 0.5f}},
        {"bottom-left", {0, 0}}, {"bottom", {0.5f, 0}},    {"bottom-right", {1, 0}},
    };
    const auto* found = std::ranges::find(points, text, &Named::name);
    return found != std::end(points) ? found->point : parse<Vec2>(text);
}

// Reports a failed check at the component's XML element, with the element name and the object's
// path put before the message. Errors of other types pass through unchanged.
void checkComponent(const Component& component, const XmlNode& source) {
    const auto fail = [&](const std::exception& error) {
        source.fail(
            fmt::format("{} on {}: {}", source.name, component.object()->path(), error.what()));
    };
    try {
        component.check();
    } catch (const ValueError& error) {
        fail(error);
    } catch (const MissingContent& error) {
        fail(error);
    }
}

} // namespace

// The scene's element is built like an object, so its own attributes and components are read too.
// `World` later takes only the children out of the result.
std::unique_ptr<SceneObject> SceneBuilder::buildScene(const XmlNode& scene) {
    return buildDetached(scene);
}

// The parent adopts the tree only once it is built and checked, so an exception on the way leaves
// `parent` unchanged.
SceneObject& SceneBuilder::buildObject(const XmlNode& object, SceneObject& parent) {
    return parent.adopt(buildDetached(object));
}

std::unique_ptr<SceneObject> SceneBuilder::buildDetached(const XmlNode& node) {
    // Pairs each component with the element that describes it, parents before children. The
    // pointers stay valid because the tree holds components by unique_ptr and the XML outlives
    // this call.
    Pending pending;
    std::unique_ptr<SceneObject> object = create(node, pending);
    Fields fields;
    for (const auto& [component, source] : pending) readComponent(*component, *source, fields);
    // A loop of its own, so that a check runs only when the fields of every component in the tree
    // have been read.
    for (const auto& [component, source] : pending) checkComponent(*component, *source);
    return object;
}

std::unique_ptr<SceneObject> SceneBuilder::create(const XmlNode& node, Pending& pending) {
    auto object = std::make_unique<SceneObject>();
    readObjectAttributes(*object, node);
    // Components and child objects may be mixed in the XML. This loop takes the components in
    // document order and the next one the objects, so an object's own components precede those of
    // its descendants in `pending`.
    for (const XmlNode& part : node.children) {
        if (part.name == "object") continue;
        if (!runtime().registry.knows(part.name))
            part.fail("unknown component <" + part.name + ">");
        if (!part.children.empty())
            part.fail("the component <" + part.name + "> cannot hold elements");
        // `attach` calls `onAttach` at once, which is before any field of the component has been
        // read.
        pending.emplace_back(&object->attach(runtime().registry.create(part.name)), &part);
    }
    for (const XmlNode& part : node.children) {
        if (part.name == "object") object->adopt(create(part, pending));
    }
    return object;
}

void SceneBuilder::readObjectAttributes(SceneObject& object, const XmlNode& node) {
    for (const XmlAttribute& attribute : node.attributes) {
        attribute.read([&](std::string_view value) {
            const std::string& field = attribute.name;
            if (field == "name")
                object.name = value;
            else if (field == "tag")
                object.tag = value;
            else if (field == "active")
                object.active_ = parse<bool>(value);
            else if (field == "position")
                object.position = parse<Vec2>(value);
            else if (field == "scale")
                object.scale = parse<Vec2>(value);
            else if (field == "rotation")
                object.rotation = parse<float>(value);
            else if (field == "size")
                object.size = parse<Vec2>(value);
            else if (field == "stretch")
                object.stretch = parse<Vec2>(value);
            else if (field == "anchor")
                object.anchor = parsePoint(value);
            else if (field == "pivot")
                object.pivot = parsePoint(value);
            else if (field == "order")
                object.order = parse<int>(value);
            else
                throw ValueError("an object has no such field");
        });
    }
    // The larger axis counts, without its sign: a scale of (-2, 0.5) gives 2. A scale of zero on
    // both axes gives 1, so the rest scale is always above zero.
    const float largest = std::max(std::abs(object.scale.x), std::abs(object.scale.y));
    object.restScale_ = largest > 0 ? largest : 1;
}

void SceneBuilder::readComponent(Component& component, const XmlNode& node, Fields& fields) {
    fields.collect(component);
    for (const XmlAttribute& attribute : node.attributes) {
        attribute.read([&](std::string_view value) {
            // Taken before the field lookup, because every component accepts "enabled" without
            // describing it as a field.
            if (attribute.name == "enabled") return component.setEnabled(parse<bool>(value));
            const auto field =
                std::ranges::find(fields.all(), attribute.name, &Fields::Field::name);
            if (field == fields.all().end()) throw ValueError(node.name + " has no such field");
            if (field->required && value.empty()) throw ValueError("must not be empty");
            field->read(field->address, value, *component.object());
        });
    }
    // The loop above refuses a required field that is present but empty; this one finds those that
    // are absent altogether.
    for (const Fields::Field& field : fields.all()) {
        if (field.required && !node.has(field.name)) {
            node.fail(fmt::format("{} on {} needs the field {}", node.name,
                                  component.object()->path(), field.name));
        }
    }
}

// The map pairs each original object and component with its counterpart. Fields are copied only
// when the map is complete, so a reference to any object of the tree can be redirected, even to
// one that comes after it.
SceneObject& SceneBuilder::copy(const SceneObject& original, SceneObject& parent) {
    CopyMap map;
    std::unique_ptr<SceneObject> result = copyShape(original, map);
    Fields from;
    Fields to;
    for (const auto& [source, target] : map.pairs) {
        auto* component = dynamic_cast<Component*>(target);
        if (!component) continue;
        // The target is a component, so its source is one too, which makes the downcast sound. The
        // const is cast away only to collect field addresses, which are then read from.
        from.collect(const_cast<Component&>(static_cast<const Component&>(*source)));
        to.collect(*component);
        // Both sides have the same component type, so index i names the same field in `from` and
        // `to`.
        for (std::size_t i = 0; i < to.all().size(); ++i) {
            to.all()[i].copy(from.all()[i].address, to.all()[i].address, map);
        }
    }
    return parent.adopt(std::move(result));
}

// Copies the objects and creates fresh components of the same types, whose fields `copy` fills in
// later. Life in the scene is not copied: the new objects are not active in the scene, not doomed,
// and not kept across scenes.
std::unique_ptr<SceneObject> SceneBuilder::copyShape(const SceneObject& original, CopyMap& map) {
    auto object = std::make_unique<SceneObject>();
    // Assigns just the `Placement` part, from position to order.
    static_cast<Placement&>(*object) = original;
    object->name = original.name;
    object->tag = original.tag;
    object->active_ = original.active_;
    object->restScale_ = original.restScale_;
    map.pairs.emplace_back(&original, object.get());
    for (const auto& source : original.components_) {
        Component& component = object->attach(runtime().registry.create(source->typeName()));
        component.setEnabled(source->isEnabled());
        map.pairs.emplace_back(source.get(), &component);
    }
    for (const auto& child : original.children_) {
        // Doomed children are left out and get no entry in the map.
        if (!child->doomed_) object->adopt(copyShape(*child, map));
    }
    return object;
}

} // namespace skillet
