// Opening pages in the system's browser and mails in its mail program.
#pragma once

#include <string>

#include "platform/url.h"

namespace platform {

class Links {
 public:
  virtual ~Links() = default;

  /// Opens an http, https or mailto address. Anything else is refused and gives false.
  bool open(const std::string& url) {
    return (isWebAddress(url) || isMailAddress(url)) && launch(url);
  }

 private:
  virtual bool launch(const std::string& url) = 0;
};

}  // namespace platform
