/*
 * Places and shows two kinds of numbers in a level: payments over the seats, and a running penalty
 * total over the dustbin. Payments are cleared together by a delayed call, whereas the penalty is
 * driven by a routine that each new penalty restarts.
 */
#include "ui/framework/feedback.h"

#include "actors/tables/customer_location.h"
#include "core/kitchen_scene/section_geometry.h"
#include "engine/engine.h"
#include "engine/ui/text.h"

namespace zestora {

ENGINE_COMPONENT(UIFeedback);

namespace {

constexpr float paymentSeconds = 2;
constexpr float penaltyDelay = 0.1f;
constexpr float penaltySeconds = 0.4f;

// The kitchens differ and are scaled to the screen, so the numbers are placed each time that they are shown.

void moveToTable(engine::Object& number, int locationIndex) {
    if (!ckSectionGeomatry::geomatry) {
        return;
    }
    for (const auto& table : ckSectionGeomatry::geomatry->object().findAllInChildren<ckCustomerLocation>()) {
        // Without a table of that index the number stays where it was.
        if (table->locationIndex == locationIndex) {
            number.setPosition(table->object().position());
        }
    }
}

void moveToDustbin(engine::Object& point) {
    if (const auto kitchen = ckKitchenControllerBase::instance) {
        point.setPosition(
            kitchen->stationsColliders.at(ckKitchenControllerBase::LessonTarget::Dustbin).obj->position());
    }
}

}  // namespace

void UIFeedback::describe(formats::Fields<UIFeedback>& field) {
    field("withCoinRoot", &UIFeedback::withCoinRoot);
    field("textWithCoin", &UIFeedback::textWithCoin);
    field("feedbackObject", &UIFeedback::feedbackObject);
}

void UIFeedback::SetFeedbackAt(int value, int id) {
    // `at` throws for an id outside the list, so there must be one number object for each seat
    // index.
    engine::Object& number = *feedbackObject.at(static_cast<std::size_t>(id));
    moveToTable(number, id);
    // Off and on again, since activating a number that is still showing would change nothing.
    number.setActive(false);
    number.setActive(true);
    number.findInChildren<engine::Text>()->setText(std::to_string(value));
    invoke(&UIFeedback::DisableFeedbackCoinCustomer, paymentSeconds);
}

void UIFeedback::DisableFeedbackCoinCustomer() {
    for (const auto& number : feedbackObject) {
        number->setActive(false);
    }
}

void UIFeedback::SetTrashFeedback(int value) {
    trashVal += value;
    // Stopping the routine before its end keeps `trashVal`. Penalties of -5 and -5 within half a
    // second therefore show as -10.
    trashPopup.stop();
    trashPopup = startRoutine(showTrashValue());
}

void UIFeedback::DisableTrashFeedback() {
    withCoinRoot->setActive(false);
}

engine::Routine UIFeedback::showTrashValue() {
    DisableTrashFeedback();
    co_await engine::seconds(penaltyDelay);
    moveToDustbin(*withCoinRoot);
    withCoinRoot->setActive(true);
    textWithCoin->setText(std::to_string(trashVal));
    co_await engine::seconds(penaltySeconds);
    DisableTrashFeedback();
    // Reached only if no further penalty came in during the 0.1 s wait and the 0.4 s on show.
    trashVal = 0;
}

}  // namespace zestora
