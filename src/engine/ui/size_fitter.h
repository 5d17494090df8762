#pragma once

#include "engine/scene/object.h"

namespace engine {

/// Keeps the object's rectangle as large as its `GridLayout` or its `Text` needs, at the end of every frame.
class SizeFitter final : public Component {
public:
    static void describe(formats::Fields<SizeFitter>& field);

    /// For those who cannot wait for the end of the frame.
    void fit();

    bool horizontal = true;
    bool vertical = true;
    Vec2 padding{0};  ///< on each side

private:
    void onEnable() override { fit(); }
    void lateUpdate() override { fit(); }
    Vec2 neededSize();

    std::string measuredText;
    Vec2 measuredFor{-1};
    Vec2 measuredSize{0};
};

}  // namespace engine
