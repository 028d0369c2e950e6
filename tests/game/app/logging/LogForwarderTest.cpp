/*
 * Runs the log forwarder against a real local web server and checks what is sent, in what order,
 * and what survives refusals, lost connections, overflow and quitting. Tests log through the
 * ordinary functions, then step the scene tree until the server has what they wait for. The
 * server's status and stalls decide how each post is answered. Time in the tree is passed by hand,
 * while the transfers take real time.
 */
#include <gmock/gmock.h>

#include <latch>

#include "core/Json.hpp"
#include "core/Sha256.hpp"
#include "engine/scene/SceneTree.hpp"
#include "game/app/logging/LogForwarder.hpp"
#include "game/app/logging/LoopbackServer.hpp"
#include "platform/http/CurlHttp.hpp"

namespace game {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using Texts = std::vector<std::string>;
using WallClock = std::chrono::steady_clock;

Texts Numbered(int first, int end, std::string_view prefix = "") {
  Texts lines;
  for (int number = first; number < end; ++number) {
    lines.push_back(fmt::format("{}{}", prefix, number));
  }
  return lines;
}

void LogAll(const Texts& lines) {
  // Passed as an argument and not as the format, so braces in a line would be kept as they are.
  for (const std::string& line : lines) {
    core::LogInfo("{}", line);
  }
}

struct CountingHttp final : engine::Http {
  std::unique_ptr<engine::HttpRequest> Post(std::string url, std::string type, std::string body) override {
    // Counted before the real request is made, so attempts that never reach a server count too.
    ++posts;
    return real.Post(std::move(url), std::move(type), std::move(body));
  }

  platform::CurlHttp real;
  std::atomic<int> posts = 0;
};

struct LogForwarderTest : testing::Test {
  void Start(bool includeWarnings = true, core::LogBacklog* early = nullptr) {
    tree.Top().Add<LogForwarder>(http, Configuration::Logging{server->Url(), includeWarnings},
                                 engine::SystemInfo{"1.2", "b1", "Linux", "Desk"}, early);
  }

  // Frames of ten seconds each bring the periodic flush; frames of none never do.
  void RunUntil(const std::function<bool()>& done, float frameSeconds = 10) {
    // The condition is tested before each frame, so none runs if it already holds. The short sleep
    // gives the transfer real time, and after a minute the test fails instead of hanging.
    for (const auto deadline = WallClock::now() + 60s; !done(); std::this_thread::sleep_for(1ms)) {
      ASSERT_LT(WallClock::now(), deadline);
      tree.Step(frameSeconds);
    }
  }

  // Gives one field of each record in the order received, leaving out batches that were refused. A
  // record sent twice appears twice only if both posts were accepted.
  Texts Accepted(std::string_view field = "message") {
    Texts values;
    for (const auto& post : server->Received()) {
      for (const core::JsonValue& item : core::JsonValue::Parse(post.body, "body")["items"].Items()) {
        if (post.status < 300) {
          values.push_back(item[field].AsString());
        }
      }
    }
    return values;
  }

  // Whatever was going to be sent twice comes before a line logged now.
  Texts AllAccepted() {
    core::LogInfo("the end");
    RunUntil([&] {
      const auto posts = server->Received();
      // The last post must both hold the marker and have been accepted. A refused one would still
      // be sent again.
      return !posts.empty() && posts.back().status < 300 &&
             posts.back().body.find("the end") != std::string::npos;
    });
    Texts messages = Accepted();
    std::erase(messages, "the end");
    return messages;
  }

  std::optional<tests::LoopbackServer> server{std::in_place};
  CountingHttp http;
  engine::Services services;
  // Declared last and so destroyed first, while the server, the client and the services that the
  // forwarder uses still exist.
  engine::SceneTree tree{services};
};

TEST_F(LogForwarderTest, PostsTheExactBodyAtThePeriodicFlush) {
  Start();
  core::LogWarning("Rent is \"due\"");
  // Nine seconds are not enough for the flush and the tenth brings it. The frames after that add
  // no time, so the post seen is that one.
  tree.Step(9);
  EXPECT_EQ(http.posts, 0);
  tree.Step(1);
  RunUntil([&] { return !server->Received().empty(); }, 0);

  const auto post = server->Received().at(0);
  const core::JsonValue item = core::JsonValue::Parse(post.body, "body")["items"].Items().at(0);
  // These three differ from run to run. They are checked for their form here and then put back
  // into the expected body, which must match to the byte.
  const std::string session = item["sessionId"].AsString();
  const std::string stack = item["stack"].AsString();
  const std::int64_t time = item["unixTime"].AsInt64();
  EXPECT_THAT(session, testing::MatchesRegex("[0-9a-f]{32}"));
  EXPECT_LT(std::abs(time - std::time(nullptr)), 100);
  EXPECT_EQ(post.contentType, "application/json");
  // Escapes the stack as JSON would, since it may hold quotes or line breaks.
  core::JsonBuilder quoted;
  quoted.Set(stack);
  EXPECT_EQ(post.body,
            R"({"items":[{"type":"Warning","message":"Rent is \"due\"","stack":)" +
                quoted.Text(core::JsonLayout::Compact) + R"(,"fingerprint":")" +
                core::Sha256("Rent is \"due\"|" + stack + "|b1") +
                R"(","appVersion":"1.2","buildGuid":"b1","os":"Linux","device":"Desk","sessionId":")" +
                session + R"(","unixTime":)" + std::to_string(time) + "}]}");
}

// The stack is what tells apart two places that log the same words.
TEST_F(LogForwarderTest, WarningsAndErrorsCarryTheStackOfTheirCaller) {
  Start();
  const auto warnHere = [] { core::LogWarning("same words"); };
  const auto warnThere = [] { core::LogWarning("same words"); };
  warnHere();
  warnThere();
  core::LogError("an error");
  EXPECT_THAT(AllAccepted(), ElementsAre("same words", "same words", "an error"));

  const Texts stacks = Accepted("stack");
  const Texts fingerprints = Accepted("fingerprint");
  for (const std::string& stack : {stacks.at(0), stacks.at(1), stacks.at(2)}) {
    EXPECT_THAT(stack, testing::ContainsRegex("\\+0x[0-9a-f]+"));
  }
  EXPECT_NE(stacks.at(0), stacks.at(1));
  EXPECT_NE(fingerprints.at(0), fingerprints.at(1));
  EXPECT_EQ(stacks.at(3), "");  // "the end", a plain line.
}

// Such as the sound device's warning, logged while the window opens.
TEST_F(LogForwarderTest, ForwardsWhatWasLoggedBeforeItStarted) {
  // An optional, so that the backlog can be destroyed once the forwarder has taken it over. The
  // line logged afterwards must arrive without it, and none may arrive twice.
  std::optional<core::LogBacklog> early{std::in_place};
  core::LogWarning("no sound device");
  LogAll({"before"});
  Start(true, &*early);
  early.reset();
  LogAll({"after"});
  EXPECT_THAT(AllAccepted(), ElementsAre("no sound device", "before", "after"));
  EXPECT_NE(Accepted("stack").at(0), "");
}

TEST_F(LogForwarderTest, InformationGoesOutAsErrorsAndWarningsCanBeLeftOut) {
  Start(false);
  using enum core::LogLevel;
  for (const core::LogLevel level : {Info, Warning, Error, Exception}) {
    core::Log(level, "line");
  }
  // Pausing flushes at once. The frames below add no time and would not bring it about.
  tree.NotifyAppPaused(true);
  RunUntil([&] { return !Accepted().empty(); }, 0);
  // With warnings left out, four lines become three: the information as an error, then the error
  // and the exception.
  EXPECT_THAT(Accepted("type"), ElementsAre("Error", "Error", "Exception"));
}

TEST_F(LogForwarderTest, CutsAtWholeCharactersAndMendsBrokenOnes) {
  Start();
  // The limit is 2000, counted as in UTF-16. After 1999 letters "ñ" takes the last place and "z"
  // is cut, while the pictograph needs two places and is dropped whole. The lone byte E9 is not
  // valid UTF-8 and becomes U+FFFD.
  const std::string filler(1999, 'a');
  LogAll({filler + "ñz", filler + "\U0001F351", "caf\xE9!"});
  EXPECT_THAT(AllAccepted(), ElementsAre(filler + "ñ", filler, "caf\uFFFD!"));
  // The hash is taken of the whole message, with the "z" that was cut from the text sent.
  EXPECT_EQ(Accepted("fingerprint").at(0), core::Sha256(filler + "ñz||b1"));
}

TEST_F(LogForwarderTest, SendsARefusedBatchAgainAndFollowsNoRedirect) {
  server->status = 500;
  Start();
  LogAll(Numbered(0, 25));
  for (const int refusal : {500, 404, 307}) {
    // Waiting for each status in turn makes sure that every kind of refusal has really been met.
    server->status = refusal;
    RunUntil([&] { return !server->Received().empty() && server->Received().back().status == refusal; });
  }
  server->status = 204;
  EXPECT_EQ(AllAccepted(), Numbered(0, 25));
  for (const auto& post : server->Received()) {
    // The server sends a Location with every answer, so a redirect that was followed would show up
    // under another path.
    EXPECT_EQ(post.path, "/hook");
    EXPECT_LE(core::JsonValue::Parse(post.body, "body")["items"].Items().size(), 20);
  }
}

TEST_F(LogForwarderTest, TriesAgainAfterARefusedConnection) {
  Start();
  // The forwarder was given an address with this port in it, so the new server has to come back on
  // the same one.
  const int port = server->Port();
  server.reset();
  LogAll(Numbered(0, 3));
  // A second attempt shows that the first was refused and not just slow.
  RunUntil([&] { return http.posts > 1; });
  server.emplace(port);
  EXPECT_EQ(AllAccepted(), Numbered(0, 3));
}

TEST_F(LogForwarderTest, AnOverflowDuringARequestCostsOnlyTheOldestRecords) {
  server->stalls = true;
  Start();
  // Ten more than the thousand that are kept. The oldest are already on their way in the stalled
  // request, so nothing may be missing in the end.
  LogAll(Numbered(0, 1010));
  // No frame has run yet, so it was the logging itself that set off this request.
  EXPECT_EQ(http.posts, 1);
  server->stalls = false;
  RunUntil([&] { return http.posts > 1; }, 0);
  EXPECT_EQ(AllAccepted(), Numbered(0, 1010));
}

TEST_F(LogForwarderTest, KeepsTheNewestThousandRecords) {
  server->status = 500;
  Start();
  LogAll(Numbered(0, 1100));
  // The server fixes its answer before it records a post, so once one is seen the first batch has
  // been refused and the status can change.
  RunUntil([&] { return !server->Received().empty(); }, 0);
  server->status = 204;
  RunUntil([&] { return !Accepted().empty(); });
  // Of 1100 lines the oldest hundred, 0 to 99, are gone.
  EXPECT_EQ(Accepted().at(0), "100");
}

TEST_F(LogForwarderTest, LosesAndRepeatsNothingWhileSeveralThreadsLog) {
  Start();
  const Texts names{"a", "b", "c", "d"};
  std::latch logging(std::ssize(names));
  std::vector<std::jthread> threads;
  Texts expected;
  for (const std::string& name : names) {
    // Four times 200 is 800 lines, below the thousand that are kept, so none may be lost to
    // overflow.
    const Texts lines = Numbered(0, 200, name);
    expected.insert(expected.end(), lines.begin(), lines.end());
    threads.emplace_back([lines, &logging] {
      for (const std::string& line : lines) {
        core::LogInfo("{}", line);
        std::this_thread::sleep_for(200us);
      }
      logging.count_down();
    });
  }
  RunUntil([&] { return logging.try_wait(); });

  Texts accepted = AllAccepted();
  // Threads mix freely, but each one's lines must stay in order. A stable sort by the first letter
  // groups them without hiding a line out of place.
  std::ranges::stable_sort(accepted, {}, [](const std::string& line) { return line.front(); });
  EXPECT_EQ(accepted, expected);
}

TEST_F(LogForwarderTest, QuittingFlushesButDoesNotWaitForASilentEndpoint) {
  server->stalls = true;
  Start();
  core::LogError("last words");
  const auto start = WallClock::now();
  tree.NotifyAppQuit();
  // The server records a post before it stalls, so the line can be seen here while the request is
  // still unanswered.
  RunUntil([&] { return !Accepted().empty(); }, 0);
  tree.Top().Get<LogForwarder>()->Destroy();
  tree.Settle();
  // One second, with room for a busy machine; the request's own timeout is thirty.
  EXPECT_LT(WallClock::now() - start, 10s);
  EXPECT_THAT(Accepted(), ElementsAre("last words"));
}

}  // namespace
}  // namespace game
