/*
 * Moves the game's clock through absences of chosen length and checks which reminders were shown,
 * stored or dropped.
 */
#include "desktop/LocalNotifications.h"
#include "support/GameTest.h"

namespace skillet {
namespace {

using RemindersTest = GameTest;
using Status = Notifications::Status;

constexpr double hour = 3600;

// Two absences of 11 hours show nothing although they add up to 22, while a single one of 13 shows
// one. The 100 hours then add three, not four.
TEST_F(RemindersTest, CountFromTheLatestAbsenceAndADeliveredOneIsNotSentAgain) {
    launch().away(11 * hour);
    game->away(11 * hour);
    EXPECT_TRUE(game->notificationsShown.empty());
    game->away(13 * hour);
    EXPECT_EQ(game->notificationsShown.size(), 1U);
    game->away(100 * hour);
    ASSERT_EQ(game->notificationsShown.size(), 4U);
    EXPECT_EQ(game->notificationsShown[1].title, "Have you collected your daily reward?");
}

TEST_F(RemindersTest, AreKeptBetweenRunsUntilTheGameStartsAgain) {
    launch().away(13 * hour);
    // A second object over the same files sees only what was really stored.
    LocalNotifications stored(platform().files, game->clock);
    EXPECT_EQ(stored.status(1002), Status::Delivered);
    EXPECT_EQ(stored.status(1005), Status::Scheduled);

    game->relaunch();
    EXPECT_EQ(platform().notifications.status(1002), Status::Unknown);
    EXPECT_EQ(platform().notifications.status(1005), Status::Unknown);
}

} // namespace
} // namespace skillet
