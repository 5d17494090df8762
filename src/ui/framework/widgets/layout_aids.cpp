// Components to drop into a scene while laying it out. Nothing else knows of them.

#include "engine/engine.h"
#include "engine/scene/world.h"
#include "engine/ui/gui.h"

namespace zestora {

namespace {

std::string toText(engine::Vec3 point) {
    return fmt::format("({:.1f}, {:.1f}, {:.1f})", point.x, point.y, point.z);
}

/// Logs where its object is, every frame.
class UILocatePosition final : public engine::Component {
public:
    static void describe(formats::Fields<UILocatePosition>& field) {
        field("local", &UILocatePosition::local);
        field("globalVar", &UILocatePosition::globalVar);
        field("anchoredVar", &UILocatePosition::anchoredVar);
    }

private:
    void update() override {
        if (local) {
            engine::log("Local position {}", toText(object().localPosition()));
        }
        if (globalVar) {
            engine::log("World position {}", toText(object().position()));
        }
        if (anchoredVar && object().hasRect()) {
            engine::log("Anchored position {}", toText({object().rect().anchoredPosition, 0}));
        }
    }

    bool local = false;
    bool globalVar = false;
    bool anchoredVar = false;
};

/// Shows its object's world position in a box, which a button moves out of the way.
class GUIPositions final : public engine::Component, public engine::GuiHandler {
    static constexpr float margin = 10;
    static constexpr float buttonSide = 50;

    void onGui() override {
        const engine::Vec2 screen = engine::screenSize();
        const engine::Vec2 boxSize = screen / 5.0f;
        if (engine::gui::button({margin, screen.y - buttonSide}, engine::Vec2(buttonSide), "-->")) {
            xPOs = boxSize.x;
        }
        engine::gui::box({xPOs + margin, margin}, boxSize, toText(object().position()));
    }

    float xPOs = 0;
};

/// Fills a scrolling list with copies of one item.
class scrollHandler final : public engine::Component {
public:
    static void describe(formats::Fields<scrollHandler>& field) {
        field("scrollContent", &scrollHandler::scrollContent);
        field("item", &scrollHandler::item);
    }

private:
    static constexpr int copies = 30;

    void start() override {
        for (int count = 0; count < copies; ++count) {
            item.instantiate(scrollContent);
        }
    }

    engine::Ref<engine::Object> scrollContent;
    engine::Template item;
};

}  // namespace

ENGINE_COMPONENT(UILocatePosition);
ENGINE_COMPONENT(GUIPositions);
ENGINE_COMPONENT(scrollHandler);

}  // namespace zestora
