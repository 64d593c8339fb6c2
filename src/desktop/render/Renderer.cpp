/*
 * Renders a frame in three passes. The first drops invisible commands, chooses a raster scale for
 * the others and orders their pictures; the second turns each item into a part, waiting for
 * pictures where it must; the third finishes the parts into sprites in command order. The caches
 * age at the start of a frame, so what counts as recent or lasting is measured in calls to render.
 * Preparing only orders pictures ahead, at their rest scales.
 */
#include "desktop/render/Renderer.h"

#include "desktop/render/Fonts.h"
#include "desktop/render/Placement.h"

#include <cmath>

namespace skillet {
namespace {

// A key first seen in frame 10 has lasted in frame 15. The streaks age every frame, so missing a
// single one starts the count again.
constexpr long framesToSettle = 5;
/// Scales that differ by less than this share are the same.
constexpr float scaleTolerance = 2e-4f;
/// A moving shape that is enlarged more than this gets a raster of twice the size.
constexpr float mostEnlargement = 1.5f;
constexpr std::chrono::milliseconds liveWait{20};
constexpr std::chrono::milliseconds patientWait{60'000};
// A text or layout therefore outlives its last use by 30 to 60 frames.
constexpr long framesBetweenTextSweeps = 30;
constexpr std::size_t mostMeasures = 512;
constexpr unsigned mostWorkers = 3;

bool isUsable(float scale) {
    return std::isfinite(scale) && scale > 0;
}

bool isVisible(const DrawCommand& command, const Rect& clip) {
    const Vec2 scale = scaleOf(command.toScreen);
    const Rect bounds = command.toScreen.bounds(command.rect);
    // Negated, so that an alpha that is not a number is refused too.
    if (!(command.color.a > 0) || clip.isEmpty() || !isUsable(scale.x) || !isUsable(scale.y) ||
        !std::isfinite(bounds.size().x + bounds.size().y)) {
        return false;
    }
    // A text may reach beyond its rectangle.
    if (const auto* shape = std::get_if<TextShape>(&command.shape)) return !shape->text.empty();
    // A command without its picture has to be dropped here, because nameOf and sourceSize follow
    // the pointer unchecked.
    const auto* shape = std::get_if<PictureShape>(&command.shape);
    if (shape && !(shape->picture && shape->fillAmount > 0)) return false;
    return !command.rect.isEmpty() && !bounds.intersection(clip).isEmpty();
}

/// Tells shapes apart well enough to follow their scale from frame to frame. Texts share one
/// name, so that a counter stays sharp while it counts.
std::string_view nameOf(const DrawCommand& command) {
    const auto* shape = std::get_if<PictureShape>(&command.shape);
    return shape ? shape->picture->file : std::string_view{};
}

} // namespace

Renderer::Renderer() : workers_(mostWorkers) {}
Renderer::~Renderer() = default;

Fonts& Renderer::fonts() {
    if (!fonts_) fonts_ = std::make_unique<Fonts>();
    return *fonts_;
}

bool Renderer::hasLasted(std::string key) {
    const Streak streak = streaks_.get(std::move(key), [this] { return Streak{frame_}; });
    return frame_ - streak.firstFrame >= framesToSettle;
}

Renderer::Item Renderer::plan(const DrawCommand& command, const Rect& clip, Mode mode) {
    const Vec2 scale = scaleOf(command.toScreen);
    float rest = isUsable(command.restScale) ? command.restScale : 1;
    // Within the tolerance the rest scale itself is returned, so that tiny wavering never changes
    // the raster size.
    if (glm::distance(scale, Vec2{rest}) <= rest * scaleTolerance) {
        return {&command, clip, Vec2{rest}, true};
    }
    // Rounded, because the length of an axis wavers in its last digits while a shape turns.
    const PixelSize steps(glm::round(Vec2{std::log(scale.x), std::log(scale.y)} / scaleTolerance));
    // The streak is looked up first because that also records it; behind the mode test, an Exact
    // frame would interrupt it.
    if (hasLasted(cacheKey(nameOf(command), steps)) || mode == Mode::Exact) {
        return {&command, clip, scale, true};
    }
    while (rest * mostEnlargement < std::min(scale.x, scale.y)) rest *= 2;
    // From a rest scale of 1, a scale of 5 doubles it to 2 and then 4, where 4 * 1.5 is enough.
    // Doubling lets a growing shape pass through few rasters. A shrinking one keeps its rest
    // raster.
    return {&command, clip, Vec2{rest}, false};
}

SpriteList Renderer::render(const DrawList& frame, Vec2 screen, Mode mode) {
    ++frame_;
    pictures_.beginFrame();
    streaks_.age();
    derived_.age();
    if (frame_ % framesBetweenTextSweeps == 0) {
        texts_.age();
        layouts_.age();
    }

    // Every picture is ordered before any is waited for, so that the workers share them.
    std::vector<Item> items;
    for (const DrawCommand& command : frame.commands) {
        const Rect clip =
            Rect{glm::round(command.clip.min), glm::round(command.clip.max)}.intersection(
                {{0, 0}, screen});
        if (!isVisible(command, clip)) continue;
        const Item& item = items.emplace_back(plan(command, clip, mode));
        if (const auto* shape = std::get_if<PictureShape>(&command.shape)) {
            const PixelSize size = sourceSize(*shape, command.rect, item.scale);
            // A rectangle can change size while its scale rests, so the pixel size has a streak of
            // its own. The extra letter keeps these keys apart from those in plan, which also put
            // two numbers before the file name.
            const bool lasting = hasLasted(cacheKey(shape->picture->file, size, 'p'));
            pictures_.request(*shape->picture, size, lasting || mode == Mode::Exact);
        }
    }

    // One deadline serves the whole frame: ten missing pictures in Live mode wait 20 ms together,
    // not 200. In Exact mode it stays empty and find waits for as long as it takes.
    PictureCache::Deadline deadline;
    if (mode != Mode::Exact)
        deadline = std::chrono::steady_clock::now() + (mode == Mode::Live ? liveWait : patientWait);
    SpriteList list{pixels::of(frame.background.withAlpha(1))};
    std::vector<Part> parts;
    parts.reserve(items.size());
    for (const Item& item : items) {
        if (const auto* shape = std::get_if<PictureShape>(&item.command->shape)) {
            const PixelSize size = sourceSize(*shape, item.command->rect, item.scale);
            SharedBitmap bitmap = pictures_.find(*shape->picture, size, deadline);
            list.complete = list.complete && bitmap;
            if (bitmap) parts.push_back(picturePart(item, *shape, std::move(bitmap)));
        } else if (const auto* text = std::get_if<TextShape>(&item.command->shape)) {
            parts.push_back(textPart(item, *text));
        } else {
            parts.push_back(panelPart(item));
        }
    }
    // Finishing waits until all parts exist, so that bitmaps still in the making can proceed side
    // by side.
    for (const Part& part : parts) {
        Sprite sprite = part.finish();
        if (!sprite.area.isEmpty()) list.sprites.push_back(std::move(sprite));
    }
    return list;
}

void Renderer::prepare(const DrawList& upcoming) {
    // From here on, what only the previous preparation wanted is idle, unless it is ordered again
    // below.
    pictures_.beginPreparation();
    std::vector<std::pair<PixelSize, const PictureSource*>> orders;
    for (const DrawCommand& command : upcoming.commands) {
        const auto* shape = std::get_if<PictureShape>(&command.shape);
        // Colour, clip and fill amount do not matter here, so a picture that is still hidden is
        // prepared too.
        if (!shape || !shape->picture || command.rect.isEmpty() || !isUsable(command.restScale))
            continue;
        orders.emplace_back(sourceSize(*shape, command.rect, Vec2{command.restScale}),
                            shape->picture);
    }
    // The largest take longest, so they go first.
    std::ranges::stable_sort(orders, std::greater{},
                             [](const auto& order) { return order.first.x * order.first.y; });
    for (const auto& [size, picture] : orders) pictures_.prepare(*picture, size);
}

void Renderer::releaseUnused() {
    pictures_.releaseUnused();
}

Vec2 Renderer::measure(std::string_view text, const TextStyle& style, float width) {
    // Aged by count, as measuring is not tied to frames; two generations hold at most 1024 sizes.
    // Whatever else in the style comes to affect the layout must join the key.
    if (measures_.youngCount() >= mostMeasures) measures_.age();
    return measures_.get(cacheKey(text, style.font, style.size, style.wrap, width),
                         [&] { return TextLayout::flowed(fonts(), text, style, width).size; });
}

} // namespace skillet
