/// What a button or an animation event does: calls bound by name in content, then listeners added
/// in code. Calls are separated by ";" and each has one of these forms:
///
///     WinPopup.Close              the nearest such component up the hierarchy, or else in the
///     scene
///     @Shop:StoreManager.Open(2)  that component on the referenced object
///     @Hand:SetActive(false)      shows or hides the referenced object
///
/// A family's name, such as "PlateTapHandler", matches any of its numbered members.
#pragma once

#include "engine/content/Fields.h"

namespace skillet {

class Action {
public:
    /// Throws `ValueError` when a call leads nowhere.
    static Action resolve(std::string_view text, SceneObject& owner);

    /// The listener is dropped with its owner, and is not part of a copy.
    void listen(Component* owner, std::function<void()> listener);
    void clearListeners() { listeners_.clear(); }
    bool isEmpty() const { return calls_.empty() && listeners_.empty(); }

    void operator()() const;

private:
    friend struct FieldCodec<Action>;

    struct Call {
        Ref<Entity> target; ///< a component, or an object to show or hide
        std::string operation;
        std::string argument;
    };
    struct Listener {
        Ref<Component> owner;
        std::function<void()> run;
    };

    static Call resolveCall(std::string_view text, SceneObject& owner);

    std::vector<Call> calls_;
    std::vector<Listener> listeners_;
};

template <> struct FieldCodec<Action> {
    static void read(Action& value, std::string_view text, SceneObject& owner) {
        value = Action::resolve(text, owner);
    }
    static void copy(const Action& from, Action& to, const CopyMap& map);
};

} // namespace skillet
