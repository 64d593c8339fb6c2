/*
 * Draws single commands on an offscreen display of 100 x 100 pixels and judges the result by its
 * pixels: the colour at a point, the set of colours, the count of one colour or the rectangle
 * painted. The fixture writes small SVG pictures into a scratch folder, centres a shape on the
 * screen, presents it and reads the pixels back. Each show replaces the frame that the next
 * reading sees, so expectations must directly follow the show they are about. The last part builds
 * PNG files byte by byte, and decodes them at several size limits to see what a download keeps.
 */
#include "desktop/Files.h"
#include "desktop/OffscreenDisplay.h"
#include "desktop/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

namespace skillet {
namespace {

using namespace std::string_literals;

constexpr int side = 100;
// Pixels hold alpha, red, green and blue from the highest byte down, so an opaque one starts with
// ff.
constexpr std::uint32_t black = 0xff000000;
constexpr std::uint32_t white = 0xffffffff;
constexpr std::uint32_t red = 0xffff0000;
constexpr std::uint32_t blue = 0xff0000ff;

class RendererTest : public testing::Test {
protected:
    PictureSource picture(const std::string& name, const std::string& shapes, Insets slices = {}) {
        const std::string svg =
            R"(<svg width="20" height="20" viewBox="0 0 20 20">)" + shapes + "</svg>";
        return {folder.write(name + ".svg", svg), {20, 20}, slices};
    }
    static std::string box(int x, int y, int width, int height, const std::string& colour) {
        std::ostringstream text;
        text << "<rect x='" << x << "' y='" << y << "' width='" << width << "' height='" << height
             << "' fill='" << colour << "'/>";
        return text.str();
    }
    /// In the middle of the screen.
    static DrawCommand centred(decltype(DrawCommand::shape) shape, Vec2 size, float degrees = 0,
                               Vec2 scale = Vec2{1}) {
        // Y points up in the command's space and down on the screen, hence the negated axis. The
        // origin lands on pixel (50, 50), so a 40 x 40 shape at scale 1 covers 30 to 70 both ways.
        const Transform screen{{1, 0}, {0, -1}, Vec2{side / 2}};
        return {.shape = shape,
                .rect = Rect::around({0, 0}, size),
                .toScreen = screen * Transform::of({0, 0}, degrees, scale),
                .clip = {{0, 0}, {side, side}}};
    }
    void show(const DrawCommand& command, Color background = {0, 0, 0, 1}) {
        display.present({background, {command}});
    }
    std::uint32_t at(int x, int y) const { return display.pixels().at(y * side + x); }
    std::set<std::uint32_t> colours() const {
        return {display.pixels().begin(), display.pixels().end()};
    }
    /// The rectangle around everything that is not black.
    Rect painted() const {
        // Starts inside out, so that the first pixel found sets both corners; a black screen
        // returns it unchanged. The far corner is exclusive: a lone pixel at (3, 4) gives (3, 4)
        // to (4, 5).
        Rect found{Vec2{side}, Vec2{0}};
        for (int i = 0; i < side * side; ++i) {
            const Vec2 pixel(i % side, i / side);
            if (display.pixels()[i] == black) continue;
            found = {glm::min(found.min, pixel), glm::max(found.max, pixel + 1.f)};
        }
        return found;
    }

    // Must stay above the pictures, since members are initialised in order and each picture writes
    // its file here.
    ScratchFolder folder;
    OffscreenDisplay display{{side, side}};
    const PictureSource plain = picture("plain", box(0, 0, 20, 20, "#ffffff"));
    /// Blue, with a red top left quarter.
    const PictureSource flag =
        picture("flag", box(0, 0, 20, 20, "#0000ff") + box(0, 0, 10, 10, "#ff0000"));
    // The slices are as wide as the red border, 5 on each side, so the blue 10 x 10 centre is
    // exactly the part that stretches.
    const PictureSource frame =
        picture("frame", box(0, 0, 20, 20, "#ff0000") + box(5, 5, 10, 10, "#0000ff"), {5, 5, 5, 5});
};

TEST_F(RendererTest, TurnsMirrorsAndStretches) {
    // Each case names a point that must be red; its mirror images across either middle line must
    // then be blue. A turn of 90 degrees is anticlockwise and takes the red quarter from the top
    // left to the bottom left. At double width the flag spans 10 to 90, so x = 15 is red only if
    // it was stretched.
    const struct {
        float degrees;
        Vec2 scale;
        int redX, redY;
    } cases[]{{0, {1, 1}, 40, 40},
              {90, {1, 1}, 40, 60},
              {0, {-1, 1}, 60, 40},
              {0, {1, -1}, 40, 60},
              {0, {2, 1}, 15, 40}};
    for (const auto& each : cases) {
        show(centred(PictureShape{&flag}, {40, 40}, each.degrees, each.scale));
        EXPECT_EQ(at(each.redX, each.redY), red);
        EXPECT_EQ(at(side - each.redX, each.redY), blue);
        EXPECT_EQ(at(each.redX, side - each.redY), blue);
    }
}

TEST_F(RendererTest, IsSharpAtRestAndAgainOnceAScaleHasSettled) {
    const std::set sharp{black, red, blue};
    DrawCommand command = centred(PictureShape{&flag}, {40, 40});
    // A third of a pixel off the grid must not blur a picture at rest: any blending along an edge
    // would add a fourth colour.
    command.toScreen.origin += 0.3f;
    show(command);
    EXPECT_EQ(colours(), sharp);

    command = centred(PictureShape{&flag}, {40, 40}, 0, Vec2{1.4f});
    show(command);
    // The first frame at a new scale is drawn from a raster of another size, so its edges hold
    // mixed colours.
    EXPECT_GT(colours().size(), sharp.size());
    // The sharp raster is made in the background, and shown from the first frame that finds it.
    for (int frames = 0; frames < 5000 && colours() != sharp; ++frames) {
        // With 5000 waits of at least a millisecond, the background work has five seconds or more
        // before the check below fails.
        std::this_thread::sleep_for(std::chrono::milliseconds{1});
        show(command);
    }
    EXPECT_EQ(colours(), sharp);
}

TEST_F(RendererTest, FilteringLeavesNoDarkFringe) {
    const PictureSource dot = picture("dot", "<circle cx='10' cy='10' r='7' fill='#ffffff'/>");
    show(centred(PictureShape{&dot}, {50, 50}, 17, Vec2{1.3f}), Color{});
    // The set is ordered, so its first element is the lowest pixel value on the screen. Both the
    // dot and the background are nearly white, and an edge blended with the black of transparent
    // pixels would fall below the limit.
    EXPECT_GE(*colours().begin(), 0xfffdfdfd);
}

TEST_F(RendererTest, TintsFadesGreysAndClips) {
    DrawCommand command = centred(PictureShape{&plain}, {60, 60});
    command.color = {1, 0, 0, 0.5f};
    // The picture covers 20 to 80 both ways. The clip cuts its left, right and bottom edges, while
    // its own top edge at 20 lies within the clip.
    command.clip = {{31, 0}, {58, 45}};
    show(command, {0, 0, 1, 1});
    // Half of red over blue: 0x80 of red and 0x7f of blue.
    EXPECT_EQ(at(40, 40), 0xff80007f);
    // Shown again on black, because painted() would count a blue background as painted.
    show(command);
    EXPECT_EQ(painted(), (Rect{{31, 20}, {58, 45}}));

    command = centred(PictureShape{&flag}, {60, 60});
    command.grey = true;
    show(command);
    // Red weighs 0.299 in the grey: 0.299 x 255 is about 76, or 0x4c, in all three channels.
    EXPECT_EQ(at(30, 30), 0xff4c4c4c);
}

TEST_F(RendererTest, SlicesKeepTheirBordersAndShowNoSeam) {
    show(centred(PictureShape{&frame, 2}, {80, 50}));
    EXPECT_EQ(colours(), (std::set{black, red, blue}));
    // Slices of 5 at a scale of 2 make borders of 10, which leave 60 x 30 of the 80 x 50 for the
    // centre.
    EXPECT_EQ(std::ranges::count(display.pixels(), blue), 60 * 30);
    // Rows are mixed four pixels at a time; a width that is no multiple of four leaves a few over.
    show(centred(PictureShape{&frame, 2}, {81, 50}));
    EXPECT_EQ(std::ranges::count(display.pixels(), red), 81 * 50 - 61 * 30);

    // Too small for two borders of 10 in either direction: the borders must shrink to share the
    // room, and no blue is left.
    show(centred(PictureShape{&frame, 2}, {8, 6}));
    EXPECT_EQ(std::ranges::count(display.pixels(), red), 8 * 6);

    // A quarter of 80 shows 20 columns. The fill cuts the finished picture rather than squeezing
    // it, so the first 10 are border and the next 10 show the blue centre, 30 rows high.
    show(centred(PictureShape{&frame, 2, Fill::Left, 0.25f}, {80, 50}));
    EXPECT_EQ(painted(), (Rect{{10, 25}, {30, 75}}));
    EXPECT_EQ(std::ranges::count(display.pixels(), blue), 10 * 30);

    PictureSource slicedPlain = plain;
    slicedPlain.slices = {7, 7, 7, 7};
    // Turned and scaled to 186 pixels a side, the picture still covers the whole screen. Its
    // borders of 7 x 8 = 56 put the seams about 41 pixels from the middle, on the screen, where a
    // gap would let the black through.
    show(centred(PictureShape{&slicedPlain, 8}, {200, 200}, 31, Vec2{0.93f}));
    EXPECT_EQ(colours(), std::set{white});
}

TEST_F(RendererTest, FillsGrowFromTheirSide) {
    // The picture covers 10 to 90, so a quarter is 20 pixels from the named side. Clockwise starts
    // at twelve o'clock, and its quarter is the top right one.
    const std::pair<Fill, Rect> cases[]{{Fill::Left, {{10, 10}, {30, 90}}},
                                        {Fill::Right, {{70, 10}, {90, 90}}},
                                        {Fill::Top, {{10, 10}, {90, 30}}},
                                        {Fill::Bottom, {{10, 70}, {90, 90}}},
                                        {Fill::Clockwise, {{50, 10}, {90, 50}}}};
    for (const auto& [fill, expected] : cases) {
        show(centred(PictureShape{&plain, 1, fill, 0.25f}, {80, 80}));
        EXPECT_EQ(painted(), expected);
    }
    // Three quadrants of 40 x 40 are filled, and the top left one, the last in the turn, stays
    // empty.
    show(centred(PictureShape{&plain, 1, Fill::Clockwise, 0.75f}, {80, 80}));
    EXPECT_EQ(std::ranges::count(display.pixels(), white), 3 * 40 * 40);
    EXPECT_EQ(at(30, 30), black);
}

TEST_F(RendererTest, TextWrapsShrinksToFitAndHasItsOutline) {
    const char* text = "Serve every guest before the bell";
    const TextStyle wrapping{.size = 20, .wrap = true};
    // A width of 0 sets no limit, so this is the size of the unbroken line.
    const Vec2 oneLine = display.measure(text, wrapping, 0);
    // A width that fits exactly must not wrap; five pixels less must give a second line.
    EXPECT_EQ(display.measure(text, wrapping, oneLine.x), oneLine);
    EXPECT_FLOAT_EQ(display.measure(text, wrapping, oneLine.x - 5).y, 2 * oneLine.y);

    // The box of 60 x 40 covers (20, 30) to (80, 70); one pixel more on each side is allowed for
    // soft edges.
    const Rect room{{19, 29}, {81, 71}};
    for (const bool wrap : {false, true}) {
        show(centred(TextShape{text, {.size = 20, .wrap = wrap}}, {60, 40}));
        // Equal to its own intersection with the room means that nothing is painted outside it.
        EXPECT_EQ(painted().intersection(room), painted());
        EXPECT_GT(painted().size().x, 45);
        // Without wrapping, the text shrinks to one line, at most 20 pixels high; with it, the
        // lines together are taller.
        EXPECT_EQ(painted().size().y > 20, wrap);
    }

    for (const Font font : {Font::Label, Font::Title, Font::Body}) {
        // A box without size does not shrink the letter, which is still centred on the screen.
        show(centred(TextShape{"H", {font, 60}}, {0, 0}));
        const Rect letter = painted();
        EXPECT_NEAR(letter.centre().y, side / 2, 4);
        show(centred(TextShape{"H", {font, 60, Color{1, 0, 0, 1}}}, {0, 0}));
        // The outline reaches about 5 pixels above the letter and 8.5 below it, so it is
        // deliberately checked on each side apart.
        EXPECT_NEAR(letter.min.y - painted().min.y, 5, 1);
        EXPECT_NEAR(painted().max.y - letter.max.y, 8.5, 1);
        EXPECT_TRUE(colours().contains(red) && colours().contains(white));
    }
}

TEST_F(RendererTest, SurvivesAbsurdCommands) {
    const PictureSource missing{folder / "missing.svg", {20, 20}};
    const PictureSource broken{folder.write("broken.svg", "<svg"), {20, 20}};
    // Files that are missing or malformed, shapes without content, and text of blanks with a byte
    // that is not valid UTF-8.
    const decltype(DrawCommand::shape) shapes[]{
        PictureShape{&frame},  PictureShape{&missing},
        PictureShape{&broken}, PictureShape{},
        PanelShape{},          TextShape{" \n\xff ", {.outline = Color{}, .wrap = true}}};
    for (const auto& shape : shapes) {
        // There is nothing to expect of the pixels: the test passes if every frame returns. The
        // scales collapse the shape, stretch it ten million times more one way than the other, or
        // are no number.
        for (const Vec2 scale : {Vec2{0}, Vec2{1e-9f}, Vec2{1e-3f, 1e4f}, Vec2{NAN}, Vec2{1}}) {
            show(centred(shape, {30, 30}, 45, scale));
            // Thinner than a pixel even at scale 1.
            show(centred(shape, {0.01f, 30}, 0, scale));
        }
    }
}

TEST_F(RendererTest, ACaptureOwesNothingToEarlierFramesAndReadsBackAsADownload) {
    const DrawList scene{{}, {centred(PictureShape{&flag}, {40, 40}, 20, Vec2{1.2f})}};
    ASSERT_TRUE(OffscreenDisplay({side, side}).capture(scene, folder / "first.png"));
    show(centred(PictureShape{&flag}, {40, 40}));
    ASSERT_TRUE(display.capture(scene, folder / "second.png"));
    std::string png = *readFile(folder / "first.png");
    EXPECT_EQ(readFile(folder / "second.png"), png);
    EXPECT_FALSE(display.capture(scene, folder / "no/such/folder.png"));

    const auto decoded = [&](const std::string& bytes) { return display.decode(bytes, {}).get(); };
    const auto download = decoded(png);
    ASSERT_TRUE(download);
    show(centred(PictureShape{download.get()}, {50, 50}));
    // The capture is drawn at half size from 25 to 75, so this point is its pixel (60, 60), below
    // and right of the middle, where the flag is still blue after a turn of 20 degrees.
    EXPECT_EQ(at(55, 55), blue);

    EXPECT_FALSE(decoded(png.substr(0, png.size() / 2)));
    EXPECT_FALSE(decoded(*readFile(flag.file)));
    // The width fills bytes 16 to 19, behind 8 bytes of signature and 8 of chunk length and type.
    // Setting byte 18 turns 100, or 0x64, into 0x7f64, which is 32612.
    constexpr std::size_t highByteOfWidth = 18;
    png[highByteOfWidth] = 0x7f;
    EXPECT_FALSE(decoded(png));
}

/// The colour types of PNG that tell transparency apart in three ways.
enum class Pixels { WithAlpha = 6, Palette = 3, KeyedColour = 2 };

/// An uncompressed PNG of 8-bit samples, with a transparency chunk unless it has alpha.
std::string png(int width, int height, Pixels kind, bool interlaced,
                const std::function<std::string(int x, int y)>& pixel,
                const std::string& palette = "", const std::string& transparency = "") {
    const auto bigEndian = [](std::uint32_t value) {
        return std::string{char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
    };
    std::string file = "\x89PNG\r\n\x1a\n";
    const auto chunk = [&](const std::string& type, const std::string& data) {
        // The checksum covers the type and the data but not the length. It starts with all bits
        // set, takes the lowest bit first and is inverted when written.
        std::uint32_t crc = 0xffffffff;
        for (const char byte : type + data) {
            crc ^= static_cast<std::uint8_t>(byte);
            for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (crc & 1 ? 0xedb88320 : 0);
        }
        file += bigEndian(static_cast<std::uint32_t>(data.size())) + type + data + bigEndian(~crc);
    };
    chunk("IHDR", bigEndian(width) + bigEndian(height) + char(8) + char(kind) +
                      std::string(2, '\0') + char(interlaced));
    // PNG wants the palette before the transparency, and both before the image data.
    if (!palette.empty()) chunk("PLTE", palette);
    if (!transparency.empty()) chunk("tRNS", transparency);

    // The seven passes of an interlaced image, each a grid of its own: first column and row, steps.
    const std::vector<std::array<int, 4>> passes =
        interlaced ? std::vector<std::array<int, 4>>{{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8},
                                                     {2, 0, 4, 4}, {0, 2, 2, 4}, {1, 0, 2, 2},
                                                     {0, 1, 1, 2}}
                   : std::vector<std::array<int, 4>>{{0, 0, 1, 1}};
    std::string rows;
    for (const auto& [left, top, across, down] : passes) {
        // A pass that starts beyond the right edge adds no rows, not even their filter bytes.
        for (int y = top; y < height && left < width; y += down) {
            // Each row starts with its filter type; 0 means that the samples follow as they are.
            rows += '\0';
            for (int x = left; x < width; x += across) rows += pixel(x, y);
        }
    }
    // Stored deflate blocks, then the Adler-32 of the rows.
    std::string stream = "\x78\x01";
    // A stored block has a 16-bit length, so it holds at most 65535 bytes. The 400 x 200 picture
    // with alpha has 200 rows of 1601 bytes, 320200 in all, and takes five blocks.
    for (std::size_t at = 0; at < rows.size(); at += 0xffff) {
        const auto length =
            static_cast<std::uint16_t>(std::min<std::size_t>(0xffff, rows.size() - at));
        // The first byte is 1 only on the last block; then come the length and its complement,
        // each with the low byte first.
        stream += {char(at + length == rows.size()), char(length), char(length >> 8), char(~length),
                   char(~length >> 8)};
        stream += rows.substr(at, length);
    }
    // The low sum starts at 1 and the high sum adds up its successive values; both stay below
    // 65521, so each fits its half of the 32 bits.
    std::uint32_t low = 1;
    std::uint32_t high = 0;
    for (const char byte : rows) {
        low = (low + static_cast<std::uint8_t>(byte)) % 65521;
        high = (high + low) % 65521;
    }
    chunk("IDAT", stream + bigEndian(high << 16 | low));
    chunk("IEND", "");
    return file;
}

/// 400 x 200: its left half red and its right half transparent.
std::string halfRed(Pixels kind, bool interlaced) {
    constexpr int width = 400;
    const auto pixel = [&](int x, int /*y*/) {
        const bool isRed = x < width / 2;
        switch (kind) {
        // The s suffix keeps the zero bytes, at which a plain literal would end.
        case Pixels::WithAlpha: return isRed ? "\xff\0\0\xff"s : "\0\0\0\0"s;
        case Pixels::Palette: return isRed ? "\1"s : "\0"s;
        case Pixels::KeyedColour: return isRed ? "\xff\0\0"s : "\0\0\xff"s;
        }
        return ""s;
    };
    switch (kind) {
    case Pixels::Palette:
        // Entry 0 is black and entry 1 red. The transparency lists an alpha of 0 for entry 0
        // alone, and entries it does not list are opaque.
        return png(width, width / 2, kind, interlaced, pixel, "\0\0\0\xff\0\0"s, "\0"s);
    case Pixels::KeyedColour:
        // The key has 16 bits for each channel and names pure blue, the colour of the right half;
        // it would show as blue if the key were ignored.
        return png(width, width / 2, kind, interlaced, pixel, "", "\0\0\0\0\0\xff"s);
    default: return png(width, width / 2, kind, interlaced, pixel);
    }
}

/// 32 x 16, its left half red and its right half black.
const std::string halfRedJpeg =
    "\xff\xd8\xff\xe0\x00\x10\x4a\x46\x49\x46\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00\xff\xdb"
    "\x00\x43\x00\x02\x01\x01\x01\x01\x01\x02\x01\x01\x01\x02\x02\x02\x02\x02\x04\x03\x02\x02"
    "\x02\x02\x05\x04\x04\x03\x04\x06\x05\x06\x06\x06\x05\x06\x06\x06\x07\x09\x08\x06\x07\x09"
    "\x07\x06\x06\x08\x0b\x08\x09\x0a\x0a\x0a\x0a\x0a\x06\x08\x0b\x0c\x0b\x0a\x0c\x09\x0a\x0a"
    "\x0a\xff\xdb\x00\x43\x01\x02\x02\x02\x02\x02\x02\x05\x03\x03\x05\x0a\x07\x06\x07\x0a\x0a"
    "\x0a\x0a\x0a\x0a\x0a\x0a\x0a\x0a\x0a\x0a\x0a\x0a\x0a\x0a\x0a\x0a\x0a\x0a\x0a\x0a\x0a\x0a"
    "\x0a\x0a\x0a\x0a\x0a\x0a\x0a\x0a\x0a\x0a\x0a\x0a\x0a\x0a\x0a\x0a\x0a\x0a\x0a\x0a\x0a\x0a"
    "\x0a\x0a\x0a\x0a\xff\xc0\x00\x11\x08\x00\x10\x00\x20\x03\x01\x22\x00\x02\x11\x01\x03\x11"
    "\x01\xff\xc4\x00\x16\x00\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
    "\x00\x08\x09\xff\xc4\x00\x14\x10\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
    "\x00\x00\x00\xff\xc4\x00\x15\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
    "\x00\x00\x08\x09\xff\xc4\x00\x14\x11\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
    "\x00\x00\x00\x00\xff\xda\x00\x0c\x03\x01\x00\x02\x11\x03\x11\x00\x3f\x00\x8b\xc0\x14\xd7"
    "\xf1\x99\xe0\x15\x88\x06\xff\xd9"s;

TEST_F(RendererTest, ADownloadKeepsNoMorePixelsThanFitWhereItIsShown) {
    const auto isNear = [](std::uint32_t pixel, std::uint32_t colour) {
        for (int shift = 0; shift < 32; shift += 8) {
            // Scaling and JPEG both shift colours slightly, so each channel may be off by 8.
            if (std::abs(int(pixel >> shift & 0xff) - int(colour >> shift & 0xff)) > 8)
                return false;
        }
        return true;
    };
    struct Case {
        Vec2 largest;
        Vec2 kept;
    };
    // The picture keeps its shape of two to one and is never enlarged. A side of 0 sets no limit:
    // {0, 30} is bound by height alone and gives 60 x 30.
    const std::vector<Case> pngCases{{{100, 100}, {100, 50}},
                                     {{0, 30}, {60, 30}},
                                     {{1000, 1000}, {400, 200}},
                                     {{}, {400, 200}},
                                     {{4, 4}, {4, 2}}};
    const struct {
        std::string name;
        std::string bytes;
        std::vector<Case> cases;
    } pictures[]{
        {"with alpha", halfRed(Pixels::WithAlpha, false), pngCases},
        {"palette", halfRed(Pixels::Palette, false), pngCases},
        {"keyed colour", halfRed(Pixels::KeyedColour, false), pngCases},
        {"interlaced, with alpha", halfRed(Pixels::WithAlpha, true), pngCases},
        {"interlaced palette", halfRed(Pixels::Palette, true), pngCases},
        {"interlaced keyed colour", halfRed(Pixels::KeyedColour, true), pngCases},
        {"jpeg", halfRedJpeg, {{{8, 8}, {8, 4}}, {{12, 12}, {12, 6}}, {{}, {32, 16}}}},
    };
    for (const auto& [name, bytes, cases] : pictures) {
        for (const auto& [largest, kept] : cases) {
            const auto download = display.decode(bytes, largest).get();
            const std::string label = fmt::format("{} in {}", name, largest.x);
            ASSERT_TRUE(download) << label;
            EXPECT_EQ(download->size, kept) << label;
            // Drawn from 10 to 90 whatever size was kept. Even with 4 pixels across, each 20 wide,
            // the points at 30 and 70 lie between two pixels of the same half, so filtering cannot
            // mix in the other colour.
            show(centred(PictureShape{download.get()}, {80, 40}));
            EXPECT_TRUE(isNear(at(30, 50), red)) << label << std::hex << " " << at(30, 50);
            EXPECT_TRUE(isNear(at(70, 50), black)) << label << std::hex << " " << at(70, 50);
        }
    }
    const std::string_view jpeg = halfRedJpeg;
    // A JPEG closes with a marker of two bytes; without it the file counts as cut short and is
    // refused.
    EXPECT_FALSE(display.decode(std::string(jpeg.substr(0, jpeg.size() - 2)), {}).get());
}

} // namespace
} // namespace skillet
