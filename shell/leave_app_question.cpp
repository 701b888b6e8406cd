/*
 * Keeps one pending link while the panel asks. A new question replaces the old link, and either
 * answer hides the panel and leaves no link behind.
 */
#include "shell/leave_app_question.h"

namespace shell {

using runtime::On;

LeaveAppQuestion::LeaveAppQuestion(const Context& context) : context_(context) {
  context.shell["askpanel.yes"].on(On::kClick, [this] { onclickyes(); });
  context.shell["askpanel.no"].on(On::kClick, [this] { onclickno(); });
}

void LeaveAppQuestion::askFun1(std::string url, Wording wording) {
  pendingUrl_ = std::move(url);
  context_.shell["askpanel.txt1"].gotoAndStop(static_cast<int>(wording));
  context_.showPopup("askpanel");
}

void LeaveAppQuestion::onclickyes() {
  context_.hide("askpanel");
  // The exchange empties pendingUrl_ before open() runs, so the answer uses the link up.
  context_.platform.links.open(std::exchange(pendingUrl_, {}));
}

void LeaveAppQuestion::onclickno() {
  context_.hide("askpanel");
  pendingUrl_.clear();
}

}  // namespace shell
