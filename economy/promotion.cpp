/*
 * Picks a promotion slot, reads its link from a feed, and puts a signed banner package into the
 * hub. CheckPromoNum() has to run before PromoteGame(), since the feed is read for the slot in
 * PromNum_. The feed's change number decides whether the cached banner still serves; a cached and
 * a freshly downloaded file then take the same path through loadPromotion(), which checks the
 * signature. isXmlComplete_ is set at the very end and switches the hub from its placeholder to
 * the banner.
 */
#include "economy/promotion.h"

#include <optional>
#include <utility>

#include "economy/feed.h"
#include "platform/digest.h"
#include "platform/number_text.h"

namespace economy {
namespace {

constexpr const char* kBannerName = "NewReleaseBanner";
constexpr std::size_t kMaxBannerBytes = 4 << 20;
constexpr std::size_t kSignatureBytes = 64;

// Gives a slot other than the one passed in, without leaving the range: 1 becomes 2, 2 becomes 1,
// 3 becomes 2.
int neighbourOf(int slot) { return slot == 1 ? 2 : slot - 1; }

/// A banner file is a package followed by its signature. Gives the package, if that is genuine.
std::optional<platform::Bytes> genuinePackage(platform::ByteView file, std::string_view key) {
  // A shorter file would make the subtraction below wrap round, as sizes are unsigned.
  if (file.size() < kSignatureBytes) return std::nullopt;
  // The signature is the tail: a file of 1000 bytes is a package of 936 followed by 64 bytes of
  // signature.
  const platform::ByteView package = file.substr(0, file.size() - kSignatureBytes);
  if (!platform::verifyEd25519(package, file.substr(package.size()), key)) return std::nullopt;
  return platform::Bytes(package);
}

}  // namespace

Promotion::Promotion(const Context& context, Analytics& analytics)
    : context_(context), analytics_(analytics), loader_(context.stage()) {}

void Promotion::CheckPromoNum() {
  const auto draw = [this] { return context_.platform().random.between(1, save::kPromotionSlots); };
  const int last = context_.save.LastClickProm;
  int slot = draw();
  if (slot == last) slot = draw();
  // A second draw may repeat the last slot too, and then the neighbour is taken without drawing
  // further. With 3 as the last slot, draws of 3 and 3 give 2.
  setSlot(slot == last ? neighbourOf(slot) : slot);
}

void Promotion::setSlot(int slot) {
  PromNum_ = slot;
  context_.save.LastClickProm = slot;
}

void Promotion::PromoteGame() {
  feedRequest_ = fetchFeed(context_.platform(),
                           context_.settings.servers.promotion + "assets/NewReleaseAlert.xml",
                           [this](pugi::xml_node feed) { PromoteXML_Complete(feed); });
}

bool Promotion::Assignments(pugi::xml_node feed) {
  const std::string slot = "id" + std::to_string(PromNum_);
  const std::string link = feed.child("NewLink").attribute(slot.c_str()).value();
  // The link comes from the feed, so text that is not a web address is dropped here, before
  // navToPromotion() can hand it on.
  PromoURL_ = platform::isWebAddress(link) ? link : "";
  const std::string MyAirID = "air." + context_.settings.appId;
  return feed.child("PromoID").attribute(slot.c_str()).value() != MyAirID;
}

void Promotion::PromoteXML_Complete(pugi::xml_node feed) {
  if (!Assignments(feed)) {
    // The neighbour is tried once. setSlot() also records it as the last slot, so the next run
    // avoids the slot really used.
    setSlot(neighbourOf(PromNum_));
    if (!Assignments(feed)) return;
  }
  // A feed without a change number must not make the game forget which banner it has.
  const std::string ChangeID = feed.child("Changed").attribute("id").value();
  if (const auto change = platform::numberIn<long long>(ChangeID)) {
    const bool outOfDate =
        platform::numberIn<long long>(context_.save.CurChange.get()).value_or(0) < *change;
    // If the old file cannot be removed, the saved number stays as it was, and the next run finds
    // the banner out of date again. With 7 saved and 8 in the feed, 8 is stored only once the file
    // is gone.
    if (outOfDate && !ChangePromo()) return;
    context_.save.CurChange = ChangeID;
    context_.file.storeData1();
  }
  load_Promotion();
}

platform::Path Promotion::cachePath() const {
  return context_.platform().files.privateDir() / kBannerName;
}

bool Promotion::ChangePromo() {
  platform::Files& files = context_.platform().files;
  // No file means nothing to delete, and the two saved values below are left alone.
  if (!files.exists(cachePath())) return true;
  if (!files.remove(cachePath())) return false;
  context_.save.BlockPromotion = false;
  context_.save.PromoCount = 1;
  return true;
}

void Promotion::load_Promotion() {
  platform::Platform& platform = context_.platform();
  if (platform.files.exists(cachePath())) return loadPromotion();
  if (context_.settings.promotionPublicKey.empty()) return;
  const std::string PromoFilePath =
      uncached(platform, context_.settings.servers.promotion + "assets/" + kBannerName);
  download_ = platform.http.get({.url = PromoFilePath,
                                 .maxBytes = kMaxBannerBytes,
                                 .onComplete = [this, &platform](const platform::Bytes& file) {
                                   // The download is written to the cache first and read back from
                                   // there, so it cannot skip the signature check.
                                   if (platform.files.replace(cachePath(), file)) loadPromotion();
                                 }});
}

void Promotion::loadPromotion() {
  platform::Files& files = context_.platform().files;
  // A failed read counts as an empty file, which is too short to pass and is removed like a forged
  // one.
  auto package = genuinePackage(files.read(cachePath(), kMaxBannerBytes).value_or(""),
                                context_.settings.promotionPublicKey);
  if (!package) {
    // Without it, the next start downloads the banner again.
    std::ignore = files.remove(cachePath());
    return;
  }
  loader_.loadFromBytes(std::move(*package), {.onComplete = [this](auto root) {
                          Promo_READ_Complete(std::move(root));
                        }});
}

void Promotion::Promo_READ_Complete(std::unique_ptr<Clip> root) {
  // Taken before root is moved away; the clip itself stays where it is, so the reference holds.
  Clip& newRelease = (*root)["newRelease"];
  Clip& holder = context_.shell["OutMc"];
  context_.show(holder.add(std::move(root)));
  newRelease.gotoAndStop(PromNum_);
  newRelease.on(On::kClick, [this] { navToPromotion(); });
  // Loading may end while another screen is up; hubEntered() then shows the holder later.
  holder.visible = context_.shell.label() == "gameselection";
  isXmlComplete_ = true;
}

void Promotion::hubEntered() {
  context_.show(context_.shell["OutMc"]);
  context_.shell["NewDummy"].visible = !isXmlComplete_;
}

void Promotion::ReleasedGame() {
  if (!isXmlComplete_) return context_.host.askFun1(context_.settings.store.newReleasePage);
  navToPromotion();
  analytics_.Stats_NewReleasedClicked(1, "New Release");
}

}  // namespace economy
