// The web client against a real HTTPS server in the test process, with certificates made for the
// run and the client trusting their authority through its settings: answers of any status, the
// time-out, redirects (https followed, http refused), the body cap, certificates that must be
// refused, and going away in the middle of a request.

#include <gtest/gtest.h>

#include <chrono>
#include <optional>

#include "engine/core/MainThreadQueue.h"
#include "engine/core/World.h"
#include "engine/net/HttpClient.h"
#include "https/LocalHttpsServer.h"
#include "https/StepUntil.h"

namespace {

using namespace std::chrono_literals;
using Engine::HttpError;
using Engine::HttpResponse;
using Liftwell::Testing::HttpsReply;
using Liftwell::Testing::LocalHttpsServer;
using Liftwell::Testing::StepUntil;
using Liftwell::Testing::TestPki;

// The limits are small so that the tests can pass them quickly: a 5 s server delay outlasts the
// one-second time-out, and a 1 MiB body outgrows the 4096-byte cap. CaFile names the test
// authority; with it cleared, the same server is refused with a certificate error, as the end of
// RefusesACertificateItCannotTrust shows.
Engine::HttpClientSettings TestSettings() {
    Engine::HttpClientSettings s;
    s.CaFile = TestPki::Get().CaFile;
    s.ConnectTimeout = 1000ms;
    s.Timeout = 1000ms;
    s.MaxBodyBytes = 4096;
    return s;
}

// Member order matters here. Client is built from World.MainThread(), so World has to come first,
// and destruction in reverse order lets the client go before the World it delivers to.
struct Fixture {
    Engine::World World;
    std::unique_ptr<Engine::HttpClient> Client =
        Engine::HttpClient::Create(World.MainThread(), TestSettings());
    std::optional<HttpResponse> Result;

    // Requests `url` and steps the World until the answer is delivered.
    HttpResponse Get(const std::string& url) {
        // Without this reset a second Get in one test would find the previous answer, stop waiting
        // at once and return the wrong response.
        Result.reset();
        Client->Get(url, [this](HttpResponse r) { Result = std::move(r); });
        EXPECT_TRUE(StepUntil(World, [this] { return Result.has_value(); })) << url;
        // When the wait runs out, the expectation above has already failed. The default response
        // then lets the caller's checks run on without reading an empty optional.
        return Result.value_or(HttpResponse{});
    }
};

// Sets just the status and the body; a test that needs a delay, headers or a generated body
// changes the returned value afterwards.
HttpsReply Reply(int status, std::string body) {
    HttpsReply r;
    r.Status = status;
    r.Body = std::move(body);
    return r;
}

TEST(HttpClient, DeliversAnAnswerOfAnyStatusOnTheMainThread) {
    // Any target other than /ok gets the 500, which is how /fails below comes by its answer.
    LocalHttpsServer server([](const std::string& target) {
        return target == "/ok" ? Reply(200, R"({"Status":"ok"})") : Reply(500, "broken");
    });
    Fixture f;
    // The thread that steps the World is this one, so a callback delivered through the World's
    // queue has to report the same id.
    const std::thread::id mainThread = std::this_thread::get_id();
    std::optional<std::thread::id> calledOn;
    // Calls the client directly instead of through Fixture::Get, because the test must look at the
    // pending count before the first step and at the thread inside the callback.
    f.Client->Get(server.Url("/ok"), [&](HttpResponse r) {
        calledOn = std::this_thread::get_id();
        f.Result = std::move(r);
    });
    // No step has run yet, so the request still counts as pending even if the server has already
    // replied. The count is back at 0 once the callback has run.
    EXPECT_EQ(f.Client->PendingCount(), 1u);
    ASSERT_TRUE(StepUntil(f.World, [&] { return f.Result.has_value(); }));
    EXPECT_EQ(calledOn, mainThread);
    EXPECT_EQ(f.Result->Error, HttpError::None);
    EXPECT_EQ(f.Result->Status, 200);
    EXPECT_EQ(f.Result->Body, R"({"Status":"ok"})");
    EXPECT_EQ(f.Client->PendingCount(), 0u);

    HttpResponse failed = f.Get(server.Url("/fails"));
    // A 500 is still an answer: Error speaks of the exchange with the server, Status of what the
    // server said, and the body of a failed status is handed over too.
    EXPECT_TRUE(failed.Answered());
    EXPECT_EQ(failed.Status, 500);
    EXPECT_EQ(failed.Body, "broken");
    EXPECT_EQ(server.Targets(), (std::vector<std::string>{"/ok", "/fails"}));
}

TEST(HttpClient, GivesUpOnASlowServerAtTheTimeOut) {
    LocalHttpsServer server([](const std::string&) {
        HttpsReply r = Reply(200, "late");
        // Five times the client's one-second limit, so a passing test cannot be a slow answer that
        // just made it. The body must stay empty, with no trace of "late".
        r.Delay = 5s;
        return r;
    });
    Fixture f;
    // Waiting for the server would bring its answer; the time-out ends the request first.
    HttpResponse r = f.Get(server.Url("/slow"));
    EXPECT_EQ(r.Error, HttpError::Timeout) << r.Message;
    EXPECT_TRUE(r.Body.empty());
}

TEST(HttpClient, FollowsRedirectsOnlyToHttps) {
    // The redirect has to name the server's own address, which is known only after the server has
    // been built. The handler therefore captures the string by reference and reads it when a
    // request comes in, so it must be filled before the first Get.
    std::string self;
    LocalHttpsServer server([&self](const std::string& target) {
        // Starts as a redirect without a Location; each known target then adds its header or, for
        // /final, replaces the whole reply.
        HttpsReply r = Reply(302, "");
        if (target == "/to-https") r.Headers = {"Location: " + self + "/final"};
        if (target == "/to-http") r.Headers = {"Location: http://127.0.0.1:1/final"};
        if (target == "/final") r = Reply(200, "arrived");
        return r;
    });
    self = server.Url("");
    Fixture f;
    HttpResponse followed = f.Get(server.Url("/to-https"));
    EXPECT_EQ(followed.Status, 200);
    EXPECT_EQ(followed.Body, "arrived");

    HttpResponse refused = f.Get(server.Url("/to-http"));
    // The expected error is InsecureRedirect and not Refused, so it is the scheme of the new
    // address that decides, not a failed connection to it.
    EXPECT_EQ(refused.Error, HttpError::InsecureRedirect) << refused.Message;
    EXPECT_TRUE(refused.Body.empty());
    // The followed redirect costs two requests, /to-https and /final, and the refused one costs
    // one, which makes three entries in this order.
    EXPECT_EQ(server.Targets(), (std::vector<std::string>{"/to-https", "/final", "/to-http"}));
}

TEST(HttpClient, RefusesABodyOverTheCap) {
    // Both ways a body can be delimited. With a length the excess is known before the body
    // arrives; without one the client can find out only by counting the bytes as they come.
    struct Case {
        const char* name;
        bool sendLength;
    };
    for (Case c : {Case{"announced by Content-Length", true}, Case{"ending with the connection", false}}) {
        SCOPED_TRACE(c.name);
        LocalHttpsServer server([&c](const std::string&) {
            HttpsReply r;
            // 1024 * 1024 is 1,048,576 bytes, 256 times the cap of 4096.
            r.GeneratedBodyBytes = 1024 * 1024;
            r.SendLength = c.sendLength;
            return r;
        });
        Fixture f;
        HttpResponse r = f.Get(server.Url("/giant"));
        EXPECT_EQ(r.Error, HttpError::TooLarge) << r.Message;
        // The part received before the cap was passed is not handed over as if it were a whole
        // body.
        EXPECT_TRUE(r.Body.empty());
    }
    // Exactly the cap is still accepted.
    LocalHttpsServer server([](const std::string&) { return Reply(200, std::string(4096, 'y')); });
    Fixture f;
    EXPECT_EQ(f.Get(server.Url("/full")).Body.size(), 4096u);
}

TEST(HttpClient, RefusesACertificateItCannotTrust) {
    // Holds the identity by reference, so the objects in TestPki must stay alive while the loop
    // runs.
    struct Case {
        const char* name;
        const Liftwell::Testing::TestIdentity& identity;
    };
    const TestPki& pki = TestPki::Get();
    for (const Case& c : {Case{"signed by an unknown authority", *pki.Untrusted},
                          Case{"made out to another host", *pki.WrongHost}}) {
        SCOPED_TRACE(c.name);
        LocalHttpsServer server([](const std::string&) { return Reply(200, "secret"); }, c.identity);
        Fixture f;
        HttpResponse r = f.Get(server.Url("/"));
        EXPECT_EQ(r.Error, HttpError::Certificate) << r.Message;
        EXPECT_TRUE(r.Body.empty());
        EXPECT_TRUE(server.Targets().empty());  // no request was sent over it
    }
    // Without the test authority the good certificate is a stranger too: the system's roots do
    // not know it.
    LocalHttpsServer server([](const std::string&) { return Reply(200, "secret"); });
    // Fixture builds its client from TestSettings, so this part puts a World and a client together
    // by hand in order to change one setting.
    Engine::World world;
    Engine::HttpClientSettings settings = TestSettings();
    // The other settings stay as they were, so the missing authority is the one difference from
    // the tests in which this server is accepted.
    settings.CaFile.clear();
    auto client = Engine::HttpClient::Create(world.MainThread(), settings);
    std::optional<HttpResponse> result;
    client->Get(server.Url("/"), [&](HttpResponse r) { result = std::move(r); });
    ASSERT_TRUE(StepUntil(world, [&] { return result.has_value(); }));
    EXPECT_EQ(result->Error, HttpError::Certificate) << result->Message;
}

TEST(HttpClient, ReportsAddressesItCannotReach) {
    Fixture f;
    // Nothing listens on this port of the local machine, so the connection is turned down at once
    // instead of running into the time-out.
    HttpResponse refused = f.Get("https://127.0.0.1:" + std::to_string(LocalHttpsServer::UnusedPort()) + "/");
    EXPECT_EQ(refused.Error, HttpError::Refused) << refused.Message;

    HttpResponse unknown = f.Get("https://nowhere.invalid/");
    // The .invalid domain is reserved and does not resolve. Some resolvers say so at once and
    // others keep the client waiting until its limit, so either error is accepted.
    EXPECT_TRUE(unknown.Error == HttpError::NoNetwork || unknown.Error == HttpError::Timeout)
        << unknown.Message;
    // The message has to name the host, so that a log line tells which address failed.
    EXPECT_NE(unknown.Message.find("nowhere.invalid"), std::string::npos);
}

TEST(HttpClient, AsksOnlyHttpsAddressesAndAnswersOnALaterFrame) {
    LocalHttpsServer server([](const std::string&) { return Reply(200, "plain"); });
    Fixture f;
    // The first address points at the live server, so a plain request that slipped through would
    // show up in Targets. The others have a different scheme, no host, and nothing at all.
    for (std::string url : {"http://127.0.0.1:" + std::to_string(server.Port()) + "/",
                            std::string("ftp://x/"), std::string("https://"), std::string("")}) {
        SCOPED_TRACE(url);
        bool called = false;
        f.Client->Get(url, [&](HttpResponse r) {
            called = true;
            EXPECT_EQ(r.Error, HttpError::InvalidAddress);
        });
        EXPECT_FALSE(called);  // never inside Get
        // One step is enough: the refusal waits for no network, just for the queue to be run.
        f.World.Step(1.0f / 60.0f);
        EXPECT_TRUE(called);
    }
    EXPECT_TRUE(server.Targets().empty());
}

TEST(HttpClient, GoingAwayMidRequestIsPromptAndSilent) {
    LocalHttpsServer server([](const std::string&) {
        HttpsReply r = Reply(200, "never read");
        r.Delay = 10s;
        return r;
    });
    Fixture f;
    bool called = false;
    f.Client->Get(server.Url("/slow"), [&](HttpResponse) { called = true; });
    // A second one waits in the server's backlog, its secure connection half made.
    f.Client->Get(server.Url("/queued"), [&](HttpResponse) { called = true; });
    // Waits until a request has reached the server, so that the client is released with work
    // really under way and not before it began.
    ASSERT_TRUE(StepUntil(f.World, [&] { return !server.Targets().empty(); }));
    // Waiting for the server (10 s) would be a hang; letting go does not wait for it.
    const auto start = std::chrono::steady_clock::now();
    f.Client.reset();
    // Half of the server's 10 s delay: a release that waited for the reply would go well past it,
    // while a slow test machine still has room.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
    // Gives anything left in the World's queue ten frames in which to call back by mistake.
    f.World.StepFrames(10);
    EXPECT_FALSE(called);
}

TEST(HttpClient, MayBeReleasedFromItsOwnCallback) {
    LocalHttpsServer server([](const std::string&) { return Reply(200, "done"); });
    Fixture f;
    std::string body;
    f.Client->Get(server.Url("/a"), [&](HttpResponse r) {
        // The body is copied out first, because the next line destroys the client while its own
        // callback is still running.
        body = r.Body;
        f.Client.reset();
    });
    ASSERT_TRUE(StepUntil(f.World, [&] { return !f.Client; }));
    EXPECT_EQ(body, "done");
    // Further frames would run whatever the released client had left behind in the queue.
    f.World.StepFrames(2);
}

TEST(HttpClient, AResultForAWorldThatHasGoneIsDropped) {
    LocalHttpsServer server([](const std::string&) { return Reply(200, "late"); });
    auto world = std::make_unique<Engine::World>();
    // Shares ownership of the queue, which therefore outlives the World and can still be posted to
    // and looked at.
    std::shared_ptr<Engine::MainThreadQueue> queue = world->MainThread();
    auto client = Engine::HttpClient::Create(queue, TestSettings());
    bool called = false;
    client->Get(server.Url("/"), [&](HttpResponse) { called = true; });
    world.reset();  // the client outlives the World it delivered to
    const auto end = std::chrono::steady_clock::now() + 5s;
    // There is no World left to step, so the test polls the queue itself, for at most 5 s, until
    // the client's network side has posted the result.
    while (queue->PendingCount() == 0 && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(2ms);
    EXPECT_EQ(queue->PendingCount(), 1u);  // posted into a queue that nobody runs
    client.reset();
    queue->RunPending();  // the client has gone too: nothing is called
    EXPECT_FALSE(called);
}

}  // namespace
