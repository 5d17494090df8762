#pragma once

#include "core/config/appliance_data.h"

namespace zestora {

/// An appliance's upgrade ladder, and the working values that all its stations share.
class IUpgradable {
public:
    template <class T>
    static void describeLadder(formats::Fields<T>& field) {
        field("defaultValue", &IUpgradable::defaultValue);
        field("upgrades", &IUpgradable::upgrades);
        field("iActiveLvl", &IUpgradable::iActiveLvl);
    }

    bool isActivated = false;  ///< a level has introduced the appliance; never cleared
    std::shared_ptr<Upgrades> defaultValue = std::make_shared<Upgrades>();
    std::vector<Upgrades> upgrades;
    int iActiveLvl = 0;  ///< the level of the appliance's lesson

protected:
    /// Takes the kitchen's tuning table in place of the scene's values, if it lists the process.
    void takeRemoteValues(int processID);

    /// The step that the player has bought.
    const Upgrades& currentStep(int processID) const;

    /// Copies that step's times and capacity into the working values.
    void takeCurrentStep(int processID);

    /// Lessons cook in a second. Food that can be left too long gets some grace, except in the lesson on burning.
    void takeLessonTimes(bool withGrace);
};

}  // namespace zestora
