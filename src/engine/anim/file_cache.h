#pragma once

#include "engine/base/system.h"

#include <map>
#include <string>

namespace engine {

/// Reads a file on first use. It then keeps its address for as long as the world lasts.
template <class File>
const File& cachedFile(std::string_view name, File (*read)(std::string_view name)) {
    auto& files = shared<std::map<std::string, File, std::less<>>>();
    const auto found = files.find(name);
    return (found != files.end() ? found : files.emplace(name, read(name)).first)->second;
}

}  // namespace engine
