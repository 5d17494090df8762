#pragma once

#include "engine/base/ref.h"

#include <string>
#include <vector>

namespace engine {
class Object;
}

namespace zestora {

/// The stack of open screens. `UIRoot::AddNavigations` pushes.
class NavigationSequence {
public:
    std::vector<engine::Ref<engine::Object>> rootObjs;  ///< the screens' own objects, bottom first
    std::string lastObjectRemoved;                      ///< the name of what the last pop removed

    /// Appends, and tells nobody.
    void Add(engine::Ref<engine::Object> obj) { rootObjs.push_back(std::move(obj)); }
    /// The top; empty when no screen is open.
    engine::Ref<engine::Object> LastRoot() const;
    /// The lowest entry whose object is active.
    engine::Ref<engine::Object> getActiveRoots() const;

    /// Pops the top, whichever screen that is, and brings back the one below it.
    void RemoveThisAndOpenLastPopUp();
    /// Sends the top "ShowRootReverse" when the pre-level screen was popped last, and otherwise "ShowRoot".
    void SendMessageToRoot() const;
};

}  // namespace zestora
