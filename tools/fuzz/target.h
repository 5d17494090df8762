#pragma once

#include <string>
#include <string_view>
#include <vector>

/// What each fuzzer defines. entry.cpp hands it to libFuzzer.
namespace fuzz {

class Gameplay;

/// Sound inputs to start from.
std::vector<std::string> seeds(Gameplay& game);

/// Refusing an input is fine. An exception, a counted failure or a sanitizer's report is a finding.
void tryInput(Gameplay& game, std::string_view input);

}  // namespace fuzz
