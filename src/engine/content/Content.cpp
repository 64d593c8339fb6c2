/*
 * Reads files below the content folder and caches the resources that get loads. The constructor
 * gathers the resource names first, so that get can turn a name into its path before it looks in
 * the cache. On a miss it runs the type's loader, which may call get again for what it depends on.
 */
#include "engine/content/Content.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <typeindex>

namespace skillet {

namespace fs = std::filesystem;

struct Content::Cache {
    template <class Value> using ByName = std::map<std::string, Value, std::less<>>;

    ByName<XmlAttribute> resourceNames;
    std::map<std::type_index, ByName<Stored>> resources;
};

Content::Content(std::string folder)
    : folder_(std::move(folder)), cache_(std::make_unique<Cache>()) {
    if (!fs::is_directory(folder_)) throw ContentError("there is no content folder at " + folder_);
    for (const std::string& file : list("data/resources", ".xml")) {
        for (const XmlNode& entry : readXml("data/resources/" + file + ".xml").children) {
            entry.expect("resource", {"name", "path"});
            // One map serves all the files, so a name given in two different files fails too.
            if (!cache_->resourceNames.emplace(entry.get("name"), entry.attribute("path")).second) {
                entry.attribute("name").fail("given twice");
            }
        }
    }
}

Content::~Content() = default;

const void* Content::get(const std::type_info& type, std::string_view path,
                         Stored (*load)(Content&, const std::string&)) {
    const auto fetch = [&](std::string_view target) {
        // Loading may call get again and add other types and paths; references into a std::map
        // stay valid through that.
        auto& ofType = cache_->resources[type];
        if (const auto found = ofType.find(target); found != ofType.end())
            return found->second.get();
        const std::string name(target);
        return ofType.emplace(name, load(*this, name)).first->second.get();
    };
    const auto named = cache_->resourceNames.find(path);
    // A resource name wins over a path spelled the same, and its target is not looked up as a name
    // again.
    return named == cache_->resourceNames.end() ? fetch(path) : named->second.read(fetch);
}

std::vector<std::string> Content::loaded(const std::type_info& type) const {
    std::vector<std::string> paths;
    // These are the final paths, after resource names were resolved.
    for (const auto& [path, resource] : cache_->resources[type]) paths.push_back(path);
    return paths;
}

std::vector<std::string> Content::namedResources() const {
    std::vector<std::string> paths;
    for (const auto& [name, path] : cache_->resourceNames) paths.push_back(path.value);
    return paths;
}

std::string Content::pathOf(std::string_view file) const {
    return (fs::path(folder_) / file).string();
}

bool Content::exists(std::string_view file) const {
    return fs::is_regular_file(pathOf(file));
}

std::string Content::readFile(std::string_view file) const {
    std::ifstream stream(pathOf(file), std::ios::binary);
    if (!stream) throw MissingContent("cannot read " + pathOf(file));
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

XmlNode Content::readXml(std::string_view file) const {
    return XmlNode::parseDocument(readFile(file), pathOf(file));
}

std::vector<std::string> Content::list(std::string_view folder, std::string_view ending) const {
    std::vector<std::string> names;
    const fs::path top = pathOf(folder);
    // A missing folder counts as an empty one, so data/resources is optional.
    if (!fs::is_directory(top)) return names;
    for (const auto& entry : fs::recursive_directory_iterator(top)) {
        // Forward slashes on every platform: with the ending ".xml", a file bakery/oven.xml gives
        // "bakery/oven".
        std::string name = entry.path().lexically_relative(top).generic_string();
        if (!name.ends_with(ending)) continue;
        name.resize(name.size() - ending.size());
        names.push_back(std::move(name));
    }
    // The order in which a directory is walked is unspecified.
    std::ranges::sort(names);
    return names;
}

} // namespace skillet
