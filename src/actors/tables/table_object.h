#pragma once

#include "core/game/views.h"
#include "engine/draw/sprite.h"

namespace engine {
class SpriteRenderer;
}

namespace zestora {

/// The order bubble of one table.
class TableObject final : public ckUI::UIProperty {
public:
    static void describe(formats::Fields<TableObject>& field);

    engine::Ref<engine::SpriteRenderer> itemImage;
    engine::Ref<engine::Object> drinkObject;
    engine::Ref<engine::Object> redChatni;    ///< marks chutney on a dish; may be absent
    engine::Ref<engine::Object> greenChatni;  ///< and on a combo

    /// Arranges a dish, a drink or both as the open kitchen shows them. The bubble itself stays as it is.
    void layOut(const engine::Sprite& dish, bool withDrink, int drinkId);

    /// Scale the dish for the open kitchen; the second is for pictures of twice the size.
    void Android_ScaleSet();
    void iOS_ScaleSet();

    /// For when the drink is all that is left to serve.
    void centreDrink();
    void markChutney(bool onDish, bool onCombo);
};

}  // namespace zestora
