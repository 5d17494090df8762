#pragma once

#include "drive/bot/bot.h"
#include "drive/kitchens.h"
#include "drive/playthrough.h"

namespace drive {

struct CampaignOptions {
    std::string kitchen;  ///< empty: the four cuisines
    int firstLevel = 1;
    Pace pace = Pace::Brisk;
    bool shops = true;
};

struct KitchenTally {
    std::string kitchen;
    bool hasMarket = true;
    int levels = 0;
    int won = 0;
    int threeStars = 0;
    int threeStarsOnLastDay = 0;
    int percentBought = 0;  ///< of the kitchen's upgrades by price, when its last level began
};

/// Plays level after level through the menus, and prints a row for each. It watches no video, spends no gem, and tries
/// a lost level twice more; after that the level counts as lost, and an edited record gets the bot past it.
///
/// The brisk, shopping bot plays the four cuisines on one new save. In every other campaign each kitchen starts from a
/// record in which the kitchens before it are won.
std::vector<KitchenTally> playCampaign(const LaunchOptions& launch, const CampaignOptions& options);

/// A line for each promise of docs/levels.md that such a campaign has broken.
std::vector<std::string> missedFigures(const KitchenTally& tally, const CampaignOptions& options);

/// Lets the next launch find a player who has won everything before that level, and bought nothing.
void prepareRecord(LaunchOptions& launch, const Kitchen& kitchen, int firstLevel);

}  // namespace drive
