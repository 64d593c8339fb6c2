/*
 * Shows a pile of coins for a second, removes it with a sound and, where coins are counted, sends
 * single coins to the top bar. Activating the object starts it all, and the object deactivates
 * itself at the end, ready for the next customer at that seat.
 */
#include "level/delivery/CollectCoins.h"

#include "core/GameData.h"
#include "core/SharedPreferences.h"
#include "core/audio/AudioController.h"
#include "engine/content/Template.h"
#include "engine/tween/Tween.h"
#include "level/MainGameController.h"
#include "level/hud/TopBar.h"

namespace skillet {
namespace {

// Seconds.
constexpr float restTime = 1;
// Has to outlast the flights, as the object is switched off afterwards. With ten coins the last
// starts after 0.72 seconds and lands at 1.42.
constexpr float pickUpTime = 1.5f;
constexpr float coinFlightTime = 0.7f;
constexpr float gapBetweenCoins = 0.08f;

/// The coins first jump this far, so that they fly in an arc.
constexpr Vec2 jump{0.5f, 1.4f};

} // namespace

void CollectCoins::describe(Fields& fields) {
    REQUIRED(coinsID);
    REQUIRED(CoinD);
    REQUIRED(Particles);
    FIELD(test);
}

// onEnable uses coinsID less one as an index, so zero or a number beyond the seats must be
// refused.
void CollectCoins::check() const {
    if (coinsID < 1 || coinsID > MainGameController::seats)
        throw ValueError("coinsID must be 1 to 4");
}

// The flag is set as soon as the pile appears, not when it has been picked up.
void CollectCoins::onEnable() {
    prefs().setFlag(SharedPreferences::isCoinsCollected.at(coinsID - 1));
    start(pickUp());
}

Routine CollectCoins::pickUp() {
    const Ref<SceneObject> pile = Scene::instantiate(CoinD, object());
    AWAIT(Wait::seconds(restTime));
    pile->destroy();
    AudioController::play(Sound::CoinCollect, object());
    if (test || GameData::MainTarget == "coins") {
        flyToTopBar();
        AWAIT(Wait::seconds(pickUpTime));
    }
    object()->setActive(false);
}

void CollectCoins::flyToTopBar() {
    const Vec2 from = object()->worldPosition();
    const Vec2 goal = TopBar::Instance->m_TargetIcon->worldPosition();
    float delay = 0;
    // A coin's last flight left it at the top bar, so it is brought back to the pile before it is
    // shown.
    for (const Ref<SceneObject>& coin : Particles->children()) {
        coin->setWorldPosition(from);
        coin->setActive(true);
        Tween::path(coin, {from + jump, goal}, coinFlightTime, PathType::CatmullRom)
            .ease(Ease::InSine)
            .delay(delay)
            .onComplete(this, [coin] { coin->setActive(false); });
        delay += gapBetweenCoins;
    }
}

} // namespace skillet
