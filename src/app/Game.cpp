#include "app/Game.h"

#include "core/CoreComponents.h"
#include "frontend/FrontendComponents.h"
#include "level/LevelComponents.h"
#include "services/ServiceComponents.h"
#include "stations/StationComponents.h"
#include "tutorials/TutorialComponents.h"

#include <filesystem>

namespace skillet {

const ComponentRegistry& gameComponents() {
    static const ComponentRegistry components = [] {
        ComponentRegistry registry;
        registerEngineComponents(registry);
        registerCoreComponents(registry);
        registerLevelComponents(registry);
        registerStationComponents(registry);
        registerFrontendComponents(registry);
        registerServiceComponents(registry);
        registerTutorialComponents(registry);
        return registry;
    }();
    return components;
}

std::string defaultContentFolder() {
    // The build puts a link to it beside the programs.
    namespace fs = std::filesystem;
    return fs::weakly_canonical(fs::read_symlink("/proc/self/exe").parent_path() / "content")
        .string();
}

} // namespace skillet
