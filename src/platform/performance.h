#pragma once

#include <cstdint>

namespace platform {

/// Marks loading times for a phone's performance tuning. A desktop has nobody to tell, so these do nothing;
/// stopping what was never started is harmless.
class Performance {
public:
    using Handle = std::uint64_t;

    Handle startLoadingGroup() { return 0; }
    Handle startLoadingEvent(int /*sceneIndex*/) { return 0; }
    void stopLoadingEvent(Handle /*event*/) {}
    void stopLoadingGroup(Handle /*group*/) {}
};

}  // namespace platform
