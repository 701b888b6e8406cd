/*
 * Walks a player through screens and gathers captioned snapshots in call order until they are
 * written out as sheets. The save is seeded in the constructor, so the language and keys are there
 * before the first tap.
 */
#include "tools/contact_sheets/tour.h"

#include <utility>

#include "platform/language.h"

namespace contact_sheets {

Tour::Tour(const Order& order, player::Player& player, const save::Record& keys)
    : order_(order), player_(player) {
  save::Record record{{"languge", order.language},
                      {"str3", std::to_string(platform::languageIndex(order.language))}};
  for (const auto& [key, value] : keys.members()) record.set(key, value);
  player.seedSave(record);
}

void Tour::visit(std::string_view button, std::string caption, std::string_view wayBack) {
  player_->tap(button);
  player_->wait({});
  snap(std::move(caption));
  if (wayBack.empty()) return;
  player_->tap(wayBack);
  player_->wait({});
}

void Tour::reveal(runtime::Clip& panel, std::string caption) {
  panel.showLanguage(order_.language);
  panel.visible = true;
  snap(std::move(caption));
  // Hidden again, so that the panel does not show in later snapshots.
  panel.visible = false;
}

void Tour::write(const std::string& name) {
  writeSheets(order_.folder / name, std::exchange(snapshots_, {}));
}

}  // namespace contact_sheets
