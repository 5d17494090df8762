#pragma once

#include "core/ports/live_ops.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace support {

/// Stands in for the daily tasks and keeps every report that the game sends them, in order.
struct TaskLog : zestora::ports::DailyTasksPort {
    using Name = zestora::DailyTaskName;

    std::vector<std::pair<Name, int>> counted;  ///< each report with its quantity
    std::vector<int> served;                    ///< the characters of the customers served

    void checkDailyTask(Name task, int quantity) override { counted.emplace_back(task, quantity); }
    void CustomerServed(int characterId) override { served.push_back(characterId); }

    /// The kinds reported, one for each report whatever its quantity.
    std::vector<Name> names() const {
        std::vector<Name> kinds;
        std::ranges::transform(counted, std::back_inserter(kinds), &std::pair<Name, int>::first);
        return kinds;
    }
    /// How many reports of that kind there were.
    long times(Name task) const { return std::ranges::count(counted, task, &std::pair<Name, int>::first); }
    /// The quantities of that kind, added up.
    int total(Name task) const {
        int sum = 0;
        for (const auto& [kind, quantity] : counted) {
            sum += kind == task ? quantity : 0;
        }
        return sum;
    }
};

}  // namespace support
