/*
 * Blanks the text on creation, so nothing stale shows before the first frame, and from then on
 * runs a routine that picks a tip, shows it and waits. The routine has no end of its own.
 */
#include "frontend/loading/LoadingScreenText.h"

#include "engine/draw/Text.h"

namespace skillet {
namespace {

constexpr float secondsPerTip = 2;

constexpr std::string_view loadingText[] = {
    "Help Tamsel to grow her restaurant empire and become a super chef in this cooking Game.",
    "Use Non Sticky Pan Booster so your food never burn.",
    "Use Cupcake or Candy Booster So you can serve your customers easyly",
    "In Tight Situations you can use Gems To Continues serving customers",
    "Watch Ads For Free Gems or Coins so you can ",
    // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one tip, too long for a line.
    "People love food and strive for excellent cooking services now take charge of your dream "
    "restaurant.",
};

} // namespace

void LoadingScreenText::describe(Fields& fields) {
    REQUIRED(thisText);
}

void LoadingScreenText::onCreate() {
    thisText->text = " ";
}

Routine LoadingScreenText::rotateTips() {
    for (;;) {
        // Nothing here remembers the previous tip, so the same one may be picked again and then
        // stays for four seconds.
        thisText->text = Random::pick(loadingText);
        AWAIT(Wait::seconds(secondsPerTip));
    }
}

} // namespace skillet
