#pragma once

#include "engine/scene/component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace zestora {

/// If signing in would be rewarded, writes the reward into a badge's icon and text. Answers whether it would.
bool fillSignInBadge(engine::Image& icon, engine::Text& value);

}  // namespace zestora
