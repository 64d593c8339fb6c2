/// The calendar. It checks the device's date against a web server, notices a new day, runs the
/// relax corner's cool-down and notes when the game was left. The first instance outlives scenes.
#pragma once

#include "core/DeviceClass.h"
#include "engine/Engine.h"

#include <functional>

namespace skillet {

class GameTimeManager : public Component {
public:
    /// The animation state with which some popups close, and the real seconds that it takes.
    static constexpr std::string_view PopupClosingAnimation = "ClosePopup";
    static constexpr float PopupClosingAnimationTime = 0.35f;

    static inline Ref<GameTimeManager>& instance = perRun<Ref<GameTimeManager>>();
    /// Set until the first check has finished, and during every later one.
    static inline bool& isCheckingTime = perRun(true);
    /// The verdict of the last check. Only a server that names another day clears it.
    static inline bool& isTimeOk = perRun(false);

    /// The relax corner may open by itself again.
    static inline bool& reactivateRelaxCorner = perRun(true);
    /// Called when the cool-down has ended. It outlives scenes, so it must not hold a raw pointer.
    static inline std::function<void()>& onRelaxCornerReady = perRun<std::function<void()>>();

    /// Set by each scene's camera on its first frame.
    static inline DeviceClass& device = perRun(DeviceClass::unknown);
    static bool isTablet() { return skillet::isTablet(device); }

    static DateTime GetLocalTime() { return Time::wallClock(); }

    /// Wait until `isCheckingTime` is clear, then read `isTimeOk`.
    void CheckTimeWithServer();
    /// Starts the day routine on this object.
    void CalculateDayForReward();
    /// The day routine: once the date is trusted, moves the daily reward and the play day on.
    Routine test();
    /// Starts the relax corner's cool-down of ten minutes of scaled time.
    void StartCountDown();

    void describe(Fields& fields) override;

    bool isGameCentreLoggedIn = false;
    /// Shows the developer's buttons on the map.
    bool testing = false;

private:
    void onCreate() override;
    void onApplicationQuit() override;

    Routine GetServertime();
    Routine Timer();
};

} // namespace skillet
