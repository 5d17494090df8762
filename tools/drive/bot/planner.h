#pragma once

#include "drive/bot/jobs.h"

#include <map>

namespace drive::bot {

/// Decides where the chef goes next. Every job proposes its next step, and the cheapest wins: a short walk, a pressing
/// kind of step and an impatient customer all make one cheap. It remembers nothing, so a surprise needs no recovery.
class Planner {
public:
    explicit Planner(const View& view);

    /// Null when it is best to wait.
    const Place* nextPlace();

private:
    void carryOn(const Job& job);
    void joinHalves(const Job& job);
    void fetch(const Job& job);
    void begin(const Job& job);
    void cookRice(const Place& cooker);
    void getRidOf(std::size_t hand);
    void clear(const Place& place);
    void propose(const Place& place, float reluctance, const Job* job = nullptr);
    void proposeAny(Place::Kind kind, float reluctance, const Job* job = nullptr);

    bool accepts(const Place& place, const Job& job) const;
    bool isSafeToVisit(const Place& place) const;
    /// Takes one of the stations that could do the job's next work now, if the more urgent jobs have left one.
    bool reserveStation(const Job& job);
    int workOf(const Job& job) const;
    bool mustWait(const Job& job) const;
    bool isHandTiedUp() const;
    bool wouldBeParked(std::size_t hand) const;
    bool isAnythingUnderWay() const;

    const Job* jobIn(std::size_t hand) const;
    int freeHands() const;
    int emptySlots() const;

    const View& view;
    std::vector<Job> jobs;
    std::map<int, int> reserved;  ///< stations, by process
    const Place* best = nullptr;
    float bestCost = 0;
};

}  // namespace drive::bot
