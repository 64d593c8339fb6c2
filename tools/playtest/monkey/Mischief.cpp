#include "playtest/monkey/Mischief.h"

#include "engine/Services.h"
#include "playtest/monkey/Session.h"

#include <fmt/core.h>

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
    const Vec2 pixel{session.dice.range(0.f, Screen::size().x),
                     session.dice.range(0.f, Screen::size().y)};
    return {pixel, fmt::format("({:.0f}, {:.0f})", pixel.x, pixel.y)};
}

Spot somethingTappable(Session& session) {
    const std::vector<Sighting> choices = session.tappable();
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
    const bool crash = session.oneIn(2);
    session.restart(crash, session.pick(absenceSeconds));
}

void upsetAds(Session& session) {
    UnreliableAds& ads = session.game.ads;
    ads.failsToLoad = session.oneIn(4);
    ads.failsToDisplay = session.oneIn(4);
}

struct Habit {
    int timesInAThousand;
    void (*indulge)(Session&);
};

constexpr Habit habits[] = {
    {540, tap},       {30, stutter}, {80, tapAnywhere}, {100, drum},  {110, tapWithTwoFingers},
    {50, holdAndTap}, {50, drag},    {10, idle},        {16, goAway}, {6, restart},
    {8, upsetAds},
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
