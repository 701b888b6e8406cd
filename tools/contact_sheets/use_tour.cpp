// The uses of a level: its solution is played, and every drop, examine view and pickup is drawn on
// the way, the item in its slot beside what it is used on, before and after.
#include <algorithm>
#include <iostream>
#include <map>
#include <set>

#include "runtime/raster.h"
#include "tools/contact_sheets/tour.h"
#include "tools/player/solutions.h"

namespace contact_sheets {
namespace {

using namespace std::chrono_literals;
using driver::DriverError;
using engine::ViewRule;
using platform::Image;
using platform::Matrix;
using platform::Point;
using platform::Rect;
using player::Move;

constexpr double kViewScale = 0.6;
constexpr int kViewWidth = static_cast<int>(platform::kStageWidth * kViewScale);
constexpr int kViewHeight = static_cast<int>(platform::kStageHeight * kViewScale);
constexpr int kCropSize = kViewHeight;
constexpr int kSlotSize = kCropSize / 2 - 4;
/// A small thing is enlarged this much at most, in pixels to the stage unit.
constexpr double kMostEnlarged = 4;
/// Around a thing, this share of its size shows what lies beside it.
constexpr double kMargin = 0.25;
constexpr double kLeastMargin = 16;
/// A crop is never smaller than this, in stage units, so that a small thing has its surroundings.
constexpr double kLeastCrop = kCropSize / kMostEnlarged;
constexpr std::uint32_t kOutline = 0xFFD040;
constexpr std::uint32_t kHollow = 0x303036;

/// The screen as the game draws it now, at its full size.
Image screenOf(driver::Driver& game) {
  game.game().renderer().render(game.game().stage());
  return game.device().canvas.screen();
}

/// The area of the stage inside `area`, as large as fits a picture of that size.
Image cut(Image& screen, const Rect& area, int width, int height, double mostEnlarged) {
  Image picture = runtime::blankImage(width, height);
  const runtime::Cairo cairo = runtime::cairoOn(picture);
  runtime::setColour(cairo.get(), kHollow);
  cairo_paint(cairo.get());
  if (area.empty()) return picture;
  const double scale = std::min({width / area.width, height / area.height, mostEnlarged});
  const Point corner{(width - area.width * scale) / 2, (height - area.height * scale) / 2};
  cairo_rectangle(cairo.get(), corner.x, corner.y, area.width * scale, area.height * scale);
  cairo_clip(cairo.get());
  const double toUnits = 1 / runtime::kPixelsPerUnit;
  runtime::paint(cairo.get(), screen,
                 Matrix::translation(corner) * Matrix::scaling(scale, scale) *
                     Matrix::translation({-area.x, -area.y}) * Matrix::scaling(toUnits, toUnits));
  return picture;
}

/// The whole view, with the outline of the thing that is used.
Cell viewCell(Image& screen, const Rect& outlined, std::string caption) {
  Cell cell{cut(screen, platform::kStage, kViewWidth, kViewHeight, kViewScale), std::move(caption)};
  if (!outlined.empty()) {
    const runtime::Cairo cairo = runtime::cairoOn(cell.image);
    runtime::setColour(cairo.get(), kOutline);
    cairo_set_line_width(cairo.get(), 2);
    cairo_rectangle(cairo.get(), outlined.x * kViewScale, outlined.y * kViewScale,
                    outlined.width * kViewScale, outlined.height * kViewScale);
    cairo_stroke(cairo.get());
  }
  return cell;
}

/// The thing with a little of what lies round it.
Cell cropCell(Image& screen, const Rect& thing, std::string caption) {
  const double margin = std::max(kLeastMargin, kMargin * std::max(thing.width, thing.height));
  Rect area = thing.grown(margin);
  area = area.grown(std::max(0.0, (kLeastCrop - std::min(area.width, area.height)) / 2));
  if (thing.empty()) area = {};
  area = area.intersected(platform::kStage);
  return {cut(screen, area, kCropSize, kCropSize, kMostEnlarged), std::move(caption)};
}

Cell emptyCell(int width, int height, std::string caption) {
  Image none;
  return {cut(none, {}, width, height, 1), std::move(caption)};
}

/// Slots, one above the other.
Cell slotCell(Image& screen, const std::vector<Rect>& slots, std::string caption) {
  Cell cell = emptyCell(kSlotSize, kCropSize, std::move(caption));
  const runtime::Cairo cairo = runtime::cairoOn(cell.image);
  for (int index = 0; index < std::ssize(slots) && index < 2; ++index) {
    Image slot = cut(screen, slots[index], kSlotSize, kSlotSize, kMostEnlarged);
    runtime::paint(cairo.get(), slot,
                   Matrix::translation({0, 1.0 * index * (kCropSize - kSlotSize)}));
  }
  return cell;
}

/// "mcContainer.i3" is slot 3.
std::string slotNumber(const std::string& slot) { return slot.substr(slot.rfind(".i") + 2); }

std::string slotCaption(const std::vector<std::string>& slots) {
  std::string text = slots.size() > 1 ? "slots " : "slot ";
  for (const std::string& slot : slots) {
    text += (&slot == &slots.front() ? "" : ", ") + slotNumber(slot);
  }
  return text;
}

class UseTour {
 public:
  UseTour(const Order& order, int level) : order_(order), player_(level), tour_(order, player_) {}

  /// Gives what the play never came to.
  std::vector<std::string> make() {
    player_->aroundTurn = [this](const runtime::Action& turn) {
      turn();
      if (!watched_.empty() && player_.view() == watched_) lastSeen_ = screenOf(*player_);
    };
    player_.startPlaying();
    player::Walkthrough moves = player::solutionOf(player_.level());
    for (Move& move : moves) {
      move.make = [this, move](player::LevelPlayer&) { makeMove(move); };
    }
    player::play(player_, moves);
    std::vector<std::string> missed = unreached();
    const std::string name = "level" + std::to_string(player_.level()) + "-uses";
    std::cout << name << ": " << rows_.size() << " rows, of " << drops_ << " drops, "
              << examineRows_.size() << " examine views and " << taken_.size() << " pickups\n";
    writeSheets(order_.folder / name, std::move(rows_));
    return missed;
  }

 private:
  const engine::LevelTable& table() const { return player_.table(); }

  bool isExamineView(const std::string& view) const {
    const ViewRule* rule = table().view(view);
    return rule && rule->kind == ViewRule::Kind::kExamineView;
  }

  /// The room that a close view leads back to, or none.
  std::string roomOf(const std::string& view) const {
    const ViewRule* rule = table().view(view);
    if (!rule || rule->kind == ViewRule::Kind::kExamineView) return {};
    if (rule->kind == ViewRule::Kind::kRoom) return rule->label;
    const ViewRule* back = table().view(rule->back);
    return back && back->kind == ViewRule::Kind::kRoom ? back->label : "";
  }

  std::string nameOf(int item) const {
    const auto name = table().itemNames.find(item);
    return "item " + std::to_string(item) +
           (name == table().itemNames.end() ? "" : " \"" + name->second.english + "\"");
  }

  Rect boundsOf(const std::string& thing) { return player_->thing(thing).clip->stageBounds(); }

  /// Where the slot is seen, within the inventory's window.
  Rect slotBounds(const std::string& slot) {
    return boundsOf(slot).intersected(boundsOf("mcContent"));
  }

  /// The inventory shows in every view but the puzzles that hide it.
  void showInventory() {
    if (player_->shows("mcContent")) return;
    const std::string room = roomOf(player_.view());
    if (room.empty()) throw DriverError("the inventory is hidden on " + player_.view());
    player_.goTo(room);
  }

  void makeMove(const Move& move) {
    if (isExamineView(move.view)) openExamineView(move.view);
    if (move.kind == Move::Kind::kUse) return drop(move);
    if (move.kind == Move::Kind::kTake) return take(move);
    // The ending of a level may be played in an examine view, which is then seen last.
    const bool ends = isExamineView(move.view);
    if (ends) watched_ = move.view;
    move.make(player_);
    if (!ends) return;
    player_.waitUntil([&] { return move.isDone(player_); }, 10s);
    watched_.clear();
    if (lastSeen_) finishExamineRow(move.view, *lastSeen_, "as the ending leaves it");
    lastSeen_.reset();
  }

  /// An examine view's row begins with the slots of its items, and the view as it opens.
  void openExamineView(const std::string& view) {
    if (player_.view() == view) return;
    const ViewRule& rule = *table().view(view);
    if (isExamineView(player_.view())) player_.tapAndWait("closeBtn");
    showInventory();
    std::vector<std::string> slots;
    for (const int item : rule.examines) {
      if (player_.holds(item)) slots.push_back(player_.slotOf(item));
    }
    if (slots.empty()) throw DriverError("no item held opens " + view);
    player_.calm();
    Image screen = screenOf(*player_);
    std::vector<Rect> shown;
    for (const std::string& slot : slots) shown.push_back(slotBounds(slot));
    const std::string from = player_.view();
    player_->tap(slots.front());
    player_.calm();
    if (player_.view() != view) throw DriverError(slots.front() + " led to " + player_.view());
    if (examineRows_.contains(view)) return;

    std::string title = "examine " + view + ": opened by ";
    for (const int item : rule.examines) {
      title += (item == rule.examines.front() ? "" : " or ") + nameOf(item);
    }
    Row row{title, {slotCell(screen, shown, slotCaption(slots))}};
    Image opened = screenOf(*player_);
    row.cells.push_back(viewCell(opened, {}, view + " as it opens, from " + from));
    examineRows_[view] = rows_.size();
    rows_.push_back(std::move(row));
  }

  void finishExamineRow(const std::string& view, Image& screen, const std::string& when) {
    const auto row = examineRows_.find(view);
    if (row == examineRows_.end() || rows_[row->second].cells.size() > 2) return;
    rows_[row->second].cells.push_back(viewCell(screen, {}, view + " " + when));
  }

  /// Sees the target before and after, and the item in its slot.
  void drop(const Move& move) {
    player_.goTo(move.view);
    const std::string slot = player_.slotOf(move.item);
    player_.calm();
    Image before = screenOf(*player_);
    const Rect slotShown = slotBounds(slot);
    Rect target = boundsOf(move.thing);
    std::map<std::string, Rect> sockets;
    for (const std::string& socket : socketsFor(move)) sockets[socket] = shownBounds(socket);
    const save::Record flags = player_.record();

    if (leadsAway(move)) watched_ = move.view;
    move.make(player_);
    player_.waitUntil([&] { return move.isDone(player_); }, 10s);
    player_.calm();
    watched_.clear();
    const bool stayed = player_.view() == move.view;
    if (!stayed && !lastSeen_) throw DriverError("the drop was not seen to end");
    Image after = stayed ? screenOf(*player_) : *std::exchange(lastSeen_, std::nullopt);
    if (stayed && player_->shows(move.thing)) target = target.united(boundsOf(move.thing));

    const auto [title, flag] = describeDrop(move, flags);
    // A socket is cropped alone: what it shows would be small beside its whole target.
    Rect cropped = target;
    std::string croppedName = move.thing;
    for (const auto& [socket, bounds] : sockets) {
      if (socketFlag(socket) != flag) continue;
      cropped = stayed ? bounds.united(shownBounds(socket)) : bounds;
      croppedName = socket;
    }
    Row row{title, {slotCell(before, {slotShown}, slotCaption({slot}))}, flag.empty()};
    ++drops_;
    row.cells.push_back(viewCell(before, target, move.view + " before"));
    row.cells.push_back(cropCell(before, cropped, croppedName + " before"));
    row.cells.push_back(
        viewCell(after, target, move.view + " after" + (stayed ? "" : ", before it leads on")));
    row.cells.push_back(cropCell(after, cropped, croppedName + " after"));
    rows_.push_back(std::move(row));
  }

  /// What is seen of everything of that name, on the stage.
  Rect shownBounds(const std::string& name) {
    Rect found;
    for (const driver::Thing& thing : player_->things()) {
      if (thing.isCalled(name)) found = found.united(thing.clip->stageBounds());
    }
    return found.intersected(platform::kStage);
  }

  std::vector<const engine::DropRule*> rulesFor(const Move& move) const {
    std::vector<const engine::DropRule*> rules;
    for (const engine::DropRule& rule : table().drops) {
      if (rule.view == move.view && std::ranges::count(rule.items, move.item) > 0)
        rules.push_back(&rule);
    }
    return rules;
  }

  /// The sockets of the targets that the move may fill, as the target's name and the socket's.
  std::vector<std::string> socketsFor(const Move& move) {
    std::vector<std::string> sockets;
    socketFlags_.clear();
    for (const engine::DropRule* rule : rulesFor(move)) {
      for (const auto& [child, flag] : table().clips.at(rule->target).sockets) {
        sockets.push_back(move.thing + "." + child);
        socketFlags_[sockets.back()] = flag;
      }
    }
    return sockets;
  }

  std::string socketFlag(const std::string& socket) const {
    const auto flag = socketFlags_.find(socket);
    return flag == socketFlags_.end() ? "" : flag->second;
  }

  /// Whether a rule that the move may meet shows another view once its target rests.
  bool leadsAway(const Move& move) const {
    return std::ranges::any_of(rulesFor(move), [&](const engine::DropRule* rule) {
      const engine::ClipRule& target = table().clips.at(rule->target);
      return std::ranges::any_of(target.steps, [](const auto& step) { return !step.then.empty(); });
    });
  }

  /// Names the rule that the drop met, by the flag that it set, and marks it reached. Gives no
  /// flag when none was set.
  std::pair<std::string, std::string> describeDrop(const Move& move, const save::Record& before) {
    const std::string what = nameOf(move.item) + " on " + move.thing + " in " + move.view;
    const auto& drops = table().drops;
    for (std::size_t index = 0; index < drops.size(); ++index) {
      const engine::DropRule& rule = drops[index];
      if (rule.view != move.view || std::ranges::count(rule.items, move.item) == 0) continue;
      for (std::size_t place = 0; place < rule.flags.size(); ++place) {
        const std::string& flag = rule.flags[place];
        if (before.get(flag).toBool() || !player_.hasDone(flag)) continue;
        dropped_[index].insert(flag);
        std::string title = "drop rule " + std::to_string(index + 1) + " (line " +
                            std::to_string(rule.line) + ", " + rule.target + "): " + what;
        if (rule.flags.size() > 1) {
          title +=
              ", place " + std::to_string(place + 1) + " of " + std::to_string(rule.flags.size());
        }
        return {title + (rule.keepsItem ? ", kept" : ""), flag};
      }
    }
    return {"no rule set a flag: " + what, ""};
  }

  /// Sees the thing where the room shows it and in its own view, and the item in its slot.
  void take(const Move& move) {
    const std::string room = roomOf(move.view);
    Row row{"pickup: " + nameOf(move.item) + ", " + move.thing + " in " + move.view};
    if (!room.empty() && room != move.view) {
      player_.goTo(room);
      player_.calm();
      Image screen = screenOf(*player_);
      const Rect there = offerIn(room, move.item);
      row.cells.push_back(viewCell(screen, there, room));
      row.cells.push_back(there.empty() ? emptyCell(kCropSize, kCropSize, "not drawn in " + room)
                                        : cropCell(screen, there, "as " + room + " draws it"));
    } else {
      row.cells.push_back(
          emptyCell(kViewWidth, kViewHeight, room.empty() ? "no room leads here" : "in the room"));
      row.cells.push_back(emptyCell(kCropSize, kCropSize, ""));
    }
    player_.goTo(move.view);
    player_.calm();
    Image screen = screenOf(*player_);
    const Rect here = boundsOf(move.thing);
    row.cells.push_back(viewCell(screen, here, move.view));
    row.cells.push_back(cropCell(screen, here, "as " + move.view + " draws it"));

    move.make(player_);
    player_.waitUntil([&] { return move.isDone(player_); }, 10s);
    player_.calm();
    taken_.insert(move.item);
    if (isExamineView(move.view) && isProductOf(move.view, move.item)) {
      Image emptied = screenOf(*player_);
      finishExamineRow(move.view, emptied, "once " + nameOf(move.item) + " is taken");
    }
    showInventory();
    const std::string slot = player_.slotOf(move.item);
    player_.calm();
    Image held = screenOf(*player_);
    row.cells.insert(row.cells.begin(), slotCell(held, {slotBounds(slot)}, slotCaption({slot})));
    rows_.push_back(std::move(row));
  }

  bool isProductOf(const std::string& view, int item) const {
    return std::ranges::any_of(table().clips, [&](const auto& entry) {
      const engine::ClipRule& clip = entry.second;
      return std::ranges::count(clip.views, view) > 0 &&
             std::ranges::any_of(clip.rewards,
                                 [item](const auto& one) { return one.item == item; });
    });
  }

  /// Where the room shows an offer of the item: its own pickup, or the twin of one in a close view.
  Rect offerIn(const std::string& room, int item) {
    Rect found;
    for (const auto& [key, clip] : table().clips) {
      const bool active = std::ranges::count(clip.views, room) > 0;
      for (const engine::Reward& reward : clip.rewards) {
        if (reward.item != item) continue;
        const std::string& child =
            active || reward.twinChild.empty() ? reward.child : reward.twinChild;
        const std::string path =
            (active ? clip.name : clip.twinName) + (child.empty() ? "" : ".") + child;
        found = found.united(shownBounds(path));
      }
    }
    return found;
  }

  std::vector<std::string> unreached() const {
    std::vector<std::string> missed;
    const std::string level = "level " + std::to_string(player_.level()) + ": ";
    for (std::size_t index = 0; index < table().drops.size(); ++index) {
      const engine::DropRule& rule = table().drops[index];
      const auto done = dropped_.find(index);
      const std::size_t reached = done == dropped_.end() ? 0 : done->second.size();
      if (reached == rule.flags.size()) continue;
      missed.push_back(level + "drop rule " + std::to_string(index + 1) + " (line " +
                       std::to_string(rule.line) + ", " + rule.target + " in " + rule.view +
                       ") was met " + std::to_string(reached) + " of " +
                       std::to_string(rule.flags.size()) + " times");
    }
    for (const auto& [label, view] : table().views) {
      if (view.kind == ViewRule::Kind::kExamineView && !examineRows_.contains(label))
        missed.push_back(level + "examine view " + label + " was never opened");
    }
    for (const auto& [key, clip] : table().clips) {
      for (const engine::Reward& reward : clip.rewards) {
        if (!taken_.contains(reward.item))
          missed.push_back(level + nameOf(reward.item) + " of " + key + " was never taken");
      }
    }
    return missed;
  }

  const Order& order_;
  player::LevelPlayer player_;
  Tour tour_;  // Only for the language that it saves.
  std::vector<Row> rows_;
  std::map<std::string, std::size_t> examineRows_;        // Its row, by view.
  std::map<std::size_t, std::set<std::string>> dropped_;  // The flags set, by drop rule.
  std::map<std::string, std::string> socketFlags_;        // Of the sockets of the last drop.
  std::set<int> taken_;
  int drops_ = 0;
  /// While a drop may lead away from its view, the view is drawn at every turn.
  std::string watched_;
  std::optional<Image> lastSeen_;
};

}  // namespace

std::vector<std::string> tourUses(const Order& order, int level) {
  return UseTour(order, level).make();
}

}  // namespace contact_sheets
