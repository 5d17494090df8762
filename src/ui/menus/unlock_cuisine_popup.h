#pragma once

#include "engine/draw/sprite.h"
#include "ui/framework/base_property.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace zestora {

/// Offers a locked cuisine for gems.
class UnlockCuisinePopup final : public UIBaseProperty {
public:
    static void describe(formats::Fields<UnlockCuisinePopup>& field);
    static void expose(engine::Operations<UnlockCuisinePopup>& operation);

    /// Chooses the cuisine, by its `cuisineIndex`, that `Show` offers.
    void setCuisine(int index);

    void Show() override;
    void ShowRoot() override;
    void Hide() override;
    /// Closes it a moment later.
    void OnHide();
    void CuisineUnlockByGems();

private:
    engine::Ref<engine::Text> unlockStars;
    engine::Ref<engine::Text> earlyUnlockButtonText;
    engine::Ref<engine::Text> cuisineName;
    engine::Ref<engine::Text> content;
    engine::Ref<engine::Image> icon;
    std::vector<std::string> contentText;
    std::vector<engine::Sprite> iconCuisine;

    int myIndex = 0;
};

}  // namespace zestora
