/// Game services without an account: signing in always works, and the best time of each level is
/// kept in the data folder.
#pragma once

#include "platform/GameServices.h"

#include <utility>

namespace skillet {

class DataFolder;

class LocalGameServices : public GameServices {
public:
    explicit LocalGameServices(DataFolder& files);

    void signIn(const std::function<void(bool)>& done) override;
    void submitScore(int leaderboard, std::int64_t score) override;
    void showLeaderboards() override { requested_ = Page::Leaderboards; }
    void showAchievements() override { requested_ = Page::Achievements; }
    std::optional<Page> takeRequestedPage() override { return std::exchange(requested_, {}); }
    const std::map<int, std::int64_t>& bestScores() const override { return best_; }

private:
    DataFolder& files_;
    std::map<int, std::int64_t> best_;
    std::optional<Page> requested_;
};

} // namespace skillet
