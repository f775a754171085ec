/*
 * Runs the HTTP client against a real server on the loopback interface, which answers on its own
 * threads while the test thread sends requests and runs completions. Most tests go through
 * fetch(), which sends a request, drains the job queue until it is idle and returns the response.
 * The /slow route blocks on a promise, so a test can hold a request open to see it time out or be
 * cancelled. Further tests cover downloads into files and a TLS server whose certificate no
 * authority has signed.
 */
#include "engine/net/HttpClient.h"

#include "engine/core/Jobs.h"
#include "engine/core/Singleton.h"
#include "tests/support/TempDir.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <future>
#include <memory>
#include <optional>
#include <thread>

namespace {

using engine::HttpResponse;
using engine::Owner;

/// A local server on a free port, and a client whose completions the test drains.
class HttpClientTest : public testing::Test {
protected:
    HttpClientTest() {
        server.Post("/WS/Validate.ashx/Info", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content("got " + request.body + " as " + request.get_header_value("Content-Type"),
                                 "text/plain");
        });
        server.Get("/page", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content("id=" + request.get_param_value("id"), "text/plain");
        });
        server.Get("/missing", [](const httplib::Request&, httplib::Response& response) {
            response.status = 404;
            response.set_content("no such page", "text/plain");
        });
        server.Get("/moved",
                   [](const httplib::Request&, httplib::Response& response) { response.set_redirect("/page?id=9"); });
        server.Get("/package.zip", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(std::string(300'000, 'z'), "application/zip");
        });
        server.Get("/slow", [this](const httplib::Request&, httplib::Response& response) {
            // A promise can be set only once, so a test may ask for /slow once.
            arrived.set_value();
            // Blocks this server thread until release() is called, which the destructor does at
            // the latest.
            released.wait();
            response.set_content("late", "text/plain");
        });
        // Connections close after each answer, so that stopping need not wait for idle ones.
        server.set_keep_alive_max_count(1);
        // The port has to be known before the thread starts, because url() builds addresses from
        // it as soon as a test runs.
        port = server.bind_to_any_port("127.0.0.1");
        // Bound means listening: connections wait in the backlog until the loop accepts them.
        listening = std::thread([this] { server.listen_after_bind(); });
    }
    ~HttpClientTest() override {
        // The order matters. A handler still waiting in /slow would keep the server from
        // finishing, so it is released first; stop() then ends the accept loop and lets join()
        // return. The singletons go last in the body, while owner and the other members still
        // exist, and the next test begins with new ones.
        release();
        server.stop();
        listening.join();
        engine::destroySingletons();
    }

    std::string url(std::string_view path) const { return fmt::format("http://127.0.0.1:{}{}", port, path); }

    /// Runs completions until nothing is under way.
    static void settle() {
        auto& jobs = engine::jobs();
        // Looping is needed because a completion may itself start new work while it is drained.
        while (jobs.isBusy()) {
            jobs.waitWhileBusy();
            jobs.drain();
        }
    }

    std::optional<HttpResponse> fetch(engine::HttpRequest request) {
        std::optional<HttpResponse> result;
        // The callback writes to a local variable, so settle() must have finished before this
        // function returns. The result stays empty if the completion never ran, which is why
        // callers assert it first.
        engine::http().send(owner, std::move(request), [&](const HttpResponse& response) { result = response; });
        settle();
        return result;
    }

    void release() {
        // Setting a promise twice throws. The flag lets a test release the handler early and the
        // destructor call this again.
        if (!releasedOnce) releaser.set_value();
        releasedOnce = true;
    }

    httplib::Server server;
    int port = 0;
    std::thread listening;
    std::promise<void> arrived;
    std::promise<void> releaser;
    // Initialised from releaser, so it must stay declared after it. It is shared so that more than
    // one handler could wait on it.
    std::shared_future<void> released = releaser.get_future().share();
    bool releasedOnce = false;
    Owner owner;
};

TEST_F(HttpClientTest, PostsABodyWithATagAndGets) {
    const auto mainThread = std::this_thread::get_id();
    std::vector<HttpResponse> responses;
    engine::http().post(owner, url("/WS/Validate.ashx/Info"), "hall", "requestPost", [&](const HttpResponse& r) {
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        responses.push_back(r);
    });
    engine::http().get(owner, url("/page?id=7"), "page", [&](const HttpResponse& r) { responses.push_back(r); });
    // Nothing has been drained yet, so both requests still count, however fast the server answers.
    EXPECT_EQ(engine::http().pendingCount(), 2u);
    settle();
    ASSERT_EQ(responses.size(), 2u);
    // The two answers may arrive in either order; sorted by tag, "page" comes before
    // "requestPost".
    std::ranges::sort(responses, {}, &HttpResponse::tag);
    EXPECT_EQ(responses[0].tag, "page");
    EXPECT_EQ(responses[0].body, "id=7");
    EXPECT_EQ(responses[1].tag, "requestPost");
    EXPECT_TRUE(responses[1].succeeded);
    EXPECT_EQ(responses[1].status, 200);
    EXPECT_EQ(responses[1].body, "got hall as application/x-www-form-urlencoded");
    EXPECT_TRUE(responses[1].error.empty());
    EXPECT_EQ(engine::http().pendingCount(), 0u);

    // The redirect is followed inside the client, so the caller sees the final page and not the
    // 3xx answer.
    const auto moved = fetch({.url = url("/moved")});
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->body, "id=9");
}

TEST_F(HttpClientTest, ReportsFailuresWithStatusAndText) {
    const auto missing = fetch({.url = url("/missing"), .tag = "t"});
    ASSERT_TRUE(missing);
    // An answer with an error status is a failure, yet its status and body are still handed over.
    EXPECT_FALSE(missing->succeeded);
    EXPECT_EQ(missing->status, 404);
    EXPECT_EQ(missing->body, "no such page");
    EXPECT_EQ(missing->error, "HTTP status 404");
    EXPECT_EQ(missing->tag, "t");

    // A port where nobody listens: one that was free a moment ago.
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    // Port 0 asks the system to choose a free port, and getsockname then tells which one. The
    // socket never listens and is closed before the request, so the connection is refused.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    ASSERT_EQ(::bind(socket, reinterpret_cast<sockaddr*>(&address), length), 0);
    ASSERT_EQ(::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length), 0);
    ::close(socket);
    const int closedPort = ntohs(address.sin_port);
    const auto refused = fetch({.url = fmt::format("http://127.0.0.1:{}/", closedPort)});
    ASSERT_TRUE(refused);
    EXPECT_FALSE(refused->succeeded);
    // Status 0 means that no HTTP answer came; the reason is in the error text alone.
    EXPECT_EQ(refused->status, 0);
    EXPECT_FALSE(refused->error.empty());

    // Only the web's own schemes are fetched.
    const auto local = fetch({.url = "file:///etc/hostname"});
    ASSERT_TRUE(local);
    EXPECT_FALSE(local->succeeded);
    EXPECT_TRUE(local->body.empty());
}

TEST_F(HttpClientTest, DownloadsIntoAFileThatOnlyAWholeBodyReplaces) {
    const test::TempDir home;
    // The old content makes it visible whether the file was replaced or left as it was.
    const auto target = home.write("PlazaResources/plaza_base.zip", "old");
    std::int64_t lastReceived = 0;
    std::int64_t lastTotal = 0;
    std::optional<HttpResponse> done;
    engine::http().send(
        owner, {.url = url("/package.zip"), .saveTo = target}, [&](const HttpResponse& r) { done = r; },
        [&](std::int64_t received, std::int64_t total) {
            EXPECT_FALSE(done) << "progress comes before the completion";
            // Progress may repeat a value but never falls back.
            EXPECT_GE(received, lastReceived);
            lastReceived = received;
            lastTotal = total;
        });
    settle();
    ASSERT_TRUE(done);
    EXPECT_TRUE(done->succeeded) << done->error;
    // With saveTo set, the body goes to the file and is not kept in memory for the caller as well.
    EXPECT_TRUE(done->body.empty());
    EXPECT_EQ(home.read("PlazaResources/plaza_base.zip"), std::string(300'000, 'z'));
    EXPECT_EQ(lastTotal, 300'000);

    // A failed download leaves what was there, and nothing beside it.
    const auto failed = fetch({.url = url("/missing"), .saveTo = target});
    ASSERT_TRUE(failed);
    EXPECT_FALSE(failed->succeeded);
    // Neither the file nor its folder exists yet, so a failed download must not leave a file here
    // either.
    const auto fresh = home.path() / "fresh/new.zip";
    EXPECT_FALSE(fetch({.url = url("/missing"), .saveTo = fresh})->succeeded);
    EXPECT_EQ(home.read("PlazaResources/plaza_base.zip"), std::string(300'000, 'z'));
    EXPECT_FALSE(std::filesystem::exists(fresh));
    // One entry in the folder means that no partial download was left next to the target.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(home.path() / "PlazaResources"), {}), 1);

    // A target that cannot be written is a failure, not a lost body.
    const auto blocked = fetch({.url = url("/package.zip"), .saveTo = home.path() / "PlazaResources"});
    ASSERT_TRUE(blocked);
    EXPECT_FALSE(blocked->succeeded);
    EXPECT_NE(blocked->error.find("cannot write"), std::string::npos) << blocked->error;
}

/// A certificate for 127.0.0.1 that nobody vouches for.
struct SelfSigned {
    SelfSigned() {
        // X.509 counts versions from 0, so 2 stands for version 3.
        X509_set_version(cert, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
        // Valid from a minute ago for an hour, so the dates give no ground for refusal; what is
        // left is the missing trust.
        X509_gmtime_adj(X509_getm_notBefore(cert), -60);
        X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
        X509_set_pubkey(cert, key);
        // This pointer belongs to the certificate and must not be freed here.
        X509_NAME* name = X509_get_subject_name(cert);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                   -1, 0);
        // Naming the subject as its own issuer and signing with its own key makes the certificate
        // self-signed. Signing comes last because the signature covers the fields set above.
        X509_set_issuer_name(cert, name);
        X509_sign(cert, key, EVP_sha256());
    }
    ~SelfSigned() {
        X509_free(cert);
        EVP_PKEY_free(key);
    }
    // A copy would hold the same two pointers and free them a second time.
    SelfSigned(const SelfSigned&) = delete;
    SelfSigned& operator=(const SelfSigned&) = delete;

    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* cert = X509_new();
};

TEST_F(HttpClientTest, RefusesACertificateThatIsNotTrusted) {
    const SelfSigned identity;
    httplib::SSLServer secure(identity.cert, identity.key);
    secure.set_keep_alive_max_count(1);
    // Written on a server thread and read here only after serving has been joined, so a plain bool
    // is enough.
    bool answered = false;
    secure.Get("/", [&](const httplib::Request&, httplib::Response& response) {
        answered = true;
        response.set_content("secret", "text/plain");
    });
    const int securePort = secure.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { secure.listen_after_bind(); });

    const auto refused = fetch({.url = fmt::format("https://127.0.0.1:{}/", securePort)});
    // Stopping and joining come before the first ASSERT, because an early return with a running
    // std::thread would end the whole program.
    secure.stop();
    serving.join();
    ASSERT_TRUE(refused);
    EXPECT_FALSE(refused->succeeded);
    EXPECT_TRUE(refused->body.empty());
    EXPECT_FALSE(refused->error.empty());
    // The handler never ran: the client broke off during the handshake, before it sent the
    // request.
    EXPECT_FALSE(answered);
}

TEST_F(HttpClientTest, TimesOut) {
    const auto slow = fetch({.url = url("/slow"), .timeoutSeconds = 0.2});
    ASSERT_TRUE(slow);
    EXPECT_FALSE(slow->succeeded);
    EXPECT_EQ(slow->status, 0);
    // Leaving out the first letter lets the text match with or without a capital.
    EXPECT_NE(slow->error.find("imed out"), std::string::npos) << slow->error;
}

TEST_F(HttpClientTest, AnOwnersDeathCancelsItsRequest) {
    // Held by pointer so that the owner can die in the middle of the test.
    auto mortal = std::make_unique<Owner>();
    bool called = false;
    engine::http().get(*mortal, url("/slow"), "slow", [&](const HttpResponse&) { called = true; });
    // Waits until the handler is running, so the cancellation hits a request under way and not one
    // still in the queue.
    arrived.get_future().wait();
    mortal.reset();
    // The server still holds the request; only the cancellation lets this return.
    settle();
    EXPECT_FALSE(called);
    EXPECT_EQ(engine::http().pendingCount(), 0u);
}

} // namespace
