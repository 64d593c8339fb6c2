/*
 * Reads an SVG's root element for its size and optional slices, and keeps the full path of the
 * file for later drawing.
 */
#include "engine/content/Picture.h"

#include "engine/content/Content.h"

namespace skillet {
namespace {

Insets parseInsets(std::string_view text) {
    const auto words = splitWords(text);
    if (words.size() != 4) throw ValueError("expected four insets");
    return {parse<float>(words[0]), parse<float>(words[1]), parse<float>(words[2]),
            parse<float>(words[3])};
}

} // namespace

Picture Picture::load(Content& content, const std::string& path) {
    const std::string file = "art/" + path + ".svg";
    Picture picture;
    picture.file = content.pathOf(file);
    picture.path = path;
    // Without a slash rfind gives npos, which wraps to 0 here, and the whole path is the name.
    picture.name = path.substr(path.rfind('/') + 1);

    // The rasteriser would draw half of a broken file without a word.
    const XmlNode root = XmlNode::parseRootAlone(content.readFile(file), picture.file);
    picture.size = {root.get<float>("width"), root.get<float>("height")};
    if (picture.size.x <= 0 || picture.size.y <= 0) root.fail("a picture needs a size");
    // The slices stay at their default when the attribute is absent.
    if (const XmlAttribute* slice = root.find("data-slice"))
        picture.slices = slice->read(parseInsets);
    return picture;
}

} // namespace skillet
