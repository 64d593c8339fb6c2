/*
 * Keeps the table of challenge days and answers questions about a day from its row. Callers get
 * references into that table, and hours relies on this, as it works out the day from the row's
 * address. Rewards are kept as text and parsed anew on each request, so a caller may change the
 * result freely.
 */
#include "services/challenges/ChallengeDays.h"

#include "services/challenges/ChallengeKinds.h"

#include <array>

namespace skillet {

// The table is built on the first call and lives until the program ends, so the references stay
// valid. A day with three offers lists three rewards divided by "|", and a day with one offer has
// a single reward whose items are joined by "+"; keep the two in step when editing. A day of 0 or
// beyond the table throws.
const ChallengeDay& ChallengeDay::numbered(int day) {
    using enum ChallengeKind::Id;
    // clang-format off
    static const std::array<ChallengeDay, count> days{{
        {"2_life+1_booster", // day 1
         {{WinLevels, "Level Winner", "Win CAN Levels in 24 Hours"}}},
        {"1_life|1_booster|5_gems", // day 2
         {{ServeCustomers, "Service Expert", "Serve CAN Customers in 24 Hours."},
          {ServeDishes, "Dish Master", "Serve CAN Dishes to customers."},
          {ServeToppings, "Food With Dressing", "Deliver CAN Food Servings with Extra Topping "}}},
        {"2_life+2_booster+5_gems", // day 3
         {{UpgradeKitchen, "Kitchen King",
           "Fully Upgrade all the Kitchen Items for Restaurant CAN "}}},
        {"3_booster", // day 4
         {{CollectKeys, "The Collector", "Collect CAN Keys in 12 hours "}}},
        {"1_booster|5_gems|1_booster+0.5_life", // day 5
         {{ServeDishes, "Dish Master", "Prepare and Serve CAN Dishes to Customers "},
          {ServeCustomers, "Service Expert", "Serve a total of CAN Customers "},
          {GetLikes, "They Like You!",
           "Get Liked by Happy customers CAN times to get fabulous rewards"}}},
        {"10_gems+1_life", // day 6
         {{ReplayLevel, "Win Again and Again",
           "Play and win Same Level CAN Times to get fabulous rewards"}}},
        {"2_booster|2_booster|3_life", // day 7
         {{BurnDishes, "Food Destroyer", "Burn CAN Dishes by ignoring them "},
          {LoseCustomers, "Let them Go!", "Dont Serve CAN customers and Let them Leave "},
          {UseBoosters, "Help Yourself", "Use CAN Booster in any level "}}},
        {"1_booster+5_gems+0.5_life", // day 8
         {{WinLevels, "Win By Stack", "Win CAN Latest unlocked levels in a Row "}}},
        {"2_life|1_booster|2_booster", // day 9
         {{WatchVideos, "Get Rewarded",
           "Watch A Video Ad CAN times to get Something as a reward "},
          {ServeDrinks, "Water Tanker", "Serve CAN Drinks to customers "},
          {CollectAchievements, "Mile Stone", "Collect Reward by unlocking CAN Achievements "}}},
        {"2_booster+0.5_life", // day 10
         {{Pause, "Happy Day",
           "Pause the game CAN times during GamePlay and Smile for 5 Seconds to get fabulous rewards "}}},
        {"3_booster|20_gems|3_life", // day 11
         {{WinLevels, "Level Winner", "Win CAN Levels in 24 hours "},
          {ServeDishes, "Dish Master", "Prepare and Serve CAN Dishes to Customers "},
          {UseBoosters, "Help Yourself", "Use CAN Booster in any level "}}},
    }};
    // clang-format on
    return days.at(day - 1);
}

int ChallengeDay::hours() const {
    // The distance from the first row is the index: day 3 lies two rows on and reads entry 2. This
    // holds only for rows of the table; a copy of a ChallengeDay has no such place.
    return ChallengeFigures::dayHours.at(static_cast<std::size_t>(this - &numbered(1)));
}

std::string ChallengeDay::heading() const {
    std::string titles;
    // The separator is left out before the first title: day 1 gives "Level Winner", day 2 "Service
    // Expert+Dish Master+Food With Dressing".
    for (const Offer& offer : offers) titles.append(titles.empty() ? "" : "+").append(offer.title);
    return titles;
}

Reward ChallengeDay::reward(int position) const {
    return Reward::parse(rewardString, position);
}

Reward ChallengeDay::rewardAfterWin(int position) const {
    Reward claimed = reward(position);
    // Gems are what gives way. Day 3 pays lives, boosters and gems on the map, but only the first
    // two here, while day 6 has just two items and keeps its gems.
    if (claimed.parts().size() > 2) claimed.gems = 0;
    return claimed;
}

} // namespace skillet
