#pragma once

#include "engine/scene/object.h"

namespace drive {

/// Something on the screen that a script can name.
struct Target {
    engine::Ref<engine::Object> object;
    engine::Box box;           ///< screen pixels
    bool isReachable = false;  ///< a tap on its middle gets to it
    bool isControl = false;    ///< a button or a kitchen target, rather than a text or a picture
};

/// The buttons and kitchen targets on the screen, covered ones included.
std::vector<Target> controls();

/// Whether its path ends so. Steps may be left out.
bool isNamed(const engine::Object& object, std::string_view path);

/// The best match for an object's name, the end of its path ("UIMarket/Close", which may leave steps out), or a
/// visible text. A reachable control wins over a covered one, and a whole text over a part of one.
std::optional<Target> findTarget(std::string_view nameOrText);

/// Whether it is shown and, if it is a control, can be pressed.
bool isPresent(std::string_view nameOrText);

/// Where to tap it. Throws when it is not there or something covers it.
engine::Vec2 placeToTap(std::string_view nameOrText);

/// Finds hidden objects too. Throws when there is none.
engine::Object& findAnyObject(std::string_view path);

/// One line of JSON: the game state, the visible texts and the reachable controls.
std::string describeScreen();

/// The kitchen's running tap areas that are under so many look pixels (hundredths of a world unit, the unit the art
/// is drawn in, whatever the screen) either way, or that overlap another, one a line.
std::vector<std::string> crampedTapAreas(float lookPixels);

/// The kitchen's stations that the chef, standing away from them, hides: she is drawn in front of one, over more than
/// a quarter of its tap area, and more than half opaque. One a line.
std::vector<std::string> hiddenStations();

/// The visible texts whose letters are under so many pixels high, with their sizes, one a line. Those within an object
/// whose path holds one of `besides` are left out.
std::vector<std::string> smallTexts(float pixels, const std::vector<std::string>& besides = {});

}  // namespace drive
