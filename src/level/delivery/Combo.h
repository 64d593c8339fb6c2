/// Counts a quick series of serves on the combo meter. The meter's countdown animation decides how
/// long a series lasts, and reports its end through `ComboHelper`.
#pragma once

#include "engine/Engine.h"

namespace skillet {

class Animator;

class Combo : public Component {
public:
    static constexpr int shortestSeries = 3;
    static constexpr int longestSeries = 5;

    /// Counts a serve. True when the series is long enough for a bonus.
    bool CheckCombo();
    /// What the series as it stands earns once its countdown ends.
    int bonus() const;
    /// Pays the bonus of the series as it stands.
    void CheckInc() const;
    void FinishAnim();
    /// Pays and ends the series without waiting for its countdown.
    void settle();

    void describe(Fields& fields) override;
    void check() const override;

    int comboItemsCount = 0;

private:
    void showBars();

    std::vector<Ref<SceneObject>> comboBars;
    Ref<Animator> timerFill;

    /// Alternates between the two countdowns of a first serve.
    bool xd = false;
};

/// Passes the events of the countdown animation on to the combo.
class ComboHelper : public Component {
public:
    void CheckIncrementAnim() { combo->CheckInc(); }
    void FinishAnim() { combo->FinishAnim(); }

    void describe(Fields& fields) override;

private:
    Ref<Combo> combo;
};

} // namespace skillet
