/// For tests on the disk: an empty folder that is gone when the test ends, and a time limit.
#pragma once

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace skillet {

class ScratchFolder {
public:
    ScratchFolder() : path_(std::filesystem::temp_directory_path() / "skilletmoor #?-XXXXXX") {
        if (!mkdtemp(path_.data())) throw std::runtime_error("Cannot create " + path_);
    }
    /// A test that stopped halfway may leave a folder that its owner may not empty, which only
    /// root could remove as it is.
    ~ScratchFolder() {
        namespace fs = std::filesystem;
        const auto open = [](const fs::path& folder) {
            std::error_code ignored;
            fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, ignored);
        };
        open(path_);
        std::error_code unreadable;
        for (fs::recursive_directory_iterator entry(path_, unreadable), end;
             !unreadable && entry != end; entry.increment(unreadable)) {
            if (entry->symlink_status(unreadable).type() == fs::file_type::directory) open(*entry);
        }
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

    /// Returns the file's path.
    std::string write(const std::string& name, const std::string& bytes) const {
        std::ofstream(*this / name, std::ios::binary) << bytes;
        return *this / name;
    }

private:
    std::string path_;
};

/// Ends the tests when something takes longer than it may, as a wait that never ends would.
class Deadline {
public:
    explicit Deadline(std::chrono::seconds most) { alarm(most.count()); }
    ~Deadline() { alarm(0); }
    Deadline(const Deadline&) = delete;
    Deadline& operator=(const Deadline&) = delete;
};

} // namespace skillet
