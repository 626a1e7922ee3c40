/*
 * Sends requests from a world's HTTP client to a local HTTPS server and checks both what the
 * server heard and how each request ended. Send returns at once, and the response reaches the
 * callback while the world runs frames, so Fetch runs them until something has ended. The first
 * tests use real time and cover encoding, certificates, redirects, the size limit and timeouts.
 * The last two switch to simulated time, where a wait is an exact number of frames.
 */
#include "platform/http/http_client.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "engine/scene/world.h"
#include "tests/loopback/https_server.h"

namespace platform {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

struct Http : testing::Test, engine::Tracked {
  static HttpRequest To(const test::HttpsServer& target) {
    // Trusts the target's own certificate, so a test that wants a failed check has to replace
    // caFile.
    return {.url = "https://" + target.Host() + "/path", .form = {}, .caFile = target.CertificateFile()};
  }

  HttpClient::RequestId Send(HttpRequest request) {
    return client.Send(std::move(request), {this, [this](const HttpResponse& each) { ended.push_back(each); }});
  }

  HttpResponse Fetch(HttpRequest request) {
    ended.clear();
    Send(std::move(request));
    // The loop has no limit of its own and relies on the request ending by an answer, a failure or
    // its timeout. The short sleep lets real time pass for the network between frames.
    for (framesWaited = 0; ended.empty(); ++framesWaited) {
      world.RunFrame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return ended.front();
  }

  test::HttpsServer server;
  engine::World world;
  HttpClient& client = world.Service<HttpClient>();
  std::vector<HttpResponse> ended;
  int framesWaited = 0;
};

TEST_F(Http, PostsAnEncodedFormAndReadsTheAnswer) {
  server.AnswerWith({.body = "welcome"});
  HttpRequest request = To(server);
  request.form = Form{{"nick name", "آ b&c=+~"}, {"kept", "-_.!*()"}, {"empty", ""}};
  const HttpResponse response = Fetch(request);
  EXPECT_TRUE(response.IsSuccess()) << response.failure;
  EXPECT_EQ(response.body, "welcome");
  const auto asked = server.Take().at(0);
  EXPECT_EQ(asked.method, "POST");
  EXPECT_EQ(asked.contentType, "application/x-www-form-urlencoded");
  // Fields keep their order and an empty value keeps its "=". A space becomes "+", a real plus
  // becomes %2B, and "~" is escaped while "-_.!*()" stays as it is.
  EXPECT_EQ(asked.body, "nick+name=%D8%A2+b%26c%3D%2B%7E&kept=-_.!*()&empty=");
}

TEST_F(Http, AServerThatCannotProveItselfReceivesNoRequest) {
  test::HttpsServer misnamed("192.0.2.1");
  // First no certificate file is given, then one of another server. The request after the loop
  // trusts the right file, but the certificate was issued for a different name. All three must
  // fail before any request is sent.
  for (const std::string& trusted : {std::string(), misnamed.CertificateFile()}) {
    HttpRequest request = To(server);
    request.caFile = trusted;
    EXPECT_THAT(Fetch(request).failure, HasSubstr("certificate"));
  }
  EXPECT_THAT(Fetch(To(misnamed)).failure, HasSubstr("certificate"));
  EXPECT_THAT(server.Take(), IsEmpty());
  EXPECT_THAT(misnamed.Take(), IsEmpty());
}

TEST_F(Http, NeverLeavesHttpsAndGivesUpOnEndlessRedirects) {
  server.AnswerWith({.body = "", .status = 302, .location = "http://" + server.Host() + "/plain"});
  EXPECT_THAT(Fetch(To(server)).failure, HasSubstr("Unsupported protocol"));
  EXPECT_THAT(Fetch({.url = "file:///dev/null", .form = {}, .caFile = ""}).failure, HasSubstr("Unsupported protocol"));
  // The relative location leads back to the same server, which redirects again, so only the
  // client's limit on redirects ends the chain.
  server.AnswerWith({.body = "", .status = 302, .location = "/again"});
  EXPECT_THAT(Fetch(To(server)).failure, HasSubstr("redirects"));
}

TEST_F(Http, RefusesAnAnswerOverTheLimit) {
  // The limit is inclusive: a body of exactly kLargestBody arrives whole, and one byte more fails
  // the request.
  server.AnswerWith({.body = std::string(HttpResponse::kLargestBody, 'x')});
  EXPECT_EQ(Fetch(To(server)).body.size(), HttpResponse::kLargestBody);
  server.AnswerWith({.body = std::string(HttpResponse::kLargestBody + 1, 'x')});
  EXPECT_THAT(Fetch(To(server)).failure, HasSubstr("too large"));
}

TEST_F(Http, FramesGoOnUntilASilentServerTimesOutAndACancelledRequestNeverEnds) {
  server.AnswerWith({.body = "", .isWithheld = true});
  HttpRequest request = To(server);
  request.timeoutMilliseconds = 100;
  client.Cancel(Send(request));
  request.timeoutMilliseconds = 500;
  EXPECT_THAT(Fetch(request).failure, HasSubstr("Timeout"));
  // Counts the frames run while the request was open: more than five means that running a frame
  // does not wait for the network.
  EXPECT_GT(framesWaited, 5);
  EXPECT_EQ(ended.size(), 1u);
}

TEST_F(Http, InSimulatedTimeAnAnswerTakesATenthOfASecondEvenWhileGameTimeStandsStill) {
  client.UseSimulatedTime();
  // Game time stands still here, so the six frames, a tenth of a second at 60 a second, cannot be
  // counted on the scaled clock.
  world.clock.SetScale(0);
  EXPECT_TRUE(Fetch(To(server)).IsSuccess());
  EXPECT_EQ(framesWaited, 6);
}

// As over a connection that hangs: the request is never heard, and it fails when its own timeout is up.
TEST_F(Http, InSimulatedTimeAHeldRequestReachesNoServerAndFailsAtItsTimeoutWhileALaterOneGoesThrough) {
  EXPECT_THROW(client.Hold(true), std::logic_error) << "only simulated time can hold a request";
  client.UseSimulatedTime();
  client.Hold(true);
  HttpRequest request = To(server);
  request.timeoutMilliseconds = 500;
  Send(request);
  // A hold applies to requests sent while it is on. Lifting it does not release the earlier
  // request, which goes on waiting for its timeout.
  client.Hold(false);
  Send(To(server));
  const auto runFrames = [this](int count) {
    for (int frame = 0; frame < count; ++frame) world.RunFrame();
  };
  runFrames(6);
  ASSERT_EQ(ended.size(), 1u);
  EXPECT_TRUE(ended[0].IsSuccess()) << "sent after the hold was lifted: " << ended[0].failure;
  // Frame 29 of the 30 that make up the held request's 500 milliseconds: 6 + 23, with the timeout
  // due on the next.
  runFrames(23);
  EXPECT_EQ(ended.size(), 1u) << "the held one lasts its half second";
  runFrames(1);
  ASSERT_EQ(ended.size(), 2u);
  // No answer ever came, so the status is 0 and the reason is in failure.
  EXPECT_EQ(ended[1].status, 0);
  EXPECT_THAT(ended[1].failure, HasSubstr("Timeout"));
  EXPECT_EQ(server.Take().size(), 1u) << "the held request was never heard";
}

}  // namespace
}  // namespace platform
