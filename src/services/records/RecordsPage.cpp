/*
 * Fills a page with rows made from templates and shows a hint if there are none. The requested
 * page decides which list runs; that list sets the title and the hint text, then passes name,
 * detail and value to addRow for each record it keeps.
 */
#include "services/records/RecordsPage.h"

#include "core/GameData.h"
#include "core/audio/AudioController.h"
#include "core/data/MegaGameData.h"
#include "engine/content/Template.h"
#include "engine/draw/Text.h"
#include "frontend/widgets/PopupOpenClose.h"
#include "services/achievements/Achievements.h"

namespace skillet {
namespace {

// For example, 12345 hundredths are 123 whole seconds, which gives 2:03.45. Minutes are not
// carried into hours.
std::string clockText(std::int64_t hundredths) {
    const std::int64_t seconds = hundredths / 100;
    return fmt::format("{}:{:02}.{:02}", seconds / 60, seconds % 60, hundredths % 100);
}

} // namespace

void RecordsPage::describe(Fields& fields) {
    REQUIRED(title);
    REQUIRED(rows);
    REQUIRED(timeRow);
    REQUIRED(achievementRow);
    REQUIRED(empty);
    REQUIRED(emptyHint);
    OPERATION(Close);
}

void RecordsPage::show(GameServices::Page page) {
    AudioController::click(object());
    if (page == GameServices::Page::Leaderboards) {
        listBestTimes();
    } else {
        listAchievements();
    }
    // Comes after the listing, since it counts the rows just added.
    empty->setActive(rows->childCount() == 0);
}

void RecordsPage::listBestTimes() {
    title->text = "Best Times";
    emptyHint->text = "Win a level to set your first time!";
    for (const auto& [level, score] : platform().gameServices.bestScores()) {
        // The scores come from the game services, so a level outside the game's range is skipped
        // before GameData is asked about it.
        if (level < 0 || level >= GameData::totalLevels) continue;
        addRow(timeRow, fmt::format("Level {}", GameData::levelInRestaurant(level) + 1),
               GameData::restaurantAt(GameData::positionOfGlobalLevel(level)).restaurantName,
               clockText(score));
    }
}

void RecordsPage::listAchievements() {
    title->text = "Trophy Shelf";
    emptyHint->text = "Reach an achievement to earn your first trophy!";
    for (int id = 1; id <= Achievement::count; ++id) {
        const Achievement& achievement = Achievement::withId(id);
        // A tier that waits to be collected counts as reached: one collected and one waiting give
        // 2.
        const int reached = achievement.tiersCollected() + (achievement.isCollectable() ? 1 : 0);
        if (reached == 0) continue;
        addRow(achievementRow, achievement.title,
               reached == Achievement::tiers ? "Complete!" : "Next tier awaits",
               fmt::format("{}/{}", reached, Achievement::tiers));
    }
}

void RecordsPage::addRow(const Template* row, std::string_view name, std::string detail,
                         std::string value) {
    // The template must hold objects called Name, Detail and Value, each with a Text.
    const Ref<SceneObject> added = Scene::instantiate(row, rows);
    added->find("Name")->get<Text>()->text = name;
    added->find("Detail")->get<Text>()->text = std::move(detail);
    added->find("Value")->get<Text>()->text = std::move(value);
}

void RecordsPage::Close() {
    AudioController::click(object());
    // Destruction is handed over as a callback, so HandlePopup decides when the page goes.
    object()->get<PopupOpenClose>()->HandlePopup([this] { object()->destroy(); });
}

} // namespace skillet
