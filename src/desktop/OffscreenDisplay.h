/// A display without a window, for the driver, the playtests and the tests. A frame waits for
/// every picture, and a capture has the same pixels every time. It starts no thread until it draws.
#pragma once

#include "desktop/RasterDisplay.h"

#include <cstdint>

namespace skillet {

class Compositor;

class OffscreenDisplay : public RasterDisplay {
public:
    explicit OffscreenDisplay(Vec2 size, bool wantsFrames = false);
    ~OffscreenDisplay() override;

    Vec2 size() const override { return size_; }
    bool wantsFrames() const override { return wantsFrames_; }
    void present(const DrawList& frame) override;
    void keepAwake(bool) override {}

    /// The frame last presented, row by row from the top, as 0xAARRGGBB.
    const std::vector<std::uint32_t>& pixels() const { return pixels_; }

private:
    Vec2 size_;
    bool wantsFrames_;
    std::vector<std::uint32_t> pixels_;
    std::unique_ptr<Compositor> compositor_;
};

} // namespace skillet
