/*
 * Paints a frame in horizontal strips, shared out between a few workers and the calling thread.
 * Each takes the next number from one counter until none is left, so no strip is painted twice and
 * no two threads write the same row.
 */
#include "desktop/render/Compositor.h"

#include "desktop/render/Blit.h"

#include <atomic>
#include <latch>

namespace skillet {
namespace {

constexpr unsigned mostWorkers = 3;
constexpr int stripHeight = 24;

void paintStrip(const SpriteList& frame, const PixelTarget& target, int top) {
    const int bottom = std::min(top + stripHeight, target.size.y);
    for (int y = top; y < bottom; ++y) std::fill_n(target.row(y), target.size.x, frame.background);
    const Rect strip{Vec2(0, top), Vec2(target.size.x, bottom)};
    for (const Sprite& sprite : frame.sprites) {
        const Rect area = sprite.area.intersection(strip);
        if (!area.isEmpty()) blit(sprite, area, target);
    }
}

} // namespace

Compositor::Compositor() : workers_(mostWorkers) {}

void Compositor::paint(const SpriteList& frame, const PixelTarget& target) {
    struct Progress {
        explicit Progress(int strips) : unpainted(strips) {}
        std::atomic<int> next = 0;
        std::latch unpainted;
    };
    // 100 rows make 5 strips, the last one only 4 rows high.
    const int strips = (target.size.y + stripHeight - 1) / stripHeight;
    const auto progress = std::make_shared<Progress>(strips);
    // A worker that wakes too late finds no strip left and never touches the frame.
    const auto work = [progress, strips, &frame, &target] {
        for (int strip = progress->next++; strip < strips; strip = progress->next++) {
            paintStrip(frame, target, strip * stripHeight);
            progress->unpainted.count_down();
        }
    };
    for (unsigned i = 0; i < workers_.size(); ++i) workers_.add(work);
    work();
    // The jobs hold the frame and target by reference, so this may return only when every strip is
    // done. Jobs still waiting by then own their share of the progress.
    progress->unpainted.wait();
}

} // namespace skillet
