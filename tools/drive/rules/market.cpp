/*
 * Checks what a kitchen's market sells: that authored prices equal the configured ones, that cards
 * agree with the appliances they upgrade, that decor comes in its fixed order, and that
 * recommendations lead to real last steps. checkMarket loads the cards and hands them to the card
 * and recommendation checks, which compare them with the catalogue and controller in Content. For
 * the festival kitchen it stops after the decor. Findings carry the name of the data file each
 * mistake belongs to.
 */
#include "core/config/remote_costs.h"
#include "core/records/market_card.h"
#include "drive/rules/rules.h"
#include "economy/recommended_map.h"
#include "engine/base/resources.h"
#include "kitchen/groups/upgradable.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <map>

namespace drive::rules {

using namespace zestora;

namespace {

using Cards = std::vector<MarketCard>;
using Gain = Enum_Market_Card_Detail;

constexpr int tableLessonLevel = 10;

/// The configured prices replace the authored ones by position, so the two must say the same.
template <class Item, class Price, class Same>
void checkPrices(const std::vector<Item>& items, std::string_view source, const Findings& file, Same same) {
    const auto prices = configured<std::vector<Price>>(source);
    for (std::size_t index = 0; index < items.size(); ++index) {
        // The size is tested first, so a price list that is too short is reported for each item it
        // lacks and never read past its end. Positions in the message count from 1.
        file.require(index < prices.size() && same(items[index], prices[index]),
                     "entry {} must have the prices of data/{}", index + 1, configFile(source));
    }
}

// Unequal numbers of steps make the lists differ, so a missing price is caught along with a wrong
// one.
bool sameCardPrices(const MarketCard& card, const CardCosts& prices) {
    return std::ranges::equal(card.upgrades, prices.upgrades, {}, &MarketUpgrade::icost, &CardCosts::Step::icost);
}

bool sameRawPrices(const std::shared_ptr<ckRawItem>& raw, const RawItemCosts& prices) {
    // Comparing the id as well catches two entries that changed places, even if their prices
    // happen to match.
    return raw->rawItemId == prices.rawItemId &&
           std::ranges::equal(raw->levelUpgrade, prices.levelUpgrade, [](const auto& own, const auto& price) {
               return own.upgradeCost == price.upgradeCost && own.wastageCost == price.wastageCost;
           });
}

bool sameDecorPrices(const UIDecorUpgrades& piece, const DecorCosts& prices) {
    return piece.DecorName == prices.DecorName &&
           std::ranges::equal(piece.upgrades, prices.upgrades, [](const auto& own, const auto& price) {
               return own.coinCost == price.coinCost &&
                      own.patienceLevelPercentIncrease == price.patienceLevelPercentIncrease;
           });
}

// Tells whether a step improves the value its card advertises, by direction and not by amount: a
// processTime going from 5 to 4 is a gain, from 5 to 5 is not. Patience has no counterpart among
// the values compared here, so an appliance step promising it counts as giving nothing.
bool gives(Gain gain, const Upgrades& before, const Upgrades& after) {
    switch (gain) {
    case Gain::UnlockAdditionalStaion: return after.capacity > before.capacity;
    case Gain::SpeedUpCooking: return after.processTime < before.processTime;
    case Gain::MoreCoinsOnServe: return after.coinGeneration > before.coinGeneration;
    case Gain::BurnTime: return after.burningTime > before.burningTime;
    case Gain::IncreaseCustomerPatience: break;
    }
    return false;
}

void checkCard(const Content& content, const MarketCard& card, const Findings& found) {
    // The ladder is the kitchen's own list of upgrades for this appliance. The loop below reads
    // card and ladder with one index, so unequal lengths end the check here.
    const IUpgradable* ladder = content.ladderOf(card.id);
    if (ladder == nullptr ||
        !found.require(card.upgrades.size() == ladder->upgrades.size(), "a card has as many steps as its appliance")) {
        return;
    }
    const Kind kind = content.facts.kindOf(card.id);
    const bool isInNoChain = kind == Kind::Drink || kind == Kind::Warming;
    // Drinks and warming stand in no chain, so their card must state its level, above 0 and equal
    // to the kitchen's. Other cards may leave it at 0, but a level they do state must match.
    found.require(isInNoChain ? card.iActiveLvl > 0 && card.iActiveLvl == ladder->iActiveLvl
                              : card.iActiveLvl == 0 || card.iActiveLvl == ladder->iActiveLvl,
                  "iActiveLvl must be the kitchen's, {}", ladder->iActiveLvl);
    found.require(bool(card.spImage), "a card needs a picture");
    // Starts at 1 because a step is judged against the one before it; step 0 has none.
    for (std::size_t step = 1; step < card.upgrades.size(); ++step) {
        const Upgrades& before = ladder->upgrades[step - 1];
        const Upgrades& after = ladder->upgrades[step];
        // A step that changes nothing in the kitchen may carry any promise.
        found.require(before == after || gives(card.upgrades[step].CardType, before, after),
                      "step {} promises what it does not give", step);
    }
}

void checkCards(const Content& content, const Cards& cards, const Findings& file) {
    std::vector<int> ids;
    for (const Appliance& appliance : content.facts.appliances) {
        if (appliance.hasCard) {
            ids.push_back(appliance.id);
        }
    }
    // Both the set of cards and their order must follow the appliances that have one; an extra,
    // missing or swapped card fails the comparison.
    file.require(std::ranges::equal(cards, ids, {}, &MarketCard::id), "the cards are {}, in that order", ids);
    // Outside the Northen kitchen the first card is not read, so an empty list causes no
    // out-of-range access there.
    file.require(!content.is(EnumCusine::Northen) || cards.at(0).stName == "Tandoor",
                 "a market lesson looks for the card \"Tandoor\"");
    for (const MarketCard& card : cards) {
        checkCard(content, card, file.about(card.stName));
    }
    checkPrices<MarketCard, CardCosts>(cards, content.facts.cardPrices, file, sameCardPrices);
}

void checkDecor(const Content& content, const Findings& file) {
    using Type = DataConst::enDecor;
    const std::vector<UIDecorUpgrades>& pieces = content.controller.decorUpgrades;
    // The fourth piece has a name of the kitchen's own, yet its type is Light everywhere.
    const std::vector<std::string_view> names{"Table", "Chair", "Carpet", content.facts.feature};
    const bool isInOrder = std::ranges::equal(pieces, names, {}, &UIDecorUpgrades::DecorName) &&
                           std::ranges::equal(pieces, std::array{Type::Table, Type::Chair, Type::Carpet, Type::Light},
                                              {}, &UIDecorUpgrades::type);
    file.require(isInOrder, "the pieces are {}, in that order", names);
    for (const UIDecorUpgrades& piece : pieces) {
        // A default Sprite stands for a missing picture, so one such step is enough to fail. A
        // piece without steps fails too.
        file.require(!piece.upgrades.empty() &&
                         std::ranges::count(piece.upgrades, engine::Sprite(), &DecorUpgrade::iconSprite) == 0,
                     "every step of {} needs a picture", piece.DecorName);
    }
    // The first step of the first piece must be on sale by the time the lesson buys it.
    file.require(!content.is(EnumCusine::Northen) || pieces.at(0).upgrades.at(0).levelAvailableOn <= tableLessonLevel,
                 "a market lesson buys the table after level {}", tableLessonLevel);
    // Opening levels are matched by position below, so with pieces out of order each would be held
    // to another's level.
    if (content.is(EnumCusine::SpecialEventCuisine) || !isInOrder) {
        return;
    }
    for (std::size_t index = 0; index < pieces.size(); ++index) {
        const int opening = content.facts.decorOpening.at(index);
        file.require(pieces[index].upgrades.at(0).levelAvailableOn == opening,
                     "the {} card opens in level {}, as players know it", pieces[index].DecorName, opening);
    }
}

void checkRecommendations(const Content& content, const Cards& cards, const Findings& file) {
    using Item = std::pair<UpgradeCardType, int>;
    // Keyed by type and ID together, because a raw item, an appliance and a decor piece may share
    // a number. The value is an index from 0, so an item with 4 steps has 3 as its last.
    std::map<Item, std::ptrdiff_t> lastStep;
    for (const auto& raw : content.catalogue.rawItemList) {
        lastStep[{UpgradeCardType::FoodUpgrade, raw->rawItemId}] = std::ssize(raw->levelUpgrade) - 1;
    }
    for (const MarketCard& card : cards) {
        lastStep[{UpgradeCardType::ApplianceUpgrade, card.id}] = std::ssize(card.upgrades) - 1;
    }
    for (const UIDecorUpgrades& piece : content.controller.decorUpgrades) {
        lastStep[{UpgradeCardType::DecorUpgrade, static_cast<int>(piece.type)}] = std::ssize(piece.upgrades) - 1;
    }

    const auto entries = configured<std::vector<RecommendedMap>>(content.facts.recommendations);
    const auto [first, last] = content.facts.recommendedLevels;
    // The test for an empty list comes before front() and back(), which need an entry.
    file.require(entries.size() == content.facts.recommendationCount && !entries.empty() &&
                     entries.front().iLevelNum == first && entries.back().iLevelNum == last,
                 "the list has {} entries, from level {} to level {}", content.facts.recommendationCount, first, last);
    // Several entries may share a level; only a fall in iLevelNum is a mistake.
    file.require(std::ranges::is_sorted(entries, {}, &RecommendedMap::iLevelNum), "the entries rise by iLevelNum");

    std::map<Item, int> highest;
    for (const RecommendedMap& entry : entries) {
        // A new key starts at 0, and the maximum then keeps the furthest step recommended for that
        // item, whatever the order of its entries.
        int& step = highest[{static_cast<UpgradeCardType>(entry.type), entry.ID}];
        step = std::max(step, entry.iSujectUpgradeLvl);
        file.require(entry.iLevelNum <= content.kitchen.levelCount, "there is no level {}", entry.iLevelNum);
    }
    for (const auto& [item, step] : highest) {
        const Findings found = file.about(fmt::format("type {}, ID {}", static_cast<int>(item.first), item.second));
        // Looked up with contains first, since operator[] would quietly add an unknown item with 0
        // as its last step.
        if (found.require(lastStep.contains(item), "only an item with a card can be recommended")) {
            // If a card has 4 steps and its recommendations stop at step 2, this is reported, as
            // the last is 3. Items never recommended do not appear in highest and are not checked.
            found.require(step == lastStep[item], "its recommendations must end at its last step, {}", lastStep[item]);
        }
    }
}

}  // namespace

void checkMarket(const Content& content, Mistakes& mistakes) {
    const Facts& facts = content.facts;
    const Findings decor(mistakes, fmt::format("kitchens/{}/decor.json", content.kitchen.name));
    checkDecor(content, decor);
    // The festival kitchen has its decor checked, but neither prices, cards nor recommendations.
    if (content.is(EnumCusine::SpecialEventCuisine)) {
        return;
    }
    checkPrices<UIDecorUpgrades, DecorCosts>(content.controller.decorUpgrades, facts.decorPrices, decor,
                                             sameDecorPrices);
    const Findings raws = Findings(mistakes, fmt::format("{}.json", content.kitchen.catalogue)).about("raws");
    checkPrices<std::shared_ptr<ckRawItem>, RawItemCosts>(content.catalogue.rawItemList, facts.rawPrices, raws,
                                                          sameRawPrices);

    const std::string cardFile = fmt::format("market/{}.json", content.kitchen.name);
    const auto cards = engine::loadData<Cards>(cardFile);
    checkCards(content, cards, {mistakes, cardFile});
    checkRecommendations(content, cards,
                         Findings(mistakes, configFile(facts.recommendations)).about(content.kitchen.name));
}

}  // namespace drive::rules
