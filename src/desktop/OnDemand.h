/// A library that the game is linked against only through stand-ins of its own, each of which
/// looks up its namesake here: the library is opened by the first of them, not before the start.
#pragma once

#include <dlfcn.h>

#include <mutex>

namespace skillet {

class OnDemandLibrary {
public:
    constexpr explicit OnDemandLibrary(const char* name) : name_(name) {}

    const char* name() const { return name_; }
    /// The function of that name in the library; null when either is missing.
    template <class Function> Function* find(const char* function) const {
        void* const handle = opened();
        return handle ? reinterpret_cast<Function*>(dlsym(handle, function)) : nullptr;
    }

private:
    void* opened() const {
        std::call_once(opening_, [this] { handle_ = dlopen(name_, RTLD_NOW | RTLD_LOCAL); });
        return handle_;
    }

    const char* name_;
    mutable std::once_flag opening_;
    mutable void* handle_ = nullptr;
};

} // namespace skillet
