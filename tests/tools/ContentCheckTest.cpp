/*
 * Copies the game's content to a scratch folder, damages the copy and checks that
 * findContentProblems reports each kind of damage. The edits of a test are all made first, and one
 * search then has to find them together. Each test has a fixture, and so a copy, of its own.
 */
#include "playtest/content/ContentCheck.h"

#include "app/Game.h"
#include "desktop/ScratchFolder.h"

#include <gmock/gmock.h>

#include <sstream>

namespace skillet {
namespace {

namespace fs = std::filesystem;
using ::testing::ContainsRegex;

/// Breaks a copy of the shipped content.
class ContentCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::copy(fs::canonical(defaultContentFolder()), copy.path(), fs::copy_options::recursive);
    }
    // Changes the first occurrence only. The check that the text is there makes a test fail
    // clearly when the shipped content has moved on, where an edit that did nothing would look
    // like a missed problem.
    void replace(const std::string& file, const std::string& from, const std::string& to) {
        std::ostringstream bytes;
        bytes << std::ifstream(copy / file).rdbuf();
        std::string text = bytes.str();
        ASSERT_NE(text.find(from), std::string::npos) << file << " lacks " << from;
        copy.write(file, text.replace(text.find(from), from.size(), to));
    }
    // Each pattern must match at least one problem. Further problems do not fail the test, so one
    // edit may cause several.
    void expectProblems(std::initializer_list<const char*> patterns) {
        const std::vector<std::string> problems = findContentProblems(copy.path());
        for (const char* pattern : patterns)
            EXPECT_THAT(problems, ::testing::Contains(ContainsRegex(pattern)));
    }

    ScratchFolder copy;
};

TEST_F(ContentCheckTest, FindsMistakesThatTheLoaderLetsThrough) {
    // Renaming the clip takes away the one that OvenReady is looked up by.
    replace("data/sounds/sfx.xml", "name=\"OvenReady\"", "name=\"Trash\"");
    replace("scenes/LevelsLayer.xml", "Angry=\"true\"", "Angry=\"false\"");
    replace("templates/scene/Persistent.xml", "<MedilManger/>", "");
    // Opens MD2 one level later, so that an order for it comes too early.
    replace("data/restaurants/bakery/restaurant.xml", "<unlock code=\"MD2\" openLevels=\"5\"",
            "<unlock code=\"MD2\" openLevels=\"6\"");
    replace("templates/stations/Container.xml", "<TapArea ", "<TapArea offset=\"2 0.8\" ");
    replace("art/ui/coin.svg", "</svg>", "<text/><rect style=\"fill: red\"/></svg>");
    // These three copies are intact files, and are wrong only in that nothing refers to them.
    fs::copy(copy / "templates/ui/Label.xml", copy / "templates/Spare.xml");
    fs::copy(copy / "animations/title.xml", copy / "animations/spare.xml");
    fs::copy(copy / "audio/effects/gem.ogg", copy / "audio/spare.ogg");

    expectProblems({"OvenReady has no clip", "StoreManager needs Angry", "needs MedilManger",
                    "ordered before the kitchen shows MD2", "Supply is off a tablet's screen",
                    "overlaps that of", "coin.svg.*<text> is not drawn", "coin.svg.*fill needs",
                    "Spare.xml: nothing uses it", "spare.xml: nothing uses it",
                    "spare.ogg: nothing uses it"});
}

TEST_F(ContentCheckTest, FindsAMissingAnimationStateAndAMissingClip) {
    replace("animations/shop/store.xml", "name=\"StoreClose\"", "name=\"Shut\"");
    fs::remove(copy / "audio/effects/star_2.ogg");

    expectProblems({"StoreClose", "star_2"});
}

} // namespace
} // namespace skillet
