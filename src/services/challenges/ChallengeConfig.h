/// One row of the challenge tab. Its button reads "Accept", then "Collect", then "Done".
#pragma once

#include "engine/Engine.h"

namespace skillet {

class Button;
class Image;
class Text;
struct Challenges;
struct Picture;

class ChallengeConfig : public Component {
public:
    void show(const Challenges& challenge, bool collected);
    void SetAcceptBtnAction(std::function<void()> action);
    void SetCollectBtnAction(std::function<void()> action);

    void describe(Fields& fields) override;

private:
    void SetBarBtnsStates(bool isAccepted);
    void SetFillImage(float fillAmount);
    void SetCollectBtnState(bool collected);

    Ref<Text> titleTxt;
    Ref<Text> descpTxt;
    Ref<Text> progressTxt;
    Ref<Text> timetxt;
    Ref<Text> collectTxtObj;
    Ref<Image> iconImg;
    Ref<Image> progressFiller;
    Ref<Button> collectBtn;
    Ref<Button> acceptChalBtn;
    /// In the order of the kinds.
    std::vector<const Picture*> icons;
};

} // namespace skillet
