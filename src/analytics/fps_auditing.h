#pragma once

#include "engine/scene/component.h"

namespace zestora {

/// Samples the frame rate during levels and reports each 20 s that averaged 25 frames a second or fewer.
/// It ships switched off, and then does nothing.
class FPSAuditing final : public engine::Component {
public:
    static constexpr int noValue = -1;

    bool isFpsAuditEnabled = false;
    bool IsFPSAuditEnabled() const { return isFpsAuditEnabled; }

    /// Ends the run before it, if any.
    void FpsAuditingStart();
    void FpsAuditingEnd();
    /// Takes a sample, if a second has passed since the last.
    void CheckFPS();

    /// These give `noValue` while the audit is off or has no such samples.
    int AvgFPS(int firstSample) const;
    int MaxFPS() const;
    int MinFPS() const;

private:
    engine::Routine sample();
    engine::Routine report();

    std::vector<float> _fpsData;
    std::int64_t framesAtLastSample = 0;
    double _lastUpdate = 0;
};

}  // namespace zestora
