#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/scene.h"

namespace engine {
class AudioSource;
class Text;
}  // namespace engine

namespace zestora {

class UIStory;
class cloudToastScript;

/// The sounds of the loading scene.
struct UIAudio {
    engine::AudioClip menuAudioClip;
    engine::AudioClip storyAudioClip;
    engine::AudioClip playButtonTap;
    engine::AudioClip splashScreen;
    engine::AudioClip uiPopupIn;
    engine::AudioClip uiPopupOut;

    static void describe(formats::Fields<UIAudio>& field);
};

/// The gate of every launch and restart. It reads the save file and holds the player until sign-in, the remote values
/// and the cloud comparison have answered, for 40 s at most. Then it opens the scene "Game", the first time by way of
/// the story. `instance` is empty in that scene.
class LoadingGame final : public engine::Component {
public:
    static void describe(formats::Fields<LoadingGame>& field);

    static inline engine::Ref<LoadingGame> instance;
    static constexpr std::string_view sceneName = "Loading";
    /// The preference that says whether to sign in at the launch: not while it is negative.
    static constexpr std::string_view giveSignInKey = "GiveSignin";

    engine::Ref<engine::Object> makeInIndia;  ///< the splash badge
    engine::Ref<engine::Object> loadingScreen;
    engine::Ref<engine::Object> StorySkipButton;
    engine::Ref<engine::Text> loadingText;  ///< the status line
    engine::Ref<cloudToastScript> cloudTost;
    engine::Ref<engine::AudioSource> uiAudioSource;
    UIAudio uiAudio;

    /// Plays once, muted if sound effects are off. Does nothing without a source or a clip.
    static void PlayLocationAudio(const engine::Ref<engine::AudioSource>& source, const engine::AudioClip& clip,
                                  bool loop = false);

    void LoadGame();
    /// Ends the story and opens the scene "Game".
    void SkipStory();

private:
    void onCreate() override;
    void onEnable() override;
    void start() override;

    engine::Routine showSplash();
    void OnPermissonCheck();
    void OnRemoteDataFetch();
    void OnGooglePlaySignInSucess();
    void OnGooglePlaySignInFailed();
    void OnCloudDataSyncCheck();
    void OnStorageDataFetch();
    void OnStoryCompleted();

    /// Writes the status line, and looks at the gate a moment later.
    void report(std::string status);
    bool isGateOpen() const { return isGoogleCheck && isRemoteCheck && isCloudSyncCheck; }
    void FinalCheck();
    engine::Routine waitForGate();
    void giveUpWaiting();
    void startStory();
    void openGameScene();

    engine::Ref<engine::Object> backgroundScreen;
    engine::Ref<engine::Object> loadingIndicator;
    engine::Ref<engine::Object> activityIndicator;
    engine::Ref<engine::Text> versionDetailsText;
    engine::Ref<UIStory> uiStory;
    engine::Template storyTemplate;
    engine::Ref<engine::Object> storyPanel;

    bool isGoogleCheck = false;
    bool isRemoteCheck = false;
    bool isCloudSyncCheck = false;
    bool isStorageCheck = false;  ///< only logged
    bool finalCheckCouroutineIsRunning = false;
    bool isStoryOver = false;
};

}  // namespace zestora
