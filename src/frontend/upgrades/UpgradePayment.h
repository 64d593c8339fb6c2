/// How an upgrade is paid for. Coins that do not reach the price are topped up with gems.
#pragma once

namespace skillet {

struct UpgradePayment {
    int CoinsToMinus = 0;
    int GemsToMinus = 0;

    /// For a player who owns that many coins.
    static constexpr UpgradePayment of(int price, int coins) {
        constexpr int coinsKept = 9;
        constexpr int fewestCoinsWorthTaking = 22;
        constexpr int coinsPerGem = 5;
        if (coins >= price) return {price, 0};
        const int taken = coins >= fewestCoinsWorthTaking ? coins - coinsKept : 0;
        return {taken, (price - taken) / coinsPerGem};
    }
};

} // namespace skillet
