/// The content folder, and a cache of everything read from it. What it hands out never changes and
/// lives as long as it does, so plain pointers to resources are safe to keep.
///
/// Any type becomes a resource, and `const T*` a field that content can set, by having
///
///     static T load(Content& content, const std::string& path);
#pragma once

#include "engine/content/XmlNode.h"

#include <typeinfo>

namespace skillet {

class Content {
public:
    explicit Content(std::string folder);
    ~Content();

    /// `path` may also be a resource name that a file in data/resources maps to one.
    /// Throws `MissingContent` when there is no such file and `ContentError` when it is broken.
    template <class T> const T* get(std::string_view path) {
        return static_cast<const T*>(
            get(typeid(T), path, [](Content& self, const std::string& name) -> Stored {
                return std::make_shared<const T>(T::load(self, name));
            }));
    }
    /// The paths of the resources of a type that have been asked for so far.
    template <class T> std::vector<std::string> loaded() const { return loaded(typeid(T)); }
    /// The targets of every resource name.
    std::vector<std::string> namedResources() const;

    /// Files are named relative to the folder.
    std::string pathOf(std::string_view file) const;
    bool exists(std::string_view file) const;
    std::string readFile(std::string_view file) const;
    XmlNode readXml(std::string_view file) const;
    /// The files of that ending below a folder, sorted, without the folder and the ending.
    std::vector<std::string> list(std::string_view folder, std::string_view ending) const;

private:
    using Stored = std::shared_ptr<const void>;
    struct Cache;

    const void* get(const std::type_info& type, std::string_view path,
                    Stored (*load)(Content&, const std::string&));
    std::vector<std::string> loaded(const std::type_info& type) const;

    std::string folder_;
    std::unique_ptr<Cache> cache_;
};

} // namespace skillet
