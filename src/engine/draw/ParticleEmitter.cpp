/*
 * Draws particles as a pure function of time. `play` fixes a seed and a starting time; `paint`
 * works out which particle numbers can still be alive and derives each one afresh from seed,
 * number and age. Burst particles have negative numbers and the stream counts up from 0, so the
 * two never share a random sequence.
 */
#include "engine/draw/ParticleEmitter.h"

#include "engine/Runtime.h"
#include "engine/content/Fields.h"

#include <algorithm>
#include <limits>

namespace skillet {
namespace {

// Shares of a particle's life: one that lives 2 seconds fades in over 0.2 and out over the last
// 0.7.
constexpr float fadeInShare = 0.1f;
constexpr float fadeOutShare = 0.35f;

} // namespace

void ParticleEmitter::describe(Fields& fields) {
    REQUIRED(pictures);
    FIELD(burst);
    FIELD(rate);
    FIELD(duration);
    FIELD(life);
    FIELD(speed);
    FIELD(direction);
    FIELD(width);
    FIELD(spin);
    FIELD(area);
    FIELD(gravity);
    FIELD(growth);
    FIELD(color);
    FIELD(realTime);
    OPERATION(play);
    OPERATION(stop);
}

float ParticleEmitter::now() const {
    return realTime ? Time::realNow() : Time::now();
}

void ParticleEmitter::play() {
    seed_ = runtime().decorationRandom.next();
    startedAt_ = now();
    emitsFor_ = duration > 0 ? duration : std::numeric_limits<float>::max();
}

void ParticleEmitter::stop() {
    // The minimum keeps a later call from prolonging emission that has already ended.
    emitsFor_ = std::min(emitsFor_, now() - startedAt_);
}

void ParticleEmitter::paint(const Placed& place, std::vector<DrawCommand>& commands) const {
    if (!isRunning()) return;
    const float time = now() - startedAt_;
    // No particle outlives `life.y`, so the burst is skipped from then on.
    for (int i = 0; i < burst && time < life.y; ++i) paintParticle(-1 - i, time, place, commands);
    if (rate <= 0) return;
    // At rate 10, with lives of up to 2 seconds, time 5 gives numbers 30 to 50. Long after a stop,
    // `newest` falls below `oldest` and nothing is painted.
    const auto oldest = static_cast<int>(std::max(0.f, time - life.y) * rate);
    const auto newest = static_cast<int>(std::min(time, emitsFor_) * rate);
    for (int i = oldest; i <= newest; ++i)
        paintParticle(i, time - static_cast<float>(i) / rate, place, commands);
}

void ParticleEmitter::paintParticle(int number, float age, const Placed& place,
                                    std::vector<DrawCommand>& commands) const {
    // Seeded alike in each frame, so the draws below must keep their order: a draw added or moved
    // changes the values of those after it.
    RandomSource random(seed_ + number);
    const auto draw = [&random](Vec2 range) { return random.range(range.x, range.y); };
    const float progress = age / draw(life);
    if (progress >= 1) return;

    const Picture* picture = pictures[random.range(0, static_cast<int>(pictures.size()))];
    // Braces evaluate from left to right, which fixes which draw is x and which is y.
    const Vec2 start = area * Vec2{draw({-0.5f, 0.5f}), draw({-0.5f, 0.5f})};
    const Vec2 heading = Transform::of({}, draw(direction), Vec2{1}).xAxis;
    const Vec2 position = start + heading * draw(speed) * age + gravity * age * age / 2.f;
    // Every particle is a scaled copy of the largest, so that they share one raster.
    const float largest = width.y * std::max(1.f, growth);
    // Never above 1. With widths 1 to 2 and growth 0.5, `largest` is 2, and a particle of width 1
    // halfway through life has scale 0.375.
    const float scale = draw(width) * glm::mix(1.f, growth, progress) / largest;
    const float alpha = std::min({1.f, progress / fadeInShare, (1 - progress) / fadeOutShare});

    // The height follows from the picture's proportions; only the width is set.
    const Rect rect = Rect::around({}, picture->size * largest / picture->size.x);
    DrawCommand& command =
        commands.emplace_back(place.command(rect, color.withAlpha(color.a * alpha)));
    command.shape = PictureShape{picture};
    command.toScreen = place.toScreen * Transform::of(position, draw(spin) * age, Vec2{scale});
}

} // namespace skillet
