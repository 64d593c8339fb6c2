/*
 * Finds what an SVG picture contains that the game would not draw as written. `checkElement` walks
 * the tree and passes attributes and style declarations alike to `faultOf`, which names at most
 * one fault for each. Every problem begins with the file and line of its element.
 */
#include "engine/Services.h"
#include "engine/content/Content.h"
#include "playtest/content/Rules.h"

#include <fmt/core.h>

#include <algorithm>

namespace skillet {
namespace {

// An element outside this list is reported, but its children are still checked.
constexpr std::string_view drawnElements[] = {
    "svg",  "g",        "defs",    "title",          "desc",           "path", "rect",   "circle",
    "line", "polyline", "polygon", "linearGradient", "radialGradient", "stop", "ellipse"};
constexpr std::string_view ignoredProperties[] = {
    "stroke-dasharray", "clip-path", "mask", "filter", "paint-order", "fx", "fy", "spreadMethod"};
constexpr std::string_view paints[] = {"fill", "stroke", "stop-color"};
constexpr std::string_view gradientCoordinates[] = {"x1", "y1", "x2", "y2", "cx", "cy", "r"};

bool isAmong(std::string_view name, std::span<const std::string_view> names) {
    return std::ranges::count(names, name) > 0;
}

bool isKnownPaint(std::string_view value) {
    // The length includes the `#`, so #fff and #ffffff pass. A colour name such as red is
    // reported.
    const bool isHex = value.starts_with('#') && (value.size() == 4 || value.size() == 7);
    return isHex || value == "none" || value.starts_with("url(") || value.starts_with("rgb(");
}

/// Empty when the property is drawn as written.
std::string_view faultOf(const XmlNode& node, std::string_view name, std::string_view value) {
    // The first fault wins, so an unsupported property is not judged by its value as well.
    if (isAmong(name, ignoredProperties)) return "is not supported";
    if (isAmong(name, paints) && !isKnownPaint(value)) return "needs a colour of the form #rrggbb";
    // Without `gradientUnits` a gradient counts as relative. There x2="100%" passes and x2="1" is
    // reported, while 0 needs no sign because it is the same in either form.
    const bool isRelativeGradient = node.name.ends_with("Gradient") &&
                                    node.get<std::string>("gradientUnits", "") != "userSpaceOnUse";
    if (isRelativeGradient && isAmong(name, gradientCoordinates) && value != "0" &&
        !value.ends_with('%'))
        return "needs a percentage";
    return {};
}

void checkElement(const XmlNode& node, Problems& problems) {
    const auto report = [&](std::string_view subject, std::string_view fault) {
        problems.push_back(
            fmt::format("{}:{}: {} {}", *node.source.file, node.source.line, subject, fault));
    };
    const auto checkProperty = [&](std::string_view name, std::string_view value) {
        if (const auto fault = faultOf(node, name, value); !fault.empty()) report(name, fault);
    };
    if (!isAmong(node.name, drawnElements)) report("<" + node.name + ">", "is not drawn");
    for (const XmlAttribute& attribute : node.attributes)
        checkProperty(attribute.name, attribute.value);
    // A colour may stand in the style as well as in an attribute, so style="fill:red" is reported
    // just like fill="red".
    const auto style = node.get<std::string>("style", "");
    for (const std::string_view declaration : splitList(style, ';')) {
        // Whatever does not split into one name and one value is passed over.
        if (const auto sides = splitList(declaration, ':'); sides.size() == 2)
            checkProperty(sides[0], sides[1]);
    }
    for (const XmlNode& child : node.children) checkElement(child, problems);
}

} // namespace

// Reads the picture by its name, without folder or ending, and leaves the checking to the overload
// for parsed XML.
void checkDrawing(const std::string& picture, Problems& problems) {
    checkDrawing(content().readXml("art/" + picture + ".svg"), problems);
}

void checkDrawing(const XmlNode& svg, Problems& problems) {
    checkElement(svg, problems);
}

} // namespace skillet
