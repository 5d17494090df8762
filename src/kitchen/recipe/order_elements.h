#pragma once

#include "core/game/views.h"
#include "core/level/items.h"
#include "engine/base/math.h"

namespace engine {
class Image;
}

namespace zestora {

struct iObjects;

/// A strip of pictures with an arrow or an equal sign between each two.
class UIProcess final : public ckUI::UIProperty {
public:
    static void describe(formats::Fields<UIProcess>& field);

    std::vector<engine::Ref<engine::Image>> processIcons;
    std::vector<engine::Ref<engine::Image>> processImages;
};

/// One dish of the recipe popup: its ingredient, its stations and the result. A dish with a part that is made apart
/// has a second strip for that part, and a third from where the two meet.
class UIOrderElements final : public engine::Component {
public:
    static void describe(formats::Fields<UIOrderElements>& field);

    UIProcess Initial;
    UIProcess Dependent;
    UIProcess Combined;  ///< here each icon stands before the picture of the same index
    engine::Ref<engine::Object> ArrowTop;
    engine::Ref<engine::Object> ArrowDown;
    engine::Sprite spArrow;
    engine::Sprite spEqual;
    engine::Ref<engine::Object> chatniDependent;
    engine::Ref<engine::Object> ChatniDirect;
    std::vector<engine::Ref<engine::Object>> coastalAddonObject;  ///< salad, rice, and the sign shown before either

    const engine::Sprite& GetArrow() const { return spArrow; }
    const engine::Sprite& GetEqual() const { return spEqual; }

    void TurnOn(bool on);
    void SetProcess(const ckItem& dish);
    void setCoastalTopping(const iObjects& order);
    void deactivateCoastalTopping();

    /// Around all that is shown, in the row's own space.
    engine::Box extent() const { return shown; }

private:
    void showStations(UIProcess& strip, const ckItem& dish, std::size_t count) const;
    void SetDependentItem(const ckItem& dish, const ckItem& dependent);
    void SetFinalOutCome(const ckItem& dish, std::size_t join);
    void SetPositions(bool hasDependent);

    engine::Ref<engine::Image> result;
    engine::Box shown;
};

}  // namespace zestora
