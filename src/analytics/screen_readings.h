#pragma once

#include <string>

/// What events tell of the scene "Game". Each reads as 0, false or empty while its source does not exist.
namespace zestora::readings {

/// The loaded level's number within its cuisine.
int currentLevelNumber();
/// The balance that the currency bar last showed.
int coinsShown();
int wholeSecondsLeft();
int continuesTaken();
int customersServed();
int handsTrashed();
bool isFourthChallengeShown();

/// The screen from which the store was last opened.
std::string screenBeforeStore();
void setScreenBeforeStore(const std::string& name);

}  // namespace zestora::readings
