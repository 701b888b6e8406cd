/*
 * Keeps the host and the language that are handed over.
 */
#include "pages/page_root_mc.h"

#include <utility>

namespace pages {

void PageRootMc::getAccess(PageHost& host, std::string language) {
  languge = std::move(language);
  parentContainer = &host;
}

}  // namespace pages
