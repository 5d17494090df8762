#pragma once

#include "kitchen/processors/processor.h"

namespace zestora {

/// A processor that is busy for its group's time. Work that falls due in a pause ends when play goes on.
class TimedProcessor : public Processor {
protected:
    void OnGameOver() override;

    /// Starts the timer, the bar, the sound and the named effect, which may be "".
    void beginWork(std::string_view effect, engine::Vec3 effectOffset, bool loopsSound = false);
    virtual void MultipleChoppingDone() = 0;

    /// Finishes the batch and moves it into the first usable empty pot; without one it waits on the station.
    void OnPrcessingFinish(std::optional<FoodLook> look);
    void TransferItemsToPots();

    /// Shows the named effect, which may be "", at the station moved by `offset`, for that many seconds.
    void PlayProcessingEffects(std::string_view effects, float duration, engine::Vec3 offset);

    /// Gives the waiting batch to a free hand or, with both busy, swaps it for the offered one. Then starts on that.
    void exchange(const Dishes& offered);
    virtual void MultipleProcessing() {}

private:
    engine::Routine work(float seconds);

    engine::RoutineHandle timer;
    engine::Ref<engine::Object> effectObject;
};

}  // namespace zestora
