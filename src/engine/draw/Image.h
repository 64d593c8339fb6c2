/// Pictures and plain colour.
#pragma once

#include "engine/content/Picture.h"
#include "engine/draw/Visual.h"

#include <span>

namespace skillet {

std::span<const std::string_view> enumNames(Fill);

/// Something with a colour of its own.
class Graphic : public Visual {
public:
    Color color;
    /// Whether taps stop here instead of reaching what lies below.
    bool blocksTaps = false;

    /// What it covers of its object's rectangle.
    virtual Rect area(const Rect& rect) const { return rect; }

    Rect solidArea(const Placed& place) const override {
        return blocksTaps ? area(place.rect) : Rect{};
    }
    void describe(Fields& fields) override;
};

/// Fills its object's rectangle with its colour.
class Panel : public Graphic {
public:
    void paint(const Placed& place, std::vector<DrawCommand>& commands) const override;
};

/// A picture in the interface. On an object without a size it has its natural size. Otherwise a
/// nine-slice picture fills the rectangle, and any other is fitted into it.
class Image : public Graphic {
public:
    const Picture* picture = nullptr;
    /// Thins or thickens the borders of a nine-slice picture.
    float sliceScale = 1;
    Fill fill = Fill::Left;
    /// Drawn without hue, like a button that cannot be used.
    bool grey = false;

    float fillAmount() const { return fillAmount_; }
    /// Clamped to exactly 0 and 1.
    void setFillAmount(float amount);

    Rect area(const Rect& rect) const override;
    void paint(const Placed& place, std::vector<DrawCommand>& commands) const override;
    void describe(Fields& fields) override;

private:
    virtual float unitsPerPixel() const { return 1; }

    float fillAmount_ = 1;
};

/// A picture in the world, where a unit is 100 picture pixels.
class Sprite : public Image {
public:
    static constexpr float worldUnitsPerPixel = 0.01f;

private:
    float unitsPerPixel() const override { return worldUnitsPerPixel; }
};

} // namespace skillet
