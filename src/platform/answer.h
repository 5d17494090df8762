#pragma once

#include "engine/base/time.h"
#include "platform/settings.h"

namespace platform {

/// Calls `done` with the values in the next frame. An asker that wants no answer may leave `done` empty.
template <class Done, class... Values>
void answer(Done done, Values... values) {
    if (done) {
        engine::post([done = std::move(done), values...] { done(values...); });
    }
}

/// The same, unless the service is set to stay silent.
template <class Done, class... Values>
void answerAs(Behaviour behaviour, Done done, Values... values) {
    if (behaviour != Behaviour::Silent) {
        answer(std::move(done), std::move(values)...);
    }
}

}  // namespace platform
