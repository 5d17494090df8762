#pragma once

#include "engine/base/math.h"
#include "engine/scene/scene.h"

#include <deque>

namespace engine {
class AudioSource;
class PathAgent;
class Skeleton;
}  // namespace engine

namespace zestora {

class PlayerPosition;
class ckContainer;
class ckFoodItem;
class ckPlayerPlate;

/// The chef. She queues the targets that the player taps, walks to each in turn and acts there.
/// A target has a collider tagged "targetCol" and a child "pos" where she stands, at any depth.
class PlayerController final : public engine::Component {
public:
    enum class PlayerSide { Left, Right, Front, Back, Idle };

    struct PlayerTarget {
        engine::Vec3 pos{0};
        engine::Ref<engine::Object> obj;
    };

    static constexpr std::size_t longestQueue = 25;

    static void describe(formats::Fields<PlayerController>& field);

    /// Set when she is created.
    /// Under the kitchen's `playerParent`.
    static constexpr engine::Vec3 startingPlace{6.193553f, -1.698108f, 0};

    static inline engine::Ref<PlayerController> player;
    static engine::Ref<PlayerController> Player() { return player; }

    engine::Ref<engine::Object> target;  ///< the kitchen's marker that she walks to
    engine::Ref<ckContainer> contain;    ///< her hands
    std::deque<PlayerTarget> playerTargetList;
    engine::Ref<engine::Object> curTargetObj;
    bool isMove = false;
    bool isFastPowerUpActive = false;
    PlayerSide playerSide = PlayerSide::Idle;

    // The plates set the first two and call `CheckHandStatus`.
    bool isLeft = false;
    bool isRight = false;
    int platesOnhand = 0;       ///< 1 for the left plate plus 2 for the right
    bool pickLeftHand = false;  ///< which hand was last the only busy one
    bool pickRightHand = false;

    // Shared with the hands and the warming slots.
    engine::Template ckFoodItemObj;          ///< stands in for a held drink or combo
    engine::Template ckComboItemObj;         ///< a combo that comes off a slot
    engine::Ref<engine::Object> ckDrinkObj;  ///< hidden copies, from which a parked drink or soup is made again
    engine::Ref<engine::Object> ckPrawnSoup;
    engine::Ref<engine::Object> ckCrabSoup;
    engine::Ref<ckPlayerPlate> ckPlayerPlateRef;  ///< the plate whose raw dish was converted for a slot
    bool isLeftHand = false;                      ///< the hand chosen for an exchange

    // Taps and the queue: player_controller.cpp

    engine::PathAgent& agent() const;

    /// Empties the queue and puts her back at her starting place.
    void ResetPlayer();
    void ActivateTamsiPowerUp(bool activate);
    void CheckHandStatus();

    /// Acts on `curTargetObj`.
    void PlayerActionOnReach();

    // Her looks: player_animation.cpp

    /// The way that she is walking; `Idle` when standing or going diagonally.
    PlayerSide GetDirection() const;
    void ChangeAnimation(PlayerSide side);
    void ChangeDirection() { ChangeAnimation(GetDirection()); }
    void FindDirection() { ChangeAnimation(playerSide); }

    /// Varies a long idle: give it the number of loops that the current animation has completed.
    void OnCompleteAnimation(int loopCount);

    // For the warming slots: warming_exchange.cpp

    /// The dish that the raw plate of that ingredient shows; empty when there is none.
    static engine::Ref<ckFoodItem> CheckForRawItem(int id);

    /// Each keeps a copy of the object unless it has one.
    void SetDrinkOBj(const engine::Object& drink);
    void SetPrawnOBj(const engine::Object& drink);
    void SetCrabOBj(const engine::Object& drink);

private:
    struct CheckMark {
        engine::Ref<engine::Object> effect;
        engine::Vec3 standPoint{0};
    };

    void onCreate() override;
    void start() override;
    void update() override;

    void SetPlayerTargetPosition();
    void onTargetTapped(engine::Object& tapped);
    bool CollectCoinOperation(engine::Object& tapped, engine::Vec3 standPoint);
    void headForNextTarget();
    void testArrival();

    void GenerateCheckMark(engine::Vec3 position, engine::Vec3 standPoint);
    void CheckBeforeReset(engine::Vec3 standPoint);
    void ResetAllCheckMarks();
    static void PlayFoodPickupEffects(engine::Object& tapped);

    void OnNavigationStarted();
    void OnNavigationPointReached() { OnNavigationStarted(); }
    void OnDestinationReached() { ChangeAnimation(PlayerSide::Idle); }
    void DeactivateOjects(std::size_t shownDrawing);
    void showFastChef(bool running);
    std::string_view getAnimationName() const;
    std::string_view getAnimationNameBack() const;
    void updateDepth();

    engine::Ref<engine::Object> playerObj;  ///< holds the drawings; its z is her depth
    engine::Ref<PlayerPosition> playerPosition;
    std::vector<engine::Ref<engine::Skeleton>> tamsiSkeletonAnimations;  ///< side, front, back
    engine::Ref<engine::Skeleton> tamsiCharacter;
    engine::Ref<engine::Object> fastTamsiVFX;
    engine::Ref<engine::AudioSource> playerSource;
    float islandLine = 3;   ///< above this world y she is drawn behind the islands
    float counterLine = 5;  ///< and from this one, further back still
    bool is3xActivated = false;
    float pUpSpeed = 1;

    std::vector<std::string> fphandleCuisineWise;  ///< "1" switches a cuisine's food priority off
    std::vector<CheckMark> checkMarkObjectStore;
    engine::Vec2 inputRay{0};  ///< the world point of the last touch
    bool runOnceBool = false;  ///< the head of the queue is still to be acted on
};

}  // namespace zestora
