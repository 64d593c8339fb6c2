/// The component types that content may name. A member of a family is registered with its row of
/// rules, which its constructor receives:
///
///     registry.add<TopBar>("TopBar");
///     registry.add<PlateTapHandler>("PlateTapHandler_5", PlateTapHandler_5);
#pragma once

#include "engine/scene/Component.h"

#include <map>
#include <string>
#include <vector>

namespace skillet {

class ComponentRegistry {
public:
    template <class T> void add(std::string name) {
        addFactory(std::move(name), {[](const void*) -> Component* { return new T(); }, nullptr});
    }
    /// `rules` must outlive the registry.
    template <class T, class Rules> void add(std::string name, const Rules& rules) {
        const auto make = [](const void* row) -> Component* {
            return new T(*static_cast<const Rules*>(row));
        };
        addFactory(std::move(name), {make, &rules});
    }
    template <class T, class Rules> void add(std::string name, const Rules&& rules) = delete;

    bool knows(std::string_view name) const { return factories_.contains(name); }
    std::unique_ptr<Component> create(std::string_view name) const;
    std::vector<std::string> names() const;

private:
    struct Factory {
        Component* (*make)(const void* rules);
        const void* rules;
    };

    void addFactory(std::string name, Factory factory);

    std::map<std::string, Factory, std::less<>> factories_;
};

void registerEngineComponents(ComponentRegistry& registry);

} // namespace skillet
