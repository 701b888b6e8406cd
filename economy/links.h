// The ways out of the app: walkthroughs, the rating, and the maker's store and social pages.
#pragma once

#include <functional>
#include <string>

#include "economy/analytics.h"
#include "economy/context.h"

namespace economy {

class Links {
 public:
  Links(const Context& context, Analytics& analytics);

  /// Offers a level's walkthrough, after the leave-app confirmation.
  void walkthroughFun(int level);
  /// Opens a page of the walkthrough site, such as "vk-l1p2", at once.
  void NativerUrl(const std::string& page);
  /// Opens the walkthrough of a puzzle of the collection at once.
  void videoFun(int puzzle) { NativerUrl("vk-pc" + std::to_string(puzzle)); }
  /// Opens this app's store page.
  void rateusFun();

  /// Wires the five store buttons in `holder`. `isTap` tells a tap from the end of a drag.
  void wireStoreButtons(Clip& holder, const std::function<bool()>& isTap);

 private:
  /// A button that opens one fixed address, with no confirmation.
  struct LinkButton {
    const char* name;
    std::string address;
  };

  void wire(Clip& holder, const LinkButton& button, const std::function<bool()>& isTap = {});
  void gotoWalkthroughPage(int walkthorughNum);
  std::string walkthroughAddress(const std::string& page) const;

  const Context& context_;
  Analytics& analytics_;
};

}  // namespace economy
