/// The game's own folder on the device, for caches and other files that outlive a run. Names are
/// relative to it and cannot lead out of it. Writes may reach the disk in the background, in the
/// order in which they were made; whatever reads the folder sees them as made.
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
    /// the old file had to stay. A write in the background returns true once it is handed over:
    /// if it fails there, that is logged and the old file is what reads see from then on.
    virtual bool write(std::string_view name, std::string_view bytes) = 0;
    /// Adds the bytes at the end of the file, making it where there is none, as for a log. When the
    /// file then holds more than `most` bytes, only its lines within the last half of that stay.
    /// What cannot be added is logged and dropped.
    virtual void append(std::string_view name, std::string_view bytes, std::size_t most) = 0;
    /// Removes a file, if there is one; false, after logging why, when it stays. A link goes, not
    /// what it leads to. As with a write, one in the background is true once handed over.
    virtual bool remove(std::string_view name) = 0;
    /// The names of the files that lie in a folder of its own, neither links nor folders. None
    /// when the folder, or a folder on the way to it, is missing or a link.
    virtual std::vector<std::string> filesIn(std::string_view folder) const = 0;
};

} // namespace skillet
