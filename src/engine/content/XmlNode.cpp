/*
 * Turns XML text into a tree of nodes that own copies of their strings and know the line of every
 * element and attribute. One reader serves one document: pugixml parses a private copy in place,
 * then the elements are converted in document order while a single forward pass over the untouched
 * text counts lines. Complaints pass from attribute or node to the source line, which throws them
 * as a ContentError.
 */
#include "engine/content/XmlNode.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <algorithm>

namespace skillet {
namespace {

constexpr int deepestNesting = 100;

class DocumentReader {
public:
    // Keeps only a view of the text, so `xml` must outlive the reader. The file name is shared by
    // every line handed out.
    DocumentReader(std::string_view xml, std::string fileName)
        : xml_(xml), file_(std::make_shared<const std::string>(std::move(fileName))) {}

    // Good for one call per reader, because the line count never goes back to the start.
    XmlNode read(bool withChildren) {
        // Parsed in place, so that the address of a name tells its line.
        buffer_ = xml_;
        // Its strings point into `buffer_`, so they are copied into nodes before this returns.
        pugi::xml_document document;
        const auto result = document.load_buffer_inplace(buffer_.data(), buffer_.size(),
                                                         pugi::parse_default, pugi::encoding_utf8);
        if (!result)
            lineAt(result.offset).fail(fmt::format("broken XML: {}", result.description()));
        const pugi::xml_node element = document.document_element();
        // pugixml has parsed the whole text by now, so broken XML below the root is found either
        // way. Repeated attributes and deep nesting below the root are noticed only when the tree
        // is converted.
        XmlNode root = withChildren ? convertTree(element, 0) : convert(element);
        if (const pugi::xml_node extra = element.next_sibling();
            extra.type() == pugi::node_element) {
            lineAt(extra.name() - buffer_.data())
                .fail(fmt::format("broken XML: <{}> stands after the end of <{}>", extra.name(),
                                  root.name));
        }
        return root;
    }

private:
    /// Offsets are asked for in ascending order.
    SourceLine lineAt(std::ptrdiff_t offset) {
        // Clamped so that an error reported at the very end cannot make the count run past the
        // text.
        const std::size_t end = std::min(static_cast<std::size_t>(offset), xml_.size());
        // Counts in `xml_` because parsing in place rewrites `buffer_`. In "<a>\n<b/>" the name b
        // has offset 5, one newline lies before it, and the line is 2. An offset below `counted_`
        // would get the later line.
        for (; counted_ < end; ++counted_) line_ += xml_[counted_] == '\n';
        return {file_, line_};
    }

    // Leaves `children` empty. The text is the first run alone: <a>x<b/>y</a> gives x.
    XmlNode convert(const pugi::xml_node& element) {
        XmlNode node;
        node.name = element.name();
        node.source = lineAt(element.name() - buffer_.data());
        node.text = trim(element.child_value());
        for (const pugi::xml_attribute& attribute : element.attributes()) {
            XmlAttribute converted{attribute.name(), attribute.value(),
                                   lineAt(attribute.name() - buffer_.data())};
            // pugixml accepts repeated names, so each one is checked against those already
            // converted.
            if (node.has(converted.name)) converted.fail("given twice");
            node.attributes.push_back(std::move(converted));
        }
        return node;
    }

    XmlNode convertTree(const pugi::xml_node& element, int depth) {
        XmlNode node = convert(element);
        // Checked before descending, which bounds the recursion. The root has depth 0, so depth
        // 100 passes and 101 fails.
        if (depth > deepestNesting) node.fail("<" + node.name + "> is nested too deeply");
        for (const pugi::xml_node& child : element.children()) {
            if (child.type() == pugi::node_element)
                node.children.push_back(convertTree(child, depth + 1));
        }
        return node;
    }

    std::string_view xml_;
    std::string buffer_;
    std::shared_ptr<const std::string> file_;
    // Characters of `xml_` already searched for newlines; `line_` is the line reached there.
    std::size_t counted_ = 0;
    int line_ = 1;
};

} // namespace

void SourceLine::fail(std::string_view problem) const {
    // A node built without a file is reported as "content".
    throw ContentError(fmt::format("{}:{}: {}", file ? *file : "content", line, problem));
}

void XmlAttribute::fail(std::string_view problem) const {
    source.fail(fmt::format("{}=\"{}\": {}", name, value, problem));
}

XmlNode XmlNode::parseDocument(std::string_view xml, std::string fileName) {
    return DocumentReader(xml, std::move(fileName)).read(true);
}

XmlNode XmlNode::parseRootAlone(std::string_view xml, std::string fileName) {
    return DocumentReader(xml, std::move(fileName)).read(false);
}

// The pointer leads into `attributes` and is lost when that vector changes.
const XmlAttribute* XmlNode::find(std::string_view attribute) const {
    const auto found = std::ranges::find(attributes, attribute, &XmlAttribute::name);
    return found == attributes.end() ? nullptr : &*found;
}

const XmlAttribute& XmlNode::attribute(std::string_view attribute) const {
    if (const XmlAttribute* found = find(attribute)) return *found;
    fail(fmt::format("<{}> needs the field {}", name, attribute));
}

// Checks for unknown attributes only; a known one that is missing goes unnoticed until it is read.
void XmlNode::expect(std::string_view element,
                     std::initializer_list<std::string_view> known) const {
    if (name != element) fail(fmt::format("expected <{}>, not <{}>", element, name));
    for (const XmlAttribute& given : attributes) {
        if (std::ranges::count(known, given.name) == 0)
            given.fail(fmt::format("<{}> has no such field", name));
    }
}

} // namespace skillet
