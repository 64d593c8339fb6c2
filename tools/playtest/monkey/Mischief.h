/// What the monkey does: everything that a finger and a phone can do to a game, in no order.
#pragma once

namespace skillet {

class Session;

/// One random gesture or interruption, and a random wait, which is often shorter than an animation.
void makeMischief(Session& session);

} // namespace skillet
