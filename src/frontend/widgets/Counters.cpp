/*
 * Reads saved numbers and writes them into labels. A `StoredCounter` asks its subclass for a key
 * in each update, reads that preference and touches the text only when the number has changed.
 * `Counter` finds its key in a table of booster names, while `Counter_` has no key and writes the
 * lives only when it is shown.
 */
#include "frontend/widgets/Counters.h"

#include "core/SharedPreferences.h"
#include "engine/draw/Text.h"
#include "frontend/lives/InitScript.h"
#include "level/boosters/BoosterControllForGamePlay.h"

namespace skillet {
namespace {

struct BoosterLabel {
    std::string_view name;
    Booster beforeLevel;
    Booster duringLevel;
};

// clang-format off
constexpr BoosterLabel boosterLabels[] = {
    {"Booster01", Booster::BurnProof,    Booster::BurnProof},
    {"Booster02", Booster::FastCook,     Booster::Candy},
    {"Booster03", Booster::DoubleCredit, Booster::Cupcake},
    {"Booster04", Booster::AutoServe,    Booster::Cupcake},
};
// clang-format on

void requireText(const SceneObject* object) {
    if (!object->get<Text>()) throw ValueError("a counter needs a Text on its object");
}

} // namespace

void StoredCounter::check() const {
    requireText(object());
}

void StoredCounter::onEnable() {
    label = object()->get<Text>();
    // Updates at once, so the label need not wait a frame with an old number.
    onUpdate();
}

void StoredCounter::onUpdate() {
    const SavedKey* entry = key();
    if (!entry) return;
    const int amount = prefs().getInt(*entry);
    // `shown` starts empty, which equals no number, so a first amount of 0 is still written.
    if (shown == amount) return;
    shown = amount;
    label->setNumber(amount);
}

const SavedKey* CoinsCounter::key() const {
    return &SharedPreferences::coinsCount;
}

const SavedKey* GemsCounter::key() const {
    return &SharedPreferences::diamondsCount;
}

void Counter::onCreate() {
    const Ref<SceneObject> panel = object()->find("../../..");
    issideBooster = panel && panel->name == "SideBoosters";
}

const SavedKey* Counter::key() const {
    // Decided anew on each call: beside a level in play "Booster02" counts `Candy`, elsewhere
    // `FastCook`.
    const bool inPlay = issideBooster && BoosterControllForGamePlay::instance;
    for (const BoosterLabel& row : boosterLabels) {
        if (row.name != BoosterName) continue;
        return &SharedPreferences::booster(inPlay ? row.duringLevel : row.beforeLevel);
    }
    return nullptr;
}

void Counter_::check() const {
    requireText(object());
}

void Counter_::show() {
    object()->get<Text>()->setNumber(InitScript::GetLife());
    Log::error("main yahan hun ");
}

} // namespace skillet
