/*
 * Gives every token request an empty result through the shared answer helper.
 */
#include "platform/push.h"

#include "platform/answer.h"

namespace platform {

void Push::requestToken(std::function<void(const std::optional<std::string>&)> done) {
    answer(std::move(done), std::nullopt);
}

}  // namespace platform
