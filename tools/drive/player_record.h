#pragma once

#include <string>
#include <string_view>

namespace drive {

/// The running game's player record as one line of JSON.
std::string recordAsJson();

/// One member of it, as JSON: "_coins", "CuisinData.0.currentLevel". Throws when there is no such member.
std::string recordMember(std::string_view path);

/// Merges JSON into the save file, before a launch. Lists of records, and lists that start or end with null, are merged
/// entry by entry; null leaves an entry alone.
void mergeIntoSavedRecord(std::string_view json);

/// "Menu", "InGame" and so on; empty outside the game's scene.
std::string gameStateName();

}  // namespace drive
