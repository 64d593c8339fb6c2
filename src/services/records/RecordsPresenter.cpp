/*
 * Checks for a requested page on each update, instantiates the template under its own object and
 * has the new page fill itself.
 */
#include "services/records/RecordsPresenter.h"

#include "engine/content/Template.h"
#include "services/records/RecordsPage.h"

namespace skillet {

void RecordsPresenter::describe(Fields& fields) {
    REQUIRED(page);
}

void RecordsPresenter::onUpdate() {
    if (const auto requested = platform().gameServices.takeRequestedPage()) {
        Scene::instantiate(page, object())->get<RecordsPage>()->show(*requested);
    }
}

} // namespace skillet
