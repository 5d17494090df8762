#pragma once

#include "engine/scene/component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace zestora {

/// The captions and the skip button of the first run's story.
class UIStory final : public engine::Component {
public:
    struct Story {
        std::string story;
        float storyTime = 0;  ///< seconds after the entry before it

        static void describe(formats::Fields<Story>& field);
    };

    static void describe(formats::Fields<UIStory>& field);
    static void expose(engine::Operations<UIStory>& operation);

    static inline engine::Ref<UIStory> instance;

    static void StartStoryText() { instance->PlayStory(); }
    void PlayStory();
    void OnSkipButtonClick();

private:
    void onEnable() override;
    void OnStoryComplete();
    engine::Routine tell();

    engine::Ref<engine::Button> skipButton;
    engine::Ref<engine::Text> txStory;
    std::vector<Story> mainStoryText;
};

/// Shows a line of a story, fading it in over a second and a half of real time.
void fadeInStoryText(engine::Text& label, std::string line);

}  // namespace zestora
