#pragma once

#include "engine/base/event.h"

namespace zestora {

/// The game's notifications. A component subscribes in `onEnable`: `listen(Events::onGameOver, &Seat::reset)`.
struct Events {
    using Event = engine::Event<>;

    // A level, in the order in which they come.
    static inline Event onLevelLoad;        ///< raised by whoever loaded a level, once `LoadLevel` has succeeded
    static inline Event onLevelDataLoaded;  ///< the raw plates are laid out
    static inline Event onInGame;           ///< regular play begins; resuming from a pause does not raise it
    static inline Event onCustomerAppear;
    static inline Event onCustomerDisappear;
    static inline Event onGameForceQuit;  ///< the level was quit from the pause popup
    static inline Event onGameOver;       ///< everything resets itself for the next level

    // The market.
    static inline Event onUpgradeDone;
    static inline Event changeUpgradeTextColor;
    static inline Event onAdsCompleted;

    // Start-up and sign-in.
    static inline Event onStoryComplete;
    static inline Event onPermissionCompleted;
    static inline Event onPermissionNotComplete;
    static inline Event onRemoteDataFetchProcess;  ///< the remote values were read, or the wait for them is over
    static inline Event onGPGSignInSucess;
    static inline Event onGPGSignInFailed;
    static inline Event onGPGSignInRewardUpdate;
    static inline Event onCloudDataSyncCheck;
    static inline Event onStorageDataCheck;
    static inline Event onCrossPromoCheck;

    // Reserved: nothing raises or hears these.
    static inline Event onUIMarketAppliaces;
    static inline Event onLevelIntroHide;
    static inline Event onLevelEndHide;
    static inline Event onGDPRCompleted;
    static inline Event onGDPRNotComplete;
    static inline Event onRemoteDataFetch;
    static inline Event onRemoteDataFetchFail;
    static inline Event onGPGSignOut;
    static inline Event onNotEnoguhCoinMarket;
    static inline Event onCloudPopUpCheck;
    static inline Event onAppInstanceIDGet;
};

/// What the kitchen and the tutorial overlay tell each other during a lesson.
struct ckTutorialHandler {
    using Event = engine::Event<>;

    static inline Event onTutorialStart;
    static inline Event onTutorialItemPlaced;        ///< an item was put on a station
    static inline Event onTutorialStationProcessed;  ///< a station's work is done
    static inline Event onProcessComplete;           ///< the step that the lesson asked for is done
    static inline Event onTutorialFinish;
    static inline Event onTutorialSkip;  ///< reserved
};

}  // namespace zestora
