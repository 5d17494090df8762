#pragma once

#include "engine/scene/scene.h"
#include "kitchen/dishes.h"
#include "kitchen/station_sound.h"

namespace zestora {

/// Finishes a cooked dish or a combo in the chef's hand with chutney.
class ckChatniStation final : public engine::Component {
public:
    static void describe(formats::Fields<ckChatniStation>& field);

    int processID = chutneyProcess;
    engine::Template supplementTemplate;
    engine::Template comboSupplementTemplate;

    /// Every cooked dish that takes chutney has it, and there is one.
    static bool alreadyHasAddon(const Dishes& item);

    /// The first that takes chutney and lacks it gets it.
    void SetItemForAddon(const Dishes& item);
    void SetItemForAddon(const Combos& item);

private:
    void start() override { sound.attach(object()); }
    bool addChutney(engine::Object& food, bool isCombo);

    StationSound sound;
};

}  // namespace zestora
