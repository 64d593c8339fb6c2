/// An XML element that remembers where it was written, so that every complaint about content can
/// name the file, the line, the field and the value.
#pragma once

#include "engine/content/Parse.h"

#include <memory>

namespace skillet {

struct SourceLine {
    std::shared_ptr<const std::string> file;
    int line = 0;

    [[noreturn]] void fail(std::string_view problem) const;
};

struct XmlAttribute {
    std::string name;
    std::string value;
    SourceLine source;

    [[noreturn]] void fail(std::string_view problem) const;
    /// Hands the value to `reader`; its complaint about the value gets the attribute's place.
    template <class Reader> auto read(const Reader& reader) const {
        try {
            return reader(std::string_view(value));
        } catch (const ValueError& error) {
            fail(error.what());
        } catch (const MissingContent& error) {
            fail(error.what());
        }
    }
};

struct XmlNode {
    std::string name;
    std::vector<XmlAttribute> attributes;
    std::vector<XmlNode> children;
    std::string text; ///< trimmed
    SourceLine source;

    /// The root element of a document.
    static XmlNode parseDocument(std::string_view xml, std::string fileName);
    /// Checks the whole document, but is quick because it leaves out the root's children.
    static XmlNode parseRootAlone(std::string_view xml, std::string fileName);

    [[noreturn]] void fail(std::string_view problem) const { source.fail(problem); }

    const XmlAttribute* find(std::string_view attribute) const;
    bool has(std::string_view attribute) const { return find(attribute) != nullptr; }
    /// Fails when the attribute is missing.
    const XmlAttribute& attribute(std::string_view attribute) const;
    template <class T = std::string> T get(std::string_view name) const {
        return attribute(name).read(parse<T>);
    }
    template <class T> T get(std::string_view name, T missing) const {
        return has(name) ? get<T>(name) : missing;
    }

    /// Fails unless this is such an element and has no attribute besides these.
    void expect(std::string_view element, std::initializer_list<std::string_view> known) const;
};

} // namespace skillet
