#pragma once

#include "core/game/views.h"
#include "engine/draw/sprite.h"
#include "ui/menus/popup_texts.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace zestora {

enum class UIDailyBonusType { SUPPLIES, COINS, DIAMONDS };
FORMATS_ENUM(UIDailyBonusType, SUPPLIES, COINS, DIAMONDS);

/// The entries of the popup's texts and pictures that are in use.
struct InfoText {
    enum : int {
        NoInternet = 0,
        NoVideo = 1,
        Shared = 2,
        ShareFailed = 3,
        SignInFailed = 4,
        UpgradeVideoFailed = 7,
        UpgradeVideoClosed = 8,
        NoCoinsForLevel = 9,
        NoCoinsForUpgrade = 10,  ///< the caller appends the amount and " coins!"
        VideoReward = 11,
    };
};

/// The scene's one popup for notices. Fill it and then call `Show`, or do both with `showNotice`. It closes in real
/// time, so it also works in a pause. A target is an object and the name of an operation on it.
class UIPopupInfo final : public ckUI::UIMonoProperty {
public:
    using Target = engine::Ref<engine::Object>;

    struct UIDailyBonusReward {
        engine::Ref<engine::Object> root;
        engine::Ref<engine::Image> icon;
        engine::Ref<engine::Text> txCount;

        static void describe(formats::Fields<UIDailyBonusReward>& field);
    };

    struct DailyBonusCount {
        UIDailyBonusType type = UIDailyBonusType::SUPPLIES;
        int count = 0;

        static void describe(formats::Fields<DailyBonusCount>& field);
    };

    static void describe(formats::Fields<UIPopupInfo>& field);
    static void expose(engine::Operations<UIPopupInfo>& operation);

    std::vector<PopUpData> popUpDataList;  ///< by `InfoText`

    /// Shows one of the `InfoText` entries with a plain "OK".
    void showNotice(int entry);

    /// Silent, and with no close target. A button labelled "OK" never calls its target.
    UIPopupInfo& ShowGeneralInfo(int ID, std::string header, std::string msg, std::string btnMsg, Target yes,
                                 std::string yesMethod);
    UIPopupInfo& ShowGeneralInfo(int ID, std::string header, std::string msg, std::string btnMsg, Target yes,
                                 std::string yesMethod, Target no, std::string noMethod);
    /// With the watch-ad button in place of the OK button.
    UIPopupInfo& ShowGeneralInfoForVideoAd(int ID, std::string header, std::string msg, std::string btnMsg, Target yes,
                                           std::string yesMethod, Target no, std::string noMethod);
    UIPopupInfo& ShowGeneralRewardPopUp(int ID, UIDailyBonusType type, int count, std::string header = {},
                                        std::string body = {});

    /// These two also show the popup.
    void ShowLayOverinfo(int ID, std::string header, std::string msg);
    void ShowDailyBonusPossibility();

    void Show() override;
    /// Shown, and not on its way out. It is on its way out by the time a button's target is called.
    bool isOpen() const;
    void OnOkButton();
    void OnCloseButton();

private:
    struct PopUpTitleImage {
        engine::Sprite TitleImage;

        static void describe(formats::Fields<PopUpTitleImage>& field);
    };

    void onCreate() override;

    void fill(std::string header, std::string msg, std::string btnMsg);
    void setTargets(Target yes, std::string yesMethod, Target no, std::string noMethod);
    void showTitleImage(int ID);
    void showReward(const UIDailyBonusReward& row, DailyBonusCount reward) const;
    void close(Target target, std::string method);

    std::string textAsset;  ///< a file under data/
    std::vector<PopUpTitleImage> popUpSprite;
    engine::Ref<engine::Image> titleImage;
    engine::Ref<engine::Text> txHeader;
    engine::Ref<engine::Text> txMessage;
    engine::Ref<engine::Text> txokbtn;
    engine::Sprite spSupply;
    engine::Sprite spCoins;
    engine::Sprite spDimaond;
    std::vector<UIDailyBonusReward> UIbonus;
    std::vector<DailyBonusCount> bonus;
    engine::Ref<engine::Object> dialogBlock;
    engine::Ref<engine::Object> rewardBlock;
    engine::Ref<engine::Object> videoAdBlock;
    std::string GenerelHeader;
    std::string GenerelMsg;
    engine::Ref<engine::Object> watchAdButton;
    engine::Ref<engine::Object> generalPopUpButton;

    Target yesObj;
    std::string yesMethodName;
    Target noObj;
    std::string noMethodName;
    bool isBackPanelOn = false;
    engine::RoutineHandle closing;
};

}  // namespace zestora
