#include "platform/Preferences.h"

#include <gtest/gtest.h>

namespace skillet {
namespace {

/// Records each save that it lets through.
struct RecordingStorage : PreferenceStorage {
    using Saves = std::vector<std::pair<PreferenceEntries, bool>>;

    PreferenceEntries load() override { return {{"coins", 5}, {"name", "Pim"}}; }
    bool save(const PreferenceEntries& changes, bool replaceAll) override {
        if (works) saves.emplace_back(changes, replaceAll);
        return works;
    }

    bool works = true;
    Saves saves;
};

TEST(Preferences, AnEntryOfTheWrongTypeReadsAsMissing) {
    RecordingStorage storage;
    Preferences preferences(storage);
    EXPECT_EQ(preferences.getInt("name", -1), -1);
    EXPECT_EQ(preferences.getReal("coins", -1), -1);
    EXPECT_EQ(preferences.getString("coins", "none"), "none");
    EXPECT_EQ(preferences.getDate("name"), DateTime{});
    EXPECT_FALSE(preferences.isSet("coins") || preferences.isCleared("coins"));
    EXPECT_EQ(preferences.increment("name"), 1);
}

TEST(Preferences, FlushesOnlyWhatChanged) {
    RecordingStorage storage;
    Preferences preferences(storage);
    preferences.setString("name", "Pim");
    preferences.increment("coins");
    preferences.flush();
    preferences.flush();
    EXPECT_EQ(storage.saves, (RecordingStorage::Saves{{{{"coins", 6}}, false}}));
}

TEST(Preferences, AWipeOutlastsAFailedFlush) {
    RecordingStorage storage;
    Preferences preferences(storage);
    preferences.deleteAll();
    preferences.setInt("coins", 5);
    storage.works = false;
    EXPECT_FALSE(preferences.flush());
    storage.works = true;
    EXPECT_TRUE(preferences.flush());
    EXPECT_EQ(storage.saves, (RecordingStorage::Saves{{{{"coins", 5}}, true}}));
}

TEST(Preferences, ARemovedEntryLeavesTheStoreAtTheNextFlushAndEveryOtherStays) {
    RecordingStorage storage;
    Preferences preferences(storage);
    preferences.erase("nothing");
    EXPECT_TRUE(preferences.flush());
    EXPECT_TRUE(storage.saves.empty());
    preferences.erase("name");
    EXPECT_EQ(preferences.keysStartingWith("n"), std::vector<std::string>{});
    storage.works = false;
    EXPECT_FALSE(preferences.flush());
    storage.works = true;
    EXPECT_TRUE(preferences.flush());
    EXPECT_TRUE(preferences.flush());
    EXPECT_EQ(storage.saves, (RecordingStorage::Saves{{{{"coins", 5}}, true}}));
}

TEST(Preferences, TellsTheWatcherOfEveryKeyReadOrWritten) {
    RecordingStorage storage;
    Preferences preferences(storage);
    std::vector<std::string> keys;
    Preferences::watchKeys([&](std::string_view key) { keys.emplace_back(key); });
    preferences.getInt("coins");
    preferences.isSet("flag");
    preferences.increment("count");
    preferences.erase("name");
    Preferences::watchKeys(nullptr);
    preferences.getInt("unseen");
    EXPECT_EQ(keys, (std::vector<std::string>{"coins", "flag", "count", "count", "name"}));
}

} // namespace
} // namespace skillet
