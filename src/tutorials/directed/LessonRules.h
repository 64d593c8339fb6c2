/// The directed lessons of the first five restaurants and of the map, step by step. What a step
/// points at and says is content: see `LessonOverlay`.
#pragma once

#include "core/SavedKey.h"

#include <optional>
#include <span>
#include <string_view>

namespace skillet {

class ComponentRegistry;

struct LessonStep {
    /// What the tap does in the kitchen.
    enum class Work { Nothing, Supply1, Supply2, PickUp, Dress, Serve1, Serve2, ServeDrink };

    enum Trait : unsigned {
        /// Shown while play goes on.
        Hint = 1,
        /// Hands the kitchen to the player.
        Releases = 2,
        EndsFirstOrder = 4,
        EndsCombo = 8,
        RestartsClock = 16,
        /// Time stands still while the next step is read.
        StopsTime = 32,
        RestartsTime = 64,
        /// As the next step shows.
        RepeatsWork = 128,
        HidesFirstCustomer = 256,
    };

    int id;
    Work work = Work::Nothing;
    unsigned traits = Hint;
    /// Without one, the next step is shown by a stove, a customer or the level.
    std::optional<int> next = std::nullopt;
    float nextAfterSeconds = 0;
    /// The number that a tap on this step reports.
    int button = id;

    constexpr bool has(Trait trait) const { return (traits & trait) != 0; }
};

struct LessonRules {
    std::string_view name;
    /// Set once the first order need not be taught again: a key alone, or else the first tip of
    /// these.
    const SavedKey* key;
    /// A lesson that was broken off does not come back.
    bool isDoneOnceBegun;
    std::span<const LessonStep> steps;
    /// The level that opens with the combo lesson.
    std::optional<int> comboLevel = std::nullopt;
    /// Without one there is no station to work, and nothing starts by itself.
    bool hasKitchen = true;
    const NumberedKeys* firstTipOf = nullptr;

    bool isTaught() const;
    void markTaught() const;
};

void registerLessonComponents(ComponentRegistry& registry);

} // namespace skillet
