#pragma once

#include "engine/anim/keys.h"
#include "formats/json.h"

#include <initializer_list>

/// What the readers of animator files and skeleton files share. Everything here throws for broken data.
namespace engine::animation_json {

using formats::Json;

/// data/<folder>/<name>.json laid over the file that it extends. Of two members that are both objects, or both lists
/// of named entries, an entry replaces the one of its name in place and the others are added.
Json readExtended(std::string_view folder, std::string_view name);

/// Runs `read`, and puts `place` before the message of whatever it throws.
void within(std::string_view place, const std::function<void()>& read);

/// Requires an object with no other members than these.
void allowOnly(const Json& object, std::initializer_list<std::string_view> members);

/// An empty object or list when the member is missing.
const Json& objectIn(const Json& object, const char* member);
const Json& listIn(const Json& object, const char* member);

/// Reads each member of an object `within` its name.
void forEachMember(const Json& object, const std::function<void(const std::string&, const Json&)>& read);

Keys readKeys(const Json& keys, const std::function<KeyValue(const Json&)>& readValue);
KeyValue readNumber(const Json& value);

}  // namespace engine::animation_json
