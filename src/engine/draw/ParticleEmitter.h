/// Steam, sparks and confetti. It plays from the moment it is enabled. Distances are in its
/// object's units, and a pair of numbers is a range from which each particle draws its own value.
///
/// A particle's whole life follows from its number and the seed, so nothing is simulated or stored:
/// an emitter that nobody looks at costs nothing.
#pragma once

#include "engine/content/Picture.h"
#include "engine/draw/Visual.h"

namespace skillet {

class ParticleEmitter : public Visual {
public:
    std::vector<const Picture*> pictures;
    int burst = 0;      ///< particles at the start
    float rate = 0;     ///< particles per second after that
    float duration = 0; ///< seconds for which `rate` holds; 0 is for ever
    Vec2 life{1};       ///< seconds
    Vec2 speed{0};
    Vec2 direction{0, 360}; ///< degrees; 90 is up
    Vec2 width{1};
    Vec2 spin{0}; ///< degrees per second
    Vec2 area{0}; ///< the size of the rectangle in which particles start
    Vec2 gravity{0};
    float growth = 1; ///< the share of its width that a particle has at its end
    Color color;
    bool realTime = false;

    /// Starts again from nothing.
    void play();
    /// Emits no more; what is in the air lives on.
    void stop();

    void paint(const Placed& place, std::vector<DrawCommand>& commands) const override;
    void describe(Fields& fields) override;

private:
    void onEnable() override { play(); }

    float now() const;
    void paintParticle(int number, float age, const Placed& place,
                       std::vector<DrawCommand>& commands) const;

    std::uint64_t seed_ = 0;
    float startedAt_ = 0;
    float emitsFor_ = 0;
};

} // namespace skillet
