/*
 * Lays one dish's recipe out as strips of pictures and measures the room they take. SetProcess
 * hides what the last dish left, fills the strips, then calls SetPositions, which places the
 * active pictures and stores the box that extent() returns. Picture slots are reused, and being
 * active is what makes one part of the row. setCoastalTopping needs a SetProcess before it, since
 * it hangs its marks on the result picture and widens the stored box.
 */
#include "kitchen/recipe/order_elements.h"

#include "core/kitchen_scene/level_controller.h"
#include "core/level/level_configure.h"
#include "core/level/order.h"
#include "engine/ui/image.h"
#include "kitchen/dishes.h"
#include "kitchen/play_state.h"

#include <algorithm>

namespace zestora {

namespace {

using Slot = engine::Ref<engine::Image>;

// In canvas units.
constexpr float stripHeight = 96;
constexpr float sideDishRoom = 70;

void fill(const Slot& slot, const engine::Sprite& picture) {
    slot->sprite = picture;
    slot->object().setActive(true);
}

// Hides the slots but leaves their sprites in place, which is enough because append skips inactive
// objects.
void clear(UIProcess& strip) {
    for (const auto* slots : {&strip.processIcons, &strip.processImages}) {
        for (const Slot& slot : *slots) {
            slot->object().setActive(false);
        }
    }
}

/// Sets a shown object down with its left edge at x, and moves x past it.
void append(engine::Object& object, float& x, float y) {
    // The position is that of the object's middle: with x at 100 and a width of 80 it goes to 140,
    // and x moves on to 180.
    if (object.isActiveSelf()) {
        object.rect().anchoredPosition = {x + object.size().x / 2, y};
        x += object.size().x;
    }
}

/// Lines the strip's shown slots up from x, and gives their right edge.
float lineUp(const UIProcess& strip, float x, float y, bool iconsLead) {
    for (std::size_t place = 0; place < strip.processImages.size(); ++place) {
        const bool hasIcon = place < strip.processIcons.size();
        if (hasIcon && iconsLead) {
            append(strip.processIcons.at(place)->object(), x, y);
        }
        append(strip.processImages.at(place)->object(), x, y);
        if (hasIcon && !iconsLead) {
            append(strip.processIcons.at(place)->object(), x, y);
        }
    }
    return x;
}

// The place is relative to the picture, so a mark pinned before SetPositions still travels with
// the result.
void pin(engine::Object& mark, engine::Object& picture, engine::Vec2 place) {
    mark.setParent(picture, engine::Keep::Local);
    mark.rect().anchoredPosition = place;
    mark.setActive(true);
}

engine::Sprite stationPicture(int processId) {
    return ckLevelController::instance->getProcessSprite(processId);
}

}  // namespace

ENGINE_COMPONENT(UIOrderElements);

void UIProcess::describe(formats::Fields<UIProcess>& field) {
    field.base<UIProperty>();
    field("processIcons", &UIProcess::processIcons);
    field("processImages", &UIProcess::processImages);
}

void UIOrderElements::describe(formats::Fields<UIOrderElements>& field) {
    field("Initial", &UIOrderElements::Initial);
    field("Dependent", &UIOrderElements::Dependent);
    field("Combined", &UIOrderElements::Combined);
    field("ArrowTop", &UIOrderElements::ArrowTop);
    field("ArrowDown", &UIOrderElements::ArrowDown);
    field("spArrow", &UIOrderElements::spArrow);
    field("spEqual", &UIOrderElements::spEqual);
    field("chatniDependent", &UIOrderElements::chatniDependent);
    field("ChatniDirect", &UIOrderElements::ChatniDirect);
    field("coastalAddonObject", &UIOrderElements::coastalAddonObject);
}

void UIOrderElements::TurnOn(bool on) {
    object().setActive(on);
}

void UIOrderElements::SetProcess(const ckItem& dish) {
    deactivateCoastalTopping();
    ChatniDirect->setActive(false);
    chatniDependent->setActive(false);
    Dependent.Hide();
    Combined.Hide();

    const bool hasDependent = dish.dependentItemID != ckItem::noDependent;
    if (hasDependent) {
        SetDependentItem(dish, *LevelConfigure::getItemByID(dish.dependentItemID));
    } else {
        const std::size_t stations = dish.processIds.size();
        // With two stations, the raw picture takes image 0, the stations images 1 and 2, the
        // arrows icons 0 and 1, the equal sign icon 2 and the result image 3. A strip too short
        // for the dish makes at() throw.
        showStations(Initial, dish, stations);
        fill(Initial.processIcons.at(stations), GetEqual());
        result = Initial.processImages.at(stations + 1);
    }
    // Both branches have set result by now. It has to be filled before SetPositions, which would
    // pass over an inactive slot.
    fill(result, dish.getCookedTexture());
    if (play::isIn(EnumCusine::Southern) && std::ranges::count(dish.processIds, chutneyProcess) > 0) {
        pin(*(hasDependent ? chatniDependent : ChatniDirect), result->object(), {0, 10});
    }
    SetPositions(hasDependent);
}

void UIOrderElements::showStations(UIProcess& strip, const ckItem& dish, std::size_t count) const {
    clear(strip);
    fill(strip.processImages.at(0), dish.rawItemTexture);
    for (std::size_t step = 0; step < count; ++step) {
        fill(strip.processIcons.at(step), GetArrow());
        fill(strip.processImages.at(step + 1), stationPicture(dish.processIds.at(step)));
    }
    strip.Show();
}

void UIOrderElements::SetDependentItem(const ckItem& dish, const ckItem& dependent) {
    // For a chain of 1, 4, 7 and a dependent with 2, 4, the strips meet at station 4, so join is
    // 1: Initial shows station 1, Dependent shows 2, Combined shows 4 and 7. If the chain lacks
    // the dependent's last station, join is the chain's length and Combined holds just the equal
    // sign and the result. The dependent needs at least one process.
    const auto& chain = dish.processIds;
    const auto join = static_cast<std::size_t>(std::ranges::find(chain, dependent.processIds.back()) - chain.begin());
    showStations(Initial, dish, join);
    showStations(Dependent, dependent, dependent.processIds.size() - 1);
    SetFinalOutCome(dish, join);
}

void UIOrderElements::SetFinalOutCome(const ckItem& dish, std::size_t join) {
    // The last picture is kept for the result: with four pictures, at most three stations fit and
    // later ones are left out.
    const std::size_t last = Combined.processImages.size() - 1;
    clear(Combined);
    for (std::size_t place = 0; place < last && join + place < dish.processIds.size(); ++place) {
        if (place > 0) {
            fill(Combined.processIcons.at(place), GetArrow());
        }
        fill(Combined.processImages.at(place), stationPicture(dish.processIds.at(join + place)));
    }
    fill(Combined.processIcons.at(last), GetEqual());
    result = Combined.processImages.at(last);
    Combined.Show();
}

void UIOrderElements::SetPositions(bool hasDependent) {
    ArrowTop->setActive(hasDependent);
    ArrowDown->setActive(hasDependent);
    const float lift = hasDependent ? stripHeight / 2 : 0;
    float right = lineUp(Initial, 0, lift, false);
    if (hasDependent) {
        right = std::max(right, lineUp(Dependent, 0, -lift, false));
        // Both arrows start at the same x, and ArrowTop's width alone pushes the combined strip to
        // the right.
        float lowerRight = right;
        append(*ArrowDown, lowerRight, -lift / 2);
        append(*ArrowTop, right, lift / 2);
        right = lineUp(Combined, right, 0, true);
    }
    // A single strip reaches 48 up and down; two strips centred at 48 and -48 reach 96 each way.
    const float halfHeight = lift + stripHeight / 2;
    shown = {{0, -halfHeight}, {right, halfHeight}};
}

void UIOrderElements::setCoastalTopping(const iObjects& order) {
    const float y = order.isComboitem ? 30 : 0;
    pin(*coastalAddonObject.back(), result->object(), {40, y});
    // coastal_AddOn counts from 1, so 1 takes the first entry. A value of 0 would wrap to a huge
    // index and make at() throw.
    pin(*coastalAddonObject.at(static_cast<std::size_t>(order.coastal_AddOn - 1)), result->object(), {75, y});
    shown.max.x += sideDishRoom;
}

void UIOrderElements::deactivateCoastalTopping() {
    for (const auto& topping : coastalAddonObject) {
        topping->setActive(false);
    }
}

}  // namespace zestora
