/// Plays the level that is running. It reads the game's state but acts only by taps on the screen,
/// no faster than its skill allows, uses no booster and declines every continue.
///
///     enterLevel(game, {.restaurant = 6, .level = 3});
///     const LevelReport report = Autoplayer(game, Skill::steady()).play();
///
/// Whoever has more to do during a level, such as following a tutorial, calls `step` instead and
/// may run frames and tap in between.
#pragma once

#include "autoplayer/KitchenView.h"

namespace skillet {

class ContinuePopup;
class MainGameController;
class Simulation;
struct Move;

struct Skill {
    std::string_view name;
    /// A double tap counts as one. With none, the kitchen is never touched.
    float tapsPerSecond;
    float noticeSeconds;

    static Skill steady() { return named("steady"); }
    /// "steady", "casual", "slow" or "idle"; throws `ValueError` for any other.
    static Skill named(std::string_view name);
};

struct LevelReport {
    enum class Result { Playing, Win, Lose, Stuck };

    Result result = Result::Playing;
    float seconds = 0;
    int taps = 0;
    /// The coins, likes or dishes that the level asks for, and those reached.
    int target = 0;
    int reached = 0;
    int coins = 0;
    /// The share of the seconds or customers that was used. A level ends early once its target is
    /// reached and the counter is empty.
    float limitUsed = 1;
    /// The least share of patience that any customer was down to.
    float lowestPatience = 1;
    bool keptCondition = true;
    /// What no player should meet: an order that cannot be made, a station that cannot be tapped.
    std::vector<std::string> problems;

    /// By how much the target would be passed at this pace over the whole limit, as a share of it.
    /// Below zero it was missed.
    float margin() const;
    /// "win", "lose" or "stuck".
    std::string_view resultName() const;
};

class Autoplayer {
public:
    /// Throws `ValueError` unless a kitchen is running.
    Autoplayer(Simulation& game, Skill skill);

    /// Runs a few frames, with a tap if one is due.
    void step();
    /// A result popup is open, the kitchen is gone, or nothing has happened for minutes.
    bool isOver() const { return report_.result != LevelReport::Result::Playing; }
    LevelReport play();
    const LevelReport& report() const { return report_; }

private:
    /// Says how many frames it took.
    int act();
    int make(const Move& move);
    void keepScore();
    void judge();
    void note(const std::string& problem);

    Simulation& game_;
    Skill skill_;
    Ref<MainGameController> level_;
    KitchenView kitchen_;
    std::vector<Ref<ContinuePopup>> offers_;
    LevelReport report_;

    // In frames.
    int now_ = 0;
    int nextTap_ = 0;
    int lastProgress_ = 0;
    /// Changes whenever a customer comes or is served.
    int progress_ = 0;
    int failedTaps_ = 0;
};

} // namespace skillet
