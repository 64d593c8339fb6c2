/*
 * Runs timed changes of scene objects. The factories append a tween to the runtime's player and
 * return it for setup, so setup has to be done before the player next advances. Each pass adds the
 * clock's step to the elapsed time, builds the way from the current value once the delay is over,
 * then eases the progress and writes the result to the target. Ended tweens are only flagged; the
 * player alone removes them, after its loop.
 */
#include "engine/tween/Tween.h"

#include "engine/Runtime.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace skillet {
namespace {

constexpr int samplesPerCurve = 10;
// Steps summed in floats can fall a hair short of the duration; this much is forgiven, so the end
// does not slip by a frame.
constexpr float roundingSeconds = 1e-5f;

// Ten samples for each pair of neighbours plus the last point: 3 points give 21. A neighbour
// missing at either end is replaced by the end point itself. The list must not be empty.
std::vector<Vec2> smoothed(const std::vector<Vec2>& points) {
    const int last = static_cast<int>(points.size()) - 1;
    const auto at = [&](int index) { return points[std::clamp(index, 0, last)]; };
    std::vector<Vec2> curve;
    for (int i = 0; i < last; ++i) {
        const Vec2 a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
        for (int sample = 0; sample < samplesPerCurve; ++sample) {
            const float t = static_cast<float>(sample) / samplesPerCurve;
            curve.push_back(
                b +
                0.5f * t *
                    (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a))));
        }
    }
    curve.push_back(points.back());
    return curve;
}

/// Swings about zero three times a second, ever less widely, and ends at exactly zero.
float wobble(float progress, float seconds) {
    // At least one full swing, or a punch of 0.2 seconds would get only 0.6 of one.
    const float swings = std::max(1.f, 3 * seconds);
    return std::sin(progress * swings * 2 * std::numbers::pi_v<float>) *
           std::pow(1 - progress, 3.f);
}

} // namespace

std::span<const std::string_view> enumNames(PathType) {
    static constexpr std::string_view names[] = {"Linear", "CatmullRom"};
    return names;
}

// An absent target throws before anything is added. The tween has its own heap block, so the
// reference survives growth of the list, though not the tween's removal.
Tween& Tween::add(SceneObject* target, Kind kind, std::vector<Vec2> points, float seconds) {
    if (!target) throwAbsentReference();
    Tween& tween = *runtime().tweens.tweens_.emplace_back(std::make_unique<Tween>());
    tween.target_ = target;
    tween.kind_ = kind;
    tween.points_ = std::move(points);
    tween.seconds_ = seconds;
    return tween;
}

Tween& Tween::move(SceneObject* target, Vec2 worldPosition, float seconds) {
    return add(target, Kind::WorldPosition, {worldPosition}, seconds);
}
Tween& Tween::scale(SceneObject* target, Vec2 scale, float seconds) {
    return add(target, Kind::Scale, {scale}, seconds);
}

Tween& Tween::path(SceneObject* target, std::vector<Vec2> worldPoints, float seconds,
                   PathType type) {
    Tween& tween = localPath(target, std::move(worldPoints), seconds, type);
    tween.kind_ = Kind::WorldPosition;
    return tween;
}

Tween& Tween::localPath(SceneObject* target, std::vector<Vec2> points, float seconds,
                        PathType type) {
    Tween& tween = add(target, Kind::Position, std::move(points), seconds);
    tween.pathType_ = type;
    return tween;
}

// The owner's object becomes the target, so kill() on that object ends this tween too.
Tween& Tween::custom(Component* owner, float seconds, std::function<void(float)> apply) {
    Tween& tween = add(owner->object(), Kind::Custom, {}, seconds);
    tween.customOwner_ = owner;
    tween.custom_ = std::move(apply);
    return tween;
}

Tween& Tween::punchScale(SceneObject* target, Vec2 strength, float seconds) {
    return punch(target, Kind::ScalePunch, strength, seconds);
}
Tween& Tween::punchPosition(SceneObject* target, Vec2 strength, float seconds) {
    return punch(target, Kind::PositionPunch, strength, seconds);
}

// A punch of 0.4 seconds repeated after 0.1 returns the running one and ignores the new strength
// and duration; repeated after 0.3, it ends the old one and starts afresh.
Tween& Tween::punch(SceneObject* target, Kind kind, Vec2 strength, float seconds) {
    for (const auto& running : runtime().tweens.tweens_) {
        if (running->ended_ || running->target_ != target || running->kind_ != kind) continue;
        // Restarting a young punch would hold it still for a caller that punches every frame.
        if (running->elapsed_ < running->seconds_ / 2) return *running;
        running->ended_ = true;
    }
    return add(target, kind, {strength}, seconds).ease(Ease::Linear);
}

// Only flags the tweens, which lets a callback call it while the player is still looping over the
// list.
void Tween::kill(SceneObject* target) {
    if (!target) return;
    for (const auto& tween : runtime().tweens.tweens_) {
        if (tween->target_ == target) tween->ended_ = true;
    }
    // A punch stopped midway would otherwise leave its last offset or scale showing.
    target->flourish.offset = target->flourish.extraScale = Vec2{0};
}

Tween& Tween::ease(Ease curve) {
    curve_ = curve;
    return *this;
}
Tween& Tween::delay(float seconds) {
    // Overwrites the elapsed time, so a delay of 0.3 starts the count at -0.3.
    elapsed_ = -seconds;
    return *this;
}
Tween& Tween::relative() {
    relative_ = true;
    return *this;
}
Tween& Tween::realTime() {
    realTime_ = true;
    return *this;
}
Tween& Tween::onComplete(Component* owner, std::function<void()> callback) {
    onComplete_ = {owner, std::move(callback)};
    return *this;
}

void Tween::Callback::operator()() const {
    if (owner && run) guarded(*owner, run);
}

void Tween::advance() {
    const float step = realTime_ ? runtime().clock.realDelta : runtime().clock.delta;
    if (step == 0) return;
    elapsed_ += step;
    if (elapsed_ <= 0) return;
    if (!std::exchange(begun_, true)) begin();
    const bool finished = elapsed_ >= seconds_ - roundingSeconds;
    // Passing exactly 1 lands the target on its goal without rounding. A duration of 0 finishes on
    // its first step and never reaches the division.
    show(finished ? 1 : elapsed_ / seconds_);
    if (!finished) return;
    // Set before the callback, so that a punch started there does not take this one for still
    // running.
    ended_ = true;
    onComplete_();
}

// Punches and custom tweens leave early, which keeps a punch's strength as the front point that
// show() reads.
void Tween::begin() {
    Vec2 start = target_->position;
    if (kind_ == Kind::WorldPosition)
        start = target_->worldPosition();
    else if (kind_ == Kind::Scale)
        start = target_->scale;
    else if (kind_ != Kind::Position)
        return;
    // Shifts the goals before the start is inserted, or the start would be shifted as well: from
    // 10, a relative 5 gives the way 10, 15.
    if (relative_) {
        for (Vec2& point : points_) point += start;
    }
    points_.insert(points_.begin(), start);
    if (pathType_ == PathType::CatmullRom) points_ = smoothed(points_);
}

// Measures by length, not by point count: on (0,0), (30,0), (30,10) a share of 0.5 is 20 of 40
// units and gives (20,0).
Vec2 Tween::pointAt(float share) const {
    if (share == 1 || points_.size() == 1) return points_.back();
    float length = 0;
    for (std::size_t i = 1; i < points_.size(); ++i)
        length += glm::distance(points_[i - 1], points_[i]);
    // A curve that overshoots carries on along the first or the last stretch.
    float remaining = length * share;
    for (std::size_t i = 1;; ++i) {
        const float stretch = glm::distance(points_[i - 1], points_[i]);
        if (remaining <= stretch || i + 1 == points_.size()) {
            // Two equal points have no length to divide by.
            return stretch == 0 ? points_[i]
                                : glm::mix(points_[i - 1], points_[i], remaining / stretch);
        }
        remaining -= stretch;
    }
}

void Tween::show(float progress) {
    const float share = skillet::ease(curve_, progress);
    switch (kind_) {
    case Kind::WorldPosition: target_->setWorldPosition(pointAt(share)); break;
    case Kind::Position: target_->position = pointAt(share); break;
    case Kind::Scale: target_->scale = pointAt(share); break;
    case Kind::ScalePunch:
        target_->flourish.extraScale = points_.front() * wobble(progress, seconds_);
        break;
    case Kind::PositionPunch:
        target_->flourish.offset = points_.front() * wobble(progress, seconds_);
        break;
    case Kind::Custom: guarded(*customOwner_, [&] { custom_(share); }); break;
    }
}

void TweenPlayer::advance() {
    // The count is fixed beforehand, so tweens started by callbacks wait for the next pass;
    // indices stay valid when the list grows.
    for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
        Tween& tween = *tweens_[i];
        if (!tween.ended_ && tween.target_) tween.advance();
    }
    std::erase_if(tweens_, [](const auto& tween) { return tween->ended_ || !tween->target_; });
}

} // namespace skillet
