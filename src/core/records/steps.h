#pragma once

#include "engine/base/failure.h"

#include <algorithm>

namespace zestora {

/// The step of an upgrade ladder for a saved level. A level can lie past the end, say after a remote table was
/// shortened, and then counts as the last step. Throws for an empty ladder.
template <class Ladder>
auto& stepAt(Ladder& ladder, int level) {
    if (ladder.empty()) {
        throw engine::Error("an upgrade ladder has no steps");
    }
    return ladder[static_cast<std::size_t>(std::clamp(level, 0, static_cast<int>(ladder.size()) - 1))];
}

}  // namespace zestora
