/*
 * Serves web requests with libcurl, moved on by repeated calls of poll(). get() hands the request
 * to a Subscription while its Transfer keeps a weak pointer, so letting go of the Subscription
 * cancels it. Each poll() drops cancelled transfers, lets libcurl fill the buffers, marks the
 * transfers that ended, and then runs the callbacks. waitForActivity() sleeps between polls until
 * there is something to do or the time runs out.
 */
#include "platform/curl_http.h"

#include <curl/curl.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "platform/c_handle.h"
#include "platform/url.h"

namespace platform {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 5;
constexpr long kBufferBytes = 256 << 10;
/// A server that takes this long to connect, or then stays silent this long, has failed.
constexpr std::chrono::seconds kPatience{20};

}  // namespace

/// libcurl, initialised, and its set of running transfers.
class CurlHttp::Session {
 public:
  Session() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_.reset(curl_multi_init());
  }
  ~Session() {
    // The set of transfers must go before the global cleanup, and a member would be destroyed
    // after this body.
    multi_.reset();
    curl_global_cleanup();
  }

  CURLM* multi() const { return multi_.get(); }

 private:
  CHandle<CURLM, curl_multi_cleanup> multi_;
};

/// One request. libcurl only fills its buffer; the game's callbacks run outside libcurl.
class CurlHttp::Transfer {
 public:
  explicit Transfer(const std::shared_ptr<HttpRequest>& request)
      : request_(request), maxBytes_(request->maxBytes) {}
  ~Transfer() {
    // libcurl wants an easy handle out of its set before it is cleaned up, and easy_ is freed
    // after this body.
    if (multi_) curl_multi_remove_handle(multi_, easy_.get());
  }

  void start(CURLM* multi, const HttpRequest& request) {
    easy_.reset(curl_easy_init());
    if (easy_ && configure(request) && curl_multi_add_handle(multi, easy_.get()) == CURLM_OK) {
      multi_ = multi;
    } else {
      fail("the request could not be started");
    }
  }

  // Ends the transfer without telling the caller; the next poll() reports it, so no callback runs
  // inside get().
  void fail(std::string reason) {
    error_ = std::move(reason);
    ended_ = true;
  }

  // A full buffer shows up as a write error, because receive() refuses the data. Statuses from 400
  // up already fail through CURLOPT_FAILONERROR, so the status test is left with answers such as
  // 304.
  void end(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
    if (result == CURLE_WRITE_ERROR || result == CURLE_FILESIZE_EXCEEDED) {
      fail("the answer is too large");
    } else if (result != CURLE_OK) {
      fail(curl_easy_strerror(result));
    } else if (status / 100 != 2) {
      fail("the server answered " + std::to_string(status));
    }
    ended_ = true;
  }

  // Emptying request_ at the end makes wanted() false, so the end is reported once and poll() then
  // erases the transfer. The local pointer keeps the request alive while its callback runs.
  void report() {
    reportProgress();
    // Looked up afresh: the progress callback may have cancelled the request.
    const auto request = ended_ ? std::exchange(request_, {}).lock() : nullptr;
    if (!request) return;
    if (error_ && request->onError) request->onError(*error_);
    if (!error_ && request->onComplete) request->onComplete(std::move(body_));
  }

  bool uses(CURL* easy) const { return easy_.get() == easy; }
  bool ended() const { return ended_; }
  /// False once the request is cancelled or its end is reported.
  bool wanted() const { return !request_.expired(); }

 private:
  bool configure(const HttpRequest& request) {
    // curl_easy_setopt is variadic and converts nothing, so values must have the exact type: 1L
    // and not 1.
    const auto set = [this](CURLoption option, auto value) {
      return curl_easy_setopt(easy_.get(), option, value) == CURLE_OK;
    };
    // libcurl reads 0 as no limit at all, so a limit of 0 becomes 1 ms.
    const long timeLimit = std::max(1L, static_cast<long>(request.timeLimit.count()));
    const long patience = kPatience.count();
    return set(CURLOPT_URL, request.url.c_str()) && set(CURLOPT_PROTOCOLS_STR, kProtocols) &&
           set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols) && set(CURLOPT_FOLLOWLOCATION, 1L) &&
           set(CURLOPT_MAXREDIRS, kMaxRedirects) && set(CURLOPT_SSL_VERIFYPEER, 1L) &&
           set(CURLOPT_SSL_VERIFYHOST, 2L) && set(CURLOPT_FAILONERROR, 1L) &&
           set(CURLOPT_TIMEOUT_MS, timeLimit) && set(CURLOPT_CONNECTTIMEOUT, patience) &&
           set(CURLOPT_LOW_SPEED_LIMIT, 1L) && set(CURLOPT_LOW_SPEED_TIME, patience) &&
           set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBytes_)) &&
           set(CURLOPT_BUFFERSIZE, kBufferBytes) && set(CURLOPT_NOSIGNAL, 1L) &&
           // Without this, cancelling waits for a name lookup that is under way.
           set(CURLOPT_QUICK_EXIT, 1L) && set(CURLOPT_WRITEFUNCTION, &Transfer::receive) &&
           set(CURLOPT_WRITEDATA, this);
  }

  static std::size_t receive(char* data, std::size_t, std::size_t size, void* transfer) {
    auto& self = *static_cast<Transfer*>(transfer);
    // Subtracting cannot wrap, as the body never exceeds maxBytes_. With a limit of 1000 and 900
    // held, 100 more bytes fit and 101 are refused.
    if (size > self.maxBytes_ - self.body_.size()) return CURL_WRITEFUNC_ERROR;
    self.body_.append(data, size);
    return size;
  }

  void reportProgress() {
    const auto request = request_.lock();
    if (!request || !request->onProgress || error_ || body_.size() == reportedBytes_) return;
    reportedBytes_ = body_.size();
    curl_off_t total = 0;
    curl_easy_getinfo(easy_.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    // A total of 0 stands for an unknown length, for which libcurl gives -1.
    request->onProgress(reportedBytes_, total > 0 ? static_cast<std::size_t>(total) : 0);
  }

  std::weak_ptr<HttpRequest> request_;
  std::size_t maxBytes_;
  CURLM* multi_ = nullptr;
  CHandle<CURL, curl_easy_cleanup> easy_;
  Bytes body_;
  std::size_t reportedBytes_ = 0;
  bool ended_ = false;
  std::optional<std::string> error_;
};

CurlHttp::CurlHttp() = default;
CurlHttp::~CurlHttp() = default;

Subscription CurlHttp::get(HttpRequest request) {
  auto owned = std::make_shared<HttpRequest>(std::move(request));
  // The list holds pointers, so a transfer keeps its address as the list grows; libcurl holds that
  // address as its write data.
  Transfer& transfer = *transfers_.emplace_back(std::make_unique<Transfer>(owned));
  if (isWebAddress(owned->url)) {
    if (!session_) session_ = std::make_unique<Session>();
    transfer.start(session_->multi(), *owned);
  } else {
    transfer.fail("not an http or https address");
  }
  return Subscription(std::move(owned));
}

void CurlHttp::poll() {
  const auto dropUnwanted = [this] {
    std::erase_if(transfers_, [](const auto& transfer) { return !transfer->wanted(); });
  };
  dropUnwanted();

  if (session_) {
    int count = 0;
    curl_multi_perform(session_->multi(), &count);
    while (const CURLMsg* message = curl_multi_info_read(session_->multi(), &count)) {
      for (const auto& transfer : transfers_) {
        if (transfer->uses(message->easy_handle)) transfer->end(message->data.result);
      }
    }
  }

  // By index, because a callback may start another request; that one waits for the next poll.
  for (std::size_t i = 0, count = transfers_.size(); i < count; ++i) transfers_[i]->report();
  // Erasing waits for the loop to end, so a callback that cancels a request does not shift the
  // indices.
  dropUnwanted();
}

bool CurlHttp::busy() const { return std::ranges::any_of(transfers_, &Transfer::wanted); }

void CurlHttp::waitForActivity(std::chrono::milliseconds timeout) {
  // An ended transfer is waiting for its report, and libcurl would not wake for it. Past this line
  // a started transfer is running, so session_ is set.
  if (!busy() || std::ranges::any_of(transfers_, &Transfer::ended)) return;
  curl_multi_poll(session_->multi(), nullptr, 0, static_cast<int>(timeout.count()), nullptr);
}

}  // namespace platform
