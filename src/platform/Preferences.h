/// The preference store, which holds all of the player's progress. Entries live in memory and reach
/// the disk together at a flush. An entry of the wrong type reads as missing.
#pragma once

#include "platform/DateTime.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace skillet {

/// A real is kept as SQLite keeps it, as a double: a float would make 1e308 infinite and 16777217
/// into 16777216.
using PreferenceValue = std::variant<int, double, std::string>;
using PreferenceEntries = std::vector<std::pair<std::string, PreferenceValue>>;

/// Where flushed entries are kept between runs.
class PreferenceStorage {
public:
    virtual ~PreferenceStorage() = default;

    /// Also what was saved and has not reached the disk yet.
    virtual PreferenceEntries load() = 0;
    /// Writes all of `changes` or none; with `replaceAll`, every other entry goes too. False, after
    /// logging why, when nothing was written. A store may write in the background, in order, and
    /// return at once: a save that fails there is logged, and its changes wait for the next one,
    /// which returns false to tell of it.
    virtual bool save(const PreferenceEntries& changes, bool replaceAll) = 0;
    /// Whether changes that were handed over wait for another save, since theirs failed.
    virtual bool hasUnsaved() const { return false; }
};

struct SavedRule;
class SavedKey;
class FormedKey;
struct SavedBounds;

/// A key of the save together with the rule for what it may hold. Only a declared key, a key that
/// a family of them forms, or the table of all of them makes one, so an entry that nobody declared
/// cannot be read or written. A view: it lives no longer than the key that it came from.
class SavedKeyRef {
public:
    constexpr std::string_view name() const { return name_; }
    constexpr const SavedRule& rule() const { return *rule_; }

private:
    friend class SavedKey;
    friend class FormedKey;
    friend struct SavedBounds;
    constexpr SavedKeyRef(std::string_view name, const SavedRule& rule)
        : name_(name), rule_(&rule) {}

    std::string_view name_;
    const SavedRule* rule_;
};

class Preferences {
public:
    explicit Preferences(PreferenceStorage& storage);
    ~Preferences();

    int getInt(SavedKeyRef key, int missing = 0) const;
    double getReal(SavedKeyRef key, double missing = 0) const;
    std::string getString(SavedKeyRef key, std::string_view missing = "") const;
    void setInt(SavedKeyRef key, int value) { set(key, value); }
    void setReal(SavedKeyRef key, double value) { set(key, value); }
    void setString(SavedKeyRef key, std::string_view value) { set(key, std::string(value)); }

    /// Whether the flag holds the text "true".
    bool isSet(SavedKeyRef key, bool missing = false) const;
    /// Whether the flag holds the text "false". A missing flag is neither set nor cleared.
    bool isCleared(SavedKeyRef key) const;
    void setFlag(SavedKeyRef key, bool value = true);
    /// Adds to a counter and returns its new value, which stops at the limits of `int`.
    int increment(SavedKeyRef key, int amount = 1);
    /// A missing or unreadable date is the earliest possible one.
    DateTime getDate(SavedKeyRef key) const;
    void setDate(SavedKeyRef key, DateTime value) { set(key, value.toString()); }

    /// Null when there is no such entry.
    const PreferenceValue* find(SavedKeyRef key) const { return findRow(key.name()); }
    void set(SavedKeyRef key, PreferenceValue value) { setRow(key.name(), std::move(value)); }
    /// The entry reads as missing from now on, and is gone from the disk after the next flush.
    void erase(SavedKeyRef key) { eraseRow(key.name()); }

    /// The same by the text of a key, whether or not any key has it: for the walk that brings
    /// every entry within its bounds, and for tests that plant rows that no key names.
    const PreferenceValue* findRow(std::string_view key) const;
    void setRow(std::string_view key, PreferenceValue value);
    void eraseRow(std::string_view key);
    /// The keys of the entries whose names begin so, in no order.
    std::vector<std::string> keysStartingWith(std::string_view prefix) const;
    void deleteAll();

    /// After a failure the changes are kept for the next flush, and so are those of a save that
    /// the store failed to write later, even when nothing has changed since.
    bool flush();

private:
    struct Entries;

    template <class T> const T* findAs(SavedKeyRef key) const { return std::get_if<T>(find(key)); }

    PreferenceStorage& storage_;
    std::unique_ptr<Entries> entries_;
    bool replaceAll_ = false;
};

} // namespace skillet
