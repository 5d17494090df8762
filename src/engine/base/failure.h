#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace engine {

/// A mistake in the game's code or data, such as using an empty `Ref`.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Logs one line, even while logging is off, and counts a failure. A test or a driver run that counts one fails.
void reportFailure(std::string_view place, std::string_view reason);

/// The failures of this world so far, a line each.
std::vector<std::string>& failures();

/// A class's name as it is written in code, for messages.
std::string typeName(const std::type_info& type);

/// The player's safety net: whatever `work` throws becomes a failure, and the frame goes on.
template <class Work>
void guarded(std::string_view place, Work&& work) {
    try {
        work();
    } catch (const std::exception& error) {
        reportFailure(place, error.what());
    }
}

}  // namespace engine
