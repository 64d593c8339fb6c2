/// The data folder as a folder on the disk.
#pragma once

#include "platform/DataFolder.h"

namespace skillet {

class LocalDataFolder : public DataFolder {
public:
    /// Creates the folder. Throws `std::runtime_error` when it neither exists nor can be made, or
    /// when it cannot be listed, entered or written to.
    explicit LocalDataFolder(std::string folder);
    /// The user's own folder for the game.
    static std::string defaultPath();

    /// Empty for a name that would lead out of the folder.
    std::string pathOf(std::string_view name) const override;
    bool exists(std::string_view name) const override;
    std::optional<std::string> read(std::string_view name) const override;
    bool write(std::string_view name, std::string_view bytes) override;
    bool remove(std::string_view name) override;
    std::vector<std::string> filesIn(std::string_view folder) const override;

private:
    /// What each of the folder's own operations goes through: empty also when a step on the way is
    /// anything but a folder of its own, such as a link that leads out.
    std::string within(std::string_view name) const;

    std::string folder_;
};

} // namespace skillet
