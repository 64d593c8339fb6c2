/// The keys of the save. Each is declared once, with its rule, in SharedPreferences.h: a key alone,
/// or a family of keys formed from an index (a restaurant, a level, a step), whose range is part
/// of the declaration. An index outside it is a fault of the caller and throws
/// `std::out_of_range`, as `std::array::at` does, so no key is ever formed that has no rule.
#pragma once

#include "core/ItemCode.h"
#include "core/SavedRule.h"
#include "platform/Preferences.h"

#include <fmt/format.h>

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace skillet {

struct SharedPreferences;
template <std::size_t Count> class ListedKeys;

/// A key declared alone.
class SavedKey {
public:
    constexpr std::string_view name() const { return name_; }
    constexpr const SavedRule& rule() const { return rule_; }
    constexpr operator SavedKeyRef() const { return {name_, rule_}; } // NOLINT: a key is its view
    /// Texts are unique, so the text tells keys apart.
    friend constexpr bool operator==(const SavedKey& one, const SavedKey& other) {
        return one.name_ == other.name_;
    }

private:
    friend struct SharedPreferences;
    template <std::size_t Count> friend class ListedKeys;
    constexpr SavedKey(std::string_view name, SavedRule rule) : name_(name), rule_(rule) {}

    std::string_view name_;
    SavedRule rule_;
};

/// A key that a family formed from an index.
class FormedKey {
public:
    const std::string& name() const { return name_; }
    const SavedRule& rule() const { return *rule_; }
    operator SavedKeyRef() const { return {name_, *rule_}; } // NOLINT: a key is its view

private:
    friend class NumberedKeys;
    friend class GridKeys;
    friend class ItemKeys;
    FormedKey(std::string name, const SavedRule& rule) : name_(std::move(name)), rule_(&rule) {}

    std::string name_;
    const SavedRule* rule_;
};

/// A family is declared once and never copied, so that every key it forms points at the rule of
/// the declaration.
class KeyFamily {
public:
    constexpr const SavedRule& rule() const { return rule_; }
    KeyFamily(const KeyFamily&) = delete;
    KeyFamily& operator=(const KeyFamily&) = delete;

protected:
    constexpr explicit KeyFamily(SavedRule rule) : rule_(rule) {}
    ~KeyFamily() = default;
    static void checkRange(int index, int first, int last, std::string_view family);

private:
    SavedRule rule_;
};

/// The prefix, a number from `first` to `last`, and the suffix.
class NumberedKeys : public KeyFamily {
public:
    constexpr NumberedKeys(std::string_view prefix, int first, int last, SavedRule rule,
                           std::string_view suffix = {})
        : KeyFamily(rule), prefix_(prefix), suffix_(suffix), first_(first), last_(last) {}

    FormedKey at(int number) const;
    constexpr std::string_view prefix() const { return prefix_; }
    constexpr int first() const { return first_; }
    constexpr int last() const { return last_; }
    constexpr bool holds(int number) const { return number >= first_ && number <= last_; }
    template <class Visit> void forEach(Visit&& visit) const {
        for (int number = first_; number <= last_; ++number) visit(at(number));
    }

private:
    std::string_view prefix_;
    std::string_view suffix_;
    int first_;
    int last_;
};

/// The prefix, a first number, the middle, a second number and the suffix. The second range may
/// depend on the first number.
class GridKeys : public KeyFamily {
public:
    using LastOf = int (*)(int first);
    constexpr GridKeys(std::string_view prefix, int first, int last, std::string_view middle,
                       int secondFirst, LastOf secondLast, SavedRule rule,
                       std::string_view suffix = {})
        : KeyFamily(rule), prefix_(prefix), middle_(middle), suffix_(suffix), first_(first),
          last_(last), secondFirst_(secondFirst), secondLast_(secondLast) {}

    FormedKey at(int first, int second) const;
    constexpr int first() const { return first_; }
    constexpr int last() const { return last_; }
    constexpr int secondFirst() const { return secondFirst_; }
    constexpr int secondLast(int first) const { return secondLast_(first); }
    template <class Visit> void forEach(Visit&& visit) const {
        for (int first = first_; first <= last_; ++first) {
            for (int second = secondFirst_; second <= secondLast_(first); ++second)
                visit(at(first, second));
        }
    }

private:
    std::string_view prefix_;
    std::string_view middle_;
    std::string_view suffix_;
    int first_;
    int last_;
    int secondFirst_;
    LastOf secondLast_;
};

/// The prefix, the code of a kitchen item and a restaurant position.
class ItemKeys : public KeyFamily {
public:
    constexpr ItemKeys(std::string_view prefix, int positions, SavedRule rule)
        : KeyFamily(rule), prefix_(prefix), positions_(positions) {}

    FormedKey at(ItemCode code, int position) const;
    constexpr std::string_view prefix() const { return prefix_; }
    constexpr int positions() const { return positions_; }
    template <class Visit> void forEach(Visit&& visit) const {
        for (std::size_t code = 0; code < enumNames(ItemCode{}).size(); ++code) {
            for (int position = 0; position < positions_; ++position)
                visit(at(static_cast<ItemCode>(code), position));
        }
    }

private:
    std::string_view prefix_;
    int positions_;
};

/// Keys of names of their own that share a rule, by their place in the list.
template <std::size_t Count> class ListedKeys : public KeyFamily {
public:
    constexpr ListedKeys(const std::array<std::string_view, Count>& names, SavedRule rule)
        : KeyFamily(rule), keys_(make(names, rule, std::make_index_sequence<Count>{})) {}

    /// Throws for a place past the end.
    constexpr const SavedKey& at(std::size_t place) const { return keys_.at(place); }
    constexpr const SavedKey& operator[](std::size_t place) const { return keys_.at(place); }
    constexpr auto begin() const { return keys_.begin(); }
    constexpr auto end() const { return keys_.end(); }
    static constexpr std::size_t size() { return Count; }
    template <class Visit> void forEach(Visit&& visit) const {
        for (const SavedKey& key : keys_) visit(key);
    }

private:
    template <std::size_t... Place>
    static constexpr std::array<SavedKey, Count>
    make(const std::array<std::string_view, Count>& names, SavedRule rule,
         std::index_sequence<Place...> /*places*/) {
        return {SavedKey(names[Place], rule)...};
    }

    std::array<SavedKey, Count> keys_;
};

} // namespace skillet

template <> struct fmt::formatter<skillet::SavedKeyRef> : fmt::formatter<std::string_view> {
    auto format(skillet::SavedKeyRef key, format_context& context) const {
        return fmt::formatter<std::string_view>::format(key.name(), context);
    }
};
template <> struct fmt::formatter<skillet::SavedKey> : fmt::formatter<skillet::SavedKeyRef> {};
template <> struct fmt::formatter<skillet::FormedKey> : fmt::formatter<skillet::SavedKeyRef> {};
