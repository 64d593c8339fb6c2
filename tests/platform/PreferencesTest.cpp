/*
 * Drives Preferences over a storage in memory that notes each save and can be told to fail.
 * Loading gives one number and one text, so that each can be asked for as the wrong type. The
 * later tests change entries, flush, and compare the noted saves, where the flag beside the
 * entries says whether they replace the whole store.
 */
#include "platform/Preferences.h"

#include "core/SharedPreferences.h"

#include <gtest/gtest.h>

namespace skillet {
namespace {

// Any declared keys do: the store takes no others.
constexpr const SavedKey& coins = SharedPreferences::coinsCount;
constexpr const SavedKey& name = SharedPreferences::packageURL;

/// Records each save that it lets through.
struct RecordingStorage : PreferenceStorage {
    using Saves = std::vector<std::pair<PreferenceEntries, bool>>;

    PreferenceEntries load() override { return {{"coinsCount", 5}, {"packageURL", "Pim"}}; }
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
    EXPECT_EQ(preferences.getInt(name, -1), -1);
    EXPECT_EQ(preferences.getReal(coins, -1), -1);
    EXPECT_EQ(preferences.getString(coins, "none"), "none");
    EXPECT_EQ(preferences.getDate(name), DateTime{});
    EXPECT_FALSE(preferences.isSet(coins) || preferences.isCleared(coins));
    // A text counts as 0, so one more makes 1.
    EXPECT_EQ(preferences.increment(name), 1);
}

TEST(Preferences, FlushesOnlyWhatChanged) {
    RecordingStorage storage;
    Preferences preferences(storage);
    // The same text as was loaded is no change, so only the coins, 5 + 1 = 6, are saved, and the
    // second flush has nothing left.
    preferences.setString(name, "Pim");
    preferences.increment(coins);
    preferences.flush();
    preferences.flush();
    EXPECT_EQ(storage.saves, (RecordingStorage::Saves{{{{"coinsCount", 6}}, false}}));
}

TEST(Preferences, AWipeOutlastsAFailedFlush) {
    RecordingStorage storage;
    Preferences preferences(storage);
    preferences.deleteAll();
    // Equal to the loaded value, yet it must be written, since the wipe took the old entry away.
    preferences.setInt(coins, 5);
    storage.works = false;
    EXPECT_FALSE(preferences.flush());
    storage.works = true;
    EXPECT_TRUE(preferences.flush());
    EXPECT_EQ(storage.saves, (RecordingStorage::Saves{{{{"coinsCount", 5}}, true}}));
}

TEST(Preferences, ARemovedEntryLeavesTheStoreAtTheNextFlushAndEveryOtherStays) {
    RecordingStorage storage;
    Preferences preferences(storage);
    // The storage never held this key, so erasing it leaves nothing to flush.
    preferences.erase(SharedPreferences::qq);
    EXPECT_TRUE(preferences.flush());
    EXPECT_TRUE(storage.saves.empty());
    preferences.erase(name);
    EXPECT_EQ(preferences.keysStartingWith("p"), std::vector<std::string>{});
    storage.works = false;
    EXPECT_FALSE(preferences.flush());
    storage.works = true;
    EXPECT_TRUE(preferences.flush());
    EXPECT_TRUE(preferences.flush());
    // An erased entry is taken out by replacing the store with what remains.
    EXPECT_EQ(storage.saves, (RecordingStorage::Saves{{{{"coinsCount", 5}}, true}}));
}

} // namespace
} // namespace skillet
