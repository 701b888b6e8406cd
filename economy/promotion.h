// The hub's banner for a newly released game. docs/services.md tells how one is published.
#pragma once

#include <pugixml.hpp>
#include <string>

#include "economy/analytics.h"
#include "economy/context.h"
#include "runtime/package_loader.h"

namespace economy {

/// Any failure ends the promotion for this run, and the hub keeps its placeholder.
class Promotion {
 public:
  Promotion(const Context& context, Analytics& analytics);

  /// Draws this run's slot, which is never that of the run before.
  void CheckPromoNum();
  /// Requests the feed.
  void PromoteGame();
  void hubEntered();
  /// The hub's new-release button.
  void ReleasedGame();

 private:
  void PromoteXML_Complete(pugi::xml_node feed);
  /// Reads the slot's link. False if the slot promotes this very app.
  bool Assignments(pugi::xml_node feed);
  /// Deletes the cached banner, which is out of date, and tells whether it is gone.
  bool ChangePromo();
  /// Uses the cached banner, or downloads one.
  void load_Promotion();
  /// Checks the cached banner and loads it.
  void loadPromotion();
  void Promo_READ_Complete(std::unique_ptr<Clip> root);
  void navToPromotion() { context_.host.askFun1(PromoURL_); }
  void setSlot(int slot);
  platform::Path cachePath() const;

  const Context& context_;
  Analytics& analytics_;
  runtime::PackageLoader loader_;
  platform::Subscription feedRequest_;
  platform::Subscription download_;
  int PromNum_ = 1;  // The slot.
  std::string PromoURL_;
  bool isXmlComplete_ = false;  // The banner is in place.
};

}  // namespace economy
