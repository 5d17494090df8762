/*
 * Turns typed characters into edits of one string and mirrors it in a label. A click sets the
 * focus, and from then on `update` feeds the typed characters to `type` until a line break or a
 * press elsewhere calls `finish`. Edits go through `setText`, so label and placeholder are up to
 * date before `changed` is raised.
 */
#include "engine/ui/text_field.h"

#include "engine/draw/markup.h"
#include "engine/input/input.h"
#include "engine/ui/pointer_area.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

/// The bytes of each character of UTF-8 text.
std::vector<std::string_view> charactersOf(std::string_view text) {
    // The views point into `text` and hold only while its bytes stay in place.
    std::vector<std::string_view> characters;
    while (!text.empty()) {
        const std::string_view before = text;
        takeCharacter(text);
        characters.push_back(before.substr(0, before.size() - text.size()));
    }
    return characters;
}

}  // namespace

ENGINE_COMPONENT(TextField);

void TextField::describe(formats::Fields<TextField>& field) {
    field("text", &TextField::content);
    field("label", &TextField::label);
    field("placeholder", &TextField::placeholder);
    field("characterLimit", &TextField::characterLimit);
    field("digitsOnly", &TextField::digitsOnly);
    field("onEndEdit", &TextField::onEndEdit);
}

void TextField::setText(std::string text) {
    content = std::move(text);
    show();
}

void TextField::onPointerClick(const Pointer&) {
    focused = true;
    show();
}

void TextField::update() {
    // Checked before the typed characters are read, so those arriving together with a press
    // elsewhere are dropped.
    if (focused && input().wasPressed() && handlerAt(input().pointer()) != &object()) {
        finish();
    }
    if (!focused) {
        return;
    }
    for (std::string_view character : charactersOf(input().typed())) {
        if (character == "\n") {
            finish();
            return;
        }
        type(character);
    }
}

void TextField::type(std::string_view character) {
    const std::vector<std::string_view> present = charactersOf(content);
    // Unsigned, because the lead byte of a character beyond ASCII is 128 or more and would be
    // negative as a signed char, failing the test against a space.
    const auto lead = static_cast<unsigned char>(character.front());
    const bool isAllowed = digitsOnly ? lead >= '0' && lead <= '9' : lead >= ' ';
    if (character == "\b" && !present.empty()) {
        // Removes a whole character, not a byte: "aé" has three bytes and keeps one.
        setText(content.substr(0, content.size() - present.back().size()));
    } else if (isAllowed && std::ssize(present) < characterLimit) {
        setText(content + std::string(character));
    } else {
        return;
    }
    changed.raise();
}

void TextField::finish() {
    // Cleared first, so the label loses its cursor and listeners already see the field unfocused.
    focused = false;
    show();
    runActions(onEndEdit);
    finished.raise();
}

void TextField::show() {
    if (label) {
        label->setText(focused ? content + '|' : content);
    }
    if (placeholder) {
        placeholder->setActive(content.empty() && !focused);
    }
}

}  // namespace engine
