/*
 * Collects events as they come and hands them out frame by frame. `press`, `move`, `release` and
 * `pressBack` only queue, and `scroll` and `type` only add up; what the game reads changes when
 * `beginFrame` runs.
 */
#include "engine/input/input.h"

#include "engine/base/system.h"

#include <algorithm>
#include <utility>

namespace engine {

void Input::press(int id, Vec2 position) {
    queue.push_back({Change::Press, id, position});
}

void Input::move(int id, Vec2 position) {
    queue.push_back({Change::Move, id, position});
}

void Input::release(int id, Vec2 position) {
    queue.push_back({Change::Release, id, position});
}

void Input::pressBack() {
    queue.push_back({Change::Back, mouse, {}});
}

void Input::scroll(float notches) {
    pendingWheel += notches;
}

void Input::type(std::string_view typedText) {
    pendingText += typedText;
}

void Input::beginFrame() {
    std::erase_if(down, [](const Touch& touch) { return touch.ended; });
    for (Touch& touch : down) {
        touch.began = false;
    }
    back = false;
    wheel = std::exchange(pendingWheel, 0);
    text = std::exchange(pendingText, {});

    // Takes moves up to and including the first other event. Of move, press, release, this frame
    // gets the move and the press, and the release waits for the next.
    while (!queue.empty()) {
        const Pending event = queue.front();
        queue.pop_front();
        apply(event);
        if (event.change != Change::Move) {
            break;
        }
    }
}

void Input::apply(const Pending& event) {
    if (event.change == Change::Back) {
        back = true;
        return;
    }
    const auto touch = std::ranges::find(down, event.id, &Touch::id);
    // A second press of an id that is already down only moves it. A move or release of an unknown
    // id adds no touch.
    if (touch != down.end()) {
        touch->position = event.position;
        touch->ended = event.change == Change::Release;
    } else if (event.change == Change::Press) {
        down.push_back({.id = event.id, .position = event.position, .began = true});
    }
    // While a first finger is down, others do not move the pointer; with none down, a bare mouse
    // move does.
    lastPosition = down.empty() ? event.position : down.front().position;
}

Input& input() {
    return shared<Input>();
}

}  // namespace engine
