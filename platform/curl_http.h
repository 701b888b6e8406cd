// Http on libcurl's multi interface.
#pragma once

#include <chrono>
#include <memory>
#include <vector>

#include "platform/http.h"

namespace platform {

class CurlHttp : public Http {
 public:
  CurlHttp();
  ~CurlHttp() override;

  Subscription get(HttpRequest request) override;
  void poll() override;
  bool busy() const override;

  /// Sleeps until poll() has something to do, or for `timeout`.
  void waitForActivity(std::chrono::milliseconds timeout);

 private:
  class Session;
  class Transfer;

  std::unique_ptr<Session> session_;  // Made for the first request: most runs send none.
  std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace platform
