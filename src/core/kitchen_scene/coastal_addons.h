#pragma once

#include "engine/draw/sprite.h"
#include "engine/scene/component.h"

namespace zestora {

/// The pictures of Coastal dishes with a side.
class ckCoastalAdons final : public engine::Component {
public:
    struct Data {
        int foodItemId = 0;
        engine::Sprite saladTexture;
        engine::Sprite riceTexture;

        static void describe(formats::Fields<Data>& field);
    };

    static void describe(formats::Fields<ckCoastalAdons>& field);

    static inline engine::Ref<ckCoastalAdons> instance;
    static engine::Ref<ckCoastalAdons> getInstance() { return instance; }

    std::vector<Data> data;

    /// Empty without a side, or for a dish that is not listed.
    engine::Sprite getCostalAdonTexture(int foodItemID, int costal_AddOn) const;

private:
    void onCreate() override;
};

}  // namespace zestora
