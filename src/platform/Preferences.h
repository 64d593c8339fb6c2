/// The preference store, which holds all of the player's progress. Entries live in memory and reach
/// the disk together at a flush. An entry of the wrong type reads as missing.
#pragma once

#include "platform/DateTime.h"

#include <functional>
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

    virtual PreferenceEntries load() = 0;
    /// Writes all of `changes` or none; with `replaceAll`, every other entry goes too. False, after
    /// logging why, when nothing was written.
    virtual bool save(const PreferenceEntries& changes, bool replaceAll) = 0;
};

class Preferences {
public:
    explicit Preferences(PreferenceStorage& storage);
    ~Preferences();

    int getInt(std::string_view key, int missing = 0) const;
    double getReal(std::string_view key, double missing = 0) const;
    std::string getString(std::string_view key, std::string_view missing = "") const;
    void setInt(std::string_view key, int value) { set(key, value); }
    void setReal(std::string_view key, double value) { set(key, value); }
    void setString(std::string_view key, std::string_view value) { set(key, std::string(value)); }

    /// Whether the flag holds the text "true".
    bool isSet(std::string_view key, bool missing = false) const;
    /// Whether the flag holds the text "false". A missing flag is neither set nor cleared.
    bool isCleared(std::string_view key) const;
    void setFlag(std::string_view key, bool value = true);
    /// Adds to a counter and returns its new value, which stops at the limits of `int`.
    int increment(std::string_view key, int amount = 1);
    /// A missing or unreadable date is the earliest possible one.
    DateTime getDate(std::string_view key) const;
    void setDate(std::string_view key, DateTime value) { set(key, value.toString()); }

    /// Null when there is no such entry.
    const PreferenceValue* find(std::string_view key) const;
    void set(std::string_view key, PreferenceValue value);
    /// The keys of the entries whose names begin so, in no order.
    std::vector<std::string> keysStartingWith(std::string_view prefix) const;
    /// The entry reads as missing from now on, and is gone from the disk after the next flush.
    void erase(std::string_view key);
    void deleteAll();

    /// After a failure the changes are kept for the next flush.
    bool flush();

    /// Told of every key that any store reads or writes, until it is replaced by another or by
    /// none. For tests that follow which entries the game touches; it changes nothing.
    using KeyWatcher = std::function<void(std::string_view key)>;
    static void watchKeys(KeyWatcher watcher);

private:
    struct Entries;

    template <class T> const T* findAs(std::string_view key) const {
        return std::get_if<T>(find(key));
    }

    PreferenceStorage& storage_;
    std::unique_ptr<Entries> entries_;
    bool replaceAll_ = false;
};

} // namespace skillet
