// Gives the update check and the promotion whatever their servers might answer.
#include "economy/promotion.h"
#include "economy/update_check.h"
#include "tools/fuzz/targets.h"

namespace fuzz {
namespace {

/// The shell's art on one of its screens, and a new save.
class Screen : economy::Host {
 public:
  // Members are built in the order of their declaration, so `context` comes last: it is made from
  // the stage, the save and the file.
  Screen(Rig& rig, std::string_view label)
      : stage(rig.plainStage()),
        file(rig.emptyFiles(), save),
        context{*this, stage.root().add(stage.make(rig.shipped("shell"), "ShellMc")), save, file,
                rig.settings} {
    // The disk was wiped just before, so this start finds no save file.
    file.readAtStart(true);
    context.shell.gotoAndStop(label);
  }

  runtime::Stage stage;
  save::SaveObject save;
  save::SaveFile file;
  const economy::Context context;

 private:
  void askFun1(const std::string& url) override {
    // An empty address is let through as well as a web address.
    expect(url.empty() || platform::isWebAddress(url), "a feed leads only to web pages");
  }
  void btnSoundFun() override {}
  void userIdele1() override {}
  void deActivate() override {}
  void continueFun() override {}
  void showBalance() override {}
  int ssst() const override { return 0; }
  void askForWalkthrough(const std::string&) override {}
};

}  // namespace

bool versionFeed(Rig& rig, platform::ByteView input) {
  Screen title(rig, "title1");
  economy::UpdateCheck check(title.context);
  // The answer has to be in place before the frames run, because that is when a waiting request is
  // completed.
  rig.serve(input);
  check.titleEntered();
  rig.runFrames(title.stage, 1);
  const bool offered = title.context.shell["UpdateCheckPopup"].visible;
  // Equality checks both directions: no offer goes unrecorded, and nothing is recorded without an
  // offer.
  expect(offered == title.save.IsUpdateClicked, "an offer, and only that, is remembered");
  expect(!title.context.shell["rewardPanel"].visible, "no feed alone earns the reward");
  return offered;
}

bool promotionFeed(Rig& rig, platform::ByteView input) {
  constexpr int kFeedBannerAndLoad = 3;
  Screen hub(rig, "gameselection");
  economy::Analytics analytics(hub.stage.platform());
  economy::Promotion promotion(hub.context, analytics);
  // The server gives these same bytes to each request, so one input serves as both the feed and
  // the banner.
  rig.serve(input);
  promotion.PromoteGame();
  rig.runFrames(hub.stage, kFeedBannerAndLoad);
  promotion.ReleasedGame();
  expect(hub.context.shell["OutMc"].children().empty(), "an unsigned banner is never shown");
  expect(hub.file.storeData1(), "the game can still be saved");
  // The input counts as accepted if it moved `CurChange` away from the value in a fresh save.
  return hub.save.CurChange.get() != save::SaveObject().CurChange.get();
}

}  // namespace fuzz
