#pragma once

#include "engine/scene/component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace zestora {

/// Draws the ad service's card over whatever scene is open, for the whole run. While it shows, it takes every press
/// and the back key.
class VideoCard final : public engine::Component {
public:
    static void describe(formats::Fields<VideoCard>& field);
    static void expose(engine::Operations<VideoCard>& operation);

    void OnClose();

private:
    void onCreate() override;
    void lateUpdate() override;

    static inline engine::Ref<VideoCard> instance;

    engine::Ref<engine::Object> root;
    engine::Ref<engine::Object> rewardHint;
    engine::Ref<engine::Text> countdown;
    engine::Ref<engine::Image> progress;
};

}  // namespace zestora
