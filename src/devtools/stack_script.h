#pragma once

#include "engine/scene/component.h"

namespace engine {
class Text;
}
namespace platform {
struct FetchResult;
}

namespace zestora {

/// The controller of the scene "SdkTest", which tries the outside services one button at a time.
class StackScript final : public engine::Component {
public:
    static void describe(formats::Fields<StackScript>& field);
    static void expose(engine::Operations<StackScript>& operation);

    static inline engine::Ref<StackScript> instance;
    static engine::Ref<StackScript> Instance() { return instance; }

    void testSignIn();
    void testNotification();
    void testAnalytics();
    void testRemoteConfig();

    /// Logs the number under "test" in an opened notification's data, a JSON object of texts.
    static void notificationpenedallback(std::string_view additionalData);
    static void AdDebug(std::string_view s);

private:
    void onCreate() override;
    void start() override;
    void onFetched(const platform::FetchResult& result);
    void showRemoteValue();

    bool isAnalyticsReady = false;
    engine::Ref<engine::Text> socialStatus;
    engine::Ref<engine::Text> notificationStatus;
    engine::Ref<engine::Text> analyticsStatus;
    engine::Ref<engine::Text> analyticsEventStatus;
    engine::Ref<engine::Text> remoteStatus;
};

}  // namespace zestora
