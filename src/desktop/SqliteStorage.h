/// The preference store's home on the disk: `preferences.db` in the data folder. A save is one
/// transaction that survives a killed process or a power cut once it is written, which the disk
/// writer does in the background, in order; a load and the store's end wait for it. A save that
/// fails there is logged, and its entries wait for the next one. Each good start of a game that has
/// progress leaves a backup, and a reset of the game's data takes it away. A damaged file, or
/// anything else in its place, is set aside under a new name and that backup takes its place; so it
/// does when the file is missing or empty. A file whose table is not the game's own has its entries
/// carried into one that is.
#pragma once

#include "platform/Preferences.h"

#include <atomic>
#include <map>

namespace skillet {

class Database;
class DiskWriter;

class SqliteStorage : public PreferenceStorage {
public:
    /// Throws `std::runtime_error` when another copy of the game uses the folder or the folder
    /// cannot be locked against one, when there may be saved progress that can be neither read
    /// nor set aside, or when the save cannot be written to for any reason but a full disk. The
    /// writer must outlive the store.
    SqliteStorage(const std::string& folder, DiskWriter& disk);
    /// Returns once its saves are written.
    ~SqliteStorage() override;

    PreferenceEntries load() override;
    /// Hands the changes to the disk writer and returns at once.
    bool save(const PreferenceEntries& changes, bool replaceAll) override;
    bool hasUnsaved() const override { return failed_; }

    /// What a look at a save found.
    struct Judgement;

private:
    class FolderLock;

    /// What SQLite would make of the save and the files beside it, judged on a copy.
    Judgement judge() const;
    /// Puts a sound save with the game's own table in place.
    void settle();
    /// Sets aside what stands beside the save and is not a file.
    void clearTheWay() const;
    /// Returns the name that it is kept under.
    std::string setAside() const;
    /// Puts the backup in place, or starts afresh when there is no sound one, and says so, with
    /// where the damaged save is kept if it was.
    void restoreBackup(const std::optional<std::string>& keptSave);
    void carry(const PreferenceEntries& entries);
    /// With every file beside it.
    void removeSave() const;
    /// Throws `Database::Error` when the save does not take a write.
    void proveWritable();
    /// Only a save that holds something is worth keeping. What is not a file in the backup's
    /// place, or beside it, is set aside first.
    void backUp();
    /// False when it has to stay.
    bool forgetBackup() const;
    /// The save itself, on the disk writer's thread.
    bool write(const PreferenceEntries& changes, bool replaceAll);
    Database& writer();

    std::string file_;
    std::string backup_;
    std::unique_ptr<FolderLock> lock_;
    /// The save's name for SQLite, which is short however deep the folder lies.
    std::string opened_;
    std::unique_ptr<Database> writer_;
    DiskWriter& disk_;
    /// The entries of the saves that failed, for the next one; only the disk writer touches them.
    std::map<std::string, PreferenceValue> unsaved_;
    bool unsavedReplaceAll_ = false;
    std::atomic<bool> failed_ = false;
};

} // namespace skillet
