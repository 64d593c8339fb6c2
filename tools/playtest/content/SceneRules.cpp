/*
 * Holds scene and popup files against tables of what they must carry, must not carry and must be
 * set to. `checkScene` picks the rows whose text occurs in the scene's name, and `partsOf`
 * searches the XML tree for the components or objects they name. `checkPopupTemplates` looks only
 * at the root of each popup. Everything is read from the content as written, so no scene is
 * opened, and each mismatch becomes a line in the caller's list.
 */
#include "engine/Services.h"
#include "engine/content/Content.h"
#include "engine/content/Template.h"
#include "playtest/content/Rules.h"

#include <fmt/core.h>

#include <algorithm>

namespace skillet {
namespace {

/// Scenes are meant by a part of their name: "Restaurant" is every kitchen, "" every scene.
struct Carried {
    // Matched with `find`, so one scene can fall under several rows and then has to satisfy them
    // all.
    std::string_view scenes;
    /// Types of components and names of objects.
    std::string_view parts;
};

struct Setting {
    std::string_view scenes;
    /// A component's type or family, or the name of an object.
    std::string_view part;
    // Compared as text with what the XML spells out. An attribute that is left out reads as empty
    // and so breaks the rule, whatever the component's default may be.
    std::string_view attribute;
    std::string_view value;
};

// clang-format off
constexpr Carried needed[] = {
    {"",               "PopupReferences, AudioController, Camera"},
    {"GameStartLayer", "GameData, DataAutoGeneration, TargetHandler, MedilManger"},
    {"Restaurant",     "TrackAnalytics, AdsHandler, InitScript, DailyChallengeSystem, ItemUnlocker, "
                       "GameController, CanvasKU, TimerClock, FallingCandyMain"},
    {"0-FastFood",     "TutorialRes00, CustomTutorialManager"},
    {"1-Taco",         "TutorialRes01, CustomTutorialManager, TutorialRes06"}, // for the cupcake's tip
    {"2-Seafood",      "TutorialRes02"},
    {"4-ChikenBrost",  "TutorialRes04"},
    {"5-French",       "TutorialRes05, CustomTutorialManager"},
    {"6-",             "TutorialRes06, CustomTutorialManager"},
    {"7-IceCream",     "TutorialRes07"},
    {"8-Donut",        "TutorialRes08, CustomTutorialManager"},
};

constexpr Carried forbidden[] = {
    {"GameStartLayer", "InitScript"}, // it would overwrite the date of the last exit
    {"LevelsLayer",    "GameData"},
    {"Restaurant",     "GameData"},
};

constexpr Setting settings[] = {
    {"GameStartLayer", "TargetHandler",          "enabled", "false"},
    {"LevelsLayer",    "StoreManager",           "Angry",   "true"},
    {"Restaurant",     "GameController",         "tag",     "GameController"},
    {"Restaurant",     "TimerClock",             "enabled", "false"},
    {"Restaurant",     "IngredientsCookHandler", "enabled", "false"},
    {"Restaurant",     "FallingCandyMain",       "enabled", "false"},
};

constexpr std::string_view hiddenPopups = "Loading, levels/LevelPopup";
constexpr std::string_view shownPopups = "level/popups/WinPopup, level/popups/GameOverPopup, "
                                         "upgrades/KitchenUpgrades, shop/Store, lives/NoLifePopup";
// clang-format on

using Nodes = std::vector<const XmlNode*>;

// Walks the tree from the top down, the root included. An `object` node is matched by its `name`
// attribute alone, while other nodes match by type or by a type that continues with an underscore:
// `TimerClock` would also find `TimerClock_Big`, but not `TimerClocks`.
void collect(const XmlNode& node, std::string_view part, Nodes& found) {
    const bool isObject = node.name == "object";
    const bool isOfFamily = node.name == part || node.name.starts_with(std::string(part) + "_");
    if (isObject ? node.get<std::string>("name", "") == part : isOfFamily) found.push_back(&node);
    for (const XmlNode& child : node.children) collect(child, part, found);
}

// The pointers lead into the tree of `root`, so the result must not outlive it.
Nodes partsOf(const XmlNode& root, std::string_view part) {
    Nodes found;
    collect(root, part, found);
    return found;
}

/// A directed lesson holds the kitchen from its first frame, and nothing else would let it go.
void checkLessonHold(const XmlNode& root, const std::string& scene, Problems& problems) {
    const bool isFree = partsOf(root, "CustomTutorialManager").empty();
    for (const XmlNode* level : partsOf(root, "MainGameController")) {
        // A missing attribute counts as true. A scene without `CustomTutorialManager` can
        // therefore leave it out, while a scene with one has to say false.
        if (level->get("isNewTutFinished", true) != isFree)
            problems.push_back(fmt::format("{}: needs isNewTutFinished=\"{}\"", scene, isFree));
    }
}

} // namespace

void checkScene(const std::string& scene, Problems& problems) {
    const XmlNode& root = content().get<SceneFile>(scene)->root;
    const auto applies = [&](const auto& rule) {
        // An empty text is found in any name, which makes a row with "" apply to every scene.
        return scene.find(rule.scenes) != std::string::npos;
    };
    const auto checkCarried = [&](std::span<const Carried> rules, bool isWanted) {
        for (const Carried& rule : rules) {
            if (!applies(rule)) continue;
            for (const std::string_view part : splitList(rule.parts)) {
                // One condition serves both tables: with `isWanted` true a line is added when
                // nothing is found, and with false when something is.
                if (partsOf(root, part).empty() != isWanted) continue;
                problems.push_back(
                    fmt::format("{}: {} {}", scene, isWanted ? "needs" : "must not carry", part));
            }
        }
    };
    checkCarried(needed, true);
    checkCarried(forbidden, false);
    checkLessonHold(root, scene, problems);
    for (const Setting& rule : settings) {
        if (!applies(rule)) continue;
        // A part that the scene lacks passes here, since there is no node to compare. Only a row
        // in `needed` makes it compulsory. Where several nodes match, each one must have the
        // value.
        for (const XmlNode* node : partsOf(root, rule.part)) {
            if (node->get<std::string>(rule.attribute, "") == rule.value) continue;
            problems.push_back(fmt::format("{}: {} needs {}=\"{}\"", scene, rule.part,
                                           rule.attribute, rule.value));
        }
    }
}

void checkPopupTemplates(Problems& problems) {
    for (const bool active : {false, true}) {
        for (const std::string_view path : splitList(active ? shownPopups : hiddenPopups)) {
            // As `active` defaults to true, a popup that starts shown may omit it, but a hidden
            // one has to state false.
            if (content().get<Template>(path)->root.get("active", true) != active)
                problems.push_back(fmt::format("{}: needs active=\"{}\"", path, active));
        }
    }
}

} // namespace skillet
