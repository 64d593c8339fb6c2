/// Turns draw commands into sprites, and owns every cache on the way.
///
/// A shape at rest gets a raster of exactly its size on screen and lies on the pixel grid. While
/// its scale changes, the raster for its rest scale is stretched; when the scale has stayed
/// somewhere else for a moment, it gets a raster for that.
#pragma once

#include "desktop/render/PictureCache.h"
#include "desktop/render/RecentCache.h"
#include "desktop/render/Sprite.h"
#include "desktop/render/TextRaster.h"

namespace skillet {

class Renderer {
public:
    enum class Mode {
        Live,    ///< waits only briefly for rasters and makes do with what there is
        Patient, ///< like `Live`, but waits for a picture that has no raster yet
        Exact,   ///< treats everything as at rest: the result owes nothing to earlier frames
    };

    Renderer();
    ~Renderer();

    SpriteList render(const DrawList& frame, Vec2 screen, Mode mode);
    void prepare(const DrawList& upcoming);
    bool isPreparing() const { return pictures_.isBusy(); }
    void releaseUnused();
    Vec2 measure(std::string_view text, const TextStyle& style, float width);

private:
    /// A visible command and the pixels per local unit at which it is rasterised.
    struct Item {
        const DrawCommand* command;
        Rect clip;
        Vec2 scale;
        bool atRest;
    };

    /// A sprite whose bitmap may still be in the making.
    struct Part {
        SharedBitmap bitmap;
        std::shared_future<SharedBitmap> making;
        Transform placement;
        Color tint;
        /// Nothing is painted outside; a block of colour fills it.
        Rect clip;

        Sprite finish() const;
    };

    Item plan(const DrawCommand& command, const Rect& clip, Mode mode);
    /// Whether the key has come up in each of the last few frames.
    bool hasLasted(std::string key);
    Fonts& fonts();

    Part panelPart(const Item& item);
    Part textPart(const Item& item, const TextShape& shape);
    Part picturePart(const Item& item, const PictureShape& shape, SharedBitmap bitmap);

    struct Streak {
        long firstFrame;
    };

    long frame_ = 0;
    PictureCache pictures_;
    std::unique_ptr<Fonts> fonts_;
    RecentCache<Streak> streaks_;
    RecentCache<std::shared_future<SharedBitmap>> derived_;
    RecentCache<TextRaster> texts_;
    RecentCache<TextLayout> layouts_;
    RecentCache<Vec2> measures_;
    /// Make derived bitmaps and colour texts, so that a frame that needs many waits for the
    /// longest alone. Apart from the pictures' workers, so that they never wait behind a picture.
    WorkerPool workers_;
};

} // namespace skillet
