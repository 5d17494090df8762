#pragma once

#include "engine/draw/draw_list.h"
#include "engine/draw/silhouette.h"

namespace engine {

/// The same picture from fewer pixels: without what opaque pictures and colours hide, and without transparent margins.
/// Where there is no graphics card, a frame costs what its pixels cost.
/// `silhouetteOf` is asked only about textured batches of which something may show.
DrawList culled(const DrawList& list, const std::function<Silhouette(const Batch&)>& silhouetteOf);

}  // namespace engine
