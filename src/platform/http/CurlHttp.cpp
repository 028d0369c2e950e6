/*
 * Posts data over HTTP with libcurl, each request on its own thread. The worker loads the library,
 * runs the transfer and puts the status code, or nothing on failure, into a promise that the
 * request's owner can wait on. Destroying a request asks its worker to stop and waits for it to
 * end, which a wake-up call makes quick.
 */
#include "platform/http/CurlHttp.hpp"

#include <future>
#include <thread>

#include "platform/http/Curl.hpp"

namespace platform {
namespace {

constexpr long timeoutSeconds = 30;
// Only an upper limit: traffic or a wake-up ends the poll sooner.
constexpr int longestPollMilliseconds = 1000;

// The deleter is a pointer held at run time, because libcurl's functions are looked up only once
// it is loaded.
template <class T, class Result>
auto Own(T* handle, Result (*free)(T*)) {
  return std::unique_ptr<T, Result (*)(T*)>(handle, free);
}

struct Upload {
  std::string url;
  std::string contentType;
  std::string body;
};

// Claiming every byte matters: a smaller count would make libcurl fail the transfer. With no such
// function set, it would print the response.
std::size_t DiscardResponse(char* /*bytes*/, std::size_t size, std::size_t count, void* /*context*/) {
  return size * count;
}

// libcurl keeps pointers to the body and the headers, so both must outlive the transfer. The
// explicit size lets a body contain zero bytes.
void Configure(const Curl& curl, CURL* transfer, const Upload& upload, curl_slist* headers) {
  curl.easy_setopt(transfer, CURLOPT_URL, upload.url.c_str());
  curl.easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "http,https");
  curl.easy_setopt(transfer, CURLOPT_HTTPHEADER, headers);
  curl.easy_setopt(transfer, CURLOPT_POSTFIELDS, upload.body.c_str());
  curl.easy_setopt(transfer, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(upload.body.size()));
  curl.easy_setopt(transfer, CURLOPT_WRITEFUNCTION, DiscardResponse);
  curl.easy_setopt(transfer, CURLOPT_TIMEOUT, timeoutSeconds);
  // Keeps libcurl from using signals for its timeouts, which do not suit a process with several
  // threads.
  curl.easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
  // Otherwise abandoning a request would wait for a name lookup that hangs.
  curl.easy_setopt(transfer, CURLOPT_QUICK_EXIT, 1L);
}

// Like curl_easy_perform, except that it gives up the moment it is told to.
bool Perform(const Curl& curl, CURL* transfer, const std::stop_token& stop) {
  const auto driver = Own(curl.multi_init(), curl.multi_cleanup);
  // Made after the driver and so destroyed before it, which means that no wake-up can reach a
  // driver already freed.
  const std::stop_callback wake(stop, [&] { curl.multi_wakeup(driver.get()); });
  curl.multi_add_handle(driver.get(), transfer);
  int running = 0;
  while (curl.multi_perform(driver.get(), &running) == CURLM_OK && running > 0 && !stop.stop_requested()) {
    curl.multi_poll(driver.get(), nullptr, 0, longestPollMilliseconds, nullptr);
  }
  int unread = 0;
  // Null when the loop was stopped before the transfer ended. It must be read before the handle is
  // removed, which invalidates it.
  const CURLMsg* outcome = curl.multi_info_read(driver.get(), &unread);
  const bool answered = outcome != nullptr && outcome->data.result == CURLE_OK;
  curl.multi_remove_handle(driver.get(), transfer);
  return answered;
}

// Any status that the server sends is a result, 404 or 500 included; nothing comes back only when
// no complete answer arrived.
std::optional<int> Send(const Curl& curl, const Upload& upload, const std::stop_token& stop) {
  const std::string header = "Content-Type: " + upload.contentType;
  const auto headers = Own(curl.slist_append(nullptr, header.c_str()), curl.slist_free_all);
  const auto transfer = Own(curl.easy_init(), curl.easy_cleanup);
  if (!transfer) {
    return std::nullopt;
  }
  Configure(curl, transfer.get(), upload, headers.get());
  if (!Perform(curl, transfer.get(), stop)) {
    return std::nullopt;
  }
  long status = 0;
  curl.easy_getinfo(transfer.get(), CURLINFO_RESPONSE_CODE, &status);
  return static_cast<int>(status);
}

class CurlRequest final : public engine::HttpRequest {
 public:
  explicit CurlRequest(Upload upload)
      : worker([this, upload = std::move(upload)](const std::stop_token& stop) {
          const Curl* curl = Curl::Load();
          outcome.set_value(curl != nullptr ? Send(*curl, upload, stop) : std::nullopt);
        }) {}

  bool WaitUntil(std::chrono::steady_clock::time_point deadline) override {
    return status.wait_until(deadline) == std::future_status::ready;
  }

  // Blocks until the worker is done. The future is shared, so the status can be asked for again.
  std::optional<int> Status() const override { return status.get(); }

 private:
  std::promise<std::optional<int>> outcome;
  std::shared_future<std::optional<int>> status = outcome.get_future();
  // Last, so that the promise and the future exist before the thread starts, and the thread is
  // joined before they go.
  std::jthread worker;
};

}  // namespace

std::unique_ptr<engine::HttpRequest> CurlHttp::Post(std::string url, std::string contentType,
                                                    std::string body) {
  return std::make_unique<CurlRequest>(Upload{std::move(url), std::move(contentType), std::move(body)});
}

}  // namespace platform
