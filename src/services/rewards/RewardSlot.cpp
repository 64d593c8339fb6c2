/*
 * Spreads a reward over a row of slots by splitting it with `parts` and writing a picture and an
 * amount into each slot. A slot with nothing to show deactivates its own object.
 */
#include "services/rewards/RewardSlot.h"

#include "engine/draw/Text.h"

namespace skillet {
namespace {

// Counts on from the last booster, so an index into RewardSprites is either a booster's own value
// or one of these.
enum SpriteIndex { gemSprite = boosterKinds, lifeSprite, coinSprite, spriteCount };

std::pair<int, std::string> lookOf(const Reward& part) {
    if (part.gems != 0) return {gemSprite, std::to_string(part.gems)};
    if (part.coins != 0) return {coinSprite, std::to_string(part.coins)};
    if (part.hours != 0) return {lifeSprite, fmt::format("{}h", part.hours)};
    return {static_cast<int>(part.booster), std::to_string(part.boosters)};
}

} // namespace

void RewardSlot::describe(Fields& fields) {
    REQUIRED(icon);
    REQUIRED(amount);
    REQUIRED(RewardSprites);
}

void RewardSlot::check() const {
    if (RewardSprites.size() != spriteCount)
        throw ValueError("each kind of reward needs a picture");
}

void RewardSlot::showAll(const Reward& reward, std::span<const Ref<RewardSlot>> slots) {
    std::vector<Reward> parts = reward.parts();
    // Pads with empty rewards, which hide their slots. Parts beyond the last slot are dropped.
    parts.resize(slots.size());
    for (std::size_t i = 0; i < slots.size(); ++i) slots[i]->show(parts[i]);
}

void RewardSlot::show(const Reward& reward) {
    const std::vector<Reward> parts = reward.parts();
    object()->setActive(!parts.empty());
    if (parts.empty()) return;
    const auto [sprite, text] = lookOf(parts.back());
    icon->picture = RewardSprites.at(sprite);
    amount->text = text;
}

} // namespace skillet
