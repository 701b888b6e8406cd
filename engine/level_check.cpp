/*
 * Compares a level's tables with the art library and throws a LevelError at the first mismatch, so
 * that a bad name is reported with its line and not met during play. Check::everything() starts
 * with the common interface, which finds the GameMc symbol that the later checks search, and then
 * goes through the items, views, clips, drops, Eye and intro. Each of these names its line and
 * subject through at() before it tests anything, and fail() builds the message from them.
 * Instances are looked up in two ways: instance() asks that a path exists, lasting() also that it
 * is unique and stays.
 */
#include "engine/level_check.h"

#include <algorithm>
#include <functional>
#include <regex>

namespace engine {
namespace {

using runtime::Symbol;
using Names = std::vector<std::string_view>;

/// Steps that start by themselves call each other, so there is a limit to them.
constexpr std::size_t kMaxSteps = 64;

/// What the engine looks for in the common interface, by exported symbol (docs/levels.md).
const std::map<std::string_view, Names> kSymbols{
    {"playbtn", {}},
    {"BtnLoad", {}},
    {"btnNext", {}},
    {"BtnHome", {"picture"}},
    {"Sharepop", {"btnContinue", "btnPlay"}},
    {"gameInst", {}},
    {"gameZoom", {}},
    {"invUI", {}},
    {"fGamePlayUI",
     {"pausebut", "btnMute", "timeText", "txtObject", "WalkThroughMc", "coinT.txtCoins",
      "GameMsg"}},
    {"Scrollbar", {"mcTrack.mcDrag", "moreAbove", "moreBelow"}},
    {"PauseUI", {}},
    {"soundMc1", {"bgsoundBtn", "effectsoundBtn", "volumeslider.mc", "_closeBtn"}},
    {"HintButton", {}},
    {"Hintpanel", {}},
    {"btnskip", {}},
    {"PuzzleBase", {}},
    {"btnvideo", {}},
    {"Puzzleskip", {"btn1", "btn2"}},
    {"fgameCong", {"mcNext", "playagnbtn1", "score1"}},
    {"tweenMc1", {}}};

// Paths that frameOfPlay() demands on the frame "game" and on the frame of each view.
const Names kInPlay{"zoomUI",
                    "hintHolder",
                    "vcont",
                    "scont",
                    "scont1",
                    "VeyUI",
                    "mcc",
                    "pobjMc",
                    "mcContent.mcContainer.inventoryUI",
                    "mcGamePlayUiContainer",
                    "mcGamePlayUiContainer1"};
/// And what it looks for on the GameMc, by label.
const std::map<std::string_view, Names> kPlaced{{"empty", {}},
                                                {"start", {"loadbt", "playbt"}},
                                                {"inst", {"instUI", "nextbt"}},
                                                {"cong", {"congUI"}}};

// One run over one level. It keeps references to the table and the library, so both must outlive
// it.
class Check {
 public:
  Check(const LevelTable& table, const runtime::Library& library)
      : table_(table), library_(library) {}

  void everything() {
    // Must come first: it sets game_, which the checks below dereference.
    commonInterface();
    for (const auto& [item, name] : table_.itemNames) itemArt(item, name.line);
    for (const auto& [label, rule] : table_.views) view(rule);
    for (const auto& [key, rule] : table_.clips) clip(rule);
    for (const DropRule& rule : table_.drops) drop(rule);
    if (table_.eye) eye(*table_.eye);
    if (table_.intro) intro(*table_.intro);
    at(1, "the level");
    knownView(kFirstRoom);
  }

 private:
  // Sets the context for the failures that follow, until the next call. A check that left it out
  // would blame the rule before it.
  void at(int line, std::string subject) {
    line_ = line;
    subject_ = std::move(subject);
  }

  [[noreturn]] void fail(const std::string& problem) const {
    throw LevelError(line_, subject_ + ": " + problem);
  }

  // The message is built before the call, whether or not the condition holds, so it must not
  // depend on the condition being false.
  void require(bool condition, const std::string& problem) const {
    if (!condition) fail(problem);
  }

  const Symbol& exported(std::string_view name) const {
    const Symbol* symbol = library_.exported(name);
    if (!symbol) fail("the art exports no " + std::string(name));
    return *symbol;
  }

  // Follows a dotted path one name at a time. The frame applies to the first name only: for
  // "mcTrack.mcDrag", mcTrack is sought on the given frame and mcDrag inside it with the default
  // 0.
  const Symbol& instance(const Symbol& parent, std::string_view path, int frame = 0) const {
    const auto dot = path.find('.');
    const Symbol* found = library_.instance(parent, path.substr(0, dot), frame);
    if (!found)
      fail("the art has no instance '" + std::string(path) + "'" +
           (frame == 0 ? "" : " on frame " + std::to_string(frame)));
    return dot == std::string_view::npos ? *found : instance(*found, path.substr(dot + 1));
  }

  /// Calls `found` for each instance of a name, with whether it stays for as long as `parent` shows
  /// `frame`; 0 stands for any frame.
  void eachInstance(const Symbol& parent, std::string_view name, int frame,
                    const std::function<void(const Symbol&, int frame, bool stays)>& found,
                    bool parentStays = true) const {
    for (const runtime::Placement& placement : parent.placements) {
      const Symbol& child = library_.symbols[placement.symbol];
      // A child whose frame count is 0 is searched on the parent's frame. One with frames of its
      // own is searched with 0, because the parent's frame says nothing about where its timeline
      // stands.
      const int childFrame = child.frames == 0 ? frame : 0;
      // With frame 0 a placement stays only if it has no frame ranges at all; otherwise it need
      // only be present on that frame. One parent that does not stay makes everything below it
      // count as not staying.
      const bool stays =
          parentStays && (frame == 0 ? placement.frames.empty() : placement.presentOn(frame));
      if (placement.name == name) found(child, childFrame, stays);
      // Only unnamed children are entered, so a name is found through nameless wrappers but not
      // inside another named instance.
      if (placement.name.empty()) eachInstance(child, name, childFrame, found, stays);
    }
  }

  /// The engine holds on to such an instance, so it must be the only one and no timeline may take
  /// it away.
  void lasting(const Symbol& parent, std::string_view path, int frame) const {
    const auto dot = path.find('.');
    const std::string name(path.substr(0, dot));
    int count = 0;
    eachInstance(parent, name, frame, [&](const Symbol& child, int childFrame, bool stays) {
      // The count rises within the test, so the first match passes and the second fails.
      require(++count == 1, "the art has more than one '" + name + "'");
      require(stays, "the instance '" + name + "' does not stay");
      // The rest of the path is checked inside the match, under the same rules, on the frame that
      // eachInstance() worked out for it.
      if (dot != std::string_view::npos) lasting(child, path.substr(dot + 1), childFrame);
    });
    require(count > 0, "the art has no instance '" + name + "'");
  }

  // True if the placement or something at any depth below it has a name. Purely decorative art
  // gives false.
  bool holdsNames(const runtime::Placement& placement) const {
    return !placement.name.empty() ||
           std::ranges::any_of(library_.symbols[placement.symbol].placements,
                               [this](const auto& inner) { return holdsNames(inner); });
  }

  /// A frame of play has the interface, and nothing on it that could be touched outlasts play.
  void frameOfPlay(int frame) const {
    for (const std::string_view path : kInPlay) lasting(*game_, path, frame);
    for (const char* label : {"start", "inst", "cong"}) {
      for (const runtime::Placement& placement : game_->placements) {
        // Fails only when all three hold: the placement is on the frame of play, it is on the
        // label's frame too, and it holds a name. A shared background without names may stand on
        // both.
        require(!placement.presentOn(frame) || !placement.presentOn(frameOf(label)) ||
                    !holdsNames(placement),
                "an instance stands both in play and on '" + std::string(label) + "'");
      }
    }
  }

  // The library gives 0 for a label it does not know, so 0 must not get through: elsewhere in this
  // class it stands for any frame.
  int frameOf(std::string_view label) const {
    const int frame = game_->frameOf(label);
    require(frame != 0, "the art has no label '" + std::string(label) + "'");
    return frame;
  }

  const Symbol& placed(std::string_view path, std::string_view label) const {
    return instance(*game_, path, frameOf(label));
  }

  void knownView(const std::string& label) const {
    require(table_.view(label) != nullptr, "there is no [view." + label + "]");
  }

  void knownItems(const std::vector<int>& items) const {
    for (const int item : items) {
      require(table_.itemNames.contains(item), "item " + std::to_string(item) + " has no name");
    }
  }

  // The whole flag must match: "obj_taken35" and "num11_Corrected" pass, while "obj_taken36",
  // "num12_Corrected" and "open0" fail. A new family or a higher number has to be added to the
  // pattern first.
  void knownFlags(const Flags& flags) const {
    static const std::regex kFamilies(
        "obj_(taken|hit)([1-9]|[12][0-9]|3[0-5])|num([1-9]|1[01])_Corrected|open[1-6]");
    for (const std::string& flag : flags) {
      require(std::regex_match(flag, kFamilies), "there is no flag '" + flag + "'");
    }
  }

  void commonInterface() {
    at(1, "the common interface");
    game_ = &instance(exported("LevelRootMc"), "gameMc", 1);
    require(game_->className == "GameMc", "gameMc is no GameMc");
    for (const auto& [name, paths] : kSymbols) {
      const Symbol& symbol = exported(name);
      const bool hasLayouts = name == "fGamePlayUI" || name == "fgameCong";
      // The two symbols with layouts are checked on the frame for kTouchLayout, or on their last
      // frame if they have fewer; a count of 0 gives frame 1. The others are checked with 0, so
      // their instances must stay on all frames.
      const int frame = hasLayouts ? std::clamp(symbol.frames, 1, kTouchLayout) : 0;
      for (const std::string_view path : paths) lasting(symbol, path, frame);
    }
    for (const auto& [label, paths] : kPlaced) {
      frameOf(label);
      for (const std::string_view path : paths) placed(path, label);
    }
    frameOfPlay(frameOf("game"));
  }

  // An item's number is also its frame in tweenMc1, so item 12 needs at least 12 frames there.
  void itemArt(int item, int line) {
    at(line, "item " + std::to_string(item));
    require(item <= exported("tweenMc1").frames, "tweenMc1 has no frame for it");
    const Symbol& name = exported(itemNameSymbol(item));
    require(name.localized && name.text, "its name is no translated text");
  }

  void view(const ViewRule& rule) {
    at(rule.line, "view " + rule.label);
    const int frame = frameOf(rule.label);
    const auto sameFrame = [frame](const auto& label) { return label.second == frame; };
    // The view's own label makes the count 1, so a second label on the same frame fails.
    require(std::ranges::count_if(game_->labels, sameFrame) == 1, "it shares its frame");
    // Looks for a placement with a single range that starts and ends on this frame, that is, one
    // that appears on this view and nowhere else.
    require(std::ranges::any_of(game_->placements,
                                [frame](const runtime::Placement& placement) {
                                  return placement.frames.size() == 1 &&
                                         placement.frames[0].first == frame &&
                                         placement.frames[0].last == frame;
                                }),
            "the art has no scene or camera on it");
    frameOfPlay(frame);

    // The intro's view is excused from the down button and the way back.
    const bool intro = table_.intro && table_.intro->view == rule.label;
    if (rule.kind == ViewRule::Kind::kCloseView && !intro) {
      placed("downbtn", rule.label);
      require(!rule.back.empty(), "a close view needs a way back");
      // The two special values are no labels of views, so they are not looked up.
      if (rule.back != ViewRule::kLastView && rule.back != ViewRule::kLastRoom)
        knownView(rule.back);
    }
    if (rule.kind == ViewRule::Kind::kExamineView) placed("closeBtn", rule.label);
    for (const Flags& flags : {rule.closedOnce, rule.wayBackOnce, rule.spentOnce})
      knownFlags(flags);
    knownItems(rule.examines);
    if (rule.hint) {
      knownFlags(rule.hint->shownOnce);
      knownFlags(rule.hint->hiddenOnce);
      const Symbol& pages = exported("mcHintContainer");
      require(rule.hint->page <= pages.frames, "mcHintContainer has no such page");
      // HelpButtons::showHint() goes to this page and adds the panel to its mcHint, so the
      // instance must be on that very page.
      instance(pages, "mcHint", rule.hint->page);
    }
    if (rule.redirect) {
      knownFlags({rule.redirect->flag});
      knownView(rule.redirect->to);
    }
    if (rule.puzzle) {
      knownFlags({rule.puzzle->flag});
      // The clip must exist on the view's frame and also name a class; plain art cannot stand in
      // for a puzzle.
      require(!placed(rule.puzzle->clip, rule.label).className.empty(), "its puzzle has no class");
    }
  }

  void clip(const ClipRule& rule) {
    at(rule.line, "clip " + rule.description);
    require(!rule.views.empty(), "it needs a view");
    require(rule.steps.size() <= kMaxSteps, "it has too many steps");
    knownFlags(rule.hiddenOnce);
    // Repeated for each view, since the same key may find different art on another frame.
    for (const std::string& label : rule.views) {
      knownView(label);
      const Symbol& art = placed(rule.key, label);
      for (const auto& [child, flag] : rule.sockets) {
        knownFlags({flag});
        instance(art, child, 1);
      }
      // rests[n] is the frame shown after n steps, and frame 1 comes before the first. Steps that
      // rest on 10 and 25 give 1, 10, 25, so a reward with afterSteps 2 is sought on frame 25, and
      // 3 is refused as no such step.
      std::vector<int> rests{1};
      for (const Step& one : rule.steps) rests.push_back(step(one, art, rests.back()));
      for (const Reward& reward : rule.rewards) {
        knownItems({reward.item});
        knownItems(reward.usesUp);
        require(reward.afterSteps >= 0 && reward.afterSteps < std::ssize(rests), "no such step");
        if (!reward.child.empty()) instance(art, reward.child, rests[reward.afterSteps]);
      }
    }
  }

  /// Gives the step's rest frame.
  int step(const Step& step, const Symbol& art, int start) const {
    const int rest = step.restFrame(art);
    // Rest frames must rise strictly. A repeated or earlier frame fails.
    require(rest > start,
            "a step rests on a frame that the art lacks, or not after the one before");
    knownFlags(step.done);
    // Sought on the frame where the step before came to rest, as that is what shows when this step
    // can begin.
    if (!step.on.empty()) instance(art, step.on, start);
    // "cong" is the completion label and has no view rule, so it is let through by name.
    if (!step.then.empty() && step.then != "cong") knownView(step.then);
    if (step.spends) {
      knownItems({step.spends->item});
      knownFlags(step.spends->once);
      // The frame must lie after the start and no later than the rest. For a step from 10 to 25,
      // frames 11 to 25 pass and 10 fails.
      require(step.spends->frame > start && step.spends->frame <= rest, "'spends' misses its step");
    }
    require(!step.stopsPlay || step.endsLevelAfter, "only the level's end may stop play");
    return rest;
  }

  void drop(const DropRule& rule) {
    at(rule.line, "drop on " + rule.target);
    knownItems(rule.items);
    knownFlags(rule.needs);
    const auto target = table_.clips.find(rule.target);
    // The clip must exist before its views are read, so the order of the two tests matters.
    require(target != table_.clips.end() && std::ranges::count(target->second.views, rule.view) > 0,
            "there is no such clip in the view '" + rule.view + "'");
    require(!rule.flags.empty() && !rule.items.empty(), "it needs items and flags");
    for (const std::string& flag : rule.flags) {
      // A flag that completes no step of the target would be set by the drop without moving the
      // clip on.
      require(target->second.stepOf(flag).has_value(), "no step is done by '" + flag + "'");
    }
    // A set's target shows the items that are in by what is no longer held.
    if (rule.isSet()) {
      require(!rule.keepsItem, "a set keeps no item");
      for (const int item : rule.items) {
        const auto usedHere = [item](const DropRule& other) {
          return std::ranges::count(other.items, item) > 0;
        };
        // The count includes this rule, so exactly 1 means that no other drop takes the item.
        require(std::ranges::count_if(table_.drops, usedHere) == 1,
                "item " + std::to_string(item) + " of a set is dropped elsewhere too");
        // A reward that used the item up would also make it vanish from the inventory, and the
        // target would show it as put in.
        for (const auto& [name, clip] : table_.clips) {
          for (const Reward& reward : clip.rewards) {
            require(std::ranges::count(reward.usesUp, item) == 0,
                    "item " + std::to_string(item) + " of a set is used up by '" + name + "'");
          }
        }
      }
    }
  }

  void eye(const EyeRule& rule) {
    at(rule.line, "the Eye");
    knownView(rule.view);
    knownFlags(rule.hiddenOnce);
    for (const auto& [label, view] : table_.views) {
      // Views of the other kinds need none of the Eye's instances.
      if (view.kind != ViewRule::Kind::kRoom) continue;
      for (const char* path : {"Eye.E1", "Eye.txt", "finobj", "glo"}) placed(path, label);
    }
    for (const EyeRule::Piece& piece : rule.pieces) {
      knownFlags({piece.flag});
      knownView(piece.room);
      // A piece is sought on the frame of its own room, not in the Eye's view.
      placed(piece.name, piece.room);
    }
  }

  void intro(const IntroRule& rule) {
    at(rule.line, "the intro");
    placed(rule.package, rule.view);
  }

  const LevelTable& table_;
  const runtime::Library& library_;
  const Symbol* game_ = nullptr;
  int line_ = 1;
  std::string subject_;
};

}  // namespace

// Returns normally only if every check has passed. One call reports one problem, so a table with
// several needs as many runs.
void checkLevel(const LevelTable& table, const runtime::Library& library) {
  Check(table, library).everything();
}

}  // namespace engine
