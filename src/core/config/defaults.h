#pragma once

#include <map>
#include <string>

namespace zestora {

/// The in-app default of every remote key, as text. Single values are in data/config/values.json, and each record is
/// a file beside it, named for its key. Throws for a broken file.
std::map<std::string, std::string> loadRemoteDefaults();

}  // namespace zestora
