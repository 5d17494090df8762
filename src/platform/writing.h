#pragma once

#include "engine/base/log.h"
#include "formats/type.h"

namespace platform {

/// Runs work that changes files. A full or read-only disk is logged and answered with false; the game goes on.
template <class Work>
bool tryWriting(Work work) {
    try {
        work();
        return true;
    } catch (const formats::Error& error) {
        engine::logError("{}", error.what());
        return false;
    }
}

}  // namespace platform
