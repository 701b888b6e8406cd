/*
 * Compares the feed's version with the running one and remembers in the save that an update was
 * offered. That saved flag outlives the installation: once the running version equals the feed's,
 * showRewardIfDue() brings up the reward.
 */
#include "economy/update_check.h"

#include <utility>

#include "economy/feed.h"
#include "economy/version.h"

namespace economy {
namespace {

constexpr int kUpdateRewardCoins = 50;

}  // namespace

void UpdateCheck::titleEntered() {
  UpdateCheckPopup_ = &context_.shell["UpdateCheckPopup"];
  hideOnClick(*UpdateCheckPopup_, "closeBtn");
  (*UpdateCheckPopup_)["goStoreBtn"].on(
      On::kClick, [this] { context_.platform().links.open(context_.settings.store.page); });

  rewardPanel_ = &context_.shell["rewardPanel"];
  (*rewardPanel_)["claim"].on(On::kClick, [this] { ClaimBonus(); });
  showRewardIfDue();
  load_newgamefun();
}

void UpdateCheck::load_newgamefun() {
  request_ = fetchFeed(
      context_.platform(), context_.settings.servers.version + "Tarnwick.xml",
      [this](pugi::xml_node feed) { processXML(feed.child("New").attribute("id").value()); });
}

void UpdateCheck::processXML(std::string newestVersion) {
  version1_ = std::move(newestVersion);
  if (isHigherVersion(version1_, context_.settings.version)) {
    if (UpdateCheckPopup_) context_.show(*UpdateCheckPopup_);
    // Set as soon as a newer version is seen, whether or not the popup is used.
    context_.save.IsUpdateClicked = true;
    context_.file.storeData1();
  }
  showRewardIfDue();
}

void UpdateCheck::showRewardIfDue() {
  if (!rewardPanel_) return;
  // If 1.4 is offered to a player on 1.3, the flag is saved; after the installation both versions
  // read 1.4 and the panel appears.
  rewardPanel_->visible = context_.save.IsUpdateClicked && version1_ == context_.settings.version;
}

void UpdateCheck::ClaimBonus() {
  rewardPanel_->visible = false;
  context_.save.totalCoins += kUpdateRewardCoins;
  // Cleared together with the payment, so the panel does not offer the same coins again.
  context_.save.IsUpdateClicked = false;
  context_.file.storeData1();
  context_.host.showBalance();
}

}  // namespace economy
