#pragma once

#include <chrono>
#include <string>

namespace engine {

/// Where the main thread's time went while it drew the last frame, in milliseconds on the wall clock, for benchmarks.
/// A renderer starts it afresh each frame.
struct FrameCosts {
    int madeHere = 0;  ///< pictures made on the main thread, because the frame showed them or only it may make them
    double madeHereMs = 0;
    std::string slowestMadeHere;
    double slowestMadeHereMs = 0;
    int uploaded = 0;  ///< including what was made elsewhere
    double uploadMs = 0;
    double lettingGoMs = 0;  ///< of textures, and of the heap's holes
    double blurMs = 0;
    double drawMs = 0;
    double presentMs = 0;

    static FrameCosts& current();
};

/// Adds the time from its making to its end to one of the costs.
class CostClock {
public:
    explicit CostClock(double& cost) : cost(cost) {}
    ~CostClock() {
        cost += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
    }
    CostClock(const CostClock&) = delete;
    CostClock& operator=(const CostClock&) = delete;

private:
    double& cost;
    std::chrono::steady_clock::time_point began = std::chrono::steady_clock::now();
};

}  // namespace engine
