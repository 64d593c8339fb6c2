/// What the window and the offscreen display have in common: everything but where frames go. The
/// renderer is made when it is first needed.
#pragma once

#include "desktop/WorkerPool.h"
#include "platform/Display.h"

#include <stop_token>

namespace skillet {

class Renderer;

class RasterDisplay : public Display {
public:
    RasterDisplay();
    ~RasterDisplay() override;

    /// The same frame at the same size always gives the same file.
    bool capture(const DrawList& frame, const std::string& file) override;
    void prepare(const DrawList& upcoming) override;
    bool isPreparing() const override;
    void releaseUnused() override;
    Vec2 measure(std::string_view text, const TextStyle& style, float width) override;
    PendingPicture decode(std::string bytes, Vec2 largest) override;

protected:
    Renderer& renderer();

private:
    std::unique_ptr<Renderer> renderer_;
    /// Asked when the display goes, so that no decoding holds up the game's end.
    std::stop_source abandon_;
    /// Downloads take one at a time, apart from the pictures of the frame.
    WorkerPool decoders_{1};
};

} // namespace skillet
