#pragma once

#include "core/game/cuisine.h"
#include "ui/framework/base_property.h"

namespace engine {
class Text;
}

namespace zestora {

enum class PStoryType { LevlComplete, CusineStart };
FORMATS_ENUM(PStoryType, LevlComplete, CusineStart);

/// One cut-in and when it comes.
struct StoryElement {
    int storyId = 0;
    EnumCusine cusine = EnumCusine::Northen;
    int LevelNo = 0;  ///< for `LevlComplete`
    std::string Dialogue;
    std::string PrefebName;  ///< a template in ProgressiveStory/
    PStoryType pStoryType = PStoryType::LevlComplete;

    static void describe(formats::Fields<StoryElement>& field);
};

/// Shows the short story scenes between levels. Each stays for four seconds at least, and then until it is tapped.
class UIProgressiveStoryController final : public UIBaseProperty {
public:
    static void describe(formats::Fields<UIProgressiveStoryController>& field);
    static void expose(engine::Operations<UIProgressiveStoryController>& operation);

    static inline engine::Ref<UIProgressiveStoryController> instance;

    std::vector<StoryElement> StoryElements;  ///< the first that fits is shown
    bool disableStory = false;

    /// Shows the open cuisine's cut-in of that type, if it has one. That of a cuisine's start comes until it has been
    /// dismissed once; that of a level comes every time.
    void CheckForPStory(PStoryType type);
    /// Builds, hidden, the arrival cut-in that entering that cuisine would show, and readies its pictures, so that it
    /// opens without decoding them in its first frames. The next cuisine start shows it or lets it go.
    void readyCuisineStart(EnumCusine cuisine);
    /// Replaces the cut-in on show. One without a template shows nothing.
    void ShowPStory(const StoryElement& storyElement);
    void StoryClicked();

private:
    void onCreate() override { instance = this; }

    /// The story of that type that the cuisine would show now, if any.
    const StoryElement* dueStory(PStoryType type, EnumCusine cuisine) const;
    void removePanel();
    void dropReadied();
    engine::Routine tell(std::string dialogue);
    void ShowTapToContinueText();
    void DelayHide();

    engine::Ref<engine::Object> storyPanel;
    engine::Ref<engine::Object> readiedPanel;  ///< hidden, built from `readiedTemplate`
    std::string readiedTemplate;
    engine::Ref<engine::Text> StoryText;
    engine::Ref<engine::Object> tapToContinueObj;
    int storyId = -1;
    bool isTapToContinueShown = false;
};

}  // namespace zestora
