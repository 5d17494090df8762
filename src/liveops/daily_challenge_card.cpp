/*
 * Draws one daily task on a card, with its pictures, reward, progress and state. showTask sets the
 * whole card from the task, so a card can be reused for another one. offerExtraTask has to come
 * after it, because showTask hides the offer and may bring the completed text back.
 */
#include "liveops/daily_challenge_card.h"

#include "engine/anim/animator.h"
#include "engine/anim/particles.h"
#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "liveops/daily_challenge_data.h"

#include <algorithm>

namespace zestora {

ENGINE_COMPONENT(UIDailyChallengeCard);

void UIDailyChallengeCard::Picture::describe(formats::Fields<Picture>& field) {
    field("name", &Picture::name);
    field("sprite", &Picture::sprite);
}

void UIDailyChallengeCard::describe(formats::Fields<UIDailyChallengeCard>& field) {
    field("root", &UIDailyChallengeCard::root);
    field("slot", &UIDailyChallengeCard::slot);
    field("chestText", &UIDailyChallengeCard::chestText);
    field("chestSlot", &UIDailyChallengeCard::chestSlot);
    field("cardImage", &UIDailyChallengeCard::cardImage);
    field("knifes", &UIDailyChallengeCard::knifes);
    field("coinCount", &UIDailyChallengeCard::coinCount);
    field("taskBar", &UIDailyChallengeCard::taskBar);
    field("taskFillImage", &UIDailyChallengeCard::taskFillImage);
    field("taskCompleteStatus", &UIDailyChallengeCard::taskCompleteStatus);
    field("claimPress", &UIDailyChallengeCard::claimPress);
    field("completedText", &UIDailyChallengeCard::completedText);
    field("coinParticle", &UIDailyChallengeCard::coinParticle);
    field("reRollButton", &UIDailyChallengeCard::reRollButton);
    field("extraTaskPannel", &UIDailyChallengeCard::extraTaskPannel);
    field("extraTaskGemValue", &UIDailyChallengeCard::extraTaskGemValue);
    field("pictures", &UIDailyChallengeCard::pictures);
    field("normalKnife", &UIDailyChallengeCard::normalKnife);
    field("rareKnife", &UIDailyChallengeCard::rareKnife);
    field("epicKnife", &UIDailyChallengeCard::epicKnife);
}

void UIDailyChallengeCard::Show() const {
    root->setActive(true);
}

void UIDailyChallengeCard::Hide() const {
    root->setActive(false);
}

void UIDailyChallengeCard::showTask(const ckTask& task) const {
    // Both flags are needed: a task that is completed but not yet claimed keeps its description
    // and its slot.
    const bool isDone = task.isTaskCompleted && task.isTaskClaimed;
    const int progress = progressOf(task);
    // The root is made active before its animator gets the trigger.
    Show();
    root->get<engine::Animator>().setTrigger("In");
    chestText->setText(isDone ? "WAIT FOR NEXT TASKS" : task.description);
    chestSlot->sprite = pictureOf(task.name);
    // The rarity is looked up by its enum name, so the list of pictures needs an entry spelled
    // exactly like it.
    cardImage->sprite = pictureOf(formats::enumName(task.taskType));
    knifes->sprite = knifeOf(task.taskType);
    coinCount->setText(std::to_string(task.rewardCoinCount));
    taskCompleteStatus->setText(fmt::format("{}/{}", progress, task.taskQuantity));
    // Progress 3 of 4 fills 0.75, and 5 of 4 is held at 1. A quantity of 0 counts as 1, which
    // avoids a division by zero.
    taskFillImage->fillAmount =
        std::clamp(static_cast<float>(progress) / static_cast<float>(std::max(task.taskQuantity, 1)), 0.0f, 1.0f);

    slot->setActive(!isDone);
    // The bar goes as soon as the task is completed, even while its reward is still unclaimed.
    taskBar->setActive(!task.isTaskCompleted);
    claimPress->setActive(awaitsClaim(task));
    completedText->setActive(isDone);
    extraTaskPannel->setActive(false);
}

void UIDailyChallengeCard::offerExtraTask(int gems) const {
    completedText->setActive(false);
    extraTaskGemValue->setText(std::to_string(gems));
    extraTaskPannel->setActive(true);
}

engine::Sprite UIDailyChallengeCard::pictureOf(std::string_view name) const {
    // The first entry with exactly this name wins, so a later duplicate is not reached.
    const auto found = std::ranges::find(pictures, name, &Picture::name);
    return found == pictures.end() ? engine::Sprite() : found->sprite;
}

engine::Sprite UIDailyChallengeCard::knifeOf(TaskType rarity) const {
    switch (rarity) {
    case TaskType::Rare: return rareKnife;
    case TaskType::Epic: return epicKnife;
    // Every rarity other than Rare and Epic gets the normal knife, including one added to the enum
    // later.
    default: return normalKnife;
    }
}

}  // namespace zestora
