/*
 * Ties the settings to their JSON form and layers them. Each describe pairs keys with members, and
 * Settings::describe joins the groups into the one record that overrideWith reads. defaults starts
 * from the initial values of the members and lays data/settings.json of the content folder over
 * them; further calls of overrideFromFile or overrideWith can then put more JSON on top.
 */
#include "platform/settings.h"

#include "engine/scene/world.h"
#include "formats/files.h"
#include "formats/json.h"

namespace platform {

FORMATS_ENUM(Behaviour, Normal, Fail, Silent);

void Settings::Secrets::describe(formats::Fields<Secrets>& field) {
    field("levelKey", &Secrets::levelKey);
    field("exportPassPhrase", &Secrets::exportPassPhrase);
}

// The HTTP code brings the last two into range on use: the time-out is clamped to 0.001 to 3600
// seconds, and a negative byte limit counts as 0.
void Settings::Network::describe(formats::Fields<Network>& field) {
    field("offline", &Network::offline);
    field("probeAddress", &Network::probeAddress);
    field("monitorPage", &Network::monitorPage);
    field("timeoutSeconds", &Network::timeoutSeconds);
    field("maxDownloadBytes", &Network::maxDownloadBytes);
}

// Shared by remoteConfig and fileStore, so a key added here appears in both groups.
void Settings::Source::describe(formats::Fields<Source>& field) {
    field("address", &Source::address);
    field("behaviour", &Source::behaviour);
}

void Settings::Cloud::describe(formats::Fields<Cloud>& field) {
    field("account", &Cloud::account);
    field("folder", &Cloud::folder);
    field("behaviour", &Cloud::behaviour);
}

void Settings::Placements::describe(formats::Fields<Placements>& field) {
    field("androidLive", &Placements::androidLive);
    field("androidTest", &Placements::androidTest);
    field("otherLive", &Placements::otherLive);
    field("otherTest", &Placements::otherTest);
}

void Settings::Ads::describe(formats::Fields<Ads>& field) {
    field("key", &Ads::key);
    field("placements", &Ads::placements);
    field("rewarded", &Ads::rewarded);
    field("interstitials", &Ads::interstitials);
    field("seconds", &Ads::seconds);
    field("behaviour", &Ads::behaviour);
}

// One group feeds two writers, analytics and appEvents, so a change here reaches both.
void Settings::Analytics::describe(formats::Fields<Analytics>& field) {
    field("enabled", &Analytics::enabled);
    field("maxFileBytes", &Analytics::maxFileBytes);
    field("behaviour", &Analytics::behaviour);
}

void Settings::Login::describe(formats::Fields<Login>& field) {
    field("address", &Login::address);
    field("token", &Login::token);
}

void Settings::Links::describe(formats::Fields<Links>& field) {
    field("storePage", &Links::storePage);
    field("gameSocialPage", &Links::gameSocialPage);
    field("makerSocialPage", &Links::makerSocialPage);
    field("makerVideoChannel", &Links::makerVideoChannel);
    field("makerStorePage", &Links::makerStorePage);
    field("makerGamesPage", &Links::makerGamesPage);
    field("supportMail", &Links::supportMail);
}

void Settings::Festival::describe(formats::Fields<Festival>& field) {
    field("endDate", &Festival::endDate);
}

// These keys are the top level of the file; those of the groups sit one level down, as in
// {"network": {"offline": true}}.
void Settings::describe(formats::Fields<Settings>& field) {
    field("secrets", &Settings::secrets);
    field("network", &Settings::network);
    field("remoteConfig", &Settings::remoteConfig);
    field("fileStore", &Settings::fileStore);
    field("cloud", &Settings::cloud);
    field("ads", &Settings::ads);
    field("analytics", &Settings::analytics);
    field("login", &Settings::login);
    field("links", &Settings::links);
    field("festival", &Settings::festival);
}

// An unreadable file throws rather than leaving the bare initial values.
Settings Settings::defaults() {
    Settings settings;
    settings.overrideFromFile(engine::findContentFolder() + "/data/settings.json");
    return settings;
}

// A missing file is an error here, so a caller with an optional one must check for it first or
// catch. Parsing errors are thrown again with the path in front, since overrideWith sees only the
// text.
void Settings::overrideFromFile(const std::string& path) {
    const auto text = formats::readFile(path);
    if (!text) {
        throw formats::Error("cannot read the settings file " + path);
    }
    try {
        overrideWith(*text);
    } catch (const formats::Error& error) {
        throw formats::Error(path + ": " + error.what());
    }
}

// Reads into this object itself, not into a fresh one.
void Settings::overrideWith(std::string_view json) {
    formats::readJsonText(json, this, formats::typeOf<Settings>(), {.strict = true});
}

}  // namespace platform
