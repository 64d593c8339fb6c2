/// The fire of one or two ovens. It burns while either of them holds something.
#pragma once

#include "engine/Engine.h"

namespace skillet {

class Animator;
class CookingWareHandler;
class Sprite;

class OvenHeaterControl : public Component {
public:
    void describe(Fields& fields) override;

private:
    void onUpdate() override;

    Ref<CookingWareHandler> oven1;
    Ref<CookingWareHandler> oven2;
    Ref<Animator> bakingAnim;
    Ref<Sprite> flames;
};

} // namespace skillet
