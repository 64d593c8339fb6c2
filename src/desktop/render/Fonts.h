/// The game's three typefaces, each opened when it is first needed.
#pragma once

#include "desktop/render/Surface.h"
#include "platform/Display.h"

#include <SDL_ttf.h>

#include <array>
#include <string>

namespace skillet {

class Fonts {
public:
    Fonts();
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    /// Lengths for a type size of 1. They scale evenly, so a text breaks alike on every screen.
    struct Metrics {
        float lineHeight = 0;
        float capitalHeight = 0;
    };
    Metrics metrics(Font font);
    float width(Font font, std::string_view line);

    struct Line {
        Surface coverage; ///< one byte per pixel; null for a line that shows nothing
        int baseline = 0; ///< from the top
    };
    Line draw(Font font, const std::string& line, float pixelSize);

private:
    struct Face {
        /// The whole file, which both fonts read from as long as they live.
        std::string bytes;
        TTF_Font* measuring = nullptr;
        TTF_Font* drawing = nullptr;
    };
    const Face& face(Font font);

    std::array<Face, 3> faces_;
};

} // namespace skillet
