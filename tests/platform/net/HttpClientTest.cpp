/*
 * Runs an HttpClient against a local server whose replies are whole, refused, cut short,
 * redirected or endlessly slow. Requests are queued with send() or get(), moved along by
 * transfer(), and completed by callbacks when deliver() is called. The fixture drives the Clock by
 * hand, so deadlines of two minutes pass in moments, while the server's own pauses take real time.
 * Four ordinary requests run at once, and several tests fill those slots with slow pictures to see
 * who gives way. A last test covers URL encoding by itself.
 */
#include <atomic>
#include <optional>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include "platform/base/Clock.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/base/Owner.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Url.h"
#include "tests/platform/PumpUntil.h"

namespace ink::test {
namespace {

using httplib::Request;
using httplib::Response;

class HttpClientTest : public testing::Test {
public:
    ~HttpClientTest() override {
        // Set first, so that trickling handlers return and let their server threads finish. The
        // server must be stopped here, because the destruction of thread joins a loop that ends
        // only on stop().
        hungUp = true;
        client.cancelAll();
        server.stop();
        Clock::release();
    }

protected:
    HttpClientTest() {
        Clock::drive(0);
        server.Get("/text", [](const Request&, Response& reply) { reply.body = "0123456789"; });
        server.Get("/refusal", [](const Request&, Response& reply) {
            reply.status = 403;
            reply.body = "why";
        });
        server.Get("/cut", [](const Request&, Response& reply) {
            // Announces 100 bytes, sends 4 and gives up, so the client sees a reply that began
            // well and broke off.
            reply.set_content_provider(100, "text/plain", [](std::size_t, std::size_t, httplib::DataSink& sink) {
                sink.write("half", 4);
                return false;
            });
        });
        server.Get("/moved", [](const Request&, Response& reply) { reply.set_redirect("/text"); });
        server.Get("/to-file", [](const Request&, Response& reply) { reply.set_redirect("file:///etc/hostname"); });
        // A picture sent a byte at a time, until the client hangs up.
        server.Get("/trickle", [this](const Request&, Response& reply) {
            reply.set_content_provider(1 << 20, "image/png", [this](std::size_t, std::size_t, httplib::DataSink& sink) {
                // At most 100 bytes a second, so the announced 1,048,576 would take almost three
                // hours: no test can see this reply complete.
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
                return !hungUp && sink.write("x", 1);
            });
        });
        server.Post("/echo", [](const Request& request, Response& reply) {
            reply.body = request.get_header_value("signature") + "|" + request.body;
        });
        // One request to a connection means that no server thread is held by a client's idle
        // connection.
        server.set_keep_alive_max_count(1).set_keep_alive_timeout(120).set_socket_options([](socket_t) {});
        // Binding before the thread starts makes the port known here. The wait below then ensures
        // that stop() cannot come before the loop has begun, when it would have no effect.
        host = "127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        thread = std::jthread([this] { server.listen_after_bind(); });
        pumpUntil([this] { return server.is_running(); });
    }

    void finishAll() {
        pumpUntil([this] {
            client.transfer(std::chrono::milliseconds(5));
            return client.activeUrls().empty();
        });
        client.deliver();
    }

    HttpResponse fetch(HttpRequest request) {
        std::optional<HttpResponse> result;
        // The callback writes to a local variable, which is sound because finishAll() returns only
        // after delivery. If the callback did not run, value() throws and the test fails.
        client.send(owner, std::move(request), [&](const HttpResponse& response) { result = response; });
        EXPECT_FALSE(result) << "a completion ran inside the call";
        finishAll();
        return result.value();
    }

    // Written by the test's thread and read by the server's, hence atomic.
    std::atomic<bool> hungUp = false;
    httplib::Server server;
    // Declared after server, so it is destroyed, and thereby joined, before the server it runs.
    std::jthread thread;
    std::string host;
    Owner owner;
    HttpClient client;
};

TEST_F(HttpClientTest, SucceedsOnlyForACompleteReplyWithStatus2xx) {
    // A body of 10 bytes passes a limit of 10 and fails one of 9. A refusal keeps its body, but a
    // cut reply yields none of the bytes that came. A redirect is followed for a plain request,
    // not for one with headers of its own, so the signature goes nowhere else, and not to a file
    // address. A line break in a header value is refused, as it would add a second header to the
    // request.
    const struct {
        HttpRequest request;
        bool succeeded;
        std::string body;
    } cases[] = {
        {{.url = "http://" + host + "/text"}, true, "0123456789"},
        {{.url = host + "/text", .maxBodySize = 10}, true, "0123456789"},
        {{.url = host + "/text", .maxBodySize = 9}, false, ""},
        {{.url = host + "/refusal"}, false, "why"},
        {{.url = host + "/cut"}, false, ""},
        {{.url = host + "/moved"}, true, "0123456789"},
        {{.url = host + "/moved", .headers = {{"signature", "s"}}}, false, ""},
        {{.url = host + "/to-file"}, false, ""},
        {{.url = "file:///etc/hostname"}, false, ""},
        {{.url = ""}, false, ""},
        {{.url = host + "/text", .headers = {{"a", "b\r\nforged: 1"}}}, false, ""},
        {{.url = host + "/echo", .method = HttpMethod::Post, .headers = {{"signature", "s"}}, .body = "a=1"},
         true,
         "s|a=1"},
    };
    for (const auto& each : cases) {
        const HttpResponse response = fetch(each.request);
        EXPECT_EQ(response.succeeded, each.succeeded) << each.request.url;
        EXPECT_EQ(response.body, each.body) << each.request.url;
    }
}

TEST_F(HttpClientTest, CompletesMoreRequestsThanItRunsAtOnceInTheOrderOfSending) {
    std::vector<int> completed;
    for (int index = 0; index < 9; ++index) {
        // The last request has priority -1 and may be transferred ahead of others, yet its
        // completion must still come ninth.
        const HttpRequest request{.url = fmt::format("{}/text?{}", host, index), .priority = index == 8 ? -1 : 0};
        client.send(owner, request, [&, index](const HttpResponse&) { completed.push_back(index); });
    }
    finishAll();
    EXPECT_THAT(completed, testing::ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8));
}

TEST_F(HttpClientTest, ASlowHostOfPicturesHoldsUpNoServiceCallAndMeetsItsDeadline) {
    std::vector<HttpResponse> pictures;
    for (int index = 0; index < 8; ++index) {
        // Silence alone would never end them: each byte restarts it.
        const HttpRequest picture{.url = fmt::format("{}/trickle?{}", host, index), .timeOut = 1000};
        client.send(owner, picture, [&](const HttpResponse& response) { pictures.push_back(response); });
    }
    // Lets the pictures take their slots before the service call is sent; otherwise the call would
    // not have to get past them.
    client.transfer();
    std::optional<HttpResponse> service;
    client.send(owner, {.url = host + "/text", .priority = -1}, [&](const HttpResponse& reply) { service = reply; });
    pumpUntil([&] {
        client.transfer(std::chrono::milliseconds(5));
        client.deliver();
        return service.has_value();
    });
    EXPECT_TRUE(service->succeeded);
    // The service call ended while the four running pictures kept their slots, so it ran beside
    // them rather than in place of one.
    EXPECT_EQ(client.activeUrls().size(), 4);

    const auto passFor = [this](double seconds) {
        Clock::advance(seconds);
        // Moving the clock does no work by itself: the rounds give the client a chance to notice
        // the new time and the network to move, before completions are delivered.
        for (int round = 0; round < 20; ++round) client.transfer(std::chrono::milliseconds(5));
        client.deliver();
    };
    passFor(119);
    EXPECT_TRUE(pictures.empty());
    // The total is now 120, the overall deadline. The four pictures that were running fail, while
    // the four that waited have only just gone out and have their own time ahead.
    passFor(1);
    ASSERT_EQ(pictures.size(), 4);
    for (const HttpResponse& picture : pictures) EXPECT_FALSE(picture.succeeded);
}

TEST_F(HttpClientTest, ASlowPictureMakesWayForThoseBehindItAndIsTriedAgainAfterThem) {
    constexpr double FLOOR = 512;
    std::vector<std::string> completed;
    const auto fetchInTurn = [&](const std::string& path, int index) {
        const HttpRequest picture{
            .url = fmt::format("{}/{}?{}", host, path, index), .timeOut = 1000, .slowestBytesPerSecond = FLOOR};
        // path is copied into the callback because the parameter is gone by the time the callback
        // runs; completed outlives it and is taken by reference.
        client.send(owner, picture, [&completed, path](const HttpResponse& response) {
            completed.push_back(path + (response.succeeded ? " ok" : " failed"));
        });
    };
    for (int index = 0; index < 4; ++index) fetchInTurn("trickle", index);
    for (int index = 0; index < 4; ++index) fetchInTurn("text", index);
    const auto passFor = [this](double seconds) {
        Clock::advance(seconds);
        for (int round = 0; round < 20; ++round) client.transfer(std::chrono::milliseconds(5));
        client.deliver();
    };
    passFor(0);
    EXPECT_THAT(client.activeUrls(), testing::Each(testing::HasSubstr("/trickle")));

    // About 100 ms of real time passes here, so some ten bytes arrive in 4 seconds of driven time,
    // far below 512 a second. At 4 the client still waits; at 5 it gives the slots to the texts.
    passFor(4);
    EXPECT_TRUE(completed.empty()) << "not yet watched for long enough";
    passFor(1);
    pumpUntil([&] {
        // Advancing by 0 moves transfers along while the clock stays at 5, on which the sums below
        // depend.
        passFor(0);
        return completed.size() == 4;
    });
    EXPECT_THAT(completed, testing::Each(std::string("text ok")));
    // Each slow one is tried again, and its deadline still counts from when it first went out.
    EXPECT_THAT(client.activeUrls(), testing::AllOf(testing::SizeIs(4), testing::Each(testing::HasSubstr("/trickle"))));
    // 5 + 114 = 119, one second short of the deadline. Had the second attempt started a new count,
    // the failures would not come at 120 either.
    passFor(114);
    EXPECT_EQ(completed.size(), 4U);
    passFor(1);
    EXPECT_THAT(completed, testing::ElementsAre("text ok", "text ok", "text ok", "text ok", "trickle failed",
                                                "trickle failed", "trickle failed", "trickle failed"));
}

TEST_F(HttpClientTest, ASlowPictureMakesWayTwiceAtMostAndThenKeepsItsSlot) {
    for (int index = 0; index < 4; ++index) {
        client.send(owner, {.url = fmt::format("{}/trickle?{}", host, index), .slowestBytesPerSecond = 512}, {});
    }
    int texts = 0;
    const auto passFor = [&](double seconds) {
        Clock::advance(seconds);
        for (int round = 0; round < 20; ++round) client.transfer(std::chrono::milliseconds(5));
        client.deliver();
    };
    passFor(0);
    for (int round = 1; round <= 3; ++round) {
        for (int index = 0; index < 4; ++index) {
            client.send(owner, {.url = host + "/text"}, [&](const HttpResponse&) { ++texts; });
        }
        // Five seconds below the floor is when a slow picture gives way. In rounds 1 and 2 the
        // texts get the slots and the count reaches 4, then 8.
        passFor(5);
        // In the third round the pictures keep their slots, so waiting for a count of 12 would not
        // end. The clock stands at 15, well before their deadline.
        if (round == 3) break;
        pumpUntil([&] {
            passFor(0);
            return texts == 4 * round;
        });
    }
    passFor(0);
    EXPECT_EQ(texts, 8);
    EXPECT_THAT(client.activeUrls(), testing::AllOf(testing::SizeIs(4), testing::Each(testing::HasSubstr("/trickle"))));
}

TEST_F(HttpClientTest, ABodyThatDoesNotHoldTogetherEndsItsConnection) {
    // This host keeps its connections and sends the last 100 bytes of "/long" a moment after the 2,900 that it
    // announces: on the same connection they would come first in the next reply.
    httplib::Server keeping;
    keeping.Get("/long", [](const Request&, Response& reply) {
        reply.set_content_provider(2900, "image/png", [](std::size_t, std::size_t, httplib::DataSink& sink) {
            // 3,000 bytes in all: the first 2,900 are all "a", and the closing "end" lies in the
            // part sent late.
            const std::string body = std::string(2997, 'a') + "end";
            sink.write(body.data(), 2900);
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            sink.write(body.data() + 2900, 100);
            return true;
        });
    });
    keeping.Get("/text", [](const Request&, Response& reply) { reply.body = "0123456789"; });
    const std::string at = "127.0.0.1:" + std::to_string(keeping.bind_to_any_port("127.0.0.1"));
    const std::jthread serving([&] { keeping.listen_after_bind(); });
    pumpUntil([&] { return keeping.is_running(); });

    const auto whole = [](std::string_view body) { return body.ends_with("end"); };
    // The length matches what was announced, so only the accepts check can fail this reply.
    // Fetched next, "/text" would begin with the late bytes if the connection were used again.
    EXPECT_FALSE(fetch({.url = at + "/long", .accepts = whole}).succeeded);
    const HttpResponse next = fetch({.url = at + "/text"});
    EXPECT_TRUE(next.succeeded);
    EXPECT_EQ(next.body, "0123456789");
    // Must be reached before serving is joined, or the join would wait for good; the checks above
    // therefore use EXPECT, which does not leave the test.
    keeping.stop();
}

TEST_F(HttpClientTest, CompletionsEndWithTheirOwnerAndFailAlone) {
    Owner closedWindow;
    std::vector<std::string> calls;
    // All three replies are in before the first callback runs. Expiring the owner here must still
    // drop the second callback, and the exception must not keep the third from running.
    client.get(owner, host + "/text", [&](const HttpResponse&) {
        closedWindow.expire();
        throw std::runtime_error("a faulty handler");
    });
    client.get(closedWindow, host + "/text", [&](const HttpResponse&) { calls.emplace_back("closed"); });
    client.get(owner, host + "/text", [&](const HttpResponse&) { calls.emplace_back("open"); });
    finishAll();
    EXPECT_THAT(calls, testing::ElementsAre("open"));
}

TEST_F(HttpClientTest, LogsNeitherAddressNorBody) {
    const TemporaryFolder folder;
    setLogFile(folder.path() / "log");
    // This request leaves a secret in the address and part of a body ("half") in memory when it
    // fails: the two things an error message might quote.
    fetch({.url = host + "/cut?password=hunter2"});
    setLogFile("");

    const std::string log = readFile(folder.path() / "log").value();
    EXPECT_THAT(log, testing::HasSubstr("HTTP request failed"));
    EXPECT_THAT(log, testing::Not(testing::ContainsRegex("hunter2|half|127")));
}

TEST(Url, EncodesWhatCouldChangeAPathOrAQuery) {
    EXPECT_EQ(urlEncode("a_b.c@9"), "a_b.c@9");
    // With its slash encoded, "../x" stays a single path segment, and "剑" becomes its three UTF-8
    // bytes. urlEncodePath() differs in keeping the slashes, and urlQuery() encodes the values but
    // not the "&" and "=" that join them.
    EXPECT_EQ(urlEncode("../x?y=1&z 剑"), "..%2Fx%3Fy%3D1%26z%20%E5%89%91");
    EXPECT_EQ(urlEncodePath("UI/a-b #1.png"), "UI/a-b%20%231.png");
    EXPECT_EQ(urlQuery({{"name", "li"}, {"password", "a&b#"}}), "name=li&password=a%26b%23");
}

}  // namespace
}  // namespace ink::test
