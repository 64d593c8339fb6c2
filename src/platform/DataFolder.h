/// The game's own folder on the device, for caches and other files that outlive a run. Names are
/// relative to it and cannot lead out of it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace skillet {

class DataFolder {
public:
    virtual ~DataFolder() = default;

    virtual std::string pathOf(std::string_view name) const = 0;
    virtual bool exists(std::string_view name) const = 0;
    virtual std::optional<std::string> read(std::string_view name) const = 0;
    /// Replaces the file in one step, creating folders on the way. False, after logging why, when
    /// the old file had to stay.
    virtual bool write(std::string_view name, std::string_view bytes) = 0;
    /// Removes a file, if there is one; false, after logging why, when it stays. A link goes, not
    /// what it leads to.
    virtual bool remove(std::string_view name) = 0;
    /// The names of the files that lie in a folder of its own, neither links nor folders. None
    /// when the folder, or a folder on the way to it, is missing or a link.
    virtual std::vector<std::string> filesIn(std::string_view folder) const = 0;
};

} // namespace skillet
