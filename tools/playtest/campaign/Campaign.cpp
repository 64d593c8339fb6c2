/*
 * A simulated player plays the game in sittings of random length with random breaks between them,
 * until its end or a goal of keys is reached. One seed feeds both the game and the dice. Ledger
 * lines are printed as the player moves on through the restaurants, and an exception on the way, a
 * fault of the simulation included, ends in a report of the seed, the screen and what could be
 * tapped there.
 */
#include "playtest/campaign/Campaign.h"

#include "core/SharedPreferences.h"
#include "frontend/levels/NewLevelPopup.h"
#include "frontend/widgets/PopupOpenClose.h"
#include "playtest/campaign/Player.h"

#include <filesystem>

namespace skillet {
namespace {

constexpr int minute = 60;
constexpr int hour = 60 * minute;
constexpr int shortestSitting = 10 * minute;
constexpr int longestSitting = 45 * minute;
/// From a cup of tea to a holiday.
constexpr std::array breaks{10 * minute, 2 * hour,  5 * hour,  9 * hour,
                            14 * hour,   20 * hour, 24 * hour, 100 * hour};

std::string openPopups() {
    std::string names;
    for (const auto& popup : Scene::findComponents<PopupOpenClose>()) {
        if (!popup->object()->isActiveInScene() || popup->isClosing()) continue;
        names += (names.empty() ? "" : " ") + popup->object()->name;
    }
    return names;
}

// Construction follows the order in which the members are declared: game_ needs the path of data_,
// and player_ is given game_ and dice_. The options are held by reference and have to outlive the
// campaign.
class Campaign {
public:
    Campaign(const std::string& content, const CampaignOptions& options)
        : options_(options), game_({.data = data_.path(),
                                    .content = content,
                                    .seed = static_cast<std::uint64_t>(options.seed),
                                    .size = options.size}),
          dice_(options.seed),
          player_(game_, dice_, [this](const std::string& what) { note(what); }) {}

    bool play() {
        fmt::print("Campaign of seed {} at {}x{}\n{}\n", options_.seed, options_.size.x,
                   options_.size.y, Ledger::heading());
        try {
            while (!sit()) takeBreak();
            // A campaign that stops at a number of keys may end before all tips have come up, so
            // just a full one is checked.
            if (!options_.keys) Ledger::checkTipsWereMet();
        } catch (const std::exception& error) {
            reportFailure(error.what());
            return false;
        }
        // One past the current position, so that the restaurant last played is printed too.
        printRestaurantsBefore(player_.ledger().position() + 1);
        fmt::print("{}\n", player_.ledger().summary());
        return true;
    }

private:
    bool isOver() const {
        if (options_.keys) return prefs().getInt(SharedPreferences::Keys) >= *options_.keys;
        return prefs().isSet(SharedPreferences::EndGamePopupDisplayed);
    }

    /// Says whether the campaign is over. A sitting ends at any moment, also in a level or a
    /// lesson.
    bool sit() {
        // Counted on the ledger's clock, between 600 and 2700 seconds from now. It is checked
        // between steps, so the last step may run past it.
        const int end = player_.ledger().seconds() + dice_.range(shortestSitting, longestSitting);
        while (player_.ledger().seconds() < end && !isOver()) {
            player_.step();
            if (const auto faults = game_.faults(); !faults.empty())
                throw std::runtime_error(faults.front());
            printRestaurantsBefore(player_.ledger().position());
        }
        return isOver();
    }

    void takeBreak() { player_.leave(breaks.at(dice_.next() % breaks.size())); }

    void printRestaurantsBefore(int position) {
        // printed_ remembers how far the list has got, so a restaurant is printed once however
        // often this is called.
        for (; printed_ < position; ++printed_) {
            fmt::print("{}\n", player_.ledger().line(printed_));
            std::fflush(stdout);
        }
    }

    void note(const std::string& what) {
        const int seconds = player_.ledger().seconds();
        // Counts even when nothing is printed or filmed, so the numbers do not depend on those
        // options; diary entry 42 goes with picture 00042.png. After 3725 seconds the clock reads
        // 1:02:05.
        ++moments_;
        if (options_.printsDiary)
            fmt::print("{:5} {}:{:02}:{:02} {} [{}]\n", moments_, seconds / hour,
                       seconds % hour / minute, seconds % minute, what, openPopups());
        if (!options_.film.empty())
            game_.shot(fmt::format("{}/{:05}.png", options_.film, moments_));
    }

    void reportFailure(std::string_view problem) {
        printRestaurantsBefore(player_.ledger().position() + 1);
        fmt::print("FAILED with seed {} in {}, at level {} of {} with {} keys: {}\nTappable:\n",
                   options_.seed, Scene::name(),
                   GameData::levelInRestaurant(NewLevelPopup::levelNum) + 1,
                   GameData::restaurantAt(GameData::positionOfGlobalLevel(NewLevelPopup::levelNum))
                       .restaurantName,
                   prefs().getInt(SharedPreferences::Keys), problem);
        for (const Sighting& seen : lookAtScreen()) {
            if (seen.tappable) fmt::print("  {}\n", seen.object->path());
        }
        // Seed and size in the name keep campaigns that differ in either from overwriting each
        // other's picture.
        const auto picture = std::filesystem::temp_directory_path() /
                             fmt::format("skilletmoor-campaign-{}-{}x{}.png", options_.seed,
                                         options_.size.x, options_.size.y);
        if (game_.shot(picture)) fmt::print("The screen: {}\n", picture.string());
    }

    const CampaignOptions& options_;
    TemporaryDirectory data_;
    Simulation game_;
    RandomSource dice_;
    Player player_;
    int printed_ = 0;
    int moments_ = 0;
};

} // namespace

bool playCampaign(const std::string& contentFolder, const CampaignOptions& options) {
    if (!options.film.empty()) std::filesystem::create_directories(options.film);
    return Campaign(contentFolder, options).play();
}

} // namespace skillet
