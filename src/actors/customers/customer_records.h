#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

#include <optional>

namespace zestora {

/// A customer's timings, in seconds.
struct CustomerVariables {
    float customerEatingTime = 0;  ///< from the last bite to walking off
    float customerWaitTime = 0;    ///< patience; counts down
    float customerOrderTime = 0;   ///< from sitting down to showing the order

    static void describe(formats::Fields<CustomerVariables>& field);
};

struct CustomerAudioClips {
    engine::AudioClip orderClip;
    engine::AudioClip exitClip;
    engine::AudioClip eatingClip;
    engine::AudioClip angryClip;
    engine::AudioClip sadClip;
    engine::AudioClip drinkClip;
    engine::AudioClip payClip;

    static void describe(formats::Fields<CustomerAudioClips>& field);
};

/// The effects around a customer. Each plays when its object is shown.
struct Effects {
    engine::Ref<engine::Object> angryEffect;
    engine::Ref<engine::Object> happyEff;
    engine::Ref<engine::Object> inEffect;
    engine::Ref<engine::Object> outEffect;

    void PlayHappyEffect() const;

    static void describe(formats::Fields<Effects>& field);
};

/// The names of a customer's animations, and how many variations to pick among.
struct CustomerAnimations {
    std::string idleAnimation;
    std::string idleAnimationAlt;
    std::string idleAnimationAlt1;
    std::string eatAnimation;
    std::string eatAnimationAlt;
    std::string drinkAnimation;
    std::string happyAnimation;
    std::string sadAnimation;
    std::string sadAnimationAlt;
    std::string angryAnimation;
    std::string angryAnimationAlt;
    std::string angryAnimationAlt1;
    std::string angryAnimationAlt2;
    std::string angryAnimationAlt3;
    std::string angryLeaveAnimation;
    std::string orderAnimation;
    int idleAltCount = 1;
    int eatAltCount = 1;
    int angryAltCount = 1;

    static void describe(formats::Fields<CustomerAnimations>& field);
};

/// A customer is happy with more than the first share of patience left, and sad with more than the second.
inline constexpr float happyShare = 0.66f;
inline constexpr float sadShare = 0.33f;

/// The dishes that the soups are cooked as.
inline constexpr int crabSoupId = 2;
inline constexpr int prawnSoupId = 3;

/// The dish that the open kitchen cooks for a drink order: a soup or momos. None for a real drink.
std::optional<int> dishOfDrink(int drinkId);

}  // namespace zestora
