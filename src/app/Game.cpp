#include "app/Game.h"

#include "core/CoreComponents.h"
#include "core/SavedBounds.h"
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

std::unique_ptr<Application> launchGame(const Platform& platform, Content& content,
                                        std::uint64_t seed, const ComponentRegistry& components) {
    auto application = std::make_unique<Application>(platform, content, components, seed);
    SavedBounds::apply(prefs(), Time::wallClock());
    // Written back at once, so that what the save could not hold is gone before the first scene.
    prefs().flush();
    return application;
}

std::string defaultContentFolder() {
    // The build puts a link to it beside the programs.
    namespace fs = std::filesystem;
    return fs::weakly_canonical(fs::read_symlink("/proc/self/exe").parent_path() / "content")
        .string();
}

} // namespace skillet
