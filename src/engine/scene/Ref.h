/// A weak handle to a scene object or a component. It tests as absent once its target is destroyed,
/// so it is the only thing to keep across frames. Using an absent one is a fault: the engine logs
/// it and abandons the callback that did so.
#pragma once

#include <type_traits>
#include <utility>

namespace skillet {

/// Anything that a `Ref` can point to.
class Entity {
public:
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity();

protected:
    Entity();

private:
    friend class EntityHandle;

    /// Outlives the entity for as long as a handle remains.
    struct Life {
        Entity* entity;
        int holders;
    };
    Life* life_;
};

class EntityHandle {
public:
    EntityHandle() = default;
    explicit EntityHandle(const Entity* entity) : life_(entity ? entity->life_ : nullptr) {
        hold();
    }
    EntityHandle(const EntityHandle& other) : life_(other.life_) { hold(); }
    EntityHandle& operator=(EntityHandle other) noexcept {
        std::swap(life_, other.life_);
        return *this;
    }
    ~EntityHandle();

    Entity* get() const { return life_ ? life_->entity : nullptr; }

private:
    void hold() {
        if (life_) ++life_->holders;
    }

    Entity::Life* life_ = nullptr;
};

[[noreturn]] void throwAbsentReference();

/// `T` may also be an interface that a component implements.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(T* target) : handle_(entityOf(target)), target_(target) {}
    template <class U>
    requires(!std::is_same_v<T, U> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other)
        : Ref(other.get()) {}

    T* get() const { return handle_.get() ? target_ : nullptr; }
    operator T*() const { return get(); }
    T* operator->() const {
        if (!handle_.get()) throwAbsentReference();
        return target_;
    }
    T& operator*() const { return *operator->(); }

    Entity* entity() const { return handle_.get(); }

private:
    static const Entity* entityOf(T* target) { return dynamic_cast<const Entity*>(target); }

    EntityHandle handle_;
    T* target_ = nullptr;
};

} // namespace skillet
