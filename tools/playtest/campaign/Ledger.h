/// The campaign's own books. They count what the player did in each restaurant, and throw
/// `std::runtime_error` when the saved game does not agree with what happened.
#pragma once

#include "core/GameData.h"

#include <set>

namespace skillet {

/// What the player owns, as the saved game has it.
struct Belongings {
    int coins;
    int gems;
    int keys;

    static Belongings now();
    std::string text() const;
    bool operator==(const Belongings&) const = default;
};

class Ledger {
public:
    struct Page {
        int plays = 0;
        int losses = 0;
        int waitsForLives = 0;
        int breaks = 0;
        int rewards = 0;
        int upgrades = 0;
        int coinsWon = 0;
        int coinsSpent = 0;
        /// Different things that the game pointed at, or said while pointing.
        std::set<std::string> tips;
        double seconds = 0;
        Belongings atEnd{};
    };

    /// Of the restaurant in which the player is collecting keys.
    int position() const { return position_; }
    Page& page() { return pages_.at(position_); }
    /// With the game on screen, in all restaurants.
    int seconds() const { return static_cast<int>(seconds_); }
    void addTime(double seconds);

    void beginLevel(int globalLevel);
    /// To be called once the result popup is open.
    void endLevel(bool won);
    void bookPurchase(const Belongings& before, int price);
    /// For the end of the game.
    static void checkTipsWereMet();

    static std::string heading();
    std::string line(int position) const;
    std::string summary() const;

private:
    std::array<Page, GameData::restaurantPositions> pages_;
    int position_ = 0;
    double seconds_ = 0;

    int level_ = 0;
    int winsBefore_ = 0;
    Belongings before_{};
};

} // namespace skillet
