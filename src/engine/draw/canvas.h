#pragma once

#include "engine/draw/layer.h"

namespace engine {

/// The root of an interface. Its object's rectangle always covers the camera's view exactly, in units so large that
/// the reference resolution just fits; the spare room goes to the longer side.
class Canvas final : public Layer {
public:
    static void describe(formats::Fields<Canvas>& field);

    Vec2 referenceResolution() const { return reference; }
    void setReferenceResolution(Vec2 resolution);

private:
    void onCreate() override;
    void onEnable() override { fit(); }
    void lateUpdate() override { fit(); }
    void fit();

    Vec2 reference{800, 600};
};

}  // namespace engine
