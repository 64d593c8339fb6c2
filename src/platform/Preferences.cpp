/*
 * Keeps the entries in a hash map in memory, filled from the storage once at construction. The
 * typed getters go through `findAs` and fall back to the caller's value, while every setter ends
 * in `setRow`, which marks an entry as changed only if its value differs. `flush` hands the marked
 * entries to the storage in one save, or all entries once an erasure has set `replaceAll_`. Marks
 * and flag are cleared only after the save succeeds, so the next flush repeats a failed one.
 */
#include "platform/Preferences.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <unordered_map>

namespace skillet {
struct Preferences::Entries {
    struct Entry {
        PreferenceValue value;
        bool changed = false;
    };
    // With `is_transparent` here and `std::equal_to<>` below, `find` takes a `string_view` without
    // building a `std::string`.
    struct Hash : std::hash<std::string_view> {
        using is_transparent = void;
    };
    std::unordered_map<std::string, Entry, Hash, std::equal_to<>> byKey;
};

Preferences::Preferences(PreferenceStorage& storage)
    : storage_(storage), entries_(std::make_unique<Entries>()) {
    for (auto& [key, value] : storage.load()) entries_->byKey[key].value = std::move(value);
}

// Defined here because `Entries` is incomplete in the header. It does not flush, so unflushed
// changes are lost.
Preferences::~Preferences() = default;

int Preferences::getInt(SavedKeyRef key, int missing) const {
    const auto* value = findAs<int>(key);
    return value ? *value : missing;
}

double Preferences::getReal(SavedKeyRef key, double missing) const {
    const auto* value = findAs<double>(key);
    return value ? *value : missing;
}

std::string Preferences::getString(SavedKeyRef key, std::string_view missing) const {
    const auto* value = findAs<std::string>(key);
    return value ? *value : std::string(missing);
}

bool Preferences::isSet(SavedKeyRef key, bool missing) const {
    const auto* value = findAs<std::string>(key);
    // `missing` counts only without a text entry: a flag that holds "NO" is neither set nor
    // cleared, whatever `missing` says.
    return value ? *value == "true" : missing;
}

bool Preferences::isCleared(SavedKeyRef key) const {
    const auto* value = findAs<std::string>(key);
    return value && *value == "false";
}

void Preferences::setFlag(SavedKeyRef key, bool value) {
    setString(key, value ? "true" : "false");
}

int Preferences::increment(SavedKeyRef key, int amount) {
    // Saturates, as a counter that wrapped round would turn a fortune into a debt.
    const int value = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{getInt(key)} + amount,
                                                                std::numeric_limits<int>::min(),
                                                                std::numeric_limits<int>::max()));
    setInt(key, value);
    return value;
}

DateTime Preferences::getDate(SavedKeyRef key) const {
    return DateTime::parse(getString(key)).value_or(DateTime{});
}

// The pointer stays valid while other entries are added, but not after this one is erased.
const PreferenceValue* Preferences::findRow(std::string_view key) const {
    const auto found = entries_->byKey.find(key);
    return found == entries_->byKey.end() ? nullptr : &found->second.value;
}

void Preferences::setRow(std::string_view key, PreferenceValue value) {
    const auto found = entries_->byKey.find(key);
    if (found == entries_->byKey.end()) {
        // The comparison covers the type too, so an int 1 replaced by a real 1.0 counts as a
        // change.
        entries_->byKey.emplace(key, Entries::Entry{std::move(value), true});
    } else if (found->second.value != value) {
        found->second = {std::move(value), true};
    }
}

std::vector<std::string> Preferences::keysStartingWith(std::string_view prefix) const {
    std::vector<std::string> keys;
    for (const auto& [key, entry] : entries_->byKey) {
        if (key.starts_with(prefix)) keys.push_back(key);
    }
    return keys;
}

void Preferences::eraseRow(std::string_view key) {
    const auto found = entries_->byKey.find(key);
    if (found == entries_->byKey.end()) return;
    entries_->byKey.erase(found);
    // The store writes entries and cannot take one away alone, so the next flush writes them all.
    for (auto& [other, entry] : entries_->byKey) entry.changed = true;
    replaceAll_ = true;
}

void Preferences::deleteAll() {
    entries_->byKey.clear();
    replaceAll_ = true;
}

bool Preferences::flush() {
    PreferenceEntries changes;
    for (const auto& [key, entry] : entries_->byKey) {
        if (entry.changed || replaceAll_) changes.emplace_back(key, entry.value);
    }
    // An empty save still has a purpose after `deleteAll`, where it wipes the disk, and when the
    // store holds changes whose own save failed.
    if (changes.empty() && !replaceAll_ && !storage_.hasUnsaved()) return true;
    if (!storage_.save(changes, replaceAll_)) return false;
    for (auto& [key, entry] : entries_->byKey) entry.changed = false;
    replaceAll_ = false;
    return true;
}

} // namespace skillet
