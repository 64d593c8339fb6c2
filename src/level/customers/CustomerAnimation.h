/// A customer's face and posture. The mood follows the patience downwards only, so a refill does
/// not cheer up a sad customer, and each accepted item interrupts it with a moment of delight.
#pragma once

#include "engine/Engine.h"

namespace skillet {

class Animator;
class CustomerController;

class CustomerAnimation : public Component {
public:
    enum class AnimState { Entered, Idle, Sad, Angry };

    // The shares of patience at and below which the mood turns.
    static constexpr float sadShare = 0.5f;
    static constexpr float angryShare = 0.2f;

    void StartCollectOrderAnimation();

    void describe(Fields& fields) override;
    void check() const override;

private:
    void onEnable() override;
    void onUpdate() override;

    void advanceMood();
    void enter(AnimState state, std::string_view trigger);

    Ref<Animator> myAnim;

    Ref<CustomerController> customer;
    AnimState currentAnimState = AnimState::Entered;
    /// The trigger of the mood, which returns after the delight.
    std::string_view finalTrigerString;
    RoutineHandle collecting;
};

} // namespace skillet
