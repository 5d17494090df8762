/*
 * Answers what can be seen and tapped at this moment, read afresh from the scene, the visible
 * texts and the pointer's hit tests. A name goes through candidates, which gathers what fits it,
 * and findTarget picks one of those; isPresent and placeToTap then judge that pick by its
 * reachability. The functions that return lists of lines walk the same colliders and texts, and an
 * empty list means that they found nothing to report.
 */
#include "drive/screen.h"

#include "actors/chef/player_controller.h"
#include "drive/player_record.h"
#include "drive/playthrough.h"
#include "engine/anim/skeleton.h"
#include "engine/draw/camera.h"
#include "engine/draw/layer.h"
#include "engine/scene/scene.h"
#include "engine/space/collider.h"
#include "engine/ui/pointer.h"
#include "engine/ui/survey.h"
#include "formats/json.h"
#include "formats/text.h"

#include <nlohmann/json.hpp>

namespace drive {

using engine::Box;
using engine::Object;
using engine::Ref;
using engine::Vec2;

namespace {

using Path = std::vector<std::string>;

// The last step must be the object's own name, and the earlier steps are looked for among its
// containers from the nearest outwards. With the path UIMarket/Close, an object at
// UIMarket/Panel/Close fits: Close is equal, Panel is passed over, and UIMarket uses up the last
// step. The path needs at least one step.
bool matches(const Object& object, const Path& path) {
    if (object.name != path.back()) {
        return false;
    }
    auto step = path.rbegin() + 1;
    // Taking the nearest container that fits a step leaves the most containers for the steps
    // before it, so no second attempt is needed.
    for (const Object* above = object.container(); above != nullptr && step != path.rend();
         above = above->container()) {
        step += above->name == *step ? 1 : 0;
    }
    return step == path.rend();
}

void collectMatches(Object& scope, const Path& path, engine::Hidden hidden, std::vector<Ref<Object>>& found) {
    for (int index = 0; index < scope.childCount(); ++index) {
        Object& child = scope.child(index);
        // With Hidden::Skip an inactive child is left out together with all that is below it, even
        // children that are active themselves.
        if (child.isActiveSelf() || hidden == engine::Hidden::Include) {
            if (matches(child, path)) {
                found.emplace_back(child);
            }
            collectMatches(child, path, hidden, found);
        }
    }
}

std::vector<Ref<Object>> objectsAt(std::string_view path, engine::Hidden hidden) {
    std::vector<Ref<Object>> found;
    collectMatches(engine::sceneRoot(), formats::split(path, '/'), hidden, found);
    return found;
}

// The corners pair the least x with the greatest y and the reverse, because world y grows upwards
// and screen y downwards; so min stays the smaller corner of the result. The main camera is used
// without a test, so callers check first that there is one.
Box toScreen(const Box& world) {
    const Ref<engine::Camera> camera = engine::Camera::main();
    return {camera->worldToScreen({world.min.x, world.max.y, 0}), camera->worldToScreen({world.max.x, world.min.y, 0})};
}

/// For what is not itself a control: a tap on it must go to a control around it or inside it, or to nothing else.
Target plainTarget(Object& object, const Box& box) {
    const Ref<Object> taker = engine::objectAt(box.centre());
    const Ref<Object> handler = engine::handlerAt(box.centre());
    // Nothing under the middle counts as clear. When a neighbour takes the hit, the target is
    // still good if the handler there is around the object: a label with an icon over it, both in
    // one button, still leads to that button.
    const bool isClear = !taker || taker->isWithin(object) || object.isWithin(*taker);
    return {object, box, isClear || (handler && object.isWithin(*handler))};
}

std::vector<Target> candidates(std::string_view nameOrText) {
    std::vector<Target> found;
    const Path path = formats::split(nameOrText, '/');
    for (const Target& control : controls()) {
        if (matches(*control.object, path)) {
            found.push_back(control);
        }
    }
    // A control that fits ends the search, even a covered one, so a text or picture of the same
    // name cannot stand in for a button that is not reachable yet.
    if (!found.empty()) {
        return found;
    }
    const std::vector<engine::VisibleText> texts = engine::visibleTexts();
    const auto addTexts = [&](auto fits) {
        for (const engine::VisibleText& text : texts) {
            if (fits(text.text)) {
                found.push_back(plainTarget(*text.object, text.box));
            }
        }
    };
    addTexts([&](const std::string& text) { return formats::trimmed(text) == nameOrText; });
    // World boxes can be turned into screen boxes only while there is a main camera; without one,
    // only texts are left to match.
    if (engine::Camera::main()) {
        for (const Ref<Object>& object : objectsAt(nameOrText, engine::Hidden::Skip)) {
            found.push_back(plainTarget(*object, toScreen(object->worldBox())));
        }
    }
    // Parts of texts are a last resort. While a whole text "Play" is visible, the name "Play" does
    // not also bring in "Play again".
    if (found.empty()) {
        addTexts([&](const std::string& text) { return text.find(nameOrText) != std::string::npos; });
    }
    return found;
}

}  // namespace

std::vector<Target> controls() {
    std::vector<Target> all;
    const Ref<engine::Camera> camera = engine::Camera::main();
    // Without a main camera the list is empty, buttons included.
    if (!camera) {
        return all;
    }
    for (const engine::Pressable& each : engine::pressableObjects()) {
        // A button is reachable when it is interactable and the handler found at its middle is the
        // button itself. One that fails this stays in the list, so that callers can tell covered
        // from absent.
        all.push_back(
            {each.object, each.box, each.interactable && engine::handlerAt(each.box.centre()) == each.object, true});
    }
    for (const Ref<engine::Collider>& collider : engine::sceneRoot().findAllInChildren<engine::Collider>()) {
        if (collider->isRunning()) {
            const Box box = toScreen(collider->worldBox());
            // Two tests must pass: no object takes the pointer at the middle on the screen, and a
            // ray at the middle in the world meets this very collider rather than another.
            const bool isReachable =
                !engine::objectAt(box.centre()) && engine::raycast(collider->worldBox().centre()) == collider;
            all.push_back({collider->object(), box, isReachable, true});
        }
    }
    return all;
}

bool isNamed(const Object& object, std::string_view path) {
    // The first test is a cheap way to turn most objects down before the path is split. It is not
    // enough alone: "UIMarket/Close" also ends with "lose", which matches then rejects.
    return path.ends_with(object.name) && matches(object, formats::split(path, '/'));
}

std::optional<Target> findTarget(std::string_view nameOrText) {
    const std::vector<Target> found = candidates(nameOrText);
    if (found.empty()) {
        return std::nullopt;
    }
    // The first reachable candidate wins, in the order of the search. If none is reachable, the
    // first one is still returned, which lets placeToTap say what is in the way.
    const auto reachable = std::ranges::find_if(found, &Target::isReachable);
    return reachable != found.end() ? *reachable : found.front();
}

bool isPresent(std::string_view nameOrText) {
    const std::optional<Target> target = findTarget(nameOrText);
    // A covered control counts as absent, while a covered text or picture counts as present.
    // Waiting for a button therefore lasts until it can be pressed.
    return target && (target->isReachable || !target->isControl);
}

Vec2 placeToTap(std::string_view nameOrText) {
    const std::optional<Target> target = findTarget(nameOrText);
    if (!target) {
        throw StepError(fmt::format("\"{}\" is not on the screen", nameOrText));
    }
    if (!target->isReachable) {
        const Ref<Object> cover = engine::objectAt(target->box.centre());
        // The cover is looked up at the same middle point that decided the reachability. If the
        // object there is the target or a part of it, nothing is in the way and the control itself
        // is not taking presses, hence the other message.
        throw StepError(cover && !cover->isWithin(*target->object)
                            ? fmt::format("{} is covered by {}", target->object->path(), cover->path())
                            : fmt::format("{} cannot be pressed now", target->object->path()));
    }
    return target->box.centre();
}

Object& findAnyObject(std::string_view path) {
    const std::vector<Ref<Object>> found = objectsAt(path, engine::Hidden::Include);
    if (found.empty()) {
        throw StepError(fmt::format("there is no object \"{}\"", path));
    }
    // The walk lists an object before what is inside it, so with several matches the outer or
    // earlier one is returned.
    return *found.front();
}

std::string describeScreen() {
    formats::Json screen{{"scene", engine::sceneName()},
                         {"state", gameStateName()},
                         {"texts", formats::Json::array()},
                         {"tappable", formats::Json::array()}};
    for (const engine::VisibleText& text : engine::visibleTexts()) {
        screen["texts"].push_back(text.text);
    }
    for (const Target& control : controls()) {
        if (control.isReachable) {
            // Conversion to whole pixels drops the fraction, so a corner at 10.7 is written as 10.
            const glm::ivec2 corner(control.box.min);
            const glm::ivec2 size(control.box.size());
            screen["tappable"].push_back(
                {{"name", control.object->path()}, {"rect", {corner.x, corner.y, size.x, size.y}}});
        }
    }
    // An indent of -1 keeps the output on one line. The replace handler puts a substitute
    // character where a text is not valid UTF-8; the default handler would throw.
    return screen.dump(-1, ' ', false, formats::Json::error_handler_t::replace);
}

std::vector<std::string> crampedTapAreas(float lookPixels) {
    std::vector<Ref<engine::Collider>> running;
    for (const Ref<engine::Collider>& collider : engine::sceneRoot().findAllInChildren<engine::Collider>()) {
        if (collider->isRunning()) {
            running.push_back(collider);
        }
    }
    std::vector<std::string> found;
    // A hundred look pixels make one world unit, so a limit of 90 asks for at least 0.9 units
    // either way.
    const float least = lookPixels / 100;
    for (auto each = running.begin(); each != running.end(); ++each) {
        const Box box = (*each)->worldBox();
        if (box.size().x < least || box.size().y < least) {
            found.push_back(
                fmt::format("{:.0f}x{:.0f} {}", box.size().x * 100, box.size().y * 100, (*each)->object().path()));
        }
        // Areas laid edge to edge may share a sliver from rounding.
        const Box inner{box.min + 0.005f, box.max - 0.005f};
        // Starting after the current area reports each pair once and never compares an area with
        // itself. Only one area of the pair is shrunk, by 0.005 units or half a look pixel on each
        // side.
        for (auto other = std::next(each); other != running.end(); ++other) {
            if (inner.overlaps((*other)->worldBox())) {
                found.push_back(fmt::format("{} overlaps {}", (*each)->object().path(), (*other)->object().path()));
            }
        }
    }
    return found;
}

std::vector<std::string> hiddenStations() {
    const auto& chef = zestora::PlayerController::player;
    const auto drawing = chef ? chef->object().findInChildren<engine::Skeleton>() : nullptr;
    // An empty result also comes back when there is no chef or drawing, or while she moves, so it
    // says something about the stations only once she stands still.
    if (!drawing || chef->isMove) {
        return {};
    }
    // Opacities multiply up the parents: 0.8 on the drawing under a parent of 0.5 gives 0.4, which
    // is below the half needed for a report.
    float opacity = 1;
    for (const Object* step = &drawing->object(); step != nullptr; step = step->parent().get()) {
        if (const auto fade = step->find<engine::Opacity>()) {
            opacity *= fade->alpha;
        }
    }
    std::vector<Box> body = drawing->partBounds();
    for (Box& part : body) {
        // The part bounds are in the drawing's own space and are moved to world space, where the
        // collider boxes are.
        part = drawing->object().toWorld().apply(part);
    }
    // The share of an area under her pictures, by a fine grid of points.
    const auto coveredShare = [&body](const Box& area) {
        constexpr int side = 20;
        int covered = 0;
        for (int row = 0; row < side; ++row) {
            for (int column = 0; column < side; ++column) {
                const Vec2 at = area.min + area.size() * Vec2((column + 0.5f) / side, (row + 0.5f) / side);
                // Each of the 400 points counts once, however many parts overlap there. A quarter
                // is 100 points, and since the test below asks for more than that, 101 is the
                // least that is reported.
                covered += std::ranges::any_of(body, [at](const Box& part) { return part.contains(at); });
            }
        }
        return static_cast<float>(covered) / (side * side);
    };
    const Object* at = chef->curTargetObj.get();
    // The chef's target may be a child of the station, so its parents are searched too. Without a
    // target no station is left out on this ground.
    const auto isAt = [at](const Object& station) {
        for (const Object* step = at; step != nullptr; step = step->parent().get()) {
            if (step == &station) {
                return true;
            }
        }
        return false;
    };
    std::vector<std::string> found;
    for (const Ref<engine::Collider>& collider : engine::sceneRoot().findAllInChildren<engine::Collider>()) {
        const Object& station = collider->object();
        // Only stations with a greater z than the drawing can be behind her; at an equal z they
        // are skipped.
        if (station.tag != "targetCol" || !collider->isRunning() || isAt(station) ||
            station.position().z <= drawing->object().position().z) {
            continue;
        }
        const float covered = coveredShare(collider->worldBox());
        if (covered > 0.25f && opacity > 0.5f) {
            found.push_back(fmt::format("{:.0f}% of {}, from {}", covered * 100, station.path(),
                                        at != nullptr ? at->path() : std::string("where she starts")));
        }
    }
    return found;
}

std::vector<std::string> smallTexts(float pixels, const std::vector<std::string>& besides) {
    std::vector<std::string> found;
    for (const engine::VisibleText& text : engine::visibleTexts()) {
        const std::string path = text.object->path();
        const auto isExcused = [&](const std::string& name) { return path.find(name) != std::string::npos; };
        // A text exactly at the limit passes. The exemptions are plain pieces of the path, so one
        // may also fit in the middle of a name.
        if (text.pixelSize < pixels && std::ranges::none_of(besides, isExcused)) {
            found.push_back(fmt::format("{:.1f} px \"{:.40}\" {}", text.pixelSize, formats::trimmed(text.text), path));
        }
    }
    return found;
}

}  // namespace drive
