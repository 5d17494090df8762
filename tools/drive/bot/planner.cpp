#include "drive/bot/planner.h"

#include "core/level/items.h"

#include <algorithm>

namespace drive::bot {

using Kind = Place::Kind;

namespace {

// Costs are in seconds of walking.
constexpr float secondsPerUnit = 1.0f / 9;
constexpr float perSecondOfPatience = 0.015f;
constexpr float patienceWithoutJob = 30;

// How reluctant the bot is to take each kind of step.
constexpr float toRescue = -1;
constexpr float toServe = 0;
constexpr float toLoadStation = 0.2f;
constexpr float toFetch = 0.4f;
constexpr float toBegin = 0.4f;
constexpr float toTidy = 0.8f;
constexpr float toWorkAhead = 5;
constexpr float toGiveUp = 100;

/// A dish is not begun for a customer with less patience than this for each of its steps.
constexpr float secondsPerStep = 5;

bool isInstant(const Place& place) {
    return place.kind == Kind::Instant || place.kind == Kind::RicePot;
}

bool hasDishFor(const Load& load, int process) {
    return std::ranges::count(load.foods, process, &Food::next) > 0;
}

bool isFinishedDish(const Load& load) {
    return !load.foods.empty() && load.foods.front().next == finished && !load.isDrinkOrCombo;
}

}  // namespace

Planner::Planner(const View& view) : view(view), jobs(listJobs(view)) {}

const Place* Planner::nextPlace() {
    for (std::size_t hand = 0; hand < view.hands.size(); ++hand) {
        if (const Job* job = jobIn(hand)) {
            carryOn(*job);
        } else if (!view.hands.at(hand).isEmpty()) {
            getRidOf(hand);
        }
    }
    for (const Job& job : jobs) {
        if (job.place != nullptr) {
            fetch(job);
        } else if (!job.food) {
            begin(job);
        }
    }
    for (const Place& place : view.places) {
        if (place.kind == Kind::RiceCooker) {
            cookRice(place);
        } else if (place.isReady && std::ranges::count(jobs, &place, &Job::place) == 0) {
            clear(place);
        }
    }
    if (freeHands() == 0 && !isAnythingUnderWay()) {
        proposeAny(Kind::Bin, toGiveUp);
    }
    return best;
}

void Planner::carryOn(const Job& job) {
    if (job.isFinished()) {
        if (job.otherHalf) {
            joinHalves(job);
        } else {
            propose(*job.wish.table, toServe, &job);
        }
        return;
    }
    reserveStation(job);
    for (const Place& place : view.places) {
        if (place.process == job.nextProcess() && accepts(place, job) && isSafeToVisit(place)) {
            // One tap takes finished food off and puts this on.
            const bool rescues = place.kind == Kind::Cooker && place.isReady;
            propose(place, rescues ? toRescue : toLoadStation, &job);
        }
    }
}

/// A combo is made by taking one half off a station or a slot while holding the other.
void Planner::joinHalves(const Job& job) {
    const Job& other = jobs.at(*job.otherHalf);
    if (other.isFinished() && other.place != nullptr && other.place->makesCombos) {
        if (other.place->isReady && isSafeToVisit(*other.place)) {
            propose(*other.place, other.place->kind == Kind::Cooker ? toRescue : toServe, &job);
        }
        return;
    }
    const bool isOtherNearlyDone = other.stepsLeft() == 1 && other.food && (other.hand || other.place->isWorking);
    const bool isHandNeeded = freeHands() == 0 || !isOtherNearlyDone;
    if (isHandNeeded && wouldBeParked(*job.hand) && view.hands.at(*job.hand).foods.front().item == job.wish.item) {
        proposeAny(Kind::Slot, toTidy, &job);
    }
}

void Planner::fetch(const Job& job) {
    const Place& place = *job.place;
    if (!place.isReady || freeHands() == 0 || !isSafeToVisit(place)) {
        return;
    }
    if (place.kind == Kind::Cooker) {
        const bool canBeParked = job.isFinished() && emptySlots() > 0;
        if (!mustWait(job) || !isHandTiedUp() || canBeParked) {
            propose(place, toRescue, &job);
        }
    } else if (!mustWait(job)) {
        if (job.isFinished() || reserveStation(job)) {
            propose(place, toFetch, &job);
        } else if (freeHands() == 2) {
            propose(place, toWorkAhead, &job);
        }
    }
}

void Planner::begin(const Job& job) {
    const bool isTooLate = job.wish.secondsLeft < secondsPerStep * static_cast<float>(job.stepsLeft());
    // A short half would only be in the way while the long one is made.
    const bool isTooEarly = job.otherHalf && jobs.at(*job.otherHalf).stepsLeft() > job.stepsLeft() + 1;
    if (job.wish.dish == nullptr || freeHands() == 0 || isTooLate || isTooEarly) {
        return;
    }
    const bool hasStation = reserveStation(job);
    for (const Place& plate : view.places) {
        if (plate.kind == Kind::RawPlate && plate.rawId == job.wish.dish->rawItemId &&
            (hasStation || freeHands() == 2)) {
            propose(plate, hasStation ? toBegin : toWorkAhead, &job);
        }
    }
}

void Planner::cookRice(const Place& cooker) {
    int portions = 0;
    int pots = 0;
    for (const Place& pot : view.places) {
        if (pot.kind == Kind::RicePot && pot.process == cooker.process && pot.isOpen) {
            ++pots;
            portions += pot.isReady || pot.isWorking ? 1 : 0;
        }
    }
    if (!cooker.isWorking && portions < pots) {
        const auto wanted = std::ranges::count_if(jobs, [&](const Job& job) { return job.stillNeeds(cooker.process); });
        propose(cooker, wanted > portions ? toBegin : toWorkAhead);
    }
}

/// A load that nobody wants is kept for later if there is room: one slot always stays free for making combos.
void Planner::getRidOf(std::size_t hand) {
    const Load& load = view.hands.at(hand);
    if (isFinishedDish(load) && emptySlots() > 1 && wouldBeParked(hand)) {
        proposeAny(Kind::Slot, toTidy);
    } else if (view.binnedHand == hand && (load.isBurnt || !jobs.empty())) {
        proposeAny(Kind::Bin, freeHands() == 0 ? toServe : toTidy);
    }
}

/// Takes away what nobody wants, where it is in the way or about to be lost.
void Planner::clear(const Place& place) {
    const bool isWorthSaving = place.kind == Kind::Cooker && isFinishedDish(place.load) && emptySlots() > 1;
    const bool blocksCombos = place.kind == Kind::Slot && emptySlots() == 0 &&
                              std::ranges::any_of(jobs, [](const Job& job) { return job.otherHalf.has_value(); });
    if (freeHands() == 2 && (place.load.isBurnt || isWorthSaving || blocksCombos)) {
        propose(place, toTidy);
    }
}

void Planner::propose(const Place& place, float reluctance, const Job* job) {
    const float patience = job != nullptr ? job->wish.secondsLeft : patienceWithoutJob;
    const float cost =
        reluctance + engine::distance(view.chef, place.stand) * secondsPerUnit + patience * perSecondOfPatience;
    if (place.isOpen && (best == nullptr || cost < bestCost)) {
        best = &place;
        bestCost = cost;
    }
}

/// Among the empty places of a kind.
void Planner::proposeAny(Kind kind, float reluctance, const Job* job) {
    for (const Place& place : view.places) {
        if (place.kind == kind && place.load.isEmpty()) {
            propose(place, reluctance, job);
        }
    }
}

bool Planner::accepts(const Place& place, const Job& job) const {
    if (!place.isOpen || place.isWorking || place.kind == Kind::RiceCooker) {
        return false;
    }
    if (place.kind == Kind::RicePot) {
        return place.isReady;
    }
    const bool isPartner = job.wish.table == nullptr;
    if (place.kind == Kind::Pan && isPartner) {
        return !place.load.isEmpty() && !place.isReady;
    }
    // A pan, unlike a cooker, does not swap its dish for the one in hand.
    return place.load.isEmpty() || (place.isReady && (place.kind != Kind::Pan || freeHands() > 0));
}

/// A station takes from the first hand that has anything for it, whatever that load was meant for.
bool Planner::isSafeToVisit(const Place& place) const {
    for (std::size_t hand = 0; hand < view.hands.size(); ++hand) {
        if (hasDishFor(view.hands.at(hand), place.process)) {
            const Job* job = jobIn(hand);
            return job == nullptr || job->nextProcess() == place.process;
        }
    }
    return true;
}

/// The job's next process, looking past one that is done in passing at the start of its recipe.
int Planner::workOf(const Job& job) const {
    const int next = job.nextProcess();
    const bool isInPassing =
        !job.food && job.stepsLeft() > 1 &&
        std::ranges::any_of(view.places, [next](const Place& at) { return at.process == next && isInstant(at); });
    return isInPassing ? job.wish.dish->processIds.at(1) : next;
}

bool Planner::reserveStation(const Job& job) {
    const int process = workOf(job);
    int available = 0;
    for (const Place& place : view.places) {
        if (place.process == process && accepts(place, job)) {
            if (place.kind == Kind::Instant) {
                return true;
            }
            ++available;
        }
    }
    return reserved[process]++ < available;
}

/// Whether the job, once in hand, could only go on after something that needs a hand itself.
bool Planner::mustWait(const Job& job) const {
    if (job.isFinished()) {
        return job.otherHalf && !jobs.at(*job.otherHalf).isFinished();
    }
    return std::ranges::any_of(view.places, [&](const Place& place) {
        return place.kind == Kind::Pan && place.process == job.nextProcess() && !accepts(place, job);
    });
}

bool Planner::isHandTiedUp() const {
    return std::ranges::any_of(jobs, [this](const Job& job) { return job.hand && mustWait(job); });
}

/// A slot takes from the first hand that holds anything but burnt food.
bool Planner::wouldBeParked(std::size_t hand) const {
    return hand == 0 || view.hands.front().foods.empty();
}

bool Planner::isAnythingUnderWay() const {
    return std::ranges::any_of(view.places, &Place::isWorking);
}

const Job* Planner::jobIn(std::size_t hand) const {
    const auto job = std::ranges::find(jobs, hand, &Job::hand);
    return job != jobs.end() ? &*job : nullptr;
}

int Planner::freeHands() const {
    return static_cast<int>(std::ranges::count_if(view.hands, &Load::isEmpty));
}

int Planner::emptySlots() const {
    return static_cast<int>(std::ranges::count_if(view.places, [](const Place& place) {
        return place.kind == Kind::Slot && place.isOpen && place.load.isEmpty();
    }));
}

}  // namespace drive::bot
