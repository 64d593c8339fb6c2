/// Opens the page of records that the game services have been asked to show. Every scene has one.
#pragma once

#include "engine/Engine.h"

namespace skillet {

struct Template;

class RecordsPresenter : public Component {
public:
    void describe(Fields& fields) override;

private:
    void onUpdate() override;

    const Template* page = nullptr;
};

} // namespace skillet
