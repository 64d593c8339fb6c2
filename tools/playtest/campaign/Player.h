/// Somebody who plays the whole game. It taps where the game points, cooks with the autoplayer's
/// hands, takes what is given, buys the purchase plan with coins and works towards the next key. It
/// watches no video, spends no gems, and has slow levels, daydreams and bad evenings. It reads the
/// game's state but changes it only by touch, and throws `std::runtime_error` when it cannot go on.
#pragma once

#include "autoplayer/Autoplayer.h"
#include "engine/RandomSource.h"
#include "harness/PurchasePlan.h"
#include "harness/Simulation.h"
#include "playtest/campaign/Ledger.h"

#include <deque>

namespace skillet {

class Player {
public:
    /// Is told of each result and of each tap outside the cooking, just before it is made.
    using Diary = std::function<void(const std::string& entry)>;

    Player(Simulation& game, RandomSource& dice, Diary diary);

    /// One look at the screen and what follows from it, which takes a second or two.
    void step();
    /// Puts the game aside or closes it, and comes back that much later.
    void leave(int seconds);

    const Ledger& ledger() const { return ledger_; }

private:
    bool followHand();
    bool cook();
    void beginLevel();
    void endLevel();
    Skill chooseSkill();
    void chooseNextLevel();
    std::optional<Purchase> nextPurchase() const;

    // Between levels. Each says whether it found its screen and did something there.
    bool useMenus();
    bool answerPopup();
    bool waitForLives();
    bool collectRewards();
    bool shop();
    bool startLevel();
    bool leaveResult();
    bool runErrand();
    bool findLevel();

    /// Of the things that could be tapped at the last look.
    Ref<SceneObject> find(std::string_view path) const;
    bool tap(std::string_view path) { return tap(find(path)); }
    bool tap(SceneObject* thing);
    /// Taps it, or drags the view that it is in to bring it nearer.
    bool reachFor(SceneObject& thing);
    bool oneIn(int chances) { return dice_.range(0, chances) == 0; }

    Simulation& game_;
    RandomSource& dice_;
    Diary diary_;
    Ledger ledger_;
    std::vector<Ref<SceneObject>> tappable_;

    Ref<MainGameController> level_;
    std::optional<Autoplayer> cook_;
    /// The global level that it wants to play next.
    int goal_ = 0;
    int playsWithoutWin_ = 0;
    /// The levels that it has yet to throw away, unless the lives run out first.
    int badPlaysLeft_ = 0;
    /// Buttons of the map to press when it is next there.
    std::deque<std::string_view> errands_;

    // In the ledger's seconds.
    int lastDeed_ = 0;
    int lastResult_ = 0;
    double lastBreakSeconds_ = 0;
};

} // namespace skillet
