// Real requests against a loopback server that answers well and badly.
#include <gmock/gmock.h>

#include "platform/headless/headless_platform.h"
#include "tests/loopback/loopback_server.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using enum tests::Reply::Delivery;

// Sends requests through the headless platform to a server in the same process and collects what
// comes back in two lists, bodies and errors. get() connects a request to those lists, and
// errorOf() runs one request that has to fail. Nothing is delivered until a test polls or settles
// the device, so a test can look at the state in between. The member content is shaped so that
// cutting it in half or treating it as a C string shows.
class HttpTest : public testing::Test {
 protected:
  Subscription get(HttpRequest request) {
    request.onComplete = [this](Bytes body) { bodies.push_back(std::move(body)); };
    request.onError = [this](const std::string& reason) { errors.push_back(reason); };
    return device.http.get(std::move(request));
  }

  /// The one error that the request ends with.
  std::string errorOf(HttpRequest request) {
    SCOPED_TRACE(request.url);
    // Held until the request has ended, as a dropped subscription would silence the callbacks.
    const Subscription subscription = get(std::move(request));
    // An error found at once, such as a bad address, must still wait for the poll. Otherwise a
    // caller would be called back before it holds its subscription.
    EXPECT_THAT(errors, IsEmpty()) << "reported from inside the call";
    device.settle();
    EXPECT_THAT(bodies, IsEmpty());
    EXPECT_EQ(errors.size(), 1u);
    // Empties the list for the next call in the same test, which begins by expecting no errors.
    return errors.empty() ? "" : std::exchange(errors, {}).front();
  }

  // 2000 bytes with a zero byte at index 1000, the first of the second half. Code that stops at a
  // zero byte would lose exactly that half.
  const std::string content = std::string(1000, 'x') + '\0' + std::string(999, 'y');
  tests::LoopbackServer server;
  headless::HeadlessPlatform device{{}};
  std::vector<Bytes> bodies;
  std::vector<std::string> errors;
};

TEST_F(HttpTest, FollowsARedirectAndReportsProgressWithoutWaitingForTheRest) {
  server.serve("/old", {.body = "moved", .status = 302, .location = "/new"});
  server.serve("/new", {.body = content, .delivery = kStalled});
  std::pair<std::size_t, std::size_t> progress;
  const Subscription request = get({.url = server.url("/old"),
                                    .maxBytes = content.size(),
                                    .onProgress = [&](auto loaded, auto total) {
                                      progress = {loaded, total};
                                    }});
  while (progress.first < 1000 && device.http.busy()) device.http.poll();
  // The total is known before the second half arrives. The five bytes of the redirect's own body
  // must not be counted in.
  EXPECT_EQ(progress, std::pair(std::size_t{1000}, content.size()));
  EXPECT_THAT(bodies, IsEmpty());

  server.release();
  device.settle();
  EXPECT_EQ(bodies, std::vector{content});
  EXPECT_EQ(progress.first, content.size());
}

TEST_F(HttpTest, BadAnswersAreErrors) {
  server.serve("/cut", {.body = content, .delivery = kCutOff});
  server.serve("/silent", {.body = content, .delivery = kStalled});
  server.serve("/large", {.body = content});
  server.serve("/endless", {.body = content, .delivery = kUnannounced});
  server.serve("/loop", {.status = 302, .location = "/loop"});
  server.serve("/local", {.status = 302, .location = "file:///etc/passwd"});
  // A redirect that names no new place must be an error, and its body must not be taken for the
  // answer.
  server.serve("/nowhere", {.body = content, .status = 302});
  for (const char* path : {"/missing", "/cut", "/loop", "/local", "/nowhere"}) {
    // The text differs from case to case and is not compared. errorOf() itself checks for one
    // error and no body.
    errorOf({.url = server.url(path)});
  }
  // This reply never ends by itself, so only the time limit can finish the request.
  errorOf({.url = server.url("/silent"), .timeLimit = 50ms});
  for (const char* path : {"/large", "/endless"}) {
    // One byte less than the body. The length of /large is announced in advance, but for /endless
    // the limit can only be noticed while the bytes arrive.
    EXPECT_THAT(errorOf({.url = server.url(path), .maxBytes = 1999}), HasSubstr("too large"));
  }
}

TEST_F(HttpTest, OnlyWebAddressesAreRequested) {
  // Leaves the host and port of a server that would answer, so a client that fills in a missing
  // scheme would be caught by the check of requests().
  const std::string withoutScheme = server.url().substr(std::string_view("http://").size());
  for (const std::string& url :
       std::vector<std::string>{"", "brenn_4", withoutScheme, "file:///etc/passwd"}) {
    errorOf({.url = url});
  }
  EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(HttpTest, AnUnknownCertificateIsRefused) {
  tests::LoopbackServer impostor(tests::LoopbackServer::Security::kSelfSigned);
  impostor.serve("/", {.body = content});
  EXPECT_THAT(errorOf({.url = impostor.url()}), HasSubstr("certificate"));
  // The connection has to be given up before the path is sent, not after the answer has come.
  EXPECT_THAT(impostor.requests(), IsEmpty());
}

TEST_F(HttpTest, ACallbackMayReplaceItsOwnRequest) {
  server.serve("/first", {.body = "first"});
  server.serve("/second", {.body = "second"});
  Subscription request;
  // The assignment destroys the subscription whose callback is running at that moment. The first
  // request must then end without a body or an error, and the second must still run.
  request = get({.url = server.url("/first"),
                 .onProgress = [&](auto, auto) { request = get({.url = server.url("/second")}); }});
  device.settle();
  EXPECT_EQ(bodies, std::vector<Bytes>{"second"});
  EXPECT_THAT(errors, IsEmpty());
}

}  // namespace
}  // namespace platform
