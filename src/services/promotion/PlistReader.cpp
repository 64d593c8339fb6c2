/*
 * Turns property list text into nested PlistReader and PlistValue objects by walking the tree that
 * pugixml builds. Load finds the top dictionary, then Parse and ParseValue call each other down
 * the nesting and pass the depth along. Whatever cannot be read throws PlistError, so a caller
 * gets the whole list or nothing.
 */
#include "services/promotion/PlistReader.h"

#include "services/remote/RemoteText.h"

#include <pugixml.hpp>

#include <cmath>
#include <map>

namespace skillet {
namespace {

PlistValue ParseValue(pugi::xml_node element, int depth);

// Leaves out nodes that are not elements, such as stray text, which would upset the pairing in
// Parse.
std::vector<pugi::xml_node> elementsOf(pugi::xml_node parent) {
    std::vector<pugi::xml_node> elements;
    for (const pugi::xml_node child : parent) {
        if (child.type() == pugi::node_element) elements.push_back(child);
    }
    return elements;
}

template <class Number> Number numberIn(pugi::xml_node element) {
    const auto number = decimalIn<Number>(element.child_value());
    if (!number || !std::isfinite(*number)) throw PlistError("A number cannot be read");
    return *number;
}

// Keys and values alternate, so an odd count is refused. A repeated key keeps its first place but
// takes its last value: a=1, b=2, a=3 gives a=3, b=2.
PlistReader Parse(pugi::xml_node dictionary, int depth) {
    const auto elements = elementsOf(dictionary);
    if (elements.size() % 2 != 0) throw PlistError("A key has no value");
    PlistReader map;
    std::map<std::string, std::size_t> positions;
    for (std::size_t i = 0; i < elements.size(); i += 2) {
        const auto [place, isNew] =
            positions.emplace(elements[i].child_value(), map.entries.size());
        if (isNew) map.entries.push_back({place->first, {}});
        map.entries[place->second].value = ParseValue(elements[i + 1], depth + 1);
    }
    return map;
}

PlistValue ParseValue(pugi::xml_node element, int depth) {
    // The top dictionary is at depth 0 and its values at 1, so a value at depth 16 is still read
    // and one at 17 throws, which bounds the recursion.
    if (depth > PlistReader::maxDepth) throw PlistError("Nested too deep");
    const std::string_view kind = element.name();
    if (kind == "string") return {std::string(element.child_value())};
    if (kind == "integer") return {numberIn<int>(element)};
    if (kind == "real") return {numberIn<float>(element)};
    if (kind == "true" || kind == "false") return {kind == "true"};
    if (kind == "dict") return {Parse(element, depth)};
    if (kind != "array") throw PlistError("Unsupported");
    std::vector<PlistValue> items;
    for (const pugi::xml_node item : elementsOf(element))
        items.push_back(ParseValue(item, depth + 1));
    return {std::move(items)};
}

} // namespace

PlistReader PlistReader::Load(std::string_view text) {
    pugi::xml_document document;
    const auto parsed = document.load_buffer(text.data(), text.size());
    if (!parsed) throw PlistError(parsed.description());
    const pugi::xml_node top = document.child("plist").child("dict");
    if (!top) throw PlistError("No property list with a dictionary");
    return Parse(top, 0);
}

// The pointer leads into the entries, so it holds only until they change or the reader goes.
const PlistValue* PlistReader::find(std::string_view key) const {
    for (const PlistEntry& entry : entries) {
        if (entry.key == key) return &entry.value;
    }
    return nullptr;
}

} // namespace skillet
