/// The autoplayer's judgement: what a good player would tap next. It saves what is about to burn,
/// keeps the stoves busy, serves in order of arrival, and cooks ahead as far as its plates allow.
#pragma once

#include "autoplayer/KitchenView.h"

namespace skillet {

struct Move {
    /// Absent when there is nothing to do.
    Ref<SceneObject> target;
    /// Throws the target's food away.
    bool isDoubleTap = false;

    explicit operator bool() const { return target != nullptr; }
};

/// `tapSeconds` is the player's pace, by which it judges how soon a cooked item needs saving.
Move chooseMove(const KitchenView& kitchen, float tapSeconds);

} // namespace skillet
