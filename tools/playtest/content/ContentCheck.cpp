/*
 * Loads the content through a running `Simulation` and gathers everything that is wrong with it as
 * lines of text. Each scene, restaurant, resource and drawing is tried on its own, so one broken
 * file does not hide the problems of the next. The checks also load what they touch, and the
 * search for unused files relies on that, so it comes after all the loading. Exceptions become
 * problems too, and the result is good only if the list is empty.
 */
#include "playtest/content/ContentCheck.h"

#include "core/GameData.h"
#include "core/audio/SoundsData.h"
#include "engine/animation/AnimationSet.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Picture.h"
#include "engine/content/Template.h"
#include "engine/scene/SceneBuilder.h"
#include "harness/Simulation.h"
#include "playtest/content/Rules.h"
#include "playtest/content/TableRules.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

namespace skillet {
namespace {

class Checker {
public:
    std::vector<std::string> problems;

    // Runs one check and turns an exception into a problem. The text of a `ContentError` is used
    // as it is, while other errors get the subject in front to show where they arose.
    void attempt(std::string_view subject, const std::function<void()>& check) {
        try {
            return check();
        } catch (const ContentError& error) {
            problems.emplace_back(error.what());
        } catch (const std::exception& error) {
            problems.push_back(fmt::format("{}: {}", subject, error.what()));
        }
        // Reached only after an exception, as a check that finishes returns above. Problems that a
        // check merely reports do not set it.
        hasFailed_ = true;
    }

    void checkEverything(Simulation& game) {
        for (const std::string& scene : content().list("scenes", ".xml")) {
            // Building comes first, because `checkScene` is to be reached only if the scene could
            // be built.
            attempt(scene, [&] {
                SceneBuilder::buildScene(content().get<SceneFile>(scene)->root);
                checkScene(scene, problems);
            });
        }
        attempt("popups", [&] { checkPopupTemplates(problems); });
        attempt("sounds", [&] { checkSounds(); });
        for (const int restaurant : GameData::restaurantUnlockOrder) {
            attempt(fmt::format("restaurant {}", restaurant), [&] {
                // The tables are checked before the kitchen opens, so their problems are on the
                // list even if opening it throws.
                std::ranges::copy(findTableProblems(GameData::restaurant(restaurant)),
                                  std::back_inserter(problems));
                openFullKitchen(game, restaurant);
                checkMenu(restaurant, problems);
                checkTouchAreas(problems);
            });
        }
        std::ranges::copy(game.faults(), std::back_inserter(problems));
        checkNamedResources();
        buildRuntimeTemplates();

        // By now all that the game uses is loaded, unless a broken file has hidden some of it.
        if (!hasFailed_) {
            reportUnused<Picture>("art", ".svg");
            reportUnused<AudioClip>("audio", ".ogg");
            reportUnused<AnimationSet>("animations", ".xml");
            reportUnused<TemplateSource>("templates", ".xml");
        }
        // Runs even after a failure, because a drawing is checked from its own file and does not
        // depend on what was loaded.
        for (const std::string& picture : content().list("art", ".svg"))
            attempt(picture, [&] { checkDrawing(picture, problems); });
    }

private:
    // Compares the files in a folder with the resources of that type loaded so far. Called too
    // early, it would name files that are merely not loaded yet.
    template <class Resource> void reportUnused(std::string_view folder, std::string_view ending) {
        const std::vector<std::string> used = content().loaded<Resource>();
        for (const std::string& path : content().list(folder, ending)) {
            if (std::ranges::count(used, path) == 0)
                problems.push_back(fmt::format("{}/{}{}: nothing uses it", folder, path, ending));
        }
    }

    // Every name in the `Sound` enum needs an entry in some sound table. Those in `neverPlayed`
    // are excused by counting as known from the start.
    void checkSounds() {
        constexpr std::array neverPlayed{Sound::chain, Sound::Carstop};
        std::set<Sound> known(neverPlayed.begin(), neverPlayed.end());
        for (const std::string& table : content().list("data/sounds", ".xml")) {
            for (const SoundsInfo& entry : content().get<SoundsData>(table)->AllSounds)
                known.insert(entry.sName);
        }
        for (const std::string_view name : enumNames(Sound{})) {
            if (!known.contains(parse<Sound>(name)))
                problems.push_back(fmt::format("the sound {} has no clip", name));
        }
    }

    void checkNamedResources() {
        for (const std::string& path : content().namedResources()) {
            attempt(path, [&] {
                // A name does not say what kind of resource it is, so a template is looked for
                // first and anything else must be a picture. Loading it here also marks it as
                // used.
                if (content().exists("templates/" + path + ".xml"))
                    content().get<Template>(path);
                else
                    content().get<Picture>(path);
            });
        }
    }

    /// Building one template may name further ones.
    void buildRuntimeTemplates() {
        // Repeats until each loaded template has been tried. If building A loads B, 1 is built and
        // 2 are loaded, so a second pass builds B and the loop ends at 2.
        for (std::set<std::string> built; built.size() < content().loaded<Template>().size();) {
            for (const std::string& path : content().loaded<Template>()) {
                // Entered before it is built, so a template that fails is not tried again and the
                // loop still ends.
                if (!built.insert(path).second) continue;
                SceneObject holder;
                attempt(path, [&] {
                    SceneBuilder::buildObject(content().get<Template>(path)->root, holder);
                });
            }
        }
    }

    bool hasFailed_ = false;
};

} // namespace

std::vector<std::string> findContentProblems(const std::string& folder) {
    Checker checker;
    // The simulation is created inside the attempt, so a folder that cannot even start the game
    // gives a problem and not an exception.
    checker.attempt(folder, [&] {
        Simulation game({.content = folder});
        checker.checkEverything(game);
    });
    return checker.problems;
}

bool checkContent(const std::string& folder) {
    const std::vector<std::string> problems = findContentProblems(folder);
    for (const std::string& problem : problems) fmt::print("{}\n", problem);
    fmt::print("content: {} problems\n", problems.size());
    // The count is printed in any case, so a run without problems still says so.
    return problems.empty();
}

} // namespace skillet
