/*
 * Turns the command line into Options by way of one table of options, which serves for lookup, for
 * checking and for the list in error messages. Arguments are read strictly as pairs of name and
 * value, and the first one that does not fit ends the parsing with an exception.
 */
#include "app/options.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>

#include "platform/number_text.h"

namespace app {
namespace {

/// The end of the year 9999.
constexpr std::uint64_t kLatestClockMs = 253'402'300'799'999;

// One row of the table. A new option needs a row and an `apply` function; the parser and the error
// text pick it up from there.
struct Option {
  std::string_view name;
  std::string_view valueName;
  bool driverOnly;
  /// False for a value that is not fit.
  bool (*apply)(Options&, const std::string& value);

  bool belongsTo(Program program) const { return !driverOnly || program == Program::kDriver; }
};

bool setHome(Options& options, const std::string& value) {
  options.home = value;
  return true;
}

bool setSettings(Options& options, const std::string& value) {
  options.settings = value;
  return true;
}

bool setSeed(Options& options, const std::string& value) {
  options.seed = platform::numberIn<std::uint64_t>(value);
  return options.seed.has_value();
}

bool setClock(Options& options, const std::string& value) {
  const auto time = platform::numberIn<std::uint64_t>(value);
  // The limit is checked before the conversion, because std::chrono::milliseconds counts in a
  // signed type and a huge unsigned value would not fit it.
  if (!time || *time > kLatestClockMs) return false;
  options.clock = std::chrono::milliseconds(*time);
  return true;
}

bool setPermission(Options& options, const std::string& value) {
  // Anything but "granted" clears the flag, so the next line has to tell "denied" from a word that
  // is not fit.
  options.permissionGranted = value == "granted";
  return options.permissionGranted || value == "denied";
}

constexpr std::array kOptions{
    Option{"--home", "DIR", false, setHome},
    Option{"--settings", "FILE", false, setSettings},
    Option{"--seed", "N", true, setSeed},
    Option{"--clock", "UNIX_MS", true, setClock},
    Option{"--permission", "granted|denied", true, setPermission},
};

// Lists just the options that this program takes, so the game does not mention those of the
// driver.
[[noreturn]] void refuse(Program program, const std::string& problem) {
  std::string line = problem + "; the options are";
  for (const Option& option : kOptions) {
    if (!option.belongsTo(program)) continue;
    line.append(" [").append(option.name).append(" ").append(option.valueName).append("]");
  }
  throw std::runtime_error(line);
}

}  // namespace

Options parseOptions(Program program, const std::vector<std::string>& arguments) {
  Options options;
  // An option given twice is applied twice, and the later value wins.
  for (std::size_t i = 0; i < arguments.size(); i += 2) {
    const std::string& name = arguments[i];
    const auto option = std::ranges::find(kOptions, name, &Option::name);
    if (option == kOptions.end() || !option->belongsTo(program)) {
      refuse(program, "unknown option '" + name + "'");
    }
    const std::string value = i + 1 < arguments.size() ? arguments[i + 1] : "";
    // In `--home --settings x` the value of --home would be "--settings", which is reported as a
    // missing value. The price is that no value can begin with two dashes.
    if (value.empty() || value.starts_with("--")) refuse(program, name + " needs a value");
    if (!option->apply(options, value)) refuse(program, name + " cannot be '" + value + "'");
  }
  return options;
}

platform::Path programDirectory() {
  // The link leads to the executable itself, so the result does not depend on the working
  // directory. A link that cannot be read throws std::filesystem::filesystem_error.
  return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace app
