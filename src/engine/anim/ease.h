#pragma once

#include <string_view>

namespace engine {

/// How a change is spread over its time. `Back` overshoots and settles; `Step` jumps at the very end.
enum class Ease { Linear, Smooth, Step, In, Out, Back, Bounce };

/// The share of the change that is done at `progress`, which is clamped to [0, 1].
float eased(Ease ease, float progress);

/// By its name in data files: "smooth", "back" and so on. Throws for any other.
Ease easeNamed(std::string_view name);

}  // namespace engine
