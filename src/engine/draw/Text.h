/// Text in its object's rectangle. It shrinks rather than overflow, so give the object a size.
#pragma once

#include "engine/draw/Image.h"

namespace skillet {

std::span<const std::string_view> enumNames(Font);
std::span<const std::string_view> enumNames(Align);

class Text : public Graphic {
public:
    std::string text;
    TextStyle style;

    void setNumber(int number) { text = std::to_string(number); }
    /// The size that the text has at its full type size, wrapped at the object's width.
    Vec2 naturalSize() const;

    void paint(const Placed& place, std::vector<DrawCommand>& commands) const override;
    void describe(Fields& fields) override;
};

} // namespace skillet
