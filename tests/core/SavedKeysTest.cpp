/*
 * Ties three things together: the declarations of the saved keys, the table of bounds, and the
 * accessors of the store. Static assertions let the build fail if a plain text could serve as a
 * key. The tests then expand the list of declarations into a map and compare it with the table in
 * both directions, and check that families of keys form names only within their ranges.
 */
#include "core/SavedBounds.h"
#include "core/SharedPreferences.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace skillet {
namespace {

using Keys = SharedPreferences;

/// Whether one of the store's accessors takes a key of this type, and whether all of them do.
template <class Key> struct StoreTakes {
    // In a template, a call that does not fit makes the requires expression false instead of
    // stopping the build, so a refusal can be asserted like any other fact.
    static constexpr bool getsInt = requires(Preferences & store, const Key& key) {
        store.getInt(key);
    };
    static constexpr bool setsInt = requires(Preferences & store, const Key& key) {
        store.setInt(key, 1);
    };
    static constexpr bool getsReal = requires(Preferences & store, const Key& key) {
        store.getReal(key);
    };
    static constexpr bool setsReal = requires(Preferences & store, const Key& key) {
        store.setReal(key, 1);
    };
    static constexpr bool getsString = requires(Preferences & store, const Key& key) {
        store.getString(key);
    };
    static constexpr bool setsString = requires(Preferences & store, const Key& key) {
        store.setString(key, "");
    };
    static constexpr bool asksSet = requires(Preferences & store, const Key& key) {
        store.isSet(key);
    };
    static constexpr bool asksCleared = requires(Preferences & store, const Key& key) {
        store.isCleared(key);
    };
    static constexpr bool setsFlag = requires(Preferences & store, const Key& key) {
        store.setFlag(key);
    };
    static constexpr bool increments = requires(Preferences & store, const Key& key) {
        store.increment(key);
    };
    static constexpr bool getsDate = requires(Preferences & store, const Key& key) {
        store.getDate(key);
    };
    static constexpr bool setsDate = requires(Preferences & store, const Key& key) {
        store.setDate(key, DateTime{});
    };
    static constexpr bool finds = requires(Preferences & store, const Key& key) {
        store.find(key);
    };
    static constexpr bool sets = requires(Preferences & store, const Key& key) {
        store.set(key, PreferenceValue(1));
    };
    static constexpr bool erases = requires(Preferences & store, const Key& key) {
        store.erase(key);
    };
    // Both sums are needed: a text must be refused by every accessor, which the negation of all
    // would not show, as one refusal is enough for that. An accessor added above counts only once
    // it stands in both.
    static constexpr bool any = getsInt || setsInt || getsReal || setsReal || getsString ||
                                setsString || asksSet || asksCleared || setsFlag || increments ||
                                getsDate || setsDate || finds || sets || erases;
    static constexpr bool all = getsInt && setsInt && getsReal && setsReal && getsString &&
                                setsString && asksSet && asksCleared && setsFlag && increments &&
                                getsDate && setsDate && finds && sets && erases;
};

// A key without its rule does not compile: every accessor of the store takes declared keys and
// formed ones, none takes a text, and nothing can be made into a key but by its declaration.
static_assert(StoreTakes<SavedKey>::all && StoreTakes<FormedKey>::all &&
              StoreTakes<SavedKeyRef>::all);
// Each kind of text is asked separately, since a conversion could admit one and not the others.
static_assert(!StoreTakes<const char*>::any && !StoreTakes<std::string_view>::any &&
              !StoreTakes<std::string>::any);
// The trait judges access from outside the class, so a private constructor counts as none. Making
// one of these constructors public would fail the build here.
static_assert(!std::is_constructible_v<SavedKey, std::string_view, SavedRule>);
static_assert(!std::is_constructible_v<FormedKey, std::string, const SavedRule&>);
static_assert(!std::is_constructible_v<SavedKeyRef, std::string_view, const SavedRule&>);
static_assert(!std::is_constructible_v<SavedKeyRef, std::string_view>);

/// Every key that the declarations make, with the rule that it was declared with.
std::multimap<std::string, const SavedRule*> declaredKeys() {
    // A multimap, because a plain map would drop the second declaration of a key and hide the very
    // mistake that the count looks for.
    std::multimap<std::string, const SavedRule*> keys;
    // The name is copied into the map's own string, while the rule is kept by its address. The
    // test can thus ask for the same rule object and not merely an equal one.
    const auto add = [&](SavedKeyRef key) { keys.emplace(key.name(), &key.rule()); };
#define SKILLET_TEST_KEY(name, ...) add(Keys::name);
// A family stands for many keys, and forEach hands them to add one by one. The further arguments
// of a declaration are swallowed by the dots, so only its name matters here.
#define SKILLET_TEST_KEYS(name, ...) Keys::name.forEach(add);
    // The list calls the first macro for a single key and the second for a family. A new
    // declaration thus enters the test without any change to it.
    SKILLET_SAVED_KEYS(SKILLET_TEST_KEY, SKILLET_TEST_KEYS)
#undef SKILLET_TEST_KEY
#undef SKILLET_TEST_KEYS
    return keys;
}

TEST(SavedKeys, EveryDeclaredKeyHasOneRowWithItsOwnRuleAndNoRowIsUndeclared) {
    const auto declared = declaredKeys();
    for (const auto& [key, rule] : declared) {
        EXPECT_EQ(declared.count(key), 1U) << key << " is declared more than once";
        EXPECT_EQ(SavedBounds::ruleFor(key), rule) << key;
        const auto named = SavedBounds::keyNamed(key);
        // Has to stop the test on failure, as the next check dereferences the result.
        ASSERT_TRUE(named) << key;
        EXPECT_EQ(&named->rule(), rule) << key;
    }
    // The sizes catch a surplus row even when every declared key is found; the loop that follows
    // gives its name.
    EXPECT_EQ(SavedBounds::entries().size(), declared.size());
    for (const SavedBounds::Entry& entry : SavedBounds::entries())
        EXPECT_TRUE(declared.contains(entry.key)) << entry.key << " has a row but no declaration";
}

TEST(SavedKeys, AFamilyFormsTheKeysOfItsRangeAndRefusesAnyOther) {
    using Forming = std::function<FormedKey()>;
    // Functions rather than finished keys, so that forming happens inside the loops. In the table
    // of refusals a finished key would throw while the table was being built, outside
    // EXPECT_THROW. The parts of a name are joined without a separator: MD1 at position 7 ends in
    // MD17, and 34 with 3 ends in 343.
    const std::pair<Forming, std::string_view> formed[]{
        {[] { return Keys::levelState(6, 14); }, "r6l14"},
        {[] { return Keys::levelState(5, 39); }, "r5l39"},
        {[] { return Keys::EnabledItemsOnRestaurant.at(7, 4); }, "r7Dressing4Enabled"},
        {[] { return Keys::kitchenUpgrade(ItemCode::MD1, 7); }, "KitchenUpgradeMD17"},
        {[] { return Keys::A_CollectableGC.at(34, 3); }, "A_CollectableGC343"},
        {[] { return Keys::TutRes06.at(11); }, "TutRes06_011"},
        {[] { return Keys::restaurantName.at(8); }, "res8Name"},
    };
    for (const auto& [form, name] : formed) EXPECT_EQ(form().name(), name);

    // Several refusals lie one step beyond a key that is formed above: level 14 of restaurant 6
    // exists and 15 does not. Bounds may also hang on another argument, as a fourth dressing is
    // accepted in restaurant 7 but not in 6.
    const std::pair<Forming, std::string_view> refused[]{
        {[] { return Keys::levelState(6, 15); }, "past the bakery's last level"},
        {[] { return Keys::levelState(3, 0); }, "a restaurant that never opens"},
        {[] { return Keys::levelState(9, 0); }, "no such restaurant"},
        {[] { return Keys::levelState(6, -1); }, "a level before the first"},
        {[] { return Keys::EnabledItemsOnRestaurant.at(6, 4); }, "a fourth dressing but in 7"},
        {[] { return Keys::EnabledItemsOnRestaurant.at(7, 0); }, "dressings count from 1"},
        {[] { return Keys::kitchenUpgrade(ItemCode::M, 8); }, "past the last position"},
        {[] { return Keys::ACAccepted.at(16); }, "no such challenge kind"},
        {[] { return Keys::AchievementLevel.at(0); }, "achievement ids count from 1"},
        {[] { return Keys::keyCollected(GameData::totalLevels); }, "past the last level"},
        {[] { return Keys::ChalRewardCollected.at(3); }, "a fourth challenge of a day"},
    };
    for (const auto& [form, what] : refused) EXPECT_THROW(form(), std::out_of_range) << what;
    EXPECT_THROW(Keys::TutLevelScreen.at(36), std::out_of_range);
    // The number of kinds is itself one past the last index.
    EXPECT_THROW(Keys::BoosterCount.at(boosterKinds), std::out_of_range);
}

} // namespace
} // namespace skillet
