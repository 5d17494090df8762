/*
 * Turns text such as "Hud.setActive(true)" into a call that can be run later. `readName` finds the
 * target and checks the operation's name and form at once, so that such mistakes show when the
 * text is read and not when the call is made. Running the action then goes to the object's
 * `setActive` or through `sendMessage` to its components.
 */
#include "engine/scene/operations.h"

#include "engine/scene/reference_resolver.h"
#include "formats/text.h"

#include <fmt/core.h>

namespace engine {

namespace {

constexpr std::string_view setActiveOperation = "setActive";

template <class T>
T required(std::optional<T> value, const std::string& text) {
    if (!value) {
        throw Error(fmt::format("\"{}\" is not a number", text));
    }
    return *value;
}

}  // namespace

void detail::parseArgument(const std::string& text, int& value) {
    value = required(formats::parseInt(text), text);
}

void detail::parseArgument(const std::string& text, float& value) {
    value = static_cast<float>(required(formats::parseDouble(text), text));
}

void detail::parseArgument(const std::string& text, bool& value) {
    if (text != "true" && text != "false") {
        throw Error(fmt::format("\"{}\" is neither true nor false", text));
    }
    value = text == "true";
}

void detail::parseArgument(const std::string& text, std::string& value) {
    value = text;
}

void Action::operator()() const {
    // The target may have been destroyed since the text was read; the call then does nothing.
    if (!target) {
        return;
    }
    if (operation == setActiveOperation) {
        target->setActive(argument == "true");
    } else {
        target->sendMessage(operation, argument);
    }
}

void Action::readName(std::string_view text, formats::Resolver* resolver) {
    *this = {};
    if (text.empty()) {
        return;
    }
    const std::size_t bracket = text.find('(');
    const bool hasArgument = bracket != std::string_view::npos;
    const std::string_view call = text.substr(0, bracket);
    // The last dot before the bracket divides object and operation, so dots in the argument or in
    // an object's name do no harm. A leading dot, as in ".Hide", looks up ".".
    const std::size_t dot = call.rfind('.');
    if (dot == std::string_view::npos || hasArgument != text.ends_with(')')) {
        throw formats::Error(fmt::format("\"{}\" is not of the form Object.Operation(argument)", text));
    }
    target = ReferenceResolver::from(resolver).find(dot == 0 ? "." : call.substr(0, dot));
    operation = call.substr(dot + 1);
    if (hasArgument) {
        // Drops both brackets: in "Hud.setActive(true)" the bracket is at 13 of 19 characters,
        // which leaves 4 for "true".
        argument = text.substr(bracket + 1, text.size() - bracket - 2);
    }

    // The object handles this one itself, so no component is asked. A missing argument is empty
    // and fails the parse, which lets the call simply compare with "true".
    if (operation == setActiveOperation) {
        bool checked = false;
        detail::parseArgument(argument, checked);
        return;
    }
    const Operation* found = target->findOperation(operation);
    if (found == nullptr) {
        throw formats::Error(fmt::format("{} has no operation \"{}\"", target->path(), operation));
    }
    // Only the presence of an argument is compared here, not whether its text suits the operation.
    if (found->takesArgument != hasArgument) {
        throw formats::Error(fmt::format("{} takes {} argument", operation, found->takesArgument ? "an" : "no"));
    }
}

}  // namespace engine
