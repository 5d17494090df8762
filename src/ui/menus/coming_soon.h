#pragma once

#include "engine/scene/component.h"

namespace engine {
class Text;
}

namespace zestora {

/// The banners of a locked cuisine card: the progress towards its stars, or "coming soon" when it cannot be unlocked.
class UIComingSoon final : public engine::Component {
public:
    static void describe(formats::Fields<UIComingSoon>& field);
    static void expose(engine::Operations<UIComingSoon>& operation);

    void SetCuisineUnlocksInfo(int thisTotalStars);
    void SetText() const;
    /// Rattles the lock.
    void Feedback();
    /// Hides both banners.
    void DisableRefObjects() const;

private:
    int ID = 0;  ///< a `cuisineIndex`
    int totalStars = 0;
    engine::Ref<engine::Object> banner;
    engine::Ref<engine::Object> bannerComing;
    engine::Ref<engine::Text> txMsg;
    engine::Ref<engine::Object> lockObj;
};

}  // namespace zestora
