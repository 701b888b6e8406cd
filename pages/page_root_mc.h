// The root of a page package: a small package that carries one panel, which its host drives.
#pragma once

#include <string>

#include "platform/language.h"
#include "runtime/clip.h"

namespace pages {

/// What a page needs of whoever loaded it.
class PageHost {
 public:
  /// The page's close button has been pressed.
  virtual void closePage() = 0;

 protected:
  ~PageHost() = default;
};

class PageRootMc : public runtime::Clip {
 public:
  /// The hand-over. The host outlives the page.
  void getAccess(PageHost& host, std::string language);

  PageHost* parentContainer = nullptr;
  std::string languge{platform::kDefaultLanguage};
};

}  // namespace pages
