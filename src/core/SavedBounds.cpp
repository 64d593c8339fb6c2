#include "core/SavedBounds.h"

#include "core/ItemCode.h"
#include "core/SavedTies.h"
#include "core/data/KitchenUpgrades.h"
#include "engine/content/Parse.h"
#include "platform/Log.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <unordered_map>

namespace skillet {
namespace {

using Keys = SharedPreferences;
using Rule = SavedBounds::Rule;
using Kind = SavedBounds::Kind;
using Latest = SavedBounds::Latest;

constexpr int most = std::numeric_limits<int>::max();
constexpr int lastGlobalLevel = GameData::totalLevels - 1;

// The alphabets of the texts.

bool isFlag(std::string_view text) {
    return text == "true" || text == "false";
}

bool isYesOrNo(std::string_view text) {
    return text == "YES" || text == "NO";
}

bool isRewardType(std::string_view text) {
    return text == "coin" || text == "gems" || text == "win" || text == "addlife";
}

bool isAchievementState(std::string_view text) {
    return text == "true1" || text == "true2" || text == "true3" || text == "false" || text == "NO";
}

/// One digit for each of the last five customer models, or "a" where none came yet.
bool isRecentCustomers(std::string_view text) {
    constexpr std::size_t remembered = 5;
    return text.size() == remembered && std::ranges::all_of(text, [](char letter) {
               return letter == 'a' || (letter >= '0' && letter <= '9');
           });
}

bool isBoosterList(std::string_view text) {
    if (text.empty()) return true;
    const auto names = enumNames(Booster{});
    return std::ranges::all_of(splitList(text), [&](std::string_view name) {
        return std::ranges::find(names, name) != names.end();
    });
}

/// Gems, coins, boosters, their kind and hours, or nothing.
bool isSavedReward(std::string_view text) {
    constexpr std::size_t words = 5;
    const auto numbers = splitWords(text);
    return numbers.empty() ||
           (numbers.size() == words && std::ranges::all_of(numbers, [](std::string_view word) {
                return SavedBounds::numberIn(word).has_value();
            }));
}

// The rules.

constexpr Rule count(double least, double top, double fallback = 0) {
    return {.kind = Kind::Count, .least = least, .most = top, .fallback = fallback};
}

/// Readers differ on what a missing one means, so one that is no number goes.
constexpr Rule countOrMissing(double least, double top) {
    return {.kind = Kind::Count,
            .least = least,
            .most = top,
            .fallback = std::numeric_limits<double>::quiet_NaN()};
}

constexpr Rule text(bool (*holds)(std::string_view)) {
    return {.kind = Kind::Text, .holds = holds};
}

constexpr Rule date(Latest latest) {
    return {.kind = Kind::Date, .latest = latest};
}

constexpr Rule flag = text(isFlag);
constexpr Rule yesOrNo = text(isYesOrNo);
constexpr Rule anyText = text(nullptr);
constexpr Rule anyCount = count(0, most);
/// 1 once a thing was done or shown.
constexpr Rule once = count(0, 1);
constexpr Rule levelState = countOrMissing(-1, most);
constexpr Rule upgradeLevel = count(0, maxUpgradeLevel);
constexpr Rule volume = countOrMissing(0, 100);

constexpr std::array<int, GameData::restaurantPositions> unlockOrder =
    GameData::restaurantUnlockOrder;
constexpr Rule restaurant = {.kind = Kind::Count,
                             .least = 0,
                             .most = GameData::restaurantNumbers - 1,
                             .fallback = GameData::FirstRestaurantIndex,
                             .oneOf = unlockOrder};

/// -1 when the kind is not offered, else within what the day may draw for it.
constexpr Rule needed(double least, double top) {
    return {.kind = Kind::Count, .least = least, .most = top, .alsoNone = -1, .fallback = -1};
}

/// Of the challenges' amounts, by kind 1 to 15: the fewest that a day draws, when what is left to
/// win is short of the usual draw, and the most.
constexpr std::array<Rule, 15> neededByKind{
    needed(4, 15),    needed(5, 11),  needed(40, 54),
    needed(100, 129), needed(50, 69), needed(1, GameData::restaurantPositions),
    needed(25, 34),   needed(12, 14), needed(15, 19),
    needed(5, 9),     needed(5, 7),   needed(80, 99),
    needed(2, 2),     needed(5, 9),   needed(3, 4)};
constexpr std::array<Keys::Key, 15> neededKeys{
    Keys::CAN_Levels,         Keys::CAN_Keys,     Keys::CAN_Customers, Keys::CAN_Dishes,
    Keys::CAN_Topping,        Keys::CAN_Kitchen,  Keys::CAN_Likes,     Keys::CAN_Burn,
    Keys::CAN_LossCustomers,  Keys::CAN_Boosters, Keys::CAN_WatchAds,  Keys::CAN_Drinks,
    Keys::CAN_ColllectAchiev, Keys::CAN_Pause,    Keys::CAN_LevelPlay};

struct Table {
    std::vector<SavedBounds::Entry> entries;
    struct Hash : std::hash<std::string_view> {
        using is_transparent = void;
    };
    std::unordered_map<std::string, const Rule*, Hash, std::equal_to<>> byKey;

    void add(std::string key, const Rule& rule) {
        if (key.empty()) return;
        byKey.emplace(key, &rule);
        entries.push_back({std::move(key), &rule});
    }
    template <class List> void addAll(const List& keys, const Rule& rule) {
        for (const auto& key : keys) add(std::string(key), rule);
    }
    /// The prefix followed by each number from `first` to `last`.
    void addNumbered(std::string_view prefix, int first, int last, const Rule& rule) {
        for (int number = first; number <= last; ++number) add(Keys::indexed(prefix, number), rule);
    }
    /// The prefix followed by each item code and restaurant position.
    void addByItem(std::string_view prefix, const Rule& rule) {
        for (const std::string_view code : enumNames(ItemCode{})) {
            addNumbered(std::string(prefix).append(code), 0, GameData::restaurantPositions - 1,
                        rule);
        }
    }
};

constexpr std::array<int, SavedBounds::achievements> achievementIds = [] {
    std::array<int, SavedBounds::achievements> ids{};
    for (std::size_t id = 0; id < ids.size(); ++id) ids.at(id) = static_cast<int>(id) + 1;
    return ids;
}();

Table makeTable() {
    Table table;
    const int lastRestaurant = GameData::restaurantNumbers - 1;
    const auto flags = {
        // First launch, navigation and the map's lessons
        Keys::FirstTimePlay, Keys::DirectedGamePlay, Keys::isStoryFinished, Keys::FromMainMenu,
        Keys::PolicyPopupApear, Keys::FirstTimeOnLevelScreen, Keys::canShowWelcomeMessage,
        Keys::CanShowFirstMedalMissingTutorial, Keys::MedalImportanceTut,
        Keys::canShowMedalTutorial, Keys::isUpgradeTutCompleted, Keys::canShowLifeTutorial,
        Keys::isPauseTutCompleted, Keys::AchievementTutorial, Keys::FirstDishBurned,
        Keys::isLikesTutCompleted, Keys::CanShowChallengeTut, Keys::Key("NotAgainCall"),
        Keys::Key("Level1Win"),
        // Progression
        Keys::NewResUnlocked, Keys::HasGameEnded, Keys::EndGamePopupDisplayed, Keys::FindKeyPressed,
        Keys::RecipeAwailableToView, Keys::IsKitchenFullyUpgraded,
        // Boosters chosen
        Keys::isAutoServeSelected, Keys::isBurnResistSelected, Keys::isFastCookingSelected,
        Keys::isDoubleProfitSelected, Keys::isCupCakeSelected, Keys::isCandiesSelected,
        // Lives
        Keys::NotAgainEver, Keys::isUnlimitedLifeActive,
        // The running level
        Keys::isgameOver, Keys::isGameCompleted, Keys::isPatienceFreezed, Keys::isPatienceFilled,
        Keys::isTimerStopped, Keys::OutOfCustomersPurchased,
        // First items served
        Keys::isFirstRes5D2TopingServed, Keys::isFirstRes5D3TopingServed,
        Keys::isFirstRes5D4TopingServed, Keys::isFirstRes5SideOrderServed,
        Keys::isFirstAppatizerServed, Keys::isFirstMD1TopingServed, Keys::isFirstAD1TopingServed,
        Keys::isFirstAD2TopingServed, Keys::isFirstMD2TopingServed, Keys::isFirstSideOrderServed,
        // Days, videos, challenges and rating
        Keys::CanReciveDailyReward, Keys::CanGiveReturnerReward, Keys::resetRelaxCornerCounter,
        Keys::CanShowDRpopup, Keys::CanDoubleReward, Keys::C_IsStackWins, Keys::C_IosRate,
        Keys::C_LikePage, Keys::RateUs};
    table.addAll(flags, flag);
    table.addAll(Keys::TutLevelScreen, flag);
    constexpr int lastStep = 25;
    for (const Keys::Key prefix : {Keys::TutRes00, Keys::TutRes01, Keys::TutRes02, Keys::TutRes04,
                                   Keys::TutRes05, Keys::TutRes06, Keys::TutRes07, Keys::TutRes08})
        table.addNumbered(prefix, 0, lastStep, flag);
    for (const Keys::Key prefix : {Keys::isResTutorialCompleted, Keys::isStopedForRes})
        table.addNumbered(prefix, 0, lastRestaurant, flag);
    for (const Keys::Key prefix : {Keys::isKeyCollected, Keys::isKeyAnimated})
        table.addNumbered(prefix, 0, lastGlobalLevel, flag);
    table.addAll(Keys::isCoinsCollected, flag);
    table.addAll(Keys::isCustomerLeaving, flag);
    table.addAll(Keys::EnabledIngrediantsOnRestaurant, flag);
    table.addAll(Keys::EnabledSideOrdersOnRestaurant, flag);
    for (const auto& row : Keys::EnabledItemsOnRestaurant) table.addAll(row, flag);
    table.addNumbered(Keys::ACAccepted, 1, 17, flag);
    table.addNumbered(Keys::ChalRewardCollected, 0, 2, flag);

    // Remote switches.
    table.addAll(std::array{Keys::ShowAdsAtSecondLevel, Keys::ShowPolicyPopup,
                            Keys::Rewarded_Rate_Ios, Keys::Key("BuiltInAds")},
                 yesOrNo);
    table.addAll(std::array{Keys::CanShowAppOpen, Keys::CanShowPopupAds, Keys::CanShowPauseAds,
                            Keys::CanShowGameLossAds, Keys::CanShowGameWinAds},
                 once);
    static constexpr Rule rateInterval = count(0, most, 5);
    table.add(std::string(Keys::RateCounter), rateInterval);
    static constexpr Rule ratingCoins = count(0, SavedBounds::largestCoins, 200);
    table.add(std::string(Keys::VNT_coins), ratingCoins);

    // Progression.
    static constexpr Rule keys = count(0, GameData::totalLevels);
    table.add(std::string(Keys::Keys), keys);
    static constexpr Rule globalLevel = count(0, lastGlobalLevel);
    for (const Keys::Key key : {Keys::LastWonLevel, Keys::MissingMedalLevel})
        table.add(std::string(key), globalLevel);
    // One past the last level once that is won.
    static constexpr Rule unlockedLevel = count(0, GameData::totalLevels);
    table.add(std::string(Keys::HighestLevelUnlocked), unlockedLevel);
    table.add(std::string(Keys::latestUnlockedRestaurant), restaurant);
    for (int position = 0; position < GameData::restaurantPositions; ++position) {
        const int number = GameData::restaurantUnlockOrder.at(position);
        table.addNumbered(Keys::resLevelsState.at(number), 0,
                          GameData::LevelsInRestaurants.at(position) - 1, levelState);
    }
    table.addByItem(Keys::KitchenUpgrade, upgradeLevel);
    table.addByItem("anim", once);
    table.addNumbered(Keys::LevelTimeScore, 0, lastGlobalLevel, anyCount);
    table.addAll(Keys::restaurantName, anyText);
    table.addAll(std::array{Keys::CurrentScene, Keys::packageURL, Keys::EmailPageLink}, anyText);
    table.add(std::string(Keys::upgradeFrom), anyCount);
    static constexpr Rule unlockedForTrying = count(0, GameData::restaurantPositions);
    table.add("UnlockResCount", unlockedForTrying);

    // Balances and boosters.
    table.addAll(std::array{Keys::coinsCount, Keys::diamondsCount}, anyCount);
    table.addAll(Keys::BoosterCount, anyCount);
    static constexpr Rule awaiting = text(isBoosterList);
    table.add(std::string(Keys::BoostersAwaitingLevel), awaiting);
    static constexpr Rule reward = text(isSavedReward);
    table.add("UnclaimedReward", reward);

    // Lives.
    static constexpr Rule lives = count(0, GameData::maxLives);
    table.add(std::string(Keys::Lifes), lives);
    table.add(std::string(Keys::Lauched), once);
    static constexpr Rule lifeWait = {.kind = Kind::Real, .most = GameData::secondsPerLife};
    table.add(std::string(Keys::RestLifeTimer), lifeWait);
    table.add(std::string(Keys::NoOfSecondsForLife), lifeWait);
    static constexpr Rule unlimited = date(Latest::UnlimitedLives);
    table.add(std::string(Keys::TimeTillLifeActive), unlimited);
    static constexpr Rule seen = date(Latest::Now);
    table.add(std::string(Keys::DateOfExit), seen);

    // The running level.
    for (const Keys::Key key :
         {Keys::LikesFromCustomers, Keys::TrashedDishes, Keys::BurnedDishes, Keys::SoldDishes,
          Keys::NoOfRemainingCustomers, Keys::gameLoosCounter, Keys::FirstLevelCounter,
          Keys::Key("levelCount"), Keys::Key("oocpu"), Keys::Key("ootpu")})
        table.add(std::string(key), anyCount);
    static constexpr Rule finishedLevels = count(0, most, 4);
    table.add(std::string(Keys::GameOverCounter), finishedLevels);
    static constexpr Rule dishKind = count(0, 4);
    table.add(std::string(Keys::ActiveDishID), dishKind);
    /// A place of a station; none has more than eight.
    static constexpr Rule stove = count(0, 7);
    table.add(std::string(Keys::ActiveStoveID), stove);
    static constexpr Rule recent = text(isRecentCustomers);
    table.add(std::string(Keys::LastCustomers), recent);
    static constexpr Rule musicStarts = count(0, GameData::startsPerMusicCycle - 1);
    table.addNumbered(Keys::soundCounter, 0, GameData::restaurantPositions - 1, musicStarts);
    table.add("video", once);
    // Nothing writes the capacities, so play leaves what a missing one reads.
    static constexpr Rule plates = count(1, 1, 1);
    for (const auto& row : Keys::mainIngredientsMaxCounts) table.addAll(row, plates);
    static constexpr Rule sides = count(0, 0);
    for (const auto& row : Keys::NewSideOrderMaxCounts) table.addAll(row, sides);
    for (const auto& row : Keys::drinksMaxCounts) table.addAll(row, once);
    table.add(std::string(Keys::RestLevelsInitiallyLocked), once);

    // Lessons and gifts that are given once.
    for (const Keys::Key key :
         {Keys::Key("tt"), Keys::Key("comobotut"), Keys::Key("gifted"), Keys::Key("gifted2"),
          Keys::Key("l2set"), Keys::Key("musicset"), Keys::Key("testtt"), Keys::newday})
        table.add(std::string(key), once);
    table.add(std::string(Keys::qq), anyCount);

    // Days and daily rewards.
    static constexpr Rule calendarDay = count(0, SavedBounds::rewardCalendarDays);
    table.add(std::string(Keys::DailyRewardCounter), calendarDay);
    table.add(std::string(Keys::DateForClaimReward), seen);
    table.add(std::string(Keys::CurrentPlayDayDate), seen);
    static constexpr Rule tomorrow = date(Latest::ADayAhead);
    table.add(std::string(Keys::DateForNextReward), tomorrow);
    table.add(std::string(Keys::NextPlayDayDate), tomorrow);
    table.addNumbered("dailyrewardcover", 0, SavedBounds::rewardCalendarDays - 1, once);
    static constexpr Rule rung = count(0, 5);
    table.add("rccounter", rung);

    // Videos.
    static constexpr Rule rewardType = text(isRewardType);
    table.add(std::string(Keys::RewardType), rewardType);

    // Achievements.
    for (const Keys::Key key :
         {Keys::AC_ServdCust,  Keys::AC_ServdDrnk,   Keys::AC_ServdDishs,    Keys::AC_ErndCoins,
          Keys::AC_ErndTip,    Keys::AC_DishsBurn,   Keys::AC_LossCust,      Keys::AC_kitchenUp,
          Keys::AC_threeStar,  Keys::AC_twoStar,     Keys::AC_likeCustomers, Keys::AC_burnBWin,
          Keys::AC_insCookWin, Keys::AC_doubleBWin,  Keys::AC_cupCakeWin,    Keys::AC_candyBWin,
          Keys::AC_playDays,   Keys::AC_trashDishes, Keys::AC_restUnlock,    Keys::AC_buyCustomer,
          Keys::AC_buyTime,    Keys::AC_nlcWin,      Keys::AC_LevelsWon,     Keys::AC_tipCollect,
          Keys::AC_Res6C,      Keys::AC_Res1MD1,     Keys::AC_Res1A,         Keys::AC_Res4AIng,
          Keys::AC_Res4S,      Keys::AC_Res2AD1,     Keys::AC_Res2S,         Keys::AC_Res0MD2,
          Keys::AC_Res0A,      Keys::AC_Res7MD2,     Keys::AC_Res7A,         Keys::AC_Res5MD2,
          Keys::AC_Res5A,      Keys::AC_Res8MD1,     Keys::AC_Res8A})
        table.add(std::string(key), anyCount);
    static constexpr Rule tiers = count(0, SavedBounds::achievementTiers);
    static constexpr Rule achievementState = text(isAchievementState);
    for (const int id : achievementIds) {
        table.add(Keys::indexed(Keys::AchievementLevel, id), tiers);
        table.add(Keys::indexed(Keys::A_Collectable, id), achievementState);
        for (int tier = 1; tier <= SavedBounds::achievementTiers; ++tier)
            table.add(Keys::indexed(Keys::indexed(Keys::A_CollectableGC, id - 1), tier), once);
    }

    // Daily challenges.
    for (const Keys::Key key :
         {Keys::C_LevelWinCount, Keys::C_CollecKeysCount, Keys::C_CustomerServed,
          Keys::C_DishesServed, Keys::C_ToppingsServed, Keys::C_Likes, Keys::C_BurnDishes,
          Keys::C_LossCustomer, Keys::C_UseBooster, Keys::C_WatchAd, Keys::C_DrinksServed,
          Keys::C_CollectAchiev, Keys::C_PauseCount, Keys::C_LevelPlayCount})
        table.add(std::string(key), anyCount);
    table.addNumbered(Keys::C_KFullyUpgrade, 0, lastRestaurant, once);
    for (std::size_t kind = 0; kind < neededKeys.size(); ++kind)
        table.add(std::string(neededKeys.at(kind)), neededByKind.at(kind));
    static constexpr Rule challengeDay = count(0, SavedBounds::challengeDayHours.size());
    table.add(std::string(Keys::C_DayCount), challengeDay);
    static constexpr Rule challengeEnd = date(Latest::ChallengeDay);
    table.add(std::string(Keys::C_CurrrentEndDate), challengeEnd);

    // Settings and the cross-promotion, whose rotation starts again past the end of the list.
    table.addAll(std::array{Keys::MusicLevel, Keys::SoundLevel}, volume);
    static constexpr Rule promotionSlot = count(1, GameData::mostPromotions + 1, 1);
    table.add(std::string(Keys::CurrentCustomAd), promotionSlot);
    return table;
}

const Table& table() {
    static const Table made = makeTable();
    return made;
}

/// The number that the entry holds, whatever its type in the save.
std::optional<double> numberOf(const PreferenceValue& value) {
    if (const auto* number = std::get_if<int>(&value)) return *number;
    if (const auto* real = std::get_if<double>(&value)) return *real;
    return SavedBounds::numberIn(std::get<std::string>(value));
}

std::string shown(const PreferenceValue& value) {
    return std::visit(
        [](const auto& held) {
            if constexpr (std::is_same_v<std::decay_t<decltype(held)>, std::string>)
                return fmt::format("the text \"{}\"", held.substr(0, 40));
            else
                return fmt::format("{}", held);
        },
        value);
}

void replace(Preferences& save, std::string_view key, const PreferenceValue& held,
             const PreferenceValue& within) {
    Log::error("The save held {} for {}, which play cannot give; it holds {} now", shown(held), key,
               shown(within));
    save.set(key, within);
}

void dropEntry(Preferences& save, std::string_view key, const PreferenceValue& held) {
    Log::error("The save held {} for {}, which play cannot give; it is left out now", shown(held),
               key);
    save.erase(key);
}

bool isAllowed(const Rule& rule, int number) {
    if (rule.alsoNone == number) return true;
    if (!rule.oneOf.empty()) return std::ranges::find(rule.oneOf, number) != rule.oneOf.end();
    return number >= rule.least && number <= rule.most;
}

void boundCount(Preferences& save, std::string_view key, const Rule& rule,
                const PreferenceValue& held) {
    const std::optional<double> number = numberOf(held);
    // As SQLite makes an integer of a real: a whole one, or one beyond every integer, which stops
    // at the top or the bottom. A fraction or a NaN is no count.
    const bool isWhole = number && std::trunc(*number) == *number;
    if (!isWhole) {
        if (std::isnan(rule.fallback)) return dropEntry(save, key, held);
        return replace(save, key, held, static_cast<int>(rule.fallback));
    }
    const double within = std::clamp(*number, rule.least, rule.most);
    int bounded = static_cast<int>(within);
    if (rule.alsoNone && *number < rule.least) bounded = *rule.alsoNone;
    // One that is not in the list stands for none of them, not for the one nearest.
    const bool isListed = std::ranges::any_of(rule.oneOf, [&](int one) { return one == *number; });
    if (!rule.oneOf.empty() && !isListed) bounded = static_cast<int>(rule.fallback);
    if (std::get_if<int>(&held) && *std::get_if<int>(&held) == bounded) return;
    replace(save, key, held, bounded);
}

void boundReal(Preferences& save, std::string_view key, const Rule& rule,
               const PreferenceValue& held) {
    const std::optional<double> number = numberOf(held);
    const double within =
        !number || std::isnan(*number) ? rule.fallback : std::clamp(*number, rule.least, rule.most);
    if (std::get_if<double>(&held) && *std::get_if<double>(&held) == within) return;
    replace(save, key, held, within);
}

DateTime latestFor(const Preferences& save, Latest latest, DateTime now) {
    switch (latest) {
    case Latest::Now: return now;
    case Latest::ADayAhead: return now.plusDays(1);
    case Latest::ChallengeDay: {
        const int day = save.getInt(Keys::C_DayCount);
        const auto& hours = SavedBounds::challengeDayHours;
        const int longest = *std::ranges::max_element(hours);
        const bool isUnderWay = day >= 1 && day <= std::ssize(hours);
        return now.plusSeconds(std::int64_t{isUnderWay ? hours.at(day - 1) : longest} *
                               DateTime::secondsPerHour);
    }
    case Latest::UnlimitedLives: {
        const DateTime end = save.getDate(Keys::TimeTillLifeActive);
        const DateTime seen = std::max(now, save.getDate(Keys::DateOfExit));
        return now.plusSeconds(std::clamp<std::int64_t>(end.secondsSince(seen), 0,
                                                        SavedBounds::longestUnlimitedLivesSeconds));
    }
    }
    return now;
}

void boundDate(Preferences& save, std::string_view key, const Rule& rule,
               const PreferenceValue& held, DateTime now) {
    const auto* text = std::get_if<std::string>(&held);
    const std::optional<DateTime> date = text ? DateTime::parse(*text) : std::nullopt;
    if (!date) return dropEntry(save, key, held);
    const DateTime latest = latestFor(save, rule.latest, now);
    if (*date > latest) replace(save, key, held, latest.toString());
}

void bound(Preferences& save, const SavedBounds::Entry& entry, DateTime now) {
    const PreferenceValue* found = save.find(entry.key);
    if (!found) return;
    const PreferenceValue held = *found;
    const Rule& rule = *entry.rule;
    switch (rule.kind) {
    case Kind::Count: return boundCount(save, entry.key, rule, held);
    case Kind::Real: return boundReal(save, entry.key, rule, held);
    case Kind::Date: return boundDate(save, entry.key, rule, held, now);
    case Kind::Text: {
        const auto* text = std::get_if<std::string>(&held);
        if (!text || (rule.holds && !rule.holds(*text))) dropEntry(save, entry.key, held);
        return;
    }
    }
}

/// Of a real literal whose value no double can hold, where its first digit that is not 0 stands,
/// as a power of ten: above 0 it is too large, and SQLite takes it for infinity; below, too small,
/// and SQLite takes it for 0.
long magnitudeOf(std::string_view literal) {
    const std::size_t exponentAt = literal.find_first_of("eE");
    const std::string_view mantissa = literal.substr(0, exponentAt);
    long exponent = 0;
    if (exponentAt != std::string_view::npos) {
        std::string_view digits = literal.substr(exponentAt + 1);
        const bool isNegative = !digits.empty() && digits.front() == '-';
        if (!digits.empty() && (digits.front() == '-' || digits.front() == '+'))
            digits.remove_prefix(1);
        // However many digits it has, it only needs to be told apart from the mantissa's.
        constexpr long far = 1'000'000'000;
        for (const char digit : digits) exponent = std::min(far, exponent * 10 + (digit - '0'));
        if (isNegative) exponent = -exponent;
    }
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    long at = static_cast<long>(point);
    for (const char digit : mantissa) {
        if (digit == '.') continue;
        if (digit != '0') return at + exponent;
        --at;
    }
    return 0;
}

bool isSpace(char letter) {
    return letter == ' ' || (letter >= '\t' && letter <= '\r');
}

} // namespace

std::optional<double> SavedBounds::numberIn(std::string_view text) {
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    const bool isNegative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
    // An integer or a real literal: digits with at most one point, at least one digit, then an
    // exponent with digits of its own. Nothing else, so no hexadecimal, "inf" or "nan".
    std::size_t at = 0;
    int digits = 0;
    const auto skipDigits = [&] {
        int skipped = 0;
        for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) ++skipped;
        return skipped;
    };
    digits += skipDigits();
    if (at < text.size() && text[at] == '.') {
        ++at;
        digits += skipDigits();
    }
    if (digits == 0) return std::nullopt;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
        if (skipDigits() == 0) return std::nullopt;
    }
    if (at != text.size()) return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range)
        value = magnitudeOf(text) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    else if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return isNegative ? -value : value;
}

const SavedBounds::Rule* SavedBounds::ruleFor(std::string_view key) {
    const auto found = table().byKey.find(key);
    return found == table().byKey.end() ? nullptr : found->second;
}

std::span<const SavedBounds::Entry> SavedBounds::entries() {
    return table().entries;
}

bool SavedBounds::allows(const Preferences& save, std::string_view key, DateTime now) {
    const Rule* rule = ruleFor(key);
    const PreferenceValue* held = save.find(key);
    if (!rule || !held) return held == nullptr;
    switch (rule->kind) {
    case Kind::Count: {
        const auto* number = std::get_if<int>(held);
        return number && isAllowed(*rule, *number);
    }
    case Kind::Real: {
        const auto* real = std::get_if<double>(held);
        return real && *real >= rule->least && *real <= rule->most;
    }
    case Kind::Text: {
        const auto* text = std::get_if<std::string>(held);
        return text && (!rule->holds || rule->holds(*text));
    }
    case Kind::Date: {
        const auto* text = std::get_if<std::string>(held);
        const auto date = text ? DateTime::parse(*text) : std::nullopt;
        return date && *date <= latestFor(save, rule->latest, now);
    }
    }
    return false;
}

void SavedBounds::apply(Preferences& save, DateTime now) {
    // The day of the challenges comes before its end, and the end of unlimited lives before the
    // exit that it is counted from.
    const auto& entries = table().entries;
    std::vector<const Entry*> order;
    order.reserve(entries.size());
    for (const Entry& entry : entries) order.push_back(&entry);
    std::ranges::stable_partition(
        order, [](const Entry* entry) { return entry->rule->kind != Kind::Date; });
    for (const Entry* entry : order) bound(save, *entry, now);
    SavedTies::apply(save);
}

} // namespace skillet
