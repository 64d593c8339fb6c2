/// Today's challenges and the period of unlimited lives. Every scene that needs either has one.
/// A challenge day begins when the last has ended, once the player is past the fifth level and the
/// date is trusted; its amounts are drawn once and saved.
#pragma once

#include "engine/Engine.h"

namespace skillet {

/// A challenge on offer.
struct Challenges {
    int PrefId = 0; ///< its kind
    std::string ChalTitle;
    std::string ChalDiscp;
    int AmountNeeded = 0;
    int TimeLimit = 0; ///< hours
};

class DailyChallengeSystem : public Component {
public:
    static inline Ref<DailyChallengeSystem>& instance = perRun<Ref<DailyChallengeSystem>>();

    /// Whether the player has come far enough for challenges.
    static bool isUnlocked();
    static int UpdateChalDay(int day);
    /// The kind's progress, which is 0 until it is accepted. With `set`, starts it again instead.
    static int GetProgressAmount(int kind, bool set = false);
    /// Whether the reward at that position of today's list has been taken.
    static bool isCollected(int position);
    static void setCollected(int position, bool collected = true);
    /// Adds to the running period, or begins one.
    static void AddUnlimitedLife(double hours);

    /// Begins the next day if the current one has ended, and builds today's list.
    Routine Init();

    int chalDay = 0;
    DateTime curChalEndDate;
    bool challengesAwailable = false;
    std::vector<Challenges> activeChal;

private:
    void onCreate() override;
    void onFirstFrame() override;

    void beginNextDay(DateTime now);
    void SetChallenge(int chalCount);
    /// The kind's saved amount. Without `getData`, draws and saves today's instead.
    int GetSetNeededAmount(int kind, bool getData) const;
    void watchUnlimitedLife();
    Routine WaitForULTimeEnd();

    RoutineHandle unlimitedLifeWatch_;
};

} // namespace skillet
