#pragma once

#include "core/records/daily_task.h"
#include "engine/draw/sprite.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
class Particles;
class Text;
}  // namespace engine

namespace zestora {

/// One of the three slots of the daily challenges' popup.
class UIDailyChallengeCard final : public engine::Component {
public:
    static void describe(formats::Fields<UIDailyChallengeCard>& field);

    engine::Ref<engine::Object> claimPress;
    engine::Ref<engine::Object> reRollButton;
    engine::Ref<engine::Object> extraTaskPannel;
    engine::Ref<engine::Particles> coinParticle;

    void Show() const;
    void Hide() const;
    /// With its progress, its claim button or the mark of a claimed task.
    void showTask(const ckTask& task) const;
    /// In place of that mark.
    void offerExtraTask(int gems) const;

private:
    struct Picture {
        std::string name;  ///< of a task or a rarity
        engine::Sprite sprite;

        static void describe(formats::Fields<Picture>& field);
    };

    /// None for an unknown name.
    engine::Sprite pictureOf(std::string_view name) const;
    engine::Sprite knifeOf(TaskType rarity) const;

    engine::Ref<engine::Object> root;
    engine::Ref<engine::Object> slot;  ///< what a claim hides
    engine::Ref<engine::Text> chestText;
    engine::Ref<engine::Image> chestSlot;
    engine::Ref<engine::Image> cardImage;
    engine::Ref<engine::Image> knifes;
    engine::Ref<engine::Text> coinCount;
    engine::Ref<engine::Object> taskBar;
    engine::Ref<engine::Image> taskFillImage;
    engine::Ref<engine::Text> taskCompleteStatus;
    engine::Ref<engine::Object> completedText;
    engine::Ref<engine::Text> extraTaskGemValue;
    std::vector<Picture> pictures;
    engine::Sprite normalKnife;
    engine::Sprite rareKnife;
    engine::Sprite epicKnife;
};

}  // namespace zestora
