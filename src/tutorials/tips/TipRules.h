/// How the tips of the seven later restaurants differ. Three of them teach their dishes in steps of
/// text; the other four call up a step of their directed tutorial when something new is ordered.
#pragma once

#include "core/SavedKey.h"

#include <array>
#include <span>
#include <string_view>

namespace skillet {

class ComponentRegistry;

struct TipRules {
    static constexpr int steps = 11;
    /// By step, from 1. A dish whose first step has no text starts at its second.
    using Texts = std::array<std::string_view, steps>;

    /// What is explained the first time that one of these codes is ordered.
    struct Novelty {
        std::array<std::string_view, 3> codes;
        int key;
        int directedStep;
    };

    enum Trait : unsigned {
        /// When the main is to be served, the light takes in the customer who ordered one.
        LightsCustomer = 1,
        /// At that step the dimming is lighter.
        DimsLessToServe = 2,
        /// The side-order step is ended on the box, and not at the cooker.
        BoxEndsSideOrder = 4,
        /// Time runs again whenever a step ends.
        RestartsTime = 8,
        LogsEnd = 16,
    };

    std::string_view name;
    int restaurant;
    const NumberedKeys* tipSteps;
    const Texts* texts;
    /// Tried in order.
    std::span<const Novelty> novelties;
    unsigned traits;

    constexpr bool has(Trait trait) const { return (traits & trait) != 0; }
};

void registerTipComponents(ComponentRegistry& registry);

} // namespace skillet
