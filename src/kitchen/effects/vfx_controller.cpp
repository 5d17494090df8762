/*
 * Keeps hidden copies of effect templates and lends them out by name. `start` fills one queue per
 * template, `GetObjectForType` takes the oldest copy and activates it, and `PoolObject` hides it
 * and puts it back at the end. `pooledObjects` and `vfxObjectTemplates` share their indices, and
 * an object's name is its only link to its queue.
 */
#include "kitchen/effects/vfx_controller.h"

#include <algorithm>

namespace zestora {

ENGINE_COMPONENT(ckVFXController);

void ckVFXController::VFXObject::describe(formats::Fields<VFXObject>& field) {
    field("vfxTemplate", &VFXObject::vfxTemplate);
    field("amountToPool", &VFXObject::amountToPool);
}

void ckVFXController::describe(formats::Fields<ckVFXController>& field) {
    field("vfxObjectTemplates", &ckVFXController::vfxObjectTemplates);
}

void ckVFXController::start() {
    containerObject = engine::sceneRoot().addChild("VFXPool");
    // The container and the queues must exist before the first `PoolObject`, which looks entries
    // up through them.
    pooledObjects.resize(vfxObjectTemplates.size());
    for (const VFXObject& entry : vfxObjectTemplates) {
        for (int made = 0; made < entry.amountToPool; ++made) {
            PoolObject(entry.vfxTemplate->clone());
        }
    }
}

engine::Ref<engine::Object> ckVFXController::PlayEffects(std::string_view effName, engine::Vec3 pos) {
    // Asks for pooled copies only, so when they are all in use no effect is played and the result
    // is empty.
    auto effect = vfxController ? vfxController->GetObjectForType(effName, true) : nullptr;
    if (effect) {
        effect->setPosition(pos);
    }
    return effect;
}

engine::Ref<engine::Object> ckVFXController::GetObjectForType(std::string_view objectType, bool onlyPooled) {
    const auto entry = entryFor(objectType);
    if (!entry) {
        return {};
    }
    auto& free = pooledObjects.at(*entry);
    engine::Ref<engine::Object> effect;
    if (!free.empty()) {
        effect = free.front();
        free.erase(free.begin());
        // Leaving the container also matters for the return, as `PoolObject` turns away anything
        // still under it.
        effect->setParent({}, engine::Keep::Local);
    } else if (onlyPooled) {
        return {};
    } else {
        // Under another name, so that the pool does not grow by taking it back.
        effect = vfxObjectTemplates.at(*entry).vfxTemplate->clone();
        effect->name += "(Clone)";
    }
    effect->setActive(true);
    return effect;
}

void ckVFXController::PoolObject(engine::Ref<engine::Object> obj) {
    const auto entry = obj ? entryFor(obj->name) : std::nullopt;
    // The parent test stops a second return from queueing one object twice, which would lend it to
    // two callers.
    if (!entry || obj->parent() == containerObject) {
        return;
    }
    obj->setActive(false);
    obj->setParent(containerObject, engine::Keep::Local);
    pooledObjects.at(*entry).push_back(obj);
}

std::optional<std::size_t> ckVFXController::entryFor(std::string_view name) const {
    // Before `start` there are no queues, so no name is found. Of templates that share a name, the
    // first gets all the copies.
    for (std::size_t entry = 0; entry < pooledObjects.size(); ++entry) {
        if (vfxObjectTemplates.at(entry).vfxTemplate->name == name) {
            return entry;
        }
    }
    return {};
}

}  // namespace zestora
