#pragma once

#include "formats/fields.h"

namespace zestora {

/// What a daily task counts. The numbers are stored and the names are part of preference keys.
enum class DailyTaskName {
    customerServed,
    serveDadi,
    serveAunty,
    serverFYC,
    serveDorin,
    serveSardar,
    serveAnna,
    serveLisel,
    collectTip,
    serveDrink,
    earnStars,
    earn3Stars,
    playNorthan,
    playSouthern,
    playCoastal,
    playIndoChina,
    useFastTamsi,
    useGuaranteedTip,
    useCookingBoost,
    usePremiumItem,
    useHeadStart,
    useDoubleTip,
    burnNoItem,
    trashNoItem,
    readRecipe,
    replayLevel,
    useWarming,
    upgradeDone,
    notask,
};
FORMATS_ENUM(DailyTaskName, customerServed, serveDadi, serveAunty, serverFYC, serveDorin, serveSardar, serveAnna,
             serveLisel, collectTip, serveDrink, earnStars, earn3Stars, playNorthan, playSouthern, playCoastal,
             playIndoChina, useFastTamsi, useGuaranteedTip, useCookingBoost, usePremiumItem, useHeadStart, useDoubleTip,
             burnNoItem, trashNoItem, readRecipe, replayLevel, useWarming, upgradeDone, notask);

enum class TaskType { None, Common, Rare, Epic };
FORMATS_ENUM(TaskType, None, Common, Rare, Epic);

/// One daily task, as both save files store it.
struct ckTask {
    std::string name;  ///< also names its picture
    int id = 0;
    DailyTaskName taskName = DailyTaskName::customerServed;
    std::string description;
    TaskType taskType = TaskType::None;
    int taskQuantity = 0;
    int cusineNumber = 0;
    int levelNumber = 0;
    std::optional<std::string> taskStatus;  ///< only stored
    formats::DateTime chestStartTime;       ///< only stored
    bool isTaskCompleted = false;
    bool isTaskClaimed = false;
    formats::DateTime chestNextValidTime;  ///< when it left its slot and began to rest
    int rewardCoinCount = 0;
    bool canET = false;  ///< its claimed slot offers the extra task

    static void describe(formats::Fields<ckTask>& field);
};

}  // namespace zestora
