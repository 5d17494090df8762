/*
 * Saves, kills and reloads the player's record to check what survives, what a new player gets and
 * how broken files are handled. The tests change the live record, let the game or the data loader
 * write it to the temporary folder, then read the file or start again. Values set after the last
 * save are expected to be lost. The export test goes through a separate, enciphered file.
 */
#include "core/ports/reports.h"
#include "core/records/daily_task.h"
#include "core/save/cipher.h"
#include "core/save/data_loader.h"
#include "formats/binary.h"
#include "formats/files.h"
#include "support/gameplay_test.h"

namespace zestora {
namespace {

using Save = support::GameplayTest;
namespace ckUtils = CKUtils::ckUtils;

struct FirstLaunches : ports::ReportsPort {
    int count = 0;
    void reportFirstLaunch(const std::string&) override { ++count; }
};

TEST_F(Save, ANewPlayerStartsWithCoinsAndFiveCuisines) {
    FirstLaunches launches;
    plug<ports::ReportsPort>(launches);
    startGame();

    EXPECT_EQ(player()._coins, 1000);
    EXPECT_EQ(player()._gems, 0);
    EXPECT_EQ(player().supplyMaxAmount, 50);
    ASSERT_EQ(player().CuisinData.size(), 5u);
    EXPECT_EQ(player().CuisinData[4].cusineType, EnumCusine::SpecialEventCuisine);
    EXPECT_EQ(player().iCurrentStars, (std::vector{0, 0, 0, 0}));

    // The second start finds the record of the first, so the count of first launches stays at one.
    killAndRestart();
    EXPECT_EQ(launches.count, 1);
}

TEST_F(Save, ProgressSurvivesAKill) {
    startGame();
    game().GetLevelData(3).levelStars = 2;
    player().headStartIndex = 4;
    player().currentTaskList.push_back(std::make_shared<ckTask>(ckTask{.id = 7, .taskType = TaskType::Rare}));
    player().CurrentLevelVersion.push_back({.CuisineID = 2, .LevelUpdate = {{5, 6}}});
    // This call also saves, so the stars, task and level version set above reach the disk with it.
    // The starting 1000 coins become 1250.
    game().UpdateCurrencyAndUI(250, 3, 0);
    player()._coins = 1;  // never saved

    killAndRestart();
    EXPECT_EQ(player()._coins, 1250);
    EXPECT_EQ(player()._gems, 3);
    EXPECT_EQ(player().headStartIndex, 4);
    EXPECT_EQ(game().GetLevelData(3).levelStars, 2);
    EXPECT_EQ(player().currentTaskList.at(0)->taskType, TaskType::Rare);
    EXPECT_EQ(player().CurrentLevelVersion.at(0).LevelUpdate.at(0).LevelVersion, 6);
}

TEST_F(Save, TheFileNamesItsClassesAndMembersInOrder) {
    startGame();
    const std::string bytes = ckUtils::GetByteArray(player());
    // Each search starts where the last name was found, so a name that appears only earlier in the
    // bytes fails the test.
    std::size_t position = 0;
    for (const char* name : {"PlayerData", "FtueStage", "_supplies", "_coins", "CuisinData", "usingNewCuisine",
                             "headStartIndex", "PlayerData+CuisineData", "_totalCoinsCollected"}) {
        position = bytes.find(name, position);
        ASSERT_NE(position, bytes.npos) << name;
    }
    // Reading and writing again must give identical bytes, while a valid stream holding another
    // class is refused with null.
    EXPECT_EQ(ckUtils::GetByteArray(*ckUtils::ByteToObject(bytes)), bytes);
    EXPECT_EQ(ckUtils::ByteToObject(formats::toBinary(ckTask{})), nullptr);
}

TEST_F(Save, ADamagedFileIsKeptAsideAndChangesNothing) {
    startGame();
    game().UpdateCurrencyAndUI(500, 0, 0);
    const std::string whole = folder.read("CookingData");
    // The file holds 1500 coins and memory holds 77, so a load that applied even part of the file
    // would show.
    player()._coins = 77;

    // One file is cut 20 bytes short of its end, the other was not a record at all.
    for (const std::string& damaged : {whole.substr(0, whole.size() - 20), std::string("garbage")}) {
        folder.write("CookingData", damaged);
        DataLoaderController::instance().LoadData();
        // Saving right after the failed load shows that the new file does not replace the damaged
        // copy.
        DataLoaderController::instance().Save();
        EXPECT_EQ(player()._coins, 77);
        EXPECT_EQ(folder.read("CookingData.damaged"), damaged);
        // Removing the copy makes the next round prove that it wrote its own.
        formats::removeFile(folder.file("CookingData.damaged"));
    }
    EXPECT_TRUE(wasLogged("Failed to deserialize. Reason: "));
}

TEST_F(Save, AnEmptyFileLoadsNothingSilently) {
    // An empty file counts as no record: the new player's 1000 coins, no error in the log and no
    // copy set aside.
    folder.write("CookingData", "");
    startGame();
    EXPECT_EQ(player()._coins, 1000);
    EXPECT_FALSE(wasLogged("Failed to"));
    EXPECT_FALSE(formats::fileExists(folder.file("CookingData.damaged")));
}

TEST_F(Save, AFailedWriteIsLoggedAndPlayGoesOn) {
    startGame();
    formats::removeFile(folder.file("CookingData"));
    // A file inside it turns CookingData into a folder, so the save cannot open that name for
    // writing.
    folder.write("CookingData/in the way", "");
    game().UpdateCurrencyAndUI(5, 0, 0);
    EXPECT_EQ(player()._coins, 1005);
    EXPECT_TRUE(wasLogged("Failed to serialize. Reason: "));
}

TEST_F(Save, ARestoredRecordIsCompletedForTheOpenCuisine) {
    startGame();
    game().SetCurrentCusine(EnumCusine::Coastal);
    // The replacement is a bare record without the open cuisine's entry, so the game has to fill
    // in all five before CuisineInfo can answer.
    game().replacePlayerData(std::make_shared<PlayerData>());
    EXPECT_EQ(game().CuisineInfo().cusineType, EnumCusine::Coastal);
    EXPECT_EQ(player().CuisinData.size(), 5u);
}

TEST_F(Save, TheExportIsEncipheredXml) {
    startGame();
    game().SaveEncrypted();
    // The file is a binary-serialized string whose content is the cipher text, so it is unwrapped
    // first and deciphered second.
    const auto text = formats::fromBinary<std::string>(folder.read("data"));
    EXPECT_EQ(text.find("_coins"), text.npos);
    EXPECT_NE(Cipher::Decrypt(text).find("<_coins>1000</_coins>"), text.npos);
}

}  // namespace
}  // namespace zestora
