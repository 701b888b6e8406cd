// A web server on a free port of the loopback interface, for as long as a test needs it.
#pragma once

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace tests {

struct Reply {
  enum class Delivery {
    kWhole,
    kUnannounced,  ///< Whole, but with no length given in advance.
    kCutOff,       ///< Half of the body, then the connection closes.
    kStalled,      ///< Half of the body, then silence until release().
  };

  std::string body;
  int status = 200;
  std::string location;
  Delivery delivery = Delivery::kWhole;
};

class LoopbackServer {
 public:
  enum class Security { kPlain, kSelfSigned };

  explicit LoopbackServer(Security security = Security::kPlain);
  ~LoopbackServer();

  /// Sets or replaces the answer for a path such as "/brenn_4". Any other path gives 404.
  void serve(const std::string& path, Reply reply);
  /// Lets every stalled reply, now and later, run to its end.
  void release();

  std::string url(const std::string& path = "/") const { return origin_ + path; }
  /// What has been asked for so far: each path with its query.
  std::vector<std::string> requests() const;

 private:
  void answer(const httplib::Request& request, httplib::Response& response);
  void waitForRelease();

  mutable std::mutex mutex_;
  std::condition_variable releasedChanged_;
  bool released_ = false;
  std::map<std::string, Reply> replies_;
  std::vector<std::string> requests_;
  std::string origin_;
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
};

}  // namespace tests
