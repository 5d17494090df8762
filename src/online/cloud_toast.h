#pragma once

#include "engine/scene/component.h"
#include "online/popup_sounds.h"

namespace zestora {

/// Tells the player for 2 s that the cloud copy was taken. Run-long, since the loading scene ends sooner than that.
class cloudToastScript final : public engine::Component {
public:
    static void describe(formats::Fields<cloudToastScript>& field);
    static void expose(engine::Operations<cloudToastScript>& operation);

    static inline engine::Ref<cloudToastScript> instance;

    void Show();
    void Hide();

private:
    void onCreate() override;

    PopupSounds sounds;
    engine::Ref<engine::Object> root;
};

}  // namespace zestora
