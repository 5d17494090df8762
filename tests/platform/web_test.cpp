/*
 * Runs the HTTP client, the connectivity ping, the remote configuration and the file store against
 * a loopback server and local files. Answers come through callbacks while finishRequests or step
 * runs, so the fixture's helpers start a call, let it finish and hand back its result. A test
 * first tells the server what to serve, then calls a helper, and where it matters reads back what
 * the server received. Settings changed in place apply to the calls that follow, while
 * restartServices is given new settings as JSON.
 */
#include "support/loopback_server.h"
#include "support/services_test.h"

namespace {

using platform::FetchFailureReason;
using platform::FetchStatus;
using platform::HttpResponse;
using platform::services;
using Reply = support::LoopbackServer::Reply;

class Web : public support::ServicesTest {
protected:
    // The callback must not run inside the call itself, which is checked before finishRequests
    // lets the answer in. If no answer comes, value() throws and the test fails.
    HttpResponse get(const std::string& address) {
        std::optional<HttpResponse> answer;
        services().http.get(address, [&](const HttpResponse& response) { answer = response; });
        EXPECT_FALSE(answer);
        finishRequests();
        return answer.value();
    }

    // The address is put into the JSON unescaped, so it must hold no quotes or backslashes. The
    // defaults are set after the restart, on the new services.
    void launchWithConfiguration(const std::string& address) {
        restartServices(R"({"remoteConfig": {"address": ")" + address + R"("}})");
        services().remoteConfig.setDefaults({{"tip", "10"}, {"name", "built in"}});
    }

    platform::FetchResult fetch() {
        platform::FetchResult answer;
        services().remoteConfig.fetch([&](const platform::FetchResult& result) { answer = result; });
        finishRequests();
        return answer;
    }

    std::optional<std::string> addressOf(const std::string& bucket, const std::string& path) {
        // This placeholder tells a callback that never ran from one that reported no address: it
        // is a filled optional, so EXPECT_FALSE fails on it.
        std::optional<std::string> answer = "no answer";
        services().fileStore.downloadAddress(bucket, path, [&](const auto& address) { answer = address; });
        step();
        return answer;
    }

    support::LoopbackServer server;
};

TEST_F(Web, OnlyAWholeSuccessfulAnswerIsOk) {
    // One byte less than the 101 that /long sends.
    services().settings.network.maxDownloadBytes = 100;
    const std::string local = "file://" + folder.write("a level.xml", "local");
    server.serve("/level", {"served"});
    server.serve("/moved", {.status = 302, .headers = {{"Location", "/level"}}});
    server.serve("/cut", {.body = "half of this", .delivery = Reply::Delivery::Cut});
    server.serve("/long", {std::string(101, 'x')});
    // A direct file address is accepted, as `local` shows, but a redirect from HTTP to a file has
    // to fail.
    server.serve("/to-file", {.status = 302, .headers = {{"Location", "file://" + folder.file("device-id")}}});

    EXPECT_EQ(get(server.address("/level")).text, "served");
    EXPECT_EQ(get(server.address("/moved")).text, "served");
    EXPECT_EQ(get(local).text, "local");
    EXPECT_EQ(get(server.address("/missing")).resultName(), "ProtocolError");
    // Each address fails in its own way: half a body, one byte too many, a redirect to a file, TLS
    // towards a plain HTTP server, another scheme, and a file that has no end.
    for (const std::string& address :
         {server.address("/cut"), server.address("/long"), server.address("/to-file"),
          "https://" + server.hostAndPort(), "ftp://" + server.hostAndPort(), std::string("file:///dev/zero")}) {
        // The plain server cannot complete a TLS handshake, so that case gets 0.2 seconds to give
        // up instead of 10.
        services().settings.network.timeoutSeconds = address.starts_with("https") ? 0.2f : 10;
        const HttpResponse response = get(address);
        // Demands both that ok is false and that there is an error text; a failure without a text
        // does not pass.
        EXPECT_FALSE(response.ok || response.error.empty()) << address;
    }
}

TEST_F(Web, AServerWithASelfSignedCertificateIsNotAsked) {
    const std::string pem = folder.file("server.pem");
    const std::string makeCertificate =
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes "
        "-subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 -keyout - 2>/dev/null >";
    ASSERT_EQ(std::system((makeCertificate + pem).c_str()), 0);
    support::LoopbackServer impostor(pem);
    impostor.serve("/level", {"served"});

    const HttpResponse response = get("https://" + impostor.hostAndPort() + "/level");
    EXPECT_NE(response.error.find("certificate"), std::string::npos) << response.error;
    // The handshake fails before any HTTP is sent, so the server has nothing to record.
    EXPECT_TRUE(impostor.requests().empty());
}

TEST_F(Web, ASilentServerBlocksNoFrameAndTimesOut) {
    server.serve("/", {.delivery = Reply::Delivery::Silent});
    // The empty callback is part of the test: a caller may ignore the answer.
    services().http.get(server.address("/"), {});
    stepFrames(100);
    EXPECT_TRUE(services().http.busy());

    // The first request is still open when the services are replaced. The new ones wait 0.05
    // seconds, so the same silent path now ends in an error.
    restartServices(R"({"network": {"timeoutSeconds": 0.05}})");
    EXPECT_EQ(get(server.address("/")).resultName(), "ConnectionError");
}

TEST_F(Web, APostArrivesWholeAndItsTokenGoesNowhereElse) {
    server.serve("/login", {.status = 307, .headers = {{"Location", "/elsewhere"}}});
    services().http.post(server.address("/login"), {{"Game-Token", "t0ken"}}, R"({"id":1})", {});
    // A line break in a header value would start a header of its own, so this post must not reach
    // the server.
    services().http.post(server.address("/login"), {{"Game-Token", "a\r\nInjected: b"}}, "", {});
    finishRequests();

    const auto requests = server.requests();
    // Covers two rules at once: following the 307 would have repeated the post at /elsewhere, and
    // the post with the broken header would have been recorded too.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method + ' ' + requests[0].body, R"(POST {"id":1})");
    EXPECT_EQ(requests[0].headers.at("Game-Token"), "t0ken");
}

TEST_F(Web, APingIsAnsweredOnlyWhenTheProbeCanBeReached) {
    // The ping object is returned at once and filled in while the requests finish, so it is read
    // only afterwards.
    const auto answered = [&](const std::string& probe) {
        services().settings.network.probeAddress = probe;
        const auto ping = services().connectivity.ping();
        finishRequests();
        return ping->answered;
    };
    EXPECT_TRUE(answered(server.hostAndPort()));
    EXPECT_FALSE(answered("127.0.0.1:1"));

    // The same address was answered a moment ago, so only this switch can explain the failure.
    services().settings.network.offline = true;
    EXPECT_FALSE(answered(server.hostAndPort()));
    EXPECT_FALSE(answered(""));
    EXPECT_FALSE(get(server.address("/")).ok);
    // Holds for the successful ping as well: reaching the probe leaves no HTTP request behind.
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(Web, FetchedValuesApplyOnceActivatedAndOutlastTheServer) {
    server.serve("/config", {R"({"tip": 25, "on": true, "record": {"a": [1]}, "quoted": "{\"a\": 1}"})"});
    launchWithConfiguration(server.address("/config"));
    ASSERT_EQ(fetch().status, FetchStatus::Success);
    // A fetched value stays out of sight until activate: tip is still the default 10, not the
    // served 25.
    EXPECT_EQ(services().remoteConfig.integer("tip"), 10);
    services().remoteConfig.activate({});

    // This path gets a 404, so the 25 read below can only come from what the earlier launch
    // stored.
    launchWithConfiguration(server.address("/gone"));
    EXPECT_EQ(fetch().status, FetchStatus::Failure);
    const platform::RemoteConfig& config = services().remoteConfig;
    EXPECT_EQ(config.integer("tip"), 25);
    EXPECT_TRUE(config.boolean("on"));
    // An object is written out again without spaces, while a string such as "quoted" keeps its
    // text as served.
    EXPECT_EQ(config.text("record"), R"({"a":[1]})");
    EXPECT_EQ(config.text("quoted"), R"({"a": 1})");
    EXPECT_EQ(config.text("name"), "built in");
    EXPECT_EQ(config.text("unknown"), "");

    // Without an address the stored values are not used either, so tip goes from 25 back to 10.
    launchWithConfiguration("");
    EXPECT_EQ(services().remoteConfig.integer("tip"), 10);
}

TEST_F(Web, ABadConfigurationLeavesTheDefaults) {
    launchWithConfiguration(server.address("/config"));
    // In turn: JSON without its closing brace, an array instead of an object, a good body with an
    // error status, and the one status that counts as throttling.
    for (const Reply& reply : {Reply{R"({"tip": 25)"}, Reply{"[25]"}, Reply{R"({"tip": 25})", 500}, Reply{"", 429}}) {
        server.serve("/config", reply);
        const platform::FetchResult result = fetch();
        EXPECT_EQ(result.status, FetchStatus::Failure);
        EXPECT_EQ(result.reason, reply.status == 429 ? FetchFailureReason::Throttled : FetchFailureReason::Error);
        // Activating after a failed fetch must bring in nothing, not even the 25 that two of the
        // bodies contain.
        services().remoteConfig.activate({});
        EXPECT_EQ(services().remoteConfig.integer("tip"), 10);
    }
    services().settings.remoteConfig.behaviour = platform::Behaviour::Silent;
    EXPECT_EQ(fetch().status, FetchStatus::Pending);
}

TEST_F(Web, FileStoreAddressesStayInsideTheStore) {
    services().settings.fileStore.address = "file:///srv/levels/";
    // Spaces and question marks are escaped, but the slash between folders is kept.
    EXPECT_EQ(addressOf("", "north/level 1?.xml"), "file:///srv/levels/north/level%201%3F.xml");
    EXPECT_EQ(addressOf("https://example.org/z", "a.json"), "https://example.org/z/a.json");
    // An https bucket replaces the configured store, whereas a file bucket is ignored and the path
    // is looked up in the store.
    EXPECT_EQ(addressOf("file:///etc", "passwd"), "file:///srv/levels/passwd");
    EXPECT_FALSE(addressOf("", "../secret/level1.xml"));
    EXPECT_FALSE(addressOf("", "/level1.xml"));
}

}  // namespace
