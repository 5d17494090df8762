#pragma once

#include "economy/shortage_offer.h"
#include "ui/framework/base_property.h"

namespace engine {
class Text;
}

namespace zestora {

/// Opens wherever gems are short, and leads to the store. Opened by `Show` it is a screen of the stack; opened by the
/// daily challenges it lies over their popup, outside the stack, and also offers a few gems for a video.
class UIInsufficientGemsPopup final : public UIBaseProperty, public ShortageOffer {
public:
    static void describe(formats::Fields<UIInsufficientGemsPopup>& field);
    static void expose(engine::Operations<UIInsufficientGemsPopup>& operation);

    void Show() override;
    void Hide() override;
    /// Closes the daily challenges first.
    void OnShow();
    /// The daily challenges' way to open it.
    void ShowNewPopup();
    void OnHide();
    void OnStoreButton();
    void WatchAdButtonClick();

private:
    void onCreate() override;
    void SetNewPopuP();
    bool canWatchVideo() const;
    bool claimReward();
    void CloseInit();
    void closeOutsideStack();

    engine::Ref<engine::Text> gemTextAd;

    GemShortageData gemShortageData;
    int gemAdValue = 0;
    bool canHide = false;  ///< it is open outside the stack
};

}  // namespace zestora
