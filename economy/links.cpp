/*
 * Connects buttons to the web pages named in the settings and opens walkthroughs. Store and social
 * buttons open their page directly, while a level's walkthrough is first recorded in the save and
 * then left to the host, which asks the player. Walkthrough addresses are put together in one
 * place, which encodes the page name.
 */
#include "economy/links.h"

namespace economy {

Links::Links(const Context& context, Analytics& analytics)
    : context_(context), analytics_(analytics) {
  Clip& rateMe = context.shell["rateMe"];
  hideOnClick(rateMe, "btnclose");
  rateMe["rateNow"].on(On::kClick, [this, &rateMe] {
    rateMe.visible = false;
    rateusFun();
  });

  Clip& socialPopUps = context.shell["socialPopUps"];
  hideOnClick(socialPopUps, "mcClose");
  wire(socialPopUps, {"twitter_btn", context.settings.pages.twitter});
  wire(socialPopUps, {"google_btn", context.settings.pages.google});
  wire(socialPopUps, {"facebook_btn", context.settings.pages.facebook});
}

// The AchievementsScreen passes an `isTap` that rejects drags of its list.
void Links::wireStoreButtons(Clip& holder, const std::function<bool()>& isTap) {
  const auto& store = context_.settings.store;
  for (const LinkButton& button : {LinkButton{"store1", store.otherGamePages[0]},
                                   {"store2", store.otherGamePages[1]},
                                   {"store3", store.otherGamePages[2]},
                                   {"store4", store.otherGamePages[3]},
                                   {"storeSearch", store.searchPage}}) {
    wire(holder, button, isTap);
  }
}

void Links::wire(Clip& holder, const LinkButton& button, const std::function<bool()>& isTap) {
  // The listener outlives this call, so it holds its own copy of `isTap`. Whatever that function
  // refers to must live as long as the button can be clicked.
  const Action veyClick = [this, address = button.address, isTap] {
    // An empty `isTap`, as for the social buttons, lets every click through.
    if (!isTap || isTap()) context_.platform().links.open(address);
  };
  holder[button.name].on(On::kClick, veyClick);
}

void Links::walkthroughFun(int level) {
  analytics_.Stats_WalkthroughClicked(level);
  gotoWalkthroughPage(level);
}

void Links::gotoWalkthroughPage(int walkthorughNum) {
  // Recorded before the question is asked, so the level stays enabled even if the player declines
  // to leave.
  context_.save.arrWalkthroughEnabled.appendIfMissing(walkthorughNum);
  context_.file.storeData1();
  // Level 5 leads to the page "vk-5". A number outside the map, such as 0, still reaches the host,
  // but with an empty address.
  const bool hasPage = walkthorughNum >= 1 && walkthorughNum <= save::kLevelsOnMap;
  context_.host.askForWalkthrough(
      hasPage ? walkthroughAddress("vk-" + std::to_string(walkthorughNum)) : "");
}

// Opens the page without asking through the host, and neither records nor reports it.
void Links::NativerUrl(const std::string& page) {
  context_.platform().links.open(walkthroughAddress(page));
}

std::string Links::walkthroughAddress(const std::string& page) const {
  // A level from the server names its own pages, and must not reach others of the site.
  return context_.settings.servers.walkthrough + "/pellmark/game/" + platform::percentEncode(page);
}

void Links::rateusFun() { context_.platform().links.open(context_.settings.store.page); }

}  // namespace economy
