/*
 * Turns the wishes in a view into jobs and matches each with food that already exists. Partners
 * for waiting pans come first, then the wishes in the view's order, and each job may claim only a
 * hand or place that no earlier job holds. A combo that is not yet joined becomes two jobs that
 * refer to each other by index.
 */
#include "drive/bot/jobs.h"

#include "core/level/level_configure.h"

#include <algorithm>
#include <span>

namespace drive::bot {

namespace {

/// The part of its recipe that a job has before it.
std::span<const int> chainLeft(const Job& job) {
    if (job.wish.dish == nullptr) {
        return {};
    }
    const std::vector<int>& chain = job.wish.dish->processIds;
    // With recipe 3, 5, 9 and next 5, the rest is 5, 9. A next that is not in the recipe, such as
    // finished, leaves nothing.
    return {job.food ? std::ranges::find(chain, job.food->next) : chain.begin(), chain.end()};
}

std::optional<Food> findFor(const Wish& wish, const Load& load) {
    const auto food = std::ranges::find_if(load.foods, [&wish](const Food& each) {
        // Food without a side still fits, since the side can be added later; food with a different
        // side does not.
        return each.item == wish.item && (each.side == 0 || each.side == wish.side);
    });
    return food != load.foods.end() ? std::optional(*food) : std::nullopt;
}

/// Smaller is further along. Food on a station is ahead of food that has yet to be put on one.
int distanceToGo(const Job& job) {
    constexpr int perStep = 4;
    const int atThisStep = job.hand ? 1 : job.place->isReady ? 2 : 0;
    // Needs a job that has food. Finished food scores 1 in the hand and 2 at a place. With one
    // step left it scores 4 on a station that is not ready, 5 in the hand and 6 on a ready one.
    return job.stepsLeft() * perStep + (job.place != nullptr && job.isFinished() ? 2 : atThisStep);
}

Job withBestLoad(const Wish& wish, const View& view, const std::vector<Job>& earlier) {
    Job best{wish};
    const auto consider = [&](const Load& load, std::optional<std::size_t> hand, const Place* place) {
        const Job job{wish, {}, findFor(wish, load), hand, place};
        const auto usesTheSame = [&job](const Job& other) {
            return other.hand == job.hand && other.place == job.place;
        };
        // A hand or place is claimed whole, even if it holds several foods. On a tie the first one
        // considered stays, and the hands come before the places.
        if (job.food && std::ranges::none_of(earlier, usesTheSame) &&
            (!best.food || distanceToGo(job) < distanceToGo(best))) {
            best = job;
        }
    };
    for (std::size_t hand = 0; hand < view.hands.size(); ++hand) {
        consider(view.hands.at(hand), hand, nullptr);
    }
    for (const Place& place : view.places) {
        consider(place.load, {}, &place);
    }
    return best;
}

Wish wishFor(const zestora::ckItem& dish, const Wish& whole) {
    return {.table = whole.table, .secondsLeft = whole.secondsLeft, .item = dish.itemId, .dish = &dish};
}

/// A dish that waits on a pan needs its partner, even if its customer has gone: nothing else clears the pan.
void addPanPartners(const View& view, std::vector<Job>& jobs) {
    constexpr float noHurry = 30;
    for (const Place& pan : view.places) {
        if (pan.kind != Place::Kind::Pan || pan.load.foods.empty() || pan.isWorking || pan.isReady) {
            continue;
        }
        const int partner = zestora::LevelConfigure::getItemByID(pan.load.foods.front().item)->dependentItemID;
        if (partner != zestora::ckItem::noDependent) {
            // The wish has no table, and that is how Planner::accepts tells a partner from an
            // order.
            const Wish wish = wishFor(*zestora::LevelConfigure::getItemByID(partner), {.secondsLeft = noHurry});
            jobs.push_back(withBestLoad(wish, view, jobs));
        }
    }
}

}  // namespace

int Job::nextProcess() const {
    if (!food) {
        return wish.dish != nullptr ? wish.dish->processIds.front() : finished;
    }
    // The side is due only after the whole recipe, and stepsLeft counts it as one more step.
    return food->next == finished && food->side != wish.side ? sideProcess(wish.side) : food->next;
}

bool Job::stillNeeds(int process) const {
    return std::ranges::count(chainLeft(*this), process) > 0;
}

int Job::stepsLeft() const {
    const bool lacksSide = wish.side != (food ? food->side : 0);
    return static_cast<int>(chainLeft(*this).size()) + (lacksSide ? 1 : 0);
}

std::vector<Job> listJobs(const View& view) {
    std::vector<Job> jobs;
    addPanPartners(view, jobs);
    for (const Wish& wish : view.wishes) {
        const Job whole = withBestLoad(wish, view, jobs);
        // A combo that is already joined goes on as one job, like any order without halves.
        if (whole.food || wish.halves.front() == nullptr) {
            jobs.push_back(whole);
            continue;
        }
        const std::size_t first = jobs.size();
        for (const zestora::ckItem* half : wish.halves) {
            // The second half sees the first in jobs, so both cannot claim the same load. wishFor
            // passes no side on, as the side belongs to the joined combo.
            jobs.push_back(withBestLoad(wishFor(*half, wish), view, jobs));
        }
        // Indexes stay valid when jobs grows, where pointers to its elements might not.
        jobs.at(first).otherHalf = first + 1;
        jobs.at(first + 1).otherHalf = first;
    }
    return jobs;
}

}  // namespace drive::bot
