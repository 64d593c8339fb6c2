/// The preference store's home on the disk: `preferences.db` in the data folder. A save is one
/// transaction that survives a killed process or a power cut. Each good start leaves a backup; a
/// damaged file is set aside under a new name and that backup takes its place.
#pragma once

#include "platform/Preferences.h"

namespace skillet {

class Database;

class SqliteStorage : public PreferenceStorage {
public:
    /// Throws `std::runtime_error` when another copy of the game uses the folder or the folder
    /// cannot be locked against one, or when there may be saved progress that can be neither read
    /// nor set aside.
    explicit SqliteStorage(const std::string& folder);
    ~SqliteStorage() override;

    PreferenceEntries load() override;
    bool save(const PreferenceEntries& changes, bool replaceAll) override;

private:
    class FolderLock;

    /// False when the file is damaged.
    bool isSound() const;
    void setAside() const;
    void backUp();
    Database& writer();

    std::string file_;
    std::string backup_;
    std::unique_ptr<FolderLock> lock_;
    std::unique_ptr<Database> writer_;
};

} // namespace skillet
