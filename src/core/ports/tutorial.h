#pragma once

#include "core/ports/plug.h"

namespace engine {
class Object;
}

namespace zestora {
struct iObjects;
}

namespace zestora::ports {

/// The tutorial overlay. The kitchen and the overlay both read and write its flags.
class TutorialPort {
public:
    virtual ~TutorialPort() = default;

    /// Something burnt must be thrown away first; meanwhile timers, arrivals and patience hold.
    bool isTrashTutorial = false;
    bool isBurnFoodOn6thLevel = false;
    bool isPaneerTutorial = false;
    bool isChickenTutorial = false;
    bool isAlooTutorial = false;
    bool isLassiTutorial = false;
    bool isLassiTutorialComplete = false;

    virtual void showBackPanel(bool /*shown*/) {}
    /// The pointer is on the dark mask, so the chef must ignore it.
    virtual bool isMaskPressed() const { return false; }

    /// The object that holds the tap-and-hold lesson's slider; empty without an overlay.
    virtual engine::Ref<engine::Object> holdSlider() const { return {}; }
};

/// What works out a lesson's targets and runs them on the overlay.
class LessonsPort {
public:
    virtual ~LessonsPort() = default;

    /// Leads from the raw plate through the stations to the table.
    virtual void CalculateObjects(const iObjects& /*order*/) {}
    /// Leads from the drink station to the first table, and marks the lesson done.
    virtual void StartDrinkProcess() {}
    /// Leads from the power-up table to the first table, and marks the lesson done.
    virtual void StartPowerupProcess() {}
    /// Leads from the first tandoor to the dustbin.
    virtual void StartTrashProcess() {}
    /// Leads from that station to the dustbin, with every other tap target switched off.
    virtual void StartTrashProcess(engine::Ref<engine::Object> /*station*/) {}
    /// Switches those targets on again.
    virtual void ReactivateTrashObjects() {}
    /// Leads through dish 11 to the first warming slot.
    virtual void StartWarmingProcess() {}
    /// Begins 2 s later.
    virtual void StartTapAndHoldTutorial() {}
    /// Ends that lesson and marks it done.
    virtual void hideTapAndHoldTutorial() {}
};

inline TutorialPort& tutorial() {
    return get<TutorialPort>();
}

inline LessonsPort& lessons() {
    return get<LessonsPort>();
}

}  // namespace zestora::ports
