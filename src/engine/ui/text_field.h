#pragma once

#include "engine/ui/pointer.h"

namespace engine {

class Text;

/// One line of typed text. A tap gives it the keyboard; Enter or a press elsewhere takes that away.
class TextField final : public Component, public PointerHandler, public PressTarget {
public:
    static void describe(formats::Fields<TextField>& field);

    const std::string& text() const { return content; }
    void setText(std::string text);
    bool isFocused() const { return focused; }

    std::optional<Box> pressArea() const override { return object().localBox(); }

    Event<> changed;   ///< by typing
    Event<> finished;  ///< it lost the keyboard
    int characterLimit = 64;
    bool digitsOnly = false;

private:
    void onEnable() override { show(); }
    void onDisable() override { focused = false; }
    void onPointerClick(const Pointer&) override;
    void update() override;
    void type(std::string_view character);
    void finish();
    void show();

    std::string content;
    Ref<Text> label;
    Ref<Object> placeholder;
    std::vector<Action> onEndEdit;
    bool focused = false;
};

}  // namespace engine
