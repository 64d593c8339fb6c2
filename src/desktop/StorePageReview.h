/// A desktop has no review dialogue of its own, so a review is a visit to the store page, if the
/// settings name one.
#pragma once

#include "platform/Opener.h"
#include "platform/Review.h"
#include "platform/Settings.h"

namespace skillet {

class StorePageReview : public Review {
public:
    StorePageReview(Opener& opener, const Settings& settings)
        : opener_(opener), settings_(settings) {}

    void requestFlow(const std::function<void(bool)>& answer) override {
        answer(!settings_.storePageUrl.empty());
    }
    void launchFlow() override { opener_.openUrl(settings_.storePageUrl); }

private:
    Opener& opener_;
    const Settings& settings_;
};

} // namespace skillet
