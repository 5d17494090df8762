// The input is a remote key, a line break and the key's text. Gameplay's values are read and applied, and those that
// a kitchen works with are played with; the shell's records are only read.

#include "actors/power_up_controller.h"
#include "core/config/defaults.h"
#include "core/config/remote_data_controller.h"
#include "core/config/remote_store.h"
#include "core/game/game_controller.h"
#include "core/kitchen_scene/section_geometry.h"
#include "core/level/level_configure.h"
#include "core/ports/market.h"
#include "core/records/market_card.h"
#include "economy/recommended_map.h"
#include "economy/shortage_data.h"
#include "engine/engine.h"
#include "fuzz/gameplay.h"
#include "fuzz/target.h"
#include "liveops/daily_challenge_data.h"
#include "liveops/daily_reward_data.h"
#include "online/level_manifest.h"
#include "ui/framework/reward_records.h"

#include <fmt/format.h>

#include <map>

using namespace zestora;

namespace {

using Reader = void (*)(std::string_view);

// Catches nothing: for these keys an exception from the reader is a finding, even a
// formats::Error.
template <class Record>
void read(std::string_view text) {
    readRemote<Record>(text);
}

// The wrapped function is a template argument, which makes each instance a plain function that
// fits Reader. A formats::Error counts as a refusal here, because these readers may reject their
// text.
template <auto reader>
void readOrRefuse(std::string_view text) {
    try {
        reader(text);
    } catch (const formats::Error&) {
        return;
    }
}

// A key in this table is read and then done with. Any other key goes on to the game.
const std::map<std::string_view, Reader> shellReaders{
    {"BalloonRewardData", read<BallonRewardData>},
    {"CoinShortageData", read<CoinShortageData>},
    {"DailyChallengeData", read<DailyChallengeData>},
    {"DailyRewardData", read<DailyRewardRemoteData>},
    {"GemShortageData", read<GemShortageData>},
    {"LevelDownloadConfigure", readOrRefuse<readDownloadConfiguration>},
    {"LevelFail_Continue_Data", read<LevelFail_Continue_Data>},
    {"RecommendData", read<RecommendedMapList>},
    {"SpecialOfferData", read<SpecialOfferData>},
    {"manifest", readOrRefuse<readManifest>},
};

struct Market final : ports::MarketPort {
    std::vector<MarketCard> cards{2, {.upgrades = std::vector<MarketUpgrade>(10)}};

    // Every cuisine gets the same two cards, which the port owns, so a change made through the
    // pointer is still there for the next input.
    std::vector<MarketCard>* applianceCards(EnumCusine) override { return &cards; }
};

void setValue(std::string_view key, std::string_view text) {
    platform::services().remoteConfig.setDefaults({{std::string(key), std::string(text)}});
}

/// Only the input's key is to have a value: reading all the others again would take most of the time.
void prepare(fuzz::Gameplay& game) {
    // The plugged port doubles as the mark that the preparation is done, so the kitchen and the
    // cleared values are set up once, at the first input that needs them.
    if (ports::isPlugged<ports::MarketPort>()) {
        return;
    }
    ports::plug<ports::MarketPort>(engine::sceneRoot().addChild("Market"), engine::shared<Market>());
    game.openKitchen(EnumCusine::Northen);
    for (const auto& [key, text] : loadRemoteDefaults()) {
        setValue(key, "");
    }
}

// Needs the standing kitchen that prepare opens, since it goes through the section geometry. The
// upgrades are applied last, after the values have been read and handed out.
void applyValues() {
    ckFireCompleteTask::instance->ReadRemoteValues();
    ckRemoteDataController::instance->SetRemoteData();
    ckRemoteDataController::getApplianceData();
    ckRemoteDataController::getRateUsDataFromRemote();
    ckPowerUpController::instance->InitPowerUPRemote();
    ckSectionGeomatry::geomatry->UpdateDecoreDataRemote();
    ckKitchenControllerBase::instance->SetUpgradedKitchen();
}

/// The stations take their table only when the kitchen is built.
void playWithApplianceTable(fuzz::Gameplay& game) {
    game.rebuildKitchen(EnumCusine::Northen);
    // A small fixed level with a single order, for slot 0, is enough, because what varies from
    // input to input is the table.
    LevelConfigure::instance->useLevel({.timeForLevel = 60,
                                        .coinsRequiredForStars = {1, 2, 3},
                                        .isNewXML = true,
                                        .currentLevelItemNeeded = {{.itemID = 0}}});
    game.playLevel();
}

}  // namespace

// The two keys written out here are added by hand; the rest of the seeds are the remote defaults,
// each in the input's form of key, line break and text.
std::vector<std::string> fuzz::seeds(Gameplay&) {
    std::vector<std::string> inputs{
        R"(LevelDownloadConfigure
{"EnableLevelDownload":true,"Path":{"AWS_Server":true,"AWS_url":"file:///levels/"},"CuisineName":["north"]})",
        R"(manifest
{"LevelDownloadMeta":{"CuisineID":1,"CuisineName":"north","LevelUpdate":[{"Levelno":1,"LevelVersion":2}]}})"};
    for (const auto& [key, text] : loadRemoteDefaults()) {
        inputs.push_back(fmt::format("{}\n{}", key, text));
    }
    return inputs;
}

void fuzz::tryInput(Gameplay& game, std::string_view input) {
    const std::string_view key = input.substr(0, input.find('\n'));
    // Without a line break the whole input is the key and the text is empty. For "abc" the key has
    // 3 characters, and min(4, 3) starts the text at the end; substr(4) would throw.
    const std::string_view text = input.substr(std::min(key.size() + 1, input.size()));
    if (const auto reader = shellReaders.find(key); reader != shellReaders.end()) {
        reader->second(text);
        return;
    }
    prepare(game);
    setValue(key, text);
    applyValues();
    // Playing is worth its time only when the appliance table for the north was read, and even
    // then just for the picked share of inputs.
    if (ckFireCompleteTask::instance->applianceRemoteNorth && isPickedForPlay(input)) {
        playWithApplianceTable(game);
    }
    // Takes the value away again, so that the next input starts with no key set.
    setValue(key, "");
}
