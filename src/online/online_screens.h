#pragma once

#include <string>

/// What the run-long services ask of the screens. Each does nothing while its screen does not exist.
namespace zestora::onlineScreens {

bool isLoadingScene();
void setLoadingText(const std::string& text);

void refreshSignInSwitch();
/// Tells the player that the record was replaced, and offers the restart that this needs.
void showRestartNotice();
void showNoConnection();
/// Whether the network is reachable. Tells the player when it is not.
bool requireInternet();
void showSignInRefused();
void showTestAd();
void setVideoCoinLimit(int coins);

}  // namespace zestora::onlineScreens
