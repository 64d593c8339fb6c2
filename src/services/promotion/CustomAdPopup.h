/// Shows the chosen promotion, framed or not, and opens its store page. It shares the downloader's
/// object, and so is there in every scene.
#pragma once

#include "engine/Engine.h"

namespace skillet {

class Image;
struct CustomAdInfo;
struct Picture;

class CustomAdPopup : public Component {
public:
    /// Does nothing until an ad is ready.
    void ShowCustomAd();
    void SetAdPopup(const CustomAdInfo& ad, std::shared_ptr<const Picture> sprite);
    /// The screen pixels that the image of a framed or an unframed ad may fill, at rest.
    Vec2 largestImage(bool framed) const;

    void describe(Fields& fields) override;

    Ref<SceneObject> custAdPopup;

private:
    void RequestBtnPressed();
    void LinkBtnPressed();
    void CloseBtnPressed();

    Ref<Image> frame;
    Ref<Image> framedCustPopupImg;
    Ref<Image> unframedCustPopupImg;

    std::string myAdAppLink;
    /// The images only point to it.
    std::shared_ptr<const Picture> sprite_;
};

} // namespace skillet
