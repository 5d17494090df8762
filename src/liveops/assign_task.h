#pragma once

#include "core/ports/live_ops.h"
#include "engine/scene/component.h"

namespace zestora {

/// Passes what the game reports to the unfinished tasks of that kind, and answers the rest of the port.
class AssignTask final : public engine::Component, public ports::DailyTasksPort {
public:
    /// The task, its slot and the quantity.
    using OnTaskComplete = engine::Event<ckTask&, int, int>;

    static inline engine::Ref<AssignTask> instance;
    static inline OnTaskComplete onTaskCompleteCheck;

    /// Nothing is counted, or remembered, before the challenges have started.
    void checkDailyTask(DailyTaskName taskName, int quantity) override;
    /// A negative id counts for nothing; a character without a challenge of its own counts as a customer only.
    void CustomerServed(int characterId) override;

private:
    void onCreate() override;
    void showDailyButton() override;
    void hideDailyButton() override;
    void enableDailyButton() override;
    void setPercentForCommon(int percent) override;
    void setPercentForRare(int percent) override;
};

}  // namespace zestora
