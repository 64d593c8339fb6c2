/// How a component shows itself to content:
///
///     void TopBar::describe(Fields& fields) {
///         REQUIRED(targetTxt);          // content must set it
///         FIELD(img_coins);             // content may set it
///         OPERATION(PauseBtnPressed);   // buttons and animation events may call it
///     }
///
/// A field is anything that `parse` reads, a `Ref` to an object or a component, a `const T*` to a
/// resource, an `Action`, or a vector or optional of those. An operation takes at most one
/// argument, of a type that `parse` reads.
#pragma once

#include "engine/Services.h"
#include "engine/content/Content.h"
#include "engine/content/Parse.h"
#include "engine/scene/SceneObject.h"

#define FIELD(member) fields.field(#member, member, false)
#define REQUIRED(member) fields.field(#member, member, true)
#define OPERATION(method)                                                                          \
    fields.operation(#method, this, &std::remove_pointer_t<decltype(this)>::method)

namespace skillet {

/// Which object or component of a copy stands for which of the original.
struct CopyMap {
    std::vector<std::pair<const Entity*, Entity*>> pairs;

    /// Something outside the original stands for itself.
    Entity* operator[](Entity* original) const;
};

/// The object that a reference in content means: "." is `from` itself, "A/B" and "../C" lead from
/// it, "/A/B" from the top, and "@A" or "@A/B" from the nearest object named A, looked for below
/// `from` first and then below each of its ancestors. Throws `ValueError` when there is none.
SceneObject& resolveReference(std::string_view reference, SceneObject& from);

template <class T> struct FieldCodec {
    static void read(T& value, std::string_view text, SceneObject& /*owner*/) {
        parseInto(text, value);
    }
    static void copy(const T& from, T& to, const CopyMap& /*map*/) { to = from; }
};

template <class T> struct FieldCodec<const T*> {
    static void read(const T*& value, std::string_view text, SceneObject& /*owner*/) {
        value = text.empty() ? nullptr : content().get<T>(text);
    }
    static void copy(const T* from, const T*& to, const CopyMap& /*map*/) { to = from; }
};

template <class T> struct FieldCodec<Ref<T>> {
    static void read(Ref<T>& value, std::string_view text, SceneObject& owner) {
        if (text.empty()) {
            value = {};
        } else if constexpr (std::is_same_v<T, SceneObject>) {
            value = &resolveReference(text, owner);
        } else {
            value = resolveReference(text, owner).get<T>();
            if (!value)
                throw ValueError(std::string(text) + " lacks the component that this field needs");
        }
    }
    static void copy(const Ref<T>& from, Ref<T>& to, const CopyMap& map) {
        to = dynamic_cast<T*>(map[from.entity()]);
    }
};

template <class T> struct FieldCodec<std::vector<T>> {
    static void read(std::vector<T>& values, std::string_view text, SceneObject& owner) {
        values.clear();
        for (const std::string_view item : splitList(text)) {
            T value{};
            FieldCodec<T>::read(value, item, owner);
            values.push_back(std::move(value));
        }
    }
    static void copy(const std::vector<T>& from, std::vector<T>& to, const CopyMap& map) {
        to.clear();
        for (const T& item : from) {
            T value{};
            FieldCodec<T>::copy(item, value, map);
            to.push_back(std::move(value));
        }
    }
};

template <class T> struct FieldCodec<std::optional<T>> {
    static void read(std::optional<T>& value, std::string_view text, SceneObject& /*owner*/) {
        value = text.empty() ? std::nullopt : std::optional<T>(parse<T>(text));
    }
    static void copy(const std::optional<T>& from, std::optional<T>& to, const CopyMap& /*map*/) {
        to = from;
    }
};

class Fields {
public:
    struct Field {
        std::string_view name;
        void* address;
        bool required;
        void (*read)(void* address, std::string_view text, SceneObject& owner);
        void (*copy)(const void* from, void* to, const CopyMap& map);
    };

    template <class T> void field(std::string_view name, T& value, bool required) {
        fields_.push_back({name, static_cast<void*>(&value), required,
                           [](void* address, std::string_view text, SceneObject& owner) {
                               FieldCodec<T>::read(*static_cast<T*>(address), text, owner);
                           },
                           [](const void* from, void* to, const CopyMap& map) {
                               FieldCodec<T>::copy(*static_cast<const T*>(from),
                                                   *static_cast<T*>(to), map);
                           }});
    }

    template <class Self, class Owner, class Result>
    void operation(std::string_view name, Self* self, Result (Owner::*method)()) {
        static_assert(!std::is_same_v<Result, Routine>,
                      "bind an operation that starts the routine");
        if (name != wanted_) return;
        if (!argument_.empty()) throw ValueError(std::string(name) + " takes no argument");
        bound_ = [self, method] { (self->*method)(); };
    }
    template <class Self, class Owner, class Result, class Argument>
    void operation(std::string_view name, Self* self, Result (Owner::*method)(Argument)) {
        static_assert(!std::is_same_v<Result, Routine>,
                      "bind an operation that starts the routine");
        if (name != wanted_) return;
        using Plain = std::remove_cvref_t<Argument>;
        using Value =
            std::conditional_t<std::is_same_v<Plain, std::string_view>, std::string, Plain>;
        bound_ = [self, method, value = parse<Value>(argument_)] { (self->*method)(value); };
    }

    /// Forgets what was collected before and asks the component for its fields.
    void collect(Component& component);
    const std::vector<Field>& all() const { return fields_; }
    /// A call of the named operation. Throws `ValueError` when there is none or the argument is
    /// bad.
    static std::function<void()> bind(Component& component, std::string_view operation,
                                      std::string_view argument);

private:
    std::vector<Field> fields_;
    std::string_view wanted_;
    std::string_view argument_;
    std::function<void()> bound_;
};

} // namespace skillet
