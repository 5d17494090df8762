#pragma once

#include "drive/bot/view.h"

#include <optional>

namespace drive::bot {

/// One thing to make or bring, and the load that is going to become it.
struct Job {
    Wish wish;
    std::optional<std::size_t> otherHalf;  ///< the job for the rest of its combo

    // Until it is begun, a job has no food and is nowhere.
    std::optional<Food> food;
    std::optional<std::size_t> hand;
    const Place* place = nullptr;

    /// The process that it needs next, a side included.
    int nextProcess() const;
    bool isFinished() const { return food && nextProcess() == finished; }
    bool stillNeeds(int process) const;
    int stepsLeft() const;
};

/// Breaks the wishes down, and gives each job, the most urgent first, the load that has come furthest.
std::vector<Job> listJobs(const View& view);

}  // namespace drive::bot
