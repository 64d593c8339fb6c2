/*
 * Counts serves that follow each other quickly and pays a tip for three or more. CheckCombo adds a
 * serve and restarts the countdown. At its end, ComboHelper has the bonus paid and the count
 * reset; settle does both at once. The bonus is worked out from comboItemsCount, so payment must
 * come before the reset.
 */
#include "level/delivery/Combo.h"

#include "core/SharedPreferences.h"
#include "core/audio/AudioController.h"
#include "engine/animation/Animator.h"
#include "level/MainGameController.h"

namespace skillet {
namespace {

constexpr int coinsPerStep = 5;
/// By the place in the series. Every other series begins with the last instead of the first.
constexpr std::array<std::string_view, 6> rounds{"Round 1", "Round 2", "Round 3",
                                                 "Round 4", "Round 5", "Round 6"};
constexpr std::array<Sound, Combo::longestSeries> chimes{Sound::c1, Sound::c2, Sound::c3, Sound::c4,
                                                         Sound::c5};

} // namespace

void Combo::describe(Fields& fields) {
    REQUIRED(comboBars);
    REQUIRED(timerFill);
}

void Combo::check() const {
    if (comboBars.size() < longestSeries) throw ValueError("the combo meter needs five bars");
    timerFill->require({"Empty"});
    for (const std::string_view round : rounds) timerFill->require({round});
}

// Without settling first, a sixth serve would look for a sixth chime and throw.
bool Combo::CheckCombo() {
    // A full series has earned its bonus, even when the next begins before its countdown ends.
    if (comboItemsCount == longestSeries) settle();
    AudioController::play(chimes.at(comboItemsCount), object());
    ++comboItemsCount;
    showBars();

    const bool beginsSeries = comboItemsCount == 1;
    // As xd starts out false, the first series begins with Round 6, the second with Round 1, and
    // so on in turn. Later serves use the round of their own number.
    if (beginsSeries) xd = !xd;
    timerFill->restart(beginsSeries && xd ? rounds.back() : rounds.at(comboItemsCount - 1));
    return comboItemsCount >= shortestSeries;
}

// Three serves earn 5 coins, four earn 10 and five earn 15.
int Combo::bonus() const {
    if (comboItemsCount < shortestSeries) return 0;
    return coinsPerStep * (comboItemsCount - shortestSeries + 1);
}

// Leaves the count as it is, so a second call before FinishAnim would pay again.
void Combo::CheckInc() const {
    const int coins = bonus();
    if (coins == 0) return;
    MainGameController::moneyMade += coins;
    MainGameController::totalMoneyMade += coins;
    prefs().increment(SharedPreferences::AC_ErndTip, coins);
    prefs().increment(SharedPreferences::AC_tipCollect);
}

void Combo::FinishAnim() {
    comboItemsCount = 0;
    showBars();
}

// Replaces the countdown with Empty, so the old series does not run on in the meter.
void Combo::settle() {
    CheckInc();
    FinishAnim();
    timerFill->play("Empty");
}

void Combo::showBars() {
    for (int bar = 0; bar < std::ssize(comboBars); ++bar)
        comboBars[bar]->setActive(bar < comboItemsCount);
}

void ComboHelper::describe(Fields& fields) {
    REQUIRED(combo);
    OPERATION(CheckIncrementAnim);
    OPERATION(FinishAnim);
}

} // namespace skillet
