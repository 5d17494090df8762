#pragma once

#include "engine/scene/component.h"

namespace engine {
class Text;
}

namespace zestora {

/// The numbers that float over the seats and the dustbin in a level.
class UIFeedback final : public engine::Component {
public:
    static void describe(formats::Fields<UIFeedback>& field);

    static inline engine::Ref<UIFeedback> instance;
    static engine::Ref<UIFeedback> Instance() { return instance; }

    int trashVal = 0;  ///< the dustbin's penalties that are still on show; zero or negative

    /// Shows a payment over the seat with that location index. Every seat's number goes 2 s later.
    void SetFeedbackAt(int value, int id);
    /// Adds to the number over the dustbin and shows it for a moment.
    void SetTrashFeedback(int value);
    void DisableTrashFeedback();
    void DisableFeedbackCoinCustomer();

private:
    void onCreate() override { instance = this; }
    engine::Routine showTrashValue();

    engine::Ref<engine::Object> withCoinRoot;
    engine::Ref<engine::Text> textWithCoin;
    std::vector<engine::Ref<engine::Object>> feedbackObject;
    engine::RoutineHandle trashPopup;
};

}  // namespace zestora
