#pragma once

#include "engine/scene/object.h"

namespace zestora {

/// For the `onCreate` of a service that exists once a run. The first copy becomes `instance` and outlives scene loads;
/// a later one, which a restart brings, is gone before its other steps run. Answers whether this copy is the first.
template <class Service>
bool becomeRunLong(Service& self, engine::Ref<Service>& instance) {
    if (instance) {
        self.object().destroyNow();
        return false;
    }
    instance = self;
    self.object().keepAcrossScenes();
    return true;
}

}  // namespace zestora
