/// Owns the tweens of the application and moves them on, oldest first.
#pragma once

#include "engine/tween/Tween.h"

namespace skillet {

class TweenPlayer {
public:
    void advance();

private:
    friend class Tween;

    std::vector<std::unique_ptr<Tween>> tweens_;
};

} // namespace skillet
