/*
 * Measures the frame rate with two routines that run side by side: one takes a sample about once a
 * second, the other averages the samples of each 20-second stretch and passes a low average to the
 * analytics manager. They share _fpsData, which grows until the next start clears it, so a stretch
 * is marked by the index of its first sample.
 */
#include "analytics/fps_auditing.h"

#include "analytics/analytics_manager.h"
#include "engine/base/frame_meter.h"
#include "engine/engine.h"

#include <algorithm>
#include <numeric>

namespace zestora {
namespace {

constexpr float fpsInterval = 1;
constexpr float fpsCriticalThresholdInterval = 20;
constexpr int fpsCriticalThreshold = 25;

}  // namespace

ENGINE_COMPONENT(FPSAuditing);

void FPSAuditing::FpsAuditingStart() {
    if (!isFpsAuditEnabled) {
        return;
    }
    engine::log("FPS AUDIT : Start");
    // The old routines must stop before the list is cleared; an old report would still hold an
    // index into it and run beside the new one.
    FpsAuditingEnd();
    _fpsData.clear();
    framesAtLastSample = engine::frameMeter().frames;
    _lastUpdate = engine::frameMeter().seconds;
    startRoutine(sample());
    startRoutine(report());
}

void FPSAuditing::FpsAuditingEnd() {
    stopAllRoutines();
}

engine::Routine FPSAuditing::sample() {
    while (true) {
        co_await engine::seconds(fpsInterval);
        CheckFPS();
    }
}

engine::Routine FPSAuditing::report() {
    while (true) {
        // Taken before the wait, so samples of earlier stretches stay out of the average.
        const int firstSample = static_cast<int>(_fpsData.size());
        co_await engine::seconds(fpsCriticalThresholdInterval);
        const int average = AvgFPS(firstSample);
        // noValue is -1 and would pass the threshold test, so it is ruled out first.
        if (average != noValue && average <= fpsCriticalThreshold) {
            analytics().SetAverageFPS(average);
        }
    }
}

void FPSAuditing::CheckFPS() {
    const engine::FrameMeter& meter = engine::frameMeter();
    const double elapsed = meter.seconds - _lastUpdate;
    const std::int64_t frames = meter.frames - framesAtLastSample;
    // Without a new frame nothing is stored and the stretch goes on, so the next sample covers the
    // longer time: 30 frames in 1.2 s give 25.
    if (isFpsAuditEnabled && elapsed >= fpsInterval && frames > 0) {
        _fpsData.push_back(static_cast<float>(static_cast<double>(frames) / elapsed));
        framesAtLastSample = meter.frames;
        _lastUpdate = meter.seconds;
    }
}

int FPSAuditing::AvgFPS(int firstSample) const {
    const int count = static_cast<int>(_fpsData.size()) - firstSample;
    if (!isFpsAuditEnabled || firstSample < 0 || count <= 0) {
        return noValue;
    }
    // The cast drops the fraction: 25.9 becomes 25 and still counts as low in report().
    return static_cast<int>(std::accumulate(_fpsData.begin() + firstSample, _fpsData.end(), 0.0) / count);
}

int FPSAuditing::MaxFPS() const {
    return isFpsAuditEnabled && !_fpsData.empty() ? static_cast<int>(std::ranges::max(_fpsData)) : noValue;
}

int FPSAuditing::MinFPS() const {
    return isFpsAuditEnabled && !_fpsData.empty() ? static_cast<int>(std::ranges::min(_fpsData)) : noValue;
}

}  // namespace zestora
