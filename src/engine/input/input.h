#pragma once

#include "engine/base/math.h"

#include <deque>

namespace engine {

/// One finger, or the mouse while its button is down. Positions are screen pixels from the top left.
struct Touch {
    int id = 0;
    Vec2 position{0};
    bool began = false;  ///< went down in this frame
    bool ended = false;  ///< came up in this frame; gone from the list in the next
};

/// The player's input, frame by frame. The window and the driver feed it in the same way.
class Input {
public:
    static constexpr int mouse = 0;

    /// Events queue up, and each frame takes at most one press or release, so no quick tap is lost.
    void press(int id, Vec2 position);
    void move(int id, Vec2 position);
    void release(int id, Vec2 position);
    void pressBack();
    void scroll(float notches);        ///< the wheel; positive is away from the player
    void type(std::string_view text);  ///< UTF-8; '\b' rubs out

    const std::vector<Touch>& touches() const { return down; }

    /// The first finger down, or the mouse button, went down or came up in this frame.
    bool wasPressed() const { return !down.empty() && down.front().began; }
    bool wasReleased() const { return !down.empty() && down.front().ended; }
    bool wasBackPressed() const { return back; }
    /// Keeps this frame's back key from whoever looks later.
    void swallowBack() { back = false; }
    float scrolled() const { return wheel; }
    const std::string& typed() const { return text; }

    /// Where the mouse or the first finger is, or last was.
    Vec2 pointer() const { return lastPosition; }

    void beginFrame();

private:
    enum class Change { Press, Move, Release, Back };
    struct Pending {
        Change change;
        int id;
        Vec2 position;
    };

    void apply(const Pending& event);

    std::deque<Pending> queue;
    std::vector<Touch> down;
    Vec2 lastPosition{0};
    std::string text;
    std::string pendingText;
    float wheel = 0;
    float pendingWheel = 0;
    bool back = false;
};

Input& input();

}  // namespace engine
