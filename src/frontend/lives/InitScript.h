/// The life store. Each scene that shows or spends lives has one, which reads the saved state when
/// it is created and writes it back when the scene ends or the player leaves. The state itself is
/// class-wide, and `LIFESAddCounter` refills it.
#pragma once

#include "core/GameData.h"

namespace skillet {

class Text;

class InitScript : public Component {
public:
    static constexpr int CapOfLife = GameData::maxLives;

    static inline Ref<InitScript>& Instance = perRun<Ref<InitScript>>();
    static inline int& lifes = perRun(0);
    /// Seconds until the next life; 0 or less while no period is in progress.
    static inline double& RestLifeTimer = perRun(0.0);
    /// While no timer runs, the time since this moment has yet to be turned into lives.
    static inline DateTime& DateOfExit = perRun<DateTime>();
    /// The refill timer is running.
    static inline bool& startTimer = perRun(false);

    /// Above 0, the timer also shows hours.
    float TotalTimeForRestLifeHours = 0;
    Ref<Text> heartAmount;

    static int GetLife();
    static void AddLife(int count);
    /// Free while unlimited lives run.
    static void SpendLife(int count);
    static void RestoreLifes();
    static void SetHeartImages();
    /// Stops the timer and notes from when on time has to be made up for.
    static void suspendTimer();

    /// Does nothing while the lives are full.
    void ShowBuyLifePopup();

    void describe(Fields& fields) override;

private:
    void onCreate() override;
    void onEnable() override { SetHeartImages(); }
    void onDisable() override { save(); }
    void onApplicationPause(bool paused) override;
    void onApplicationQuit() override { save(); }

    static void setLives(int count);
    static void save();
    static void write();
};

} // namespace skillet
