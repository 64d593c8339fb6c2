#include "playtest/content/ContentCheck.h"

#include "core/GameData.h"
#include "engine/animation/AnimationSet.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Picture.h"
#include "engine/content/Template.h"
#include "engine/scene/SceneBuilder.h"
#include "harness/Simulation.h"
#include "playtest/content/TableRules.h"

#include <fmt/core.h>

#include <set>

namespace skillet {
namespace {

class Checker {
public:
    std::vector<std::string> problems;

    void attempt(std::string_view subject, const std::function<void()>& check) {
        try {
            check();
        } catch (const ContentError& error) {
            problems.emplace_back(error.what());
        } catch (const std::exception& error) {
            problems.push_back(fmt::format("{}: {}", subject, error.what()));
        }
    }

    void checkEverything() {
        loadAll<Picture>("art", ".svg");
        loadAll<AudioClip>("audio", ".ogg");
        loadAll<AnimationSet>("animations", ".xml");
        loadAll<TemplateSource>("templates", ".xml");
        for (const std::string& scene : content().list("scenes", ".xml")) {
            attempt(scene,
                    [&] { SceneBuilder::buildScene(content().get<SceneFile>(scene)->root); });
        }
        checkNamedResources();
        buildRuntimeTemplates();
        for (const int restaurant : GameData::restaurantUnlockOrder)
            std::ranges::copy(findTableProblems(GameData::restaurant(restaurant)),
                              std::back_inserter(problems));
    }

private:
    template <class Resource> void loadAll(std::string_view folder, std::string_view ending) {
        for (const std::string& path : content().list(folder, ending))
            attempt(path, [&] { content().get<Resource>(path); });
    }

    void checkNamedResources() {
        for (const std::string& path : content().namedResources()) {
            if (!content().exists("art/" + path + ".svg"))
                attempt(path, [&] { content().get<Template>(path); });
        }
    }

    /// Building one template may name further ones.
    void buildRuntimeTemplates() {
        for (std::set<std::string> built; built.size() < content().loaded<Template>().size();) {
            for (const std::string& path : content().loaded<Template>()) {
                if (!built.insert(path).second) continue;
                SceneObject holder;
                attempt(path, [&] {
                    SceneBuilder::buildObject(content().get<Template>(path)->root, holder);
                });
            }
        }
    }
};

} // namespace

std::vector<std::string> findContentProblems(const std::string& folder) {
    Checker checker;
    checker.attempt(folder, [&] {
        const Simulation game({.content = folder});
        checker.checkEverything();
    });
    return checker.problems;
}

bool checkContent(const std::string& folder) {
    const std::vector<std::string> problems = findContentProblems(folder);
    for (const std::string& problem : problems) fmt::print("{}\n", problem);
    fmt::print("content: {} problems\n", problems.size());
    return problems.empty();
}

} // namespace skillet
