/// A list of the player's records: the best time of each level won, or the achievements in which a
/// tier has been reached. It is made for one showing and destroys itself as it closes.
#pragma once

#include "engine/Engine.h"
#include "platform/GameServices.h"

namespace skillet {

class Text;
struct Template;

class RecordsPage : public Component {
public:
    void show(GameServices::Page page);

    void describe(Fields& fields) override;

private:
    void listBestTimes();
    void listAchievements();
    void addRow(const Template* row, std::string_view name, std::string detail, std::string value);
    void Close();

    Ref<Text> title;
    Ref<SceneObject> rows;
    const Template* timeRow = nullptr;
    const Template* achievementRow = nullptr;
    /// What stands in for an empty list.
    Ref<SceneObject> empty;
    Ref<Text> emptyHint;
};

} // namespace skillet
