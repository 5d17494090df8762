#pragma once

#include "engine/scene/object.h"

// What a player could read and press at this moment, for tools that play the game. Lists run back to front, and boxes
// are screen pixels, cut to the screen and to any mask.

namespace engine {

struct VisibleText {
    Ref<Object> object;
    std::string text;  ///< without markup
    Box box;
    float pixelSize = 0;  ///< of its letters on the screen, once shrunk to fit
};

struct Pressable {
    Ref<Object> object;
    Box box;
    bool interactable = true;
};

/// Not the empty, the transparent or those scrolled out of view; but one may lie behind a popup.
std::vector<VisibleText> visibleTexts();

/// The objects with pointer handlers. Something may cover one: ask `handlerAt`.
std::vector<Pressable> pressableObjects();

}  // namespace engine
