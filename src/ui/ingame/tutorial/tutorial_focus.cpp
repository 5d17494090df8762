#include "actors/tables/customer_location.h"
#include "actors/tables/seat.h"
#include "economy/upgrade_card.h"
#include "engine/anim/skeleton.h"
#include "engine/draw/drawable.h"
#include "engine/engine.h"
#include "engine/space/collider.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "kitchen/groups/table_ref.h"
#include "ui/ingame/tutorial/tutorial.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/common.hpp>

namespace zestora {

namespace {

constexpr float buttonMargin = 40;
constexpr engine::Vec2 cardFocusSize{230, 320};
constexpr engine::Vec3 pointerOffset{8.7f, -12.3f, 0};
constexpr float stationMargin = 24;
constexpr float smallestHole = 96;
constexpr float coinPileReach = 1.1f;  ///< world units
constexpr float speechGap = 12;
constexpr float handReach = 24;
/// Shares of the speech box's width to try, the least of which still holds three lines of legible text.
constexpr std::array<float, 3> speechWidths{1, 0.76f, 0.6f};

std::vector<engine::Box> tapBoxesOf(const engine::Object& station) {
    if (const auto table = station.find<ckCustomerLocation>(); table && table->isCoinAvailable()) {
        const engine::Vec2 pile = station.position();
        return {{pile - coinPileReach, pile + coinPileReach}};
    }
    std::vector<engine::Box> boxes;
    for (const auto& component : station.components()) {
        if (const auto* collider = dynamic_cast<const engine::Collider*>(component.get())) {
            boxes.push_back(collider->worldBox());
        }
    }
    return boxes;
}

/// Where the hand points on a kitchen object.
engine::Vec2 aimAt(const engine::Object& station) {
    const bool isSauce = station.name == "SoyaSauceStation" || station.name == "ChillySauceStation";
    if (const auto spot = isSauce ? station.findChild("SauceTutPosition") : nullptr) {
        return spot->position();
    }
    // A table's last collider is its order bubble.
    const auto boxes = tapBoxesOf(station);
    return boxes.empty() ? engine::Vec2(station.position()) : boxes.back().centre();
}

/// The part of the world that a lesson lights up for it.
engine::Box areaOf(const engine::Object& station) {
    engine::Box area{aimAt(station), aimAt(station)};
    for (const engine::Box& box : tapBoxesOf(station)) {
        area = {glm::min(area.min, box.min), glm::max(area.max, box.max)};
    }
    return area;
}

engine::Ref<engine::Object> objectUnder(engine::Vec2 point) {
    const auto collider = engine::raycast(point);
    return collider ? &collider->object() : nullptr;
}

/// A box of the world in the space in which a focus is placed.
engine::Box besides(const engine::Object& focus, const engine::Box& worldBox) {
    return focus.parent()->toWorld().inverse().apply(worldBox);
}

void place(engine::Object& focus, engine::Vec2 centre, engine::Vec2 size) {
    focus.rect().anchoredPosition = {std::trunc(centre.x), std::trunc(centre.y)};
    focus.rect().sizeDelta = {std::round(size.x), std::round(size.y)};
}

void moveToSide(engine::Object& object, bool left, float distance) {
    object.rect().anchoredPosition.x = left ? -distance : distance;
}

}  // namespace

bool UItutorial::isOnTarget(engine::Vec2 point) const {
    if (!tempStationObj || isHoldLesson) {
        return true;
    }
    if (isUItutorial) {
        return tempStationObj->worldBox().contains(point);
    }
    // Some targets only mark a spot on another object's collider.
    return objectUnder(point) == objectUnder(aimAt(*tempStationObj));
}

void UItutorial::showFocus(const engine::Ref<engine::Object>& focus) {
    circularFocus->setActive(focus == circularFocus);
    rectangularFocus->setActive(focus == rectangularFocus);
    mask->setActive(static_cast<bool>(focus));
}

void UItutorial::focusOnStation(const engine::Object& station) {
    const engine::Box area = besides(*circularFocus, areaOf(station));
    const float diameter = std::max({area.size().x + stationMargin, area.size().y + stationMargin, smallestHole});
    place(*circularFocus, area.centre(), engine::Vec2(diameter));
    arrowObj->object().setPosition({aimAt(station), 0});
}

void UItutorial::focusOnButton() {
    const engine::Box button = besides(*rectangularFocus, tempStationObj->worldBox());
    if (const auto card = tempStationObj->findInParents<UIUpgradeCard>()) {
        place(*rectangularFocus, besides(*rectangularFocus, card->object().worldBox()).centre(),
              cardFocusSize * focusScale);
    } else {
        place(*rectangularFocus, button.centre(), (button.size() + buttonMargin) * focusScale);
    }
    const engine::Vec2 toButton = button.centre() - rectangularFocus->rect().anchoredPosition;
    rectangularFocus->findChild("Pointer")->setLocalPosition(engine::Vec3(toButton, 0) + pointerOffset);
}

void UItutorial::IncreaseRectangularSize(float m) {
    focusScale *= m;
    rectangularFocus->rect().sizeDelta *= m;
}

void UItutorial::SetDialogText(const std::optional<std::string>& text) {
    hasDialog = text.has_value();
    // Shown afresh, so that a new sentence pops in.
    dialogbox->setActive(false);
    dialogbox->setActive(hasDialog);
    txDialog->setText(text.value_or(""));
}

void UItutorial::SetDialogBoxPosition() {
    const bool onLeft = currentTutorial && currentTutorial->FlipSpeechCharacterToLeftSide;
    if (onLeft) {
        engine::logError("Flip to Left");
    }
    speechBubbleArrow->sprite = onLeft ? speechBubbleArrowLeftSide : speechBubbleArrowRighSide;
    UserForFlipSpeechTutotial->localRotation.y = onLeft ? 180 : 0;
    if (speechWidth == 0) {
        speechWidth = dialogbox->rect().sizeDelta.x;
        tailOffset = std::abs(speechBubbleArrow->object().rect().anchoredPosition.x);
        speakerOffset = std::abs(UserForFlipSpeechTutotial->rect().anchoredPosition.x);
    }
    speakingOnLeft = onLeft;

    // Below a high focus and above a low one; but a box over what the hand points at would hide the lesson itself, one
    // over the HUD or a screen's title what the player keeps an eye on, and one over the orders what they have to
    // read. Then it drops below those, moves aside from the focus, or goes to the other end, in that order, and gives
    // up the orders before anything else.
    const auto& focus = circularFocus->isActiveSelf() ? circularFocus : rectangularFocus;
    const bool atBottom = focus->rect().anchoredPosition.y > 0;
    const std::vector<engine::Box> focusArea = focusAreaOf(*focus);
    const std::vector<engine::Box> orders = visibleOrders();
    const std::vector<engine::Box> fixed = keptClear();
    std::vector<engine::Box> everything = fixed;
    everything.insert(everything.end(), orders.begin(), orders.end());
    ordersKeptClear = orders.size();
    const engine::Box room = dialogbox->parent()->localBox();
    const auto covers = [this](const std::vector<engine::Box>& boxes) {
        const engine::Box speech = speechArea();
        return std::ranges::any_of(boxes, [&speech](const engine::Box& box) { return speech.overlaps(box); });
    };
    // The speaker may stand a little off the edge; her words may not.
    const auto isOnScreen = [this, &room] {
        const engine::Box speech = speechArea(false);
        return speech.min.y >= room.min.y && speech.max.y <= room.max.y;
    };

    placeSpeech({atBottom});
    const engine::Box centred = speechArea();
    const bool focusOnLeft = focus->rect().anchoredPosition.x < 0;
    const float aside = focusOnLeft ? std::max(0.0f, room.max.x - speechGap - centred.max.x)
                                    : std::min(0.0f, room.min.x + speechGap - centred.min.x);
    // A narrowed box is moved aside as far, and then by half of what it has lost, to keep to the screen's edge.
    const auto asideWhen = [&](float width) { return aside + (focusOnLeft ? 1 : -1) * speechWidth * (1 - width) / 2; };
    /// Every place in order of preference, each lowered below what it must keep clear of where it is at the top.
    const auto placesClearOf = [&](const std::vector<engine::Box>& above) {
        std::vector<SpeechPlace> places;
        for (const float width : speechWidths) {
            for (const bool bottom : {atBottom, !atBottom}) {
                for (const float side : {0.0f, asideWhen(width)}) {
                    places.push_back({bottom, 0, side, width});
                    if (const auto drop = bottom ? std::nullopt : dropBelow(side, width, above); drop && *drop > 0) {
                        places.push_back({bottom, *drop, side, width});
                    }
                }
            }
        }
        return places;
    };
    const auto tryPlaces = [&](const std::vector<engine::Box>& above, const auto& isClear) {
        for (const SpeechPlace& place : placesClearOf(above)) {
            placeSpeech(place);
            if (isOnScreen() && isClear()) {
                return true;
            }
        }
        return false;
    };
    if (tryPlaces(everything, [&] { return !covers(focusArea) && !covers(fixed) && !covers(orders); }) ||
        // The orders may be hidden, the HUD and the lesson may not.
        tryPlaces(fixed, [&] { return !covers(focusArea) && !covers(fixed); }) ||
        tryPlaces(fixed, [&] { return !covers(focusArea); })) {
        return;
    }
    placeSpeech({atBottom});
}

std::optional<float> UItutorial::dropBelow(float aside, float width, const std::vector<engine::Box>& boxes) {
    const engine::Box room = dialogbox->parent()->localBox();
    float drop = 0;
    // Each drop may bring the box down onto something lower, a few times at most.
    for (std::size_t turn = 0; turn <= boxes.size(); ++turn) {
        placeSpeech({false, drop, aside, width});
        const engine::Box speech = speechArea();
        if (speechArea(false).min.y < room.min.y) {
            return std::nullopt;
        }
        const auto hit =
            std::ranges::find_if(boxes, [&speech](const engine::Box& box) { return speech.overlaps(box); });
        if (hit == boxes.end()) {
            return drop;
        }
        drop += speech.max.y - hit->min.y + speechGap;
    }
    return std::nullopt;
}

void UItutorial::placeSpeech(const SpeechPlace& place) {
    engine::Rect& box = dialogbox->rect();
    box.anchorMin = box.anchorMax = box.pivot = {0.5f, place.atBottom ? 0 : 1};
    box.anchoredPosition = place.atBottom ? BottomWaypointForTutorial : TopWaypointForTutorial;
    box.anchoredPosition += engine::Vec2(place.aside, -place.drop);
    // The tail and the speaker stay at the box's end.
    const float width = std::round(speechWidth * place.width);
    const float shift = (width - speechWidth) / 2;
    box.sizeDelta.x = width;
    moveToSide(speechBubbleArrow->object(), speakingOnLeft, tailOffset + shift);
    moveToSide(*UserForFlipSpeechTutotial, speakingOnLeft, speakerOffset + shift);
}

engine::Box UItutorial::speechArea(bool withSpeaker) const {
    // Worked out from the rectangles, since the box may still be popping in.
    const engine::Rect& rect = dialogbox->rect();
    const engine::Box room = dialogbox->parent()->localBox();
    const engine::Vec2 pivot = room.min + room.size() * rect.anchorMin + rect.anchoredPosition;
    engine::Box area = dialogbox->localBox();
    if (const auto speaker = withSpeaker ? UserForFlipSpeechTutotial->find<engine::Skeleton>() : nullptr) {
        const engine::Box figure = UserForFlipSpeechTutotial->toParent().apply(speaker->bounds());
        area = {glm::min(area.min, figure.min), glm::max(area.max, figure.max)};
    }
    return {area.min + pivot, area.max + pivot};
}

std::vector<engine::Box> UItutorial::focusAreaOf(const engine::Object& focus) const {
    std::vector<engine::Box> area{focus.toParent().apply(focus.localBox())};
    area.front().min -= speechGap;
    area.front().max += speechGap;
    if (const auto hand = focus.findChild("Pointer"); hand && hand->isActiveInHierarchy()) {
        if (const auto skeleton = hand->find<engine::Skeleton>()) {
            // The hand taps up and down; this pose is only one of its places.
            engine::Box pose = besides(focus, hand->toWorld().apply(skeleton->bounds()));
            area.push_back({pose.min - handReach, pose.max + handReach});
        }
    }
    return area;
}

std::vector<engine::Box> UItutorial::keptClear() const {
    std::vector<engine::Box> boxes;
    const auto collect = [this, &boxes](const auto& self, const engine::Object& object) -> void {
        if (!object.isActiveInHierarchy()) {
            return;
        }
        for (const auto& component : object.components()) {
            const auto* drawn = dynamic_cast<const engine::Drawable*>(component.get());
            if (drawn && drawn->isEnabled() && drawn->tint().a > 0) {
                const engine::Box box = besides(*dialogbox, object.toWorld().apply(drawn->bounds()));
                if (box.size().x > 0 && box.size().y > 0) {
                    boxes.push_back(box);
                }
            }
        }
        for (const auto& child : object.children()) {
            self(self, *child);
        }
    };
    for (const auto& object : keepClearOf) {
        if (object) {
            collect(collect, *object);
        }
    }
    return boxes;
}

std::vector<engine::Box> UItutorial::visibleOrders() const {
    std::vector<engine::Box> orders;
    if (isUItutorial || !ckTableRef::instance) {
        return orders;
    }
    for (const auto& place : ckTableRef::instance->tableRef) {
        const auto seat = place ? place->find<ckSeat>() : nullptr;
        const auto bubble = seat && seat->location ? seat->location->tableObject.root : nullptr;
        if (!bubble || !bubble->isActiveInHierarchy()) {
            continue;
        }
        if (const auto paper = bubble->findChild("Paper/Frame")) {
            orders.push_back(besides(*dialogbox, paper->worldBox()));
        }
    }
    return orders;
}

engine::Vec3 UItutorial::getPositionWithoutPivote(engine::Object& rect) {
    const engine::Vec3 position = rect.position();
    const engine::Vec2 pivot = rect.rect().pivot;
    return {getPositionWithoutPivote(position.x, rect.size().x, pivot.x),
            getPositionWithoutPivote(position.y, rect.size().y, pivot.y), 0};
}

float UItutorial::getPositionWithoutPivote(float value, float size, float pivot) {
    const bool isKnownPivot = pivot == 0 || pivot == 0.5f || pivot == 1;
    return isKnownPivot ? value + (0.5f - pivot) * size : 0;
}

}  // namespace zestora
