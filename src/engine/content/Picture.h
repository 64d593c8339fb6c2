/// art/PATH.svg. Only its size is read here; the display rasterises it when it is first drawn.
/// A nine-slice picture says so on its root element: data-slice="left top right bottom".
#pragma once

#include "platform/Display.h"

namespace skillet {

class Content;

struct Picture : PictureSource {
    std::string path; ///< as content names it: "kitchens/bakery/dishes/MD1"
    std::string name; ///< the last step of the path: "MD1"

    static Picture load(Content& content, const std::string& path);
};

} // namespace skillet
