/// The data folder as a folder on the disk. Writes, additions and removals are handed to the disk
/// writer, which makes them in order while the game goes on; until each is made, reads see what it
/// will leave. Only a read of a file with additions on the way waits for them.
#pragma once

#include "platform/DataFolder.h"

#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

namespace skillet {

class DiskWriter;

class LocalDataFolder : public DataFolder {
public:
    /// Creates the folder. Throws `std::runtime_error` when it neither exists nor can be made, or
    /// when it cannot be listed, entered or written to. The writer must outlive the folder.
    LocalDataFolder(std::string folder, DiskWriter& writer);
    /// Returns once its writes are made.
    ~LocalDataFolder() override;
    LocalDataFolder(const LocalDataFolder&) = delete;
    LocalDataFolder& operator=(const LocalDataFolder&) = delete;
    /// The user's own folder for the game.
    static std::string defaultPath();

    /// Empty for a name that would lead out of the folder.
    std::string pathOf(std::string_view name) const override;
    bool exists(std::string_view name) const override;
    std::optional<std::string> read(std::string_view name) const override;
    bool write(std::string_view name, std::string_view bytes) override;
    void append(std::string_view name, std::string_view bytes, std::size_t most) override;
    bool remove(std::string_view name) override;
    std::vector<std::string> filesIn(std::string_view folder) const override;

private:
    /// What a file will hold once the writes handed over for it are made.
    struct Pending {
        int writes = 0;
        /// False while additions are on the way, which need the file as it is.
        bool isKnown = true;
        /// Null for a file that is removed.
        std::shared_ptr<const std::string> bytes;
    };

    /// What each of the folder's own operations goes through: empty also when a step on the way is
    /// anything but a folder of its own, such as a link that leads out.
    std::string within(std::string_view name) const;
    /// Whether the name can be that of a file, which it logs when not.
    bool canHold(std::string_view name) const;
    /// Until `write` is made, the file at the path reads as `outcome`.
    void hand(const std::string& file, Pending outcome, std::function<void()> write);
    /// What the file will hold, once any additions on the way are made; nothing when no write
    /// waits for it.
    std::optional<Pending> pendingAt(const std::string& file) const;
    void writeNow(std::string_view name, std::string_view bytes) const;
    void appendNow(std::string_view name, std::string_view bytes, std::size_t most) const;
    void removeNow(std::string_view name) const;

    std::string folder_;
    DiskWriter& writer_;
    mutable std::mutex mutex_;
    mutable std::condition_variable made_;
    std::map<std::string, Pending, std::less<>> pending_;
};

} // namespace skillet
