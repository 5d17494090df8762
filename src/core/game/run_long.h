#pragma once

#include "engine/scene/object.h"
#include "engine/scene/scene.h"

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

/// For a manager that exists once a kitchen scene, kept in its static `instance`, which reads as empty once the scene
/// is gone. Its `onCreate` passes itself. Its static `Init`, for a caller that may come before that, passes nobody and
/// the manager is looked up in the scene.
template <class Manager>
void becomeSceneLong(engine::Ref<Manager>& instance, Manager* created = nullptr) {
    instance = created ? engine::Ref<Manager>(created) : engine::findComponent<Manager>();
}

}  // namespace zestora
