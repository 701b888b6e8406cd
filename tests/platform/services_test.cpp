// The small services: files, links, digests and results that come later.
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "platform/digest.h"
#include "platform/headless/headless_platform.h"
#include "tools/player/scratch_folder.h"

namespace platform {
namespace {

using ::testing::ElementsAre;

// Exercises the small services one by one, mostly by what they must refuse: files that are too
// large or not regular, links that are neither web nor mail, and signatures that do not match. The
// file test works in a scratch folder and the others on memory or the headless device. The last
// test follows the order in which queued results are delivered, and what happens to those whose
// subscription is cancelled first.
TEST(Files, ReadsOnlyRegularFilesWithinTheLimit) {
  const player::ScratchFolder home;
  PosixFileOperations operations;
  Files files(operations, Directories::under(home.path(), {}));
  const Path file = files.privateDir() / "a/file";
  // The folder "a" does not exist yet, so replace() has to create it.
  ASSERT_TRUE(files.replace(file, "12345"));
  // The limit is inclusive: five bytes pass with a limit of 5 and fail with 4.
  EXPECT_EQ(files.read(file, 5), "12345");
  EXPECT_FALSE(files.read(file, 4));
  EXPECT_FALSE(files.read(file.parent_path(), 1 << 20));
  // Here a regular file stands where a folder would be needed, so the write must report failure.
  EXPECT_FALSE(files.replace(file / "below", "x"));

  ASSERT_TRUE(files.remove(file));
  EXPECT_FALSE(files.exists(file));
  // Opening a pipe that nobody writes to normally blocks. read() must notice what it is and
  // return, or the test would hang here.
  ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
  EXPECT_FALSE(files.read(file, 5));
}

TEST(Links, OpensOnlyWebAndMailAddresses) {
  headless::HeadlessPlatform device({});
  for (const char* url :
       {"https://example.com/?q=a b", "HTTP://example.com", "mailto:a@example.com"}) {
    EXPECT_TRUE(device.links.open(url)) << url;
  }
  // Some of these come close to a valid link: a web address without a host, one with a space in
  // front, and one with a line break inside.
  for (const char* url :
       {"", "/pellmark/game/vk-1", "file:///etc/passwd", "javascript:alert(1)", "--help", "http://",
        "http:///etc", " https://example.com", "https://example.com/\nx"}) {
    EXPECT_FALSE(device.links.open(url)) << url;
  }
  // Only the three accepted links may have reached the outbox.
  EXPECT_EQ(device.outbox.take().size(), 3u);
  // The é is two bytes in UTF-8 and is encoded byte by byte, as C3 and A9.
  EXPECT_EQ(percentEncode("Az-9 &=/\né"), "Az-9%20%26%3D%2F%0A%C3%A9");
}

TEST(Digest, MatchesThePublishedVectors) {
  EXPECT_EQ(sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");

  // RFC 8032, test 2.
  const std::string key = "3d4017c3e843895a92b70aa74d1b7ebc9c982ccf2ec4968cc0cd55f12af4660c";
  const std::string signatureHex =
      "92a009a9f0d4cab8720e820b5f642540a2b27b5416503f8fb3762223ebdb69da"
      "085ac1e43e15996e458f3613d0f11d8c387b2eaeb4302aeeb00d291612bb0c00";
  Bytes signature;
  // Two hex digits make one byte, so the 128 digits become 64 bytes. The signature is passed as
  // bytes, but the key as hex text.
  for (std::size_t i = 0; i < signatureHex.size(); i += 2) {
    signature += static_cast<char>(std::stoi(signatureHex.substr(i, 2), nullptr, 16));
  }
  EXPECT_TRUE(verifyEd25519("r", signature, key));
  EXPECT_FALSE(verifyEd25519("s", signature, key));
  // A signature or key of the wrong length must be refused like a wrong one, without reading past
  // its end.
  EXPECT_FALSE(verifyEd25519("r", signature.substr(1), key));
  EXPECT_FALSE(verifyEd25519("r", signature, ""));
}

TEST(Platform, ResultsComeFromThePollAndOnlyToOwnersThatStillExist) {
  headless::HeadlessPlatform device({.permissionGranted = false});
  std::vector<std::string> heard;
  // Declared before the request whose callback cancels it, and filled only afterwards. The
  // callback holds a reference and runs later, in the poll.
  Subscription dropped;
  const Subscription asking = device.storagePermission.request([&](bool granted) {
    heard.emplace_back(granted ? "granted" : "denied");
    dropped.cancel();
  });
  dropped = device.tasks.post([&] { heard.emplace_back("dropped"); });
  Subscription watching = device.device.onReachabilityChanged([&](bool reachable) {
    heard.emplace_back(reachable ? "online" : "offline");
    // Cancels the subscription from inside its own callback, so the return to online below goes
    // unheard.
    watching.cancel();
  });
  device.device.setNetworkReachable(false);
  // Three results are under way by now, but none may arrive before a poll.
  EXPECT_TRUE(heard.empty());

  device.services.poll();
  device.device.setNetworkReachable(true);
  device.services.poll();
  // The denial cancels the posted task before its turn within the same poll, so "dropped" is
  // missing.
  EXPECT_THAT(heard, ElementsAre("offline", "denied"));
  // A cancelled task must not keep the services busy.
  EXPECT_FALSE(device.services.busy());
}

}  // namespace
}  // namespace platform
