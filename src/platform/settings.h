#pragma once

#include "formats/date_time.h"

#include <string>
#include <string_view>

namespace formats {
template <class T>
class Fields;
}

namespace platform {

/// How a service answers. All but `Normal` are for trying the game against a service in trouble.
enum class Behaviour { Normal, Fail, Silent };

/// What an installation may change. The defaults are in data/settings.json; an empty address means "none".
struct Settings {
    /// Never logged.
    struct Secrets {
        std::string levelKey;  ///< 32 bytes
        std::string exportPassPhrase;

        static void describe(formats::Fields<Secrets>& field);
    };

    struct Network {
        bool offline = false;      ///< behave as if there were no network
        std::string probeAddress;  ///< "host:port"; a TCP connection to it stands for a ping
        std::string monitorPage;
        float timeoutSeconds = 0;
        int maxDownloadBytes = 0;

        static void describe(formats::Fields<Network>& field);
    };

    /// Something served from a `file:` or `http(s):` address.
    struct Source {
        std::string address;
        Behaviour behaviour = Behaviour::Normal;

        static void describe(formats::Fields<Source>& field);
    };

    struct Cloud {
        std::string account;
        std::string folder;
        Behaviour behaviour = Behaviour::Normal;

        static void describe(formats::Fields<Cloud>& field);
    };

    struct Placements {
        std::string androidLive;
        std::string androidTest;
        std::string otherLive;
        std::string otherTest;

        static void describe(formats::Fields<Placements>& field);
    };

    struct Ads {
        std::string key;
        Placements placements;
        bool rewarded = false;
        bool interstitials = false;
        float seconds = 0;
        Behaviour behaviour = Behaviour::Normal;

        static void describe(formats::Fields<Ads>& field);
    };

    struct Analytics {
        bool enabled = false;
        int maxFileBytes = 0;
        Behaviour behaviour = Behaviour::Normal;  ///< of the dependency check

        static void describe(formats::Fields<Analytics>& field);
    };

    struct Login {
        std::string address;
        std::string token;  ///< never logged

        static void describe(formats::Fields<Login>& field);
    };

    /// A button whose address is empty is hidden.
    struct Links {
        std::string storePage;
        std::string gameSocialPage;
        std::string makerSocialPage;
        std::string makerVideoChannel;
        std::string makerStorePage;
        std::string makerGamesPage;
        std::string supportMail;  ///< without "mailto:"

        static void describe(formats::Fields<Links>& field);
    };

    struct Festival {
        formats::DateTime endDate;  ///< local midnight at which the event closes

        static void describe(formats::Fields<Festival>& field);
    };

    Secrets secrets;
    Network network;
    Source remoteConfig;
    Source fileStore;
    Cloud cloud;
    Ads ads;
    Analytics analytics;
    Login login;
    Links links;
    Festival festival;

    static void describe(formats::Fields<Settings>& field);

    /// The shipped defaults. This and the overrides throw `formats::Error` for a missing file,
    /// an unknown key or a wrong type, naming the file and the key.
    static Settings defaults();

    /// Replaces the keys that the JSON names, and no others.
    void overrideFromFile(const std::string& path);
    void overrideWith(std::string_view json);
};

}  // namespace platform
