/*
 * Runs an HTTP or HTTPS server on its own thread, bound to the loopback interface, and answers
 * each GET with the reply a test has set for its path. Requests are logged as they arrive. The
 * replies, the log and the release flag are shared between the test's thread and the server's, and
 * one mutex guards them. Replies can be sent whole, without a length, cut off halfway, or stalled
 * halfway until release() is called.
 */
#include "tests/loopback/loopback_server.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <stdexcept>

#include "platform/c_handle.h"

namespace tests {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr const char* kContentType = "application/octet-stream";

/// The certificate is sound in every way but one: nobody vouches for it.
std::unique_ptr<httplib::Server> selfSignedServer() {
  constexpr long kValiditySeconds = 3600;
  const platform::CHandle<EVP_PKEY, EVP_PKEY_free> key(EVP_EC_gen("P-256"));
  const platform::CHandle<X509, X509_free> certificate(X509_new());
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>(kHost), -1, -1, 0);
  // Issuer and subject are the same name, and the key signs its own certificate.
  X509_set_issuer_name(certificate.get(), name);
  // Validity reaches an hour back and an hour ahead, so the dates give no reason to refuse it.
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -kValiditySeconds);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), kValiditySeconds);
  X509_set_pubkey(certificate.get(), key.get());
  X509_sign(certificate.get(), key.get(), EVP_sha256());
  return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

}  // namespace

LoopbackServer::LoopbackServer(Security security) {
  const bool plain = security == Security::kPlain;
  server_ = plain ? std::make_unique<httplib::Server>() : selfSignedServer();
  server_->set_keep_alive_max_count(1);  // An idle connection would hold up the destructor.
  server_->Get(".*", [this](const auto& request, auto& response) { answer(request, response); });
  // The system picks a free port, and it is known before the thread starts, so origin_ is complete
  // by then.
  const int port = server_->bind_to_any_port(kHost);
  if (port < 0) throw std::runtime_error("cannot listen on the loopback interface");
  origin_ = std::string(plain ? "http://" : "https://") + kHost + ":" + std::to_string(port);
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  while (!server_->is_running()) std::this_thread::yield();  // Until then stop() has no effect.
}

LoopbackServer::~LoopbackServer() {
  // Must come before stop() and join(): a stalled reply would otherwise wait forever and the
  // thread would never end.
  release();
  server_->stop();
  thread_.join();
}

void LoopbackServer::serve(const std::string& path, Reply reply) {
  const std::lock_guard lock(mutex_);
  replies_[path] = std::move(reply);
}

void LoopbackServer::release() {
  const std::lock_guard lock(mutex_);
  released_ = true;
  releasedChanged_.notify_all();
}

std::vector<std::string> LoopbackServer::requests() const {
  const std::lock_guard lock(mutex_);
  return requests_;
}

void LoopbackServer::answer(const httplib::Request& request, httplib::Response& response) {
  const std::lock_guard lock(mutex_);
  // The log keeps the target with its query, while the lookup below uses the bare path. An unknown
  // path gets a 404.
  requests_.push_back(request.target);
  const auto found = replies_.find(request.path);
  const Reply reply = found == replies_.end() ? Reply{.status = 404} : found->second;
  response.status = reply.status;
  if (!reply.location.empty()) response.set_header("Location", reply.location);

  using enum Reply::Delivery;
  if (reply.delivery == kWhole) {
    response.set_content(reply.body, kContentType);
  } else if (reply.delivery == kUnannounced) {
    // Chunked transfer sends no length in advance. The reply is captured by value because the
    // provider runs after answer() has returned.
    response.set_chunked_content_provider(kContentType, [reply](auto, httplib::DataSink& sink) {
      sink.write(reply.body.data(), reply.body.size());
      sink.done();
      return true;
    });
  } else {
    // The full length is announced before the halves are sent. For 5 bytes, 2 go out first, and
    // then the connection either breaks off or waits to send the other 3. The wait takes the mutex
    // again, which works because answer() has let go of it by then.
    const auto inHalves = [this, reply](auto, auto, httplib::DataSink& sink) {
      const std::size_t half = reply.body.size() / 2;
      sink.write(reply.body.data(), half);
      if (reply.delivery == kCutOff) return false;
      waitForRelease();
      return sink.write(reply.body.data() + half, reply.body.size() - half);
    };
    response.set_content_provider(reply.body.size(), kContentType, inHalves);
  }
}

void LoopbackServer::waitForRelease() {
  std::unique_lock lock(mutex_);
  // The flag stays set, so a reply that stalls after release() goes straight through.
  releasedChanged_.wait(lock, [this] { return released_; });
}

}  // namespace tests
