/*
 * Plays one randomly chosen action against a Session, then lets a random number of frames pass.
 * makeMischief draws from the weighted table of habits, and each habit chooses its targets and
 * lengths with the session's dice, so a seed repeats its choices. All habits but upsetAds go
 * through Session::act, directly or by a restart, which tells the witness first and checks the
 * game afterwards. Frames stepped outside act are covered by the check of the next action.
 */
#include "playtest/monkey/Mischief.h"

#include "core/SavedBounds.h"
#include "engine/Services.h"
#include "playtest/monkey/Session.h"

#include <fmt/core.h>

#include <algorithm>

namespace skillet {
namespace {

using Kind = PointerEvent::Kind;

constexpr int hour = 3600;
/// The last is a clock that was put back.
constexpr std::array absenceSeconds{1, 20, 400, hour, 5 * hour, 24 * hour, 100 * hour, -30 * hour};
constexpr std::array waitFrames{0, 0, 1, 3, 8, 15, 25, 30, 40, 60, 150};
constexpr int longestHoldFrames = 90;

struct Spot {
    Vec2 pixel;
    std::string name;
};

Spot anywhere(Session& session) {
    // Braces evaluate from left to right, so x is rolled before y on every compiler and a seed
    // keeps its spots.
    const Vec2 pixel{session.dice.range(0.f, Screen::size().x),
                     session.dice.range(0.f, Screen::size().y)};
    return {pixel, fmt::format("({:.0f}, {:.0f})", pixel.x, pixel.y)};
}

Spot somethingTappable(Session& session) {
    const std::vector<Sighting> choices = session.tappable();
    // Session::pick takes a remainder by the size of the list, so an empty one must not reach it.
    if (choices.empty()) return anywhere(session);
    const Sighting& chosen = session.pick(choices);
    return {chosen.rect.centre(), chosen.object->path()};
}

void post(Session& session, Kind kind, const Spot& spot, int finger) {
    session.game.application().post({kind, spot.pixel, finger});
}

void tapOn(Session& session, const Spot& spot) {
    session.act("tap " + spot.name, [&] { session.game.tapAt(spot.pixel); });
}

void tap(Session& session) {
    tapOn(session, somethingTappable(session));
}

void tapAnywhere(Session& session) {
    tapOn(session, anywhere(session));
}

// Aims once for the whole series, so later taps hit the same pixel even when the first has opened
// something over it.
void drum(Session& session) {
    const Spot spot = somethingTappable(session);
    for (int taps = session.dice.range(2, 5); taps > 0; --taps) {
        tapOn(session, spot);
        session.game.step(session.dice.range(0, 12));
    }
}

/// Both fingers come down and go up in the same frames, sometimes on the same thing.
void tapWithTwoFingers(Session& session) {
    const Spot first = somethingTappable(session);
    const Spot second = session.oneIn(4) ? first : somethingTappable(session);
    session.act(fmt::format("tap {} together with {}", first.name, second.name), [&] {
        for (const Kind kind : {Kind::Press, Kind::Release}) {
            post(session, kind, first, 0);
            post(session, kind, second, 1);
            session.game.step();
        }
    });
}

// Finger 0 stays down from the first action to the third, so the checks in between run while
// something is held. It goes up at the pixel where it came down, whatever is there by then.
void holdAndTap(Session& session) {
    const Spot held = somethingTappable(session);
    session.act("hold " + held.name, [&] {
        post(session, Kind::Press, held, 0);
        session.game.step();
    });
    tap(session);
    session.game.step(session.dice.range(0, longestHoldFrames));
    session.act("let go", [&] {
        post(session, session.oneIn(5) ? Kind::Cancel : Kind::Release, held, 0);
        session.game.step();
    });
}

void drag(Session& session) {
    const Spot from = session.oneIn(2) ? somethingTappable(session) : anywhere(session);
    const Spot to = anywhere(session);
    session.act(fmt::format("drag from {} to {}", from.name, to.name),
                [&] { session.game.drag(from.pixel, to.pixel); });
}

void idle(Session& session) {
    const int seconds = session.dice.range(5, 45);
    session.act(fmt::format("idle for {} s", seconds),
                [&] { session.game.step(seconds * Simulation::framesPerSecond); });
}

/// A slow device: a few frames that each take as long as many.
void stutter(Session& session) {
    session.act("stutter", [&] {
        for (int frames = session.dice.range(1, 6); frames > 0; --frames) {
            const float seconds = session.dice.range(0.05f, 0.5f);
            session.game.clock.advance(seconds);
            session.game.application().frame(seconds);
        }
    });
}

void goAway(Session& session) {
    const int seconds = session.pick(absenceSeconds);
    session.act(fmt::format("away for {} s", seconds), [&] { session.game.away(seconds); });
}

void restart(Session& session) {
    // Rolled in a statement of its own: C++ does not fix the order in which arguments are
    // evaluated, so two rolls within one call could make the same seed play differently elsewhere.
    const bool crash = session.oneIn(2);
    session.restart(crash, session.pick(absenceSeconds));
}

/// What a count or a real could hold that play never gives it.
PreferenceValue outOfBounds(Session& session, const SavedBounds::Rule& rule) {
    constexpr int most = std::numeric_limits<int>::max();
    const auto beyond = [](double bound, int step) {
        // Adds as a double and then clamps, since an int sum could overflow near the limits: a
        // bound of 2147483647 plus 5 gives 2147483647.
        return static_cast<int>(std::clamp<double>(bound + step, -most - 1.0, most));
    };
    // The rule's kind is not looked at, so a count may be given a date or a word as well as a
    // number.
    switch (session.dice.range(0, 8)) {
    case 0: return beyond(rule.least, -session.dice.range(1, 1000));
    case 1: return beyond(rule.most, session.dice.range(1, 1000));
    case 2: return session.pick(std::array{most, -most - 1});
    case 3:
        return session.pick(std::array{1e30f, -1.f, 0.5f, std::numeric_limits<float>::quiet_NaN()});
    case 4: return session.pick(std::array<std::string, 5>{"lots", "0x10", "", "1,5", "TRUE"});
    case 5: return fmt::format(" {} ", beyond(rule.most, 1));
    case 6: return "9999-12-31 23:59:59";
    default: return Time::wallClock().plusDays(session.dice.range(2, 5000)).toString();
    }
}

/// The entries that other entries must agree with, as the watchman checks: edited alone they
/// would be a save that play cannot make, but no save that the bounds can tell from a real one.
bool isTiedToOthers(std::string_view key) {
    using Keys = SharedPreferences;
    if (key.starts_with(Keys::isKeyCollected.prefix()) ||
        key.starts_with(Keys::isKeyAnimated.prefix()))
        return true;
    // Compares addresses, not bounds, so an entry under another rule with the same limits is not
    // taken for a level state.
    const bool isLevelState = SavedBounds::ruleFor(key) == &Keys::levelStates.rule();
    return isLevelState || key == Keys::Keys.name() || key == Keys::HighestLevelUnlocked.name() ||
           key == Keys::latestUnlockedRestaurant.name() ||
           key.starts_with(Keys::KitchenUpgrade.prefix());
}

/// The entries that the start leaves as they are, unlike a visit counted or a day begun.
bool isSteadyAtTheStart(std::string_view key) {
    using Keys = SharedPreferences;
    // Session::restartEdited compares the entries accepted here before and after the start. One
    // that the start itself changes would fail there although it was read correctly.
    const auto isBooster = [&](const SavedKey& booster) { return booster.name() == key; };
    return isTiedToOthers(key) || key.starts_with("AC_") || key == Keys::coinsCount.name() ||
           key == Keys::diamondsCount.name() || std::ranges::any_of(Keys::BoosterCount, isBooster);
}

/// Between two launches, a few entries are rewritten as another program, a damaged disk or a
/// player with an editor might. Numbers in the save are also written as texts and reals.
void meddle(Session& session) {
    const auto entries = SavedBounds::entries();
    PreferenceEntries edits;
    std::vector<std::string> retyped;
    for (int count = session.dice.range(1, 9); count > 0; --count) {
        const SavedBounds::Entry& entry = session.pick(entries);
        const bool isEdited =
            std::ranges::any_of(edits, [&](const auto& edit) { return edit.first == entry.key; });
        if (isEdited) continue;
        const PreferenceValue* held = prefs().findRow(entry.key);
        const int* number = held ? std::get_if<int>(held) : nullptr;
        if (number && session.oneIn(2)) {
            // A float holds each whole number exactly only up to 2^24, which is 16777216. As a
            // real, 16777217 would become 16777216 and look misread after the start, so larger
            // numbers are written as text.
            const bool asText = session.oneIn(2) || std::abs(*number) > (1 << 24);
            edits.emplace_back(entry.key, asText ? PreferenceValue(fmt::format(" {} ", *number))
                                                 : PreferenceValue(static_cast<float>(*number)));
            if (isSteadyAtTheStart(entry.key)) retyped.push_back(entry.key);
        } else if (!isTiedToOthers(entry.key)) {
            edits.emplace_back(entry.key, outOfBounds(session, *entry.rule));
        }
    }
    // The loop may have skipped each draw, in which case this is a plain quit and start.
    session.restartEdited(edits, retyped);
}

void upsetAds(Session& session) {
    UnreliableAds& ads = session.game.ads;
    // Both are rolled afresh and last until the next call, so nine times in sixteen this leaves
    // the ads working.
    ads.failsToLoad = session.oneIn(4);
    ads.failsToDisplay = session.oneIn(4);
}

struct Habit {
    int timesInAThousand;
    void (*indulge)(Session&);
};

// The weights add up to 1000, the span of the roll in makeMischief, so a change to one needs an
// opposite change elsewhere. A roll of 540 is 4 after tap takes its 536, then -26 after stutter
// takes its 30, so stutter is played.
constexpr Habit habits[] = {
    {536, tap},       {30, stutter}, {80, tapAnywhere}, {100, drum},  {110, tapWithTwoFingers},
    {50, holdAndTap}, {50, drag},    {10, idle},        {16, goAway}, {6, restart},
    {8, upsetAds},    {4, meddle},
};

} // namespace

void makeMischief(Session& session) {
    int roll = session.dice.range(0, 1000);
    for (const Habit& habit : habits) {
        roll -= habit.timesInAThousand;
        if (roll >= 0) continue;
        habit.indulge(session);
        break;
    }
    session.game.step(session.pick(waitFrames));
}

} // namespace skillet
