#pragma once

#include "kitchen/stations/station_base.h"

namespace zestora {

/// A station that changes a batch without heat that could burn it. Its group is on the same object.
class Processor : public ckStationBase {
public:
    /// The ingredient of the last batch.
    std::string rawItemname;

    /// Unlike `SetInitValues`, this leaves the lock and the collider to the group.
    virtual void switchOn(bool enable) { enabledStation = enable; }

protected:
    void start() override;
    /// Takes the group's process and the timer bar.
    void StartModule();
    void OnGameOver() override;

    /// Frees the batch's hand and lays it on the station, hidden, with the pictures that it will have when done.
    void load(const Dishes& batch);
    virtual engine::Sprite pictureWhenDone(const ckItem& dish) const;

    /// Gives the batch that lies on the station to a free hand, if there is one.
    void offerWaitingBatch();
    virtual void handOver(engine::Object& hand);

    /// Shows the batch again and moves it on in its chain.
    void finishBatch(std::optional<FoodLook> look = {});

    Dishes itemsToProcess;
};

}  // namespace zestora
