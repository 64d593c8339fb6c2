/*
 * Turns configuration text into a map of strings without building a tree. The text is cut at the
 * opening tags, the pieces are sorted into keys and values by the closing tag they contain, and
 * the two lists are joined by index.
 */
#include "services/remote/PlistDataBinary.h"

#include "engine/content/Parse.h"

#include <vector>

namespace skillet {
namespace {

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// The opening tags themselves are dropped. A key a followed by a string x gives three pieces: the
// text before the key, a with its closing tag, and x with its closing tag.
std::vector<std::string_view> cutAtOpeningTags(std::string_view text) {
    std::vector<std::string_view> pieces;
    std::size_t begin = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        for (const std::string_view tag : {"<key>", "<string>", "<integer>"}) {
            if (!text.substr(at).starts_with(tag)) continue;
            pieces.push_back(text.substr(begin, at - begin));
            begin = at + tag.size();
        }
    }
    pieces.push_back(text.substr(begin));
    return pieces;
}

std::string without(std::string_view piece, std::string_view tag) {
    std::string kept;
    for (std::size_t at = piece.find(tag); at != std::string_view::npos; at = piece.find(tag)) {
        kept += piece.substr(0, at);
        piece.remove_prefix(at + tag.size());
    }
    kept += piece;
    return std::string(trim(kept));
}

} // namespace

std::optional<PlistDataBinary::Entries>
PlistDataBinary::ManipulateXMLString(std::string_view text) {
    std::vector<std::string> keys;
    std::vector<std::string> values;
    std::string previous;
    for (const std::string_view piece : cutAtOpeningTags(text)) {
        if (contains(piece, "</key>")) keys.push_back(without(piece, "</key>"));

        const std::string_view closing = contains(piece, "</string>") ? "</string>" : "</integer>";
        if (!contains(piece, closing)) continue;
        // A piece that reaches the end of a dictionary has more behind its value, so only the text
        // before the first closing tag is taken. When there is none, the previous value is
        // repeated: after x, an empty last string reads as x.
        if (!contains(piece, "</dict>")) {
            values.push_back(previous = without(piece, closing));
        } else if (const std::size_t length = piece.find("</"); length > 0) {
            values.emplace_back(trim(piece.substr(0, length)));
        } else {
            values.push_back(previous);
        }
    }

    // Surplus values are dropped, but a key left without a value refuses the whole text.
    if (values.size() < keys.size()) return std::nullopt;
    Entries entries;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (!entries.emplace(keys[i], values[i]).second) return std::nullopt;
    }
    return entries;
}

} // namespace skillet
