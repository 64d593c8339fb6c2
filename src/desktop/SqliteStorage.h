/// The preference store's home on the disk: `preferences.db` in the data folder. A save is one
/// transaction that survives a killed process or a power cut. Each good start of a game that has
/// progress leaves a backup. A damaged file, or anything else in its place, is set aside under a
/// new name and that backup takes its place; so it does when the file is missing or empty.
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

    /// False when the file is damaged, or is not a file.
    bool isSound() const;
    /// True also when there is no file.
    bool holdsNothing() const;
    void setAside() const;
    /// Puts the backup in place, or starts afresh when there is no sound one.
    void restoreBackup();
    void forgetJournal() const;
    /// Only a save that holds something is worth keeping.
    void backUp();
    Database& writer();

    std::string file_;
    std::string backup_;
    std::unique_ptr<FolderLock> lock_;
    std::unique_ptr<Database> writer_;
};

} // namespace skillet
