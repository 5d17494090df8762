/*
 * Reads levels from XML and writes them back. Both loaders fetch an optional text, one from the
 * game's resources and one from a file, and hand it to one parser, which turns a missing text or a
 * format error into a single kind of failure that names the source. The describe methods give the
 * field names that the XML conversion works with. Whether a level fits a kitchen is not checked
 * here.
 */
#include "core/level/level.h"

#include "engine/base/resources.h"
#include "formats/files.h"
#include "formats/xml.h"

namespace zestora {

namespace {

// Returns the error instead of throwing it, so that each caller has a visible throw. A missing
// level reads "An error occurred: levels/North/level1: there is no such file".
formats::Error failure(const std::string& name, std::string_view reason) {
    return formats::Error("An error occurred: " + name + ": " + std::string(reason));
}

// The text is optional so that a missing file is reported as such and not as malformed XML.
Level parse(const std::string& name, const std::optional<std::string>& text) {
    if (!text) {
        throw failure(name, "there is no such file");
    }
    try {
        return formats::fromXml<Level>(*text);
    } catch (const formats::Error& error) {
        // The parser sees only the text, so the name is added here; without it the log could not
        // tell which level failed.
        throw failure(name, error.what());
    }
}

}  // namespace

void DrinkProablity::describe(formats::Fields<DrinkProablity>& field) {
    // The stored type name differs from the C++ one. Renaming the struct must leave this string
    // alone, or it no longer matches the files already written. The same holds for the two types
    // below.
    field.storedAs("LevelConfigure+DrinkProablity");
    field("isOnlyDrink", &DrinkProablity::isOnlyDrink);
    field("isOnlySpecialdDrink", &DrinkProablity::isOnlySpecialdDrink);
    field("isDrinkwithFood", &DrinkProablity::isDrinkwithFood);
    field("specialDrinkID", &DrinkProablity::specialDrinkID);
    field("isOnlyCrabSoup", &DrinkProablity::isOnlyCrabSoup);
    field("isOnlyPrawnSoup", &DrinkProablity::isOnlyPrawnSoup);
    field("isPrawnSoupWithFood", &DrinkProablity::isPrawnSoupWithFood);
    field("isCrabSoupWithFood", &DrinkProablity::isCrabSoupWithFood);
    field("isChickenChillyWithFood", &DrinkProablity::isChickenChillyWithFood);
    field("isChickenSoyaWithFood", &DrinkProablity::isChickenSoyaWithFood);
    field("isVegChillyWithFood", &DrinkProablity::isVegChillyWithFood);
    field("isVegSoyaWithFood", &DrinkProablity::isVegSoyaWithFood);
    field("isChickenChillyOnly", &DrinkProablity::isChickenChillyOnly);
    field("isChickenSoyaOnly", &DrinkProablity::isChickenSoyaOnly);
    field("isVegChillyOnly", &DrinkProablity::isVegChillyOnly);
    field("isVegSoyaOnly", &DrinkProablity::isVegSoyaOnly);
}

void LevelData::describe(formats::Fields<LevelData>& field) {
    field.storedAs("LevelConfigure+LevelData");
    field("itemID", &LevelData::itemID);
    field("itemQuantity", &LevelData::itemQuantity);
    field("hasAddOn", &LevelData::hasAddOn);
    field("isSalad", &LevelData::isSalad);
    field("isRice", &LevelData::isRice);
    field("drinkProablity", &LevelData::drinkProablity);
}

void Level::describe(formats::Fields<Level>& field) {
    field.storedAs("LevelConfigure+Level");
    field("levelNumber", &Level::levelNumber);
    field("totalNumberOfCustomersToServe", &Level::totalNumberOfCustomersToServe);
    field("timeForLevel", &Level::timeForLevel);
    field("coinsRequiredForStars", &Level::coinsRequiredForStars);
    field("levelBojectiveBonusAmount", &Level::levelBojectiveBonusAmount);
    field("totalNumberOfDrinks", &Level::totalNumberOfDrinks);
    field("customerWithOnlyDrink", &Level::customerWithOnlyDrink);
    field("foodItemUnlocksID", &Level::foodItemUnlocksID);
    field("waveSpeed", &Level::waveSpeed);
    field("customerWithOnlySalad", &Level::customerWithOnlySalad);
    field("customerWithOnlyRice", &Level::customerWithOnlyRice);
    field("prawnSoopWithFood", &Level::prawnSoopWithFood);
    field("crabSoopWithFood", &Level::crabSoopWithFood);
    field("onlyPrawnSoop", &Level::onlyPrawnSoop);
    field("onlyCrabSoop", &Level::onlyCrabSoop);
    field("chikenChillyMomoWithoutFood", &Level::chikenChillyMomoWithoutFood);
    field("chikenSoyaMomoWithoutFood", &Level::chikenSoyaMomoWithoutFood);
    field("vegChillyMomoWithoutFood", &Level::vegChillyMomoWithoutFood);
    field("vegSoyaMomoWithoutFood", &Level::vegSoyaMomoWithoutFood);
    field("chikenChillyMomoWithFood", &Level::chikenChillyMomoWithFood);
    field("chikenSoyaMomoWithFood", &Level::chikenSoyaMomoWithFood);
    field("vegChillyMomoWithFood", &Level::vegChillyMomoWithFood);
    field("vegSoyaMomoWithFood", &Level::vegSoyaMomoWithFood);
    field("powerUp", &Level::powerUp);
    field("powerUp2", &Level::powerUp2);
    field("powerUp3", &Level::powerUp3);
    field("isOfferedfromStart", &Level::isOfferedfromStart);
    field("bonusType", &Level::bonusType);
    field("isNewXML", &Level::isNewXML);
    field("currentLevelItemNeeded", &Level::currentLevelItemNeeded);
}

bool DrinkProablity::wantsDish() const {
    // Only the flags that replace the dish count. A record with isDrinkwithFood set still wants a
    // dish, as does one with nothing set, while isOnlyCrabSoup alone makes the answer false. A new
    // kind of order without a dish must be added here, since the level check counts diners with
    // this method.
    return !(isOnlyDrink || isOnlySpecialdDrink || isOnlyCrabSoup || isOnlyPrawnSoup || isChickenChillyOnly ||
             isChickenSoyaOnly || isVegChillyOnly || isVegSoyaOnly);
}

Level XMLTransport::LoadFromResources(const std::string& name) {
    return parse(name, engine::readData(name + ".xml"));
}

// Takes the full file name, extension included, whereas the other two functions add ".xml"
// themselves. What Serialize writes for "a" is loaded again as "a.xml".
Level XMLTransport::Load(const std::string& path) {
    return parse(path, formats::readFile(path));
}

void XMLTransport::Serialize(const Level& level, const std::string& path) {
    try {
        // The whole text is built before replaceFile is called, so an error while converting the
        // level leaves an existing file untouched.
        formats::replaceFile(path + ".xml", formats::toXml(level));
    } catch (const formats::Error& error) {
        throw failure(path, error.what());
    }
}

}  // namespace zestora
