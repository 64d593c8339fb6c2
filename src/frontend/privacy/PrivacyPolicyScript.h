/// The popup that greets a new player on the title until it has been accepted once.
#pragma once

#include "engine/Engine.h"

namespace skillet {

class Button;

class PrivacyPolicyScript : public Component {
public:
    Ref<Button> startBtn;
    /// The title's animation, which waits for the acceptance.
    Ref<SceneObject> mmBgAnim;

    void PolicyLinkClicked();
    /// One page holds both the policy and the terms.
    void TermsofServiceClicked() { PolicyLinkClicked(); }
    void OkButtonPressed();

    void describe(Fields& fields) override;

private:
    void onCreate() override;

    void accept();
};

} // namespace skillet
