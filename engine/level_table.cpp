/*
 * Turns the TOML text of a level into a LevelTable, with a reader function for each kind of row.
 * readLevelTable() parses the text and passes the root row to readLevel(), which calls the readers
 * of the nested rows. The readers check the form and range of values, and a fault is thrown as a
 * LevelError with its line. Names of other rows, clips or symbols are taken as they stand, since
 * checkLevel() resolves them.
 */
#include "engine/level_table.h"

#include <algorithm>

#include "engine/table_row.h"
#include "platform/number_text.h"

namespace engine {
namespace {

constexpr std::string_view kHintPrefix = "mcHint_";
constexpr double kFarthestPosition = 10'000;
/// The TOML library goes down the stack for each part of a dotted key, with no limit of its own.
constexpr int kMaxDots = 4000;

/// 0 for a text that is no number.
int numberIn(std::string_view text) { return platform::numberIn<int>(text).value_or(0); }

HintRule readHint(TableRow& row) {
  const auto button = row.required<std::string>("button");
  // mcHint_3 gives page 3. A name without the prefix, or with no number after it, gives page 0 and
  // fails the check below.
  const int page =
      button.starts_with(kHintPrefix) ? numberIn(button.substr(kHintPrefix.size())) : 0;
  if (page < 1) row.fail("a hint button is named mcHint_ and its page");
  return {button, page, row.list<std::string>("shown_once"), row.list<std::string>("hidden_once")};
}

Redirect readRedirect(TableRow& row) {
  const std::string once = row.text("once");
  const std::string until = row.text("until");
  // True when both are empty and when both are filled, so exactly one has to be given.
  if (once.empty() == until.empty()) row.fail("a redirect has either 'once' or 'until'");
  // One of the two texts is empty, so joining them yields the flag that was given; whenSet tells
  // which key it came from.
  return {once + until, !once.empty(), row.required<std::string>("to")};
}

PuzzleRule readPuzzle(TableRow& row) {
  return {row.required<std::string>("clip"), row.required<std::string>("flag"),
          row.required<std::string>("walkthrough"), row.flag("hides_bar")};
}

ViewRule readView(const std::string& label, TableRow& row) {
  using enum ViewRule::Kind;
  if (!label.starts_with("main") && !label.starts_with("zoom") && !label.starts_with("iner")) {
    row.fail("a view's label starts with main, zoom or iner");
  }
  // The check above lets only three prefixes through, so the last case is always iner.
  const auto kind = label.starts_with("main")   ? kRoom
                    : label.starts_with("zoom") ? kCloseView
                                                : kExamineView;
  // An examine view is never recorded, even if its row says recorded = true. Play relies on this
  // when it goes back to the last view.
  return {.line = row.line(),
          .label = label,
          .kind = kind,
          .back = row.text("back"),
          .recorded = row.optional<bool>("recorded").value_or(true) && kind != kExamineView,
          .closedOnce = row.list<std::string>("closed_once"),
          .wayBackOnce = row.list<std::string>("way_back_once"),
          .hint = row.row("hint", readHint),
          .redirect = row.row("redirect", readRedirect),
          .puzzle = row.row("puzzle", readPuzzle),
          .examines = row.list<int>("examines"),
          .spentOnce = row.list<std::string>("spent_once")};
}

Step::Start readStart(TableRow& row) {
  using enum Step::Start;
  // The empty text stands for a start by a drop, so the message below names just the words that
  // can be written.
  const std::map<std::string, Step::Start> starts{
      {"", kDrop}, {"click", kClick}, {"press", kPress}, {"entry", kEntry}};
  const auto found = starts.find(row.text("start"));
  if (found == starts.end()) row.fail("'start' is \"click\", \"press\" or \"entry\"");
  return found->second;
}

std::optional<Step::Lock> readLock(TableRow& row) {
  // A plain true gives Lock{0, 0}, where the 0 in until means the frame before the rest frame;
  // false or no key gives no lock. Any other value is read as a pair that must rise: [3, 12]
  // passes, [5, 5] fails.
  const toml::node* node = row.find("lock");
  if (!node || node->is_boolean())
    return row.flag("lock") ? std::optional(Step::Lock{}) : std::nullopt;
  const auto frames = row.list<int>("lock");
  if (frames.size() != 2 || frames[0] >= frames[1]) row.fail("'lock' is true or [from, until]");
  return Step::Lock{frames[0], frames[1]};
}

Step::Spending readSpending(TableRow& row) {
  return {row.required<int>("item"), row.list<std::string>("once"), row.required<int>("frame")};
}

Step readStep(TableRow& row) {
  Step step{.done = row.list<std::string>("done"),
            .start = readStart(row),
            .on = row.text("on"),
            .lock = readLock(row),
            .hidesHint = row.flag("hides_hint"),
            .opensWayBack = row.flag("opens_way_back"),
            .then = row.text("then"),
            .spends = row.row("spends", readSpending),
            .stopsPlay = row.flag("stops_play")};
  // A string is a frame label and any other value has to be a frame number. Without the key the
  // variant stays empty, which restFrame() takes as the symbol's last frame.
  if (const toml::node* rest = row.find("rest"); rest && rest->is_string()) {
    step.rest = row.text("rest");
  } else if (rest) {
    step.rest = row.required<int>("rest");
  }
  // The number counts milliseconds. It is emplaced because the duration's constructor from a plain
  // number is explicit.
  if (const auto delay = row.optional<int>("ends_level_after")) step.endsLevelAfter.emplace(*delay);
  return step;
}

ClipRule readClip(const std::string& key, TableRow& row) {
  ClipRule clip{.line = row.line(),
                .key = key,
                .description = key,
                .views = row.list<std::string>("view"),
                .name = row.optional<std::string>("name").value_or(key),
                .twinName = row.optional<std::string>("twin_name").value_or(key),
                .hiddenOnce = row.list<std::string>("hidden_once"),
                .steps = row.rows("steps", readStep)};
  // Appends each name in brackets: the key door with the class Door becomes "door (Door)".
  const auto describe = [&clip](TableRow& from) {
    for (const char* nameKey : {"class", "twin_class", "handler"}) {
      for (const auto& name : from.list<std::string>(nameKey))
        clip.description += " (" + name + ")";
    }
  };
  describe(row);
  row.row("sockets", [&](TableRow& sockets) {
    for (const auto& child : sockets.keys())
      clip.sockets[child] = sockets.required<std::string>(child);
    return true;
  });
  // Read after the steps, because a reward without a step of its own waits for all of them: with
  // three steps, afterSteps is 3. The names in a reward's row join the clip's description too.
  clip.rewards = row.rows("rewards", [&](TableRow& reward) {
    describe(reward);
    return Reward{reward.required<int>("item"),
                  reward.text("child"),
                  reward.text("twin_child"),
                  reward.optional<int>("step").value_or(static_cast<int>(clip.steps.size())),
                  reward.list<int>("uses_up"),
                  reward.flag("whole_clip"),
                  reward.flag("opens_way_back")};
  });
  return clip;
}

DropRule readDrop(TableRow& row) {
  return {row.line(),
          row.required<std::string>("view"),
          row.required<std::string>("target"),
          row.list<int>("items"),
          row.list<std::string>("flags"),
          row.list<std::string>("needs"),
          row.flag("keeps_item")};
}

EyeRule readEye(TableRow& row) {
  const auto glow = row.optional<std::uint32_t>("glow");
  const auto readPiece = [glow](TableRow& piece) {
    piece.find("handler");
    // A piece's own glow wins over the one of the eye's row. If neither is given, the piece has
    // none.
    const auto own = piece.optional<std::uint32_t>("glow");
    return EyeRule::Piece{piece.required<std::string>("name"), piece.required<std::string>("room"),
                          piece.required<std::string>("flag"), own ? own : glow};
  };
  return {row.line(), row.required<std::string>("view"), row.list<std::string>("hidden_once"),
          row.optional<bool>("partner_folds").value_or(true), row.rows("pieces", readPiece)};
}

IntroRule readIntro(TableRow& row) {
  IntroRule intro{row.line(), row.required<std::string>("view"),
                  row.required<std::string>("package"), row.required<std::string>("flag")};
  // With slashes, backslashes and dots refused, the name stays a single path component: intro2
  // passes, ../intro2 fails.
  if (intro.package.find_first_of("/\\.") != std::string::npos) row.fail("a package is no path");
  return intro;
}

std::map<int, LevelTable::ItemName> readItems(TableRow& row) {
  std::map<int, LevelTable::ItemName> names;
  for (const std::string& key : row.keys()) {
    const int line = TableRow::lineOf(*row.find(key));
    const int item = numberIn(key);
    // A key that is no number has become 0, so this one range check catches it along with 0 and
    // 36.
    if (item < 1 || item > kMaxItem) throw LevelError(line, "'" + key + "' is no item number");
    names[item] = {line, row.required<std::string>(key)};
  }
  return names;
}

/// A table of rows by name, such as [view.main1].
template <class Rule>
auto readNamed(TableRow& level, const std::string& key,
               Rule (*read)(const std::string&, TableRow&)) {
  std::map<std::string, Rule, std::less<>> rules;
  level.row(key, [&](TableRow& all) {
    for (const std::string& name : all.keys()) {
      // The name comes from keys(), so the row is there and the optional can be dereferenced.
      rules[name] = *all.row(name, [&](TableRow& row) { return read(name, row); });
    }
    return true;
  });
  return rules;
}

LevelTable readLevel(TableRow& row) {
  const auto home = row.list<double>("home_button");
  // The bound is exclusive, so 10000 fails. A TOML nan fails as well, since comparing it gives
  // false.
  const auto near = [](double value) { return std::abs(value) < kFarthestPosition; };
  if (home.size() != 2 || !std::ranges::all_of(home, near)) row.fail("'home_button' is [x, y]");
  return {.number = row.required<int>("number"),
          .homeButton = {home[0], home[1]},
          .moves = row.optional<int>("moves").value_or(0),
          .intro = row.row("intro", readIntro),
          .itemNames = row.row("items", readItems).value_or(std::map<int, LevelTable::ItemName>()),
          .eye = row.row("eye", readEye),
          .views = readNamed(row, "view", readView),
          .clips = readNamed(row, "clip", readClip),
          .drops = row.rows("drop", readDrop)};
}

}  // namespace

int Step::restFrame(const runtime::Symbol& symbol) const {
  if (const auto* label = std::get_if<std::string>(&rest)) return symbol.frameOf(*label);
  // With 20 frames, no rest frame gives 20, 12 gives 12, and both 0 and 21 give 0.
  const int frame = std::holds_alternative<int>(rest) ? std::get<int>(rest) : symbol.frames;
  return frame >= 1 && frame <= symbol.frames ? frame : 0;
}

std::optional<int> ClipRule::stepOf(const std::string& flag) const {
  // If several steps list the flag, the first one counts.
  for (int i = 0; i < std::ssize(steps); ++i) {
    if (std::ranges::count(steps[i].done, flag) > 0) return i;
  }
  return std::nullopt;
}

const ViewRule* LevelTable::view(std::string_view label) const {
  // The map's std::less<> compares the string_view directly, without building a std::string. The
  // returned pointer leads into the map, so it must not outlive the table.
  const auto found = views.find(label);
  return found == views.end() ? nullptr : &found->second;
}

const ViewRule* LevelTable::viewExamining(int item) const {
  // Views are visited in the order of their labels, so the first label wins if several list the
  // item.
  for (const auto& [label, rule] : views) {
    if (std::ranges::count(rule.examines, item) > 0) return &rule;
  }
  return nullptr;
}

LevelTable readLevelTable(std::string_view toml) {
  // This has to come before parse(), where a long dotted key could exhaust the stack. Every dot in
  // the text counts, including those in numbers, strings and comments.
  if (std::ranges::count(toml, '.') > kMaxDots) throw LevelError(1, "the tables are too large");
  try {
    return TableRow::readWhole(toml::parse(toml), readLevel);
  } catch (const toml::parse_error& error) {
    throw LevelError(static_cast<int>(error.source().begin.line), std::string(error.description()));
  }
}

std::string itemNameSymbol(int item) { return "strInventoryObject." + std::to_string(item); }

std::string takenFlag(int item) { return "obj_taken" + std::to_string(item); }

}  // namespace engine
