/*
 * Turns the text of an action into calls on components or objects, and runs them later. Resolving
 * finds each target and tries out its binding, so that mistakes surface before the action is used.
 * Running binds each operation again by name, calls first and listeners after them.
 */
#include "engine/content/Action.h"

#include "engine/Runtime.h"

#include <fmt/core.h>

namespace skillet {
namespace {

constexpr std::string_view setActive = "SetActive";

// After the type, a name may have only digits and underscores: "PlateTapHandler" matches
// "PlateTapHandler_2" but not "PlateTapHandlerGroup". The first match in component order wins.
Component* findOn(const SceneObject& object, std::string_view type) {
    for (const auto& component : object.components()) {
        const std::string_view name = component->typeName();
        if (!name.starts_with(type)) continue;
        if (name.find_first_not_of("_0123456789", type.size()) == std::string_view::npos)
            return component.get();
    }
    return nullptr;
}

Component* findBelow(const SceneObject& object, std::string_view type) {
    Component* found = findOn(object, type);
    for (int i = 0; !found && i < object.childCount(); ++i)
        found = findBelow(*object.child(i), type);
    return found;
}

// On the way up, only the components of each ancestor itself are looked at. Once the top is
// reached without a match, the whole tree below it is searched, each parent before its children.
Component* findNearest(const SceneObject& from, std::string_view type) {
    if (Component* own = findOn(from, type)) return own;
    const SceneObject* above = from.find("..");
    return above ? findNearest(*above, type) : findBelow(from, type);
}

} // namespace

Action Action::resolve(std::string_view text, SceneObject& owner) {
    Action action;
    for (const std::string_view call : splitList(text, ';')) {
        // Empty entries are skipped, so a trailing ";" does no harm and an empty text gives an
        // action without calls.
        if (!call.empty()) action.calls_.push_back(resolveCall(call, owner));
    }
    return action;
}

Action::Call Action::resolveCall(std::string_view text, SceneObject& owner) {
    Call call;
    // The argument is cut off first, so that a colon or dot inside it is not taken for a
    // separator. "@Shop:StoreManager.Open(2)" leaves the argument "2", then the object "@Shop",
    // the type "StoreManager" and the operation "Open".
    if (const std::size_t open = text.find('('); open != std::string_view::npos) {
        if (!text.ends_with(')')) throw ValueError("a call lacks its closing bracket");
        call.argument = text.substr(open + 1, text.size() - open - 2);
        text = text.substr(0, open);
    }
    SceneObject* object = nullptr;
    if (const std::size_t colon = text.find(':'); colon != std::string_view::npos) {
        object = &resolveReference(text.substr(0, colon), owner);
        text.remove_prefix(colon + 1);
    }
    if (text == setActive) {
        // The result is dropped; parsing here makes a bad argument fail now and not when the
        // action runs.
        parse<bool>(call.argument);
        call.target = object ? object : &owner;
        return call;
    }

    const std::size_t dot = text.find('.');
    if (dot == std::string_view::npos) throw ValueError("expected Component.Operation");
    const std::string_view type = text.substr(0, dot);
    // A referenced object is searched alone, without its parents or children.
    Component* component = object ? findOn(*object, type) : findNearest(owner, type);
    if (!component) throw ValueError(fmt::format("there is no {} to call", type));
    call.target = component;
    call.operation = text.substr(dot + 1);
    Fields::bind(*component, call.operation, call.argument);
    return call;
}

void Action::listen(Component* owner, std::function<void()> listener) {
    listeners_.push_back({owner, std::move(listener)});
}

void Action::operator()() const {
    // A call may change this very action.
    const Action snapshot = *this;
    for (const Call& call : snapshot.calls_) {
        if (auto* component = dynamic_cast<Component*>(call.target.get())) {
            // An ordinary exception ends this call only, and the following ones still run.
            guarded(*component, Fields::bind(*component, call.operation, call.argument));
        } else if (auto* object = dynamic_cast<SceneObject*>(call.target.get())) {
            object->setActive(parse<bool>(call.argument));
        }
    }
    for (const Listener& listener : snapshot.listeners_) {
        // A listener whose owner is gone, or was null from the start, is passed over.
        if (listener.owner) guarded(*listener.owner, listener.run);
    }
}

void FieldCodec<Action>::copy(const Action& from, Action& to, const CopyMap& map) {
    to.calls_ = from.calls_;
    // Targets go through the map, so that a copy can call its own counterparts. The listeners of
    // the destination are left as they are.
    for (Action::Call& call : to.calls_) call.target = map[call.target];
}

} // namespace skillet
