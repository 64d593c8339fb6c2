/// The screen. Each frame the engine hands it a list of pictures, panels and texts in painting
/// order; how they become pixels, and what is cached on the way, is the display's own business.
#pragma once

#include "platform/Geometry.h"

#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace skillet {

/// Widths of a nine-slice border in picture pixels. An axis without insets is stretched.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool any() const { return left + top + right + bottom > 0; }
};

/// Pixels that the display has already decoded, in its own format.
class DecodedPixels {
public:
    virtual ~DecodedPixels() = default;
};

/// An SVG, PNG or JPEG image. `file` is its identity for every cache.
struct PictureSource {
    std::string file;
    Vec2 size{0}; ///< natural size in pixels
    Insets slices;
    /// Those of a download, decoded ahead at `size`. Its `file` is then only a name.
    std::shared_ptr<const DecodedPixels> pixels;
};

/// Null when the bytes are damaged or the image is unreasonably large.
using PendingPicture = std::shared_future<std::shared_ptr<const PictureSource>>;

/// The side from which a partly filled picture grows. `Clockwise` starts at twelve o'clock.
enum class Fill { Left, Right, Bottom, Top, Clockwise };

struct PictureShape {
    const PictureSource* picture = nullptr;
    /// Local units per picture pixel in the borders of a sliced picture.
    float sliceScale = 1;
    Fill fill = Fill::Left;
    float fillAmount = 1;
};

/// A rectangle of plain colour.
struct PanelShape {};

enum class Font { Label, Title, Body };
enum class Align { Start, Centre, End };

struct TextStyle {
    Font font = Font::Label;
    float size = 32; ///< in local units
    /// With an outline, the text is outlined at 8 % of its size and drops a shadow of 6 %.
    std::optional<Color> outline;
    Align horizontal = Align::Centre;
    Align vertical = Align::Centre; ///< `Start` is the top
    bool wrap = false;
};

/// UTF-8 text. It breaks at line feeds, wraps when its style says so, and shrinks until it fits its
/// rectangle; a side of length 0 sets no limit.
struct TextShape {
    std::string_view text;
    TextStyle style;
};

struct DrawCommand {
    std::variant<PictureShape, PanelShape, TextShape> shape;
    /// Where the shape lies in its local space, y up.
    Rect rect;
    /// From local space to screen pixels (origin top left, y down).
    Transform toScreen;
    /// Screen pixels per local unit once animations have settled: the size worth rasterising at.
    float restScale = 1;
    /// Tints a picture, colours a panel or the letters; its alpha also fades an outline.
    Color color;
    /// Drawn without hue, as a control that cannot be used.
    bool grey = false;
    Rect clip; ///< in screen pixels
};

struct DrawList {
    Color background{0, 0, 0, 1};
    std::vector<DrawCommand> commands;
};

class Display {
public:
    virtual ~Display() = default;

    /// The drawable size in real pixels, the space of pointer events too.
    virtual Vec2 size() const = 0;
    /// False for a display that nobody watches; the engine then draws only for a capture.
    virtual bool wantsFrames() const = 0;
    virtual void present(const DrawList& frame) = 0;
    /// Paints the frame into a PNG file. False, after logging why, when that fails.
    virtual bool capture(const DrawList& frame, const std::string& file) = 0;

    /// Starts rasterising, in the background, what these commands will need.
    virtual void prepare(const DrawList& upcoming) = 0;
    virtual bool isPreparing() const = 0;
    /// Drops cached pixels that neither the last frame nor the last `prepare` used.
    virtual void releaseUnused() = 0;

    /// The size of the text in local units, wrapped at `width` if the style wraps.
    virtual Vec2 measure(std::string_view text, const TextStyle& style, float width) = 0;
    /// Decodes downloaded PNG or JPEG bytes away from the frame. The picture keeps no more pixels
    /// than fit in `largest`, the most that it will be shown at, and is never enlarged.
    virtual PendingPicture decode(std::string bytes, Vec2 largest) = 0;

    virtual void keepAwake(bool awake) = 0;
};

} // namespace skillet
