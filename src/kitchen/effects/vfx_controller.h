#pragma once

#include "engine/scene/scene.h"

namespace zestora {

/// The pool of short effects. Every instance is made at the start, so a request can come up empty.
class ckVFXController final : public engine::Component {
public:
    struct VFXObject {
        engine::Ref<engine::Object> vfxTemplate;  ///< a hidden object; its name is the effect's
        int amountToPool = 0;

        static void describe(formats::Fields<VFXObject>& field);
    };

    static void describe(formats::Fields<ckVFXController>& field);

    static inline engine::Ref<ckVFXController> vfxController;

    std::vector<VFXObject> vfxObjectTemplates;

    /// Shows an effect at a world position; empty when none of that name is free.
    static engine::Ref<engine::Object> PlayEffects(std::string_view effName, engine::Vec3 pos);

    /// The instance that has been free the longest, active and at the top of the scene.
    engine::Ref<engine::Object> GetObjectForType(std::string_view objectType, bool onlyPooled);

    /// Takes an instance back. An object that is no effect, or is already free, is left alone.
    void PoolObject(engine::Ref<engine::Object> obj);

private:
    void onCreate() override { vfxController = this; }
    void start() override;
    std::optional<std::size_t> entryFor(std::string_view name) const;

    engine::Ref<engine::Object> containerObject;
    std::vector<std::vector<engine::Ref<engine::Object>>> pooledObjects;
};

}  // namespace zestora
