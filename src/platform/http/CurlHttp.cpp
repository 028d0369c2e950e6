#include "platform/http/CurlHttp.hpp"

#include <curl/curl.h>

#include <future>
#include <thread>

namespace platform {
namespace {

constexpr long timeoutSeconds = 30;
constexpr int longestPollMilliseconds = 1000;

template <class T, class Result>
auto Own(T* handle, Result (*free)(T*)) {
  return std::unique_ptr<T, Result (*)(T*)>(handle, free);
}

struct Upload {
  std::string url;
  std::string contentType;
  std::string body;
};

std::size_t DiscardResponse(char* /*bytes*/, std::size_t size, std::size_t count, void* /*context*/) {
  return size * count;
}

void Configure(CURL* transfer, const Upload& upload, curl_slist* headers) {
  curl_easy_setopt(transfer, CURLOPT_URL, upload.url.c_str());
  curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(transfer, CURLOPT_HTTPHEADER, headers);
  curl_easy_setopt(transfer, CURLOPT_POSTFIELDS, upload.body.c_str());
  curl_easy_setopt(transfer, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(upload.body.size()));
  curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, DiscardResponse);
  curl_easy_setopt(transfer, CURLOPT_TIMEOUT, timeoutSeconds);
  curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
  // Otherwise abandoning a request would wait for a name lookup that hangs.
  curl_easy_setopt(transfer, CURLOPT_QUICK_EXIT, 1L);
}

// Like curl_easy_perform, except that it gives up the moment it is told to.
bool Perform(CURL* transfer, const std::stop_token& stop) {
  const auto driver = Own(curl_multi_init(), curl_multi_cleanup);
  const std::stop_callback wake(stop, [&driver] { curl_multi_wakeup(driver.get()); });
  curl_multi_add_handle(driver.get(), transfer);
  int running = 0;
  while (curl_multi_perform(driver.get(), &running) == CURLM_OK && running > 0 && !stop.stop_requested()) {
    curl_multi_poll(driver.get(), nullptr, 0, longestPollMilliseconds, nullptr);
  }
  int unread = 0;
  const CURLMsg* outcome = curl_multi_info_read(driver.get(), &unread);
  const bool answered = outcome != nullptr && outcome->data.result == CURLE_OK;
  curl_multi_remove_handle(driver.get(), transfer);
  return answered;
}

std::optional<int> Send(const Upload& upload, const std::stop_token& stop) {
  static const bool started = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  const std::string header = "Content-Type: " + upload.contentType;
  const auto headers = Own(curl_slist_append(nullptr, header.c_str()), curl_slist_free_all);
  const auto transfer = Own(started ? curl_easy_init() : nullptr, curl_easy_cleanup);
  if (!transfer) {
    return std::nullopt;
  }
  Configure(transfer.get(), upload, headers.get());
  if (!Perform(transfer.get(), stop)) {
    return std::nullopt;
  }
  long status = 0;
  curl_easy_getinfo(transfer.get(), CURLINFO_RESPONSE_CODE, &status);
  return static_cast<int>(status);
}

class CurlRequest final : public engine::HttpRequest {
 public:
  explicit CurlRequest(Upload upload)
      : worker([this, upload = std::move(upload)](const std::stop_token& stop) {
          outcome.set_value(Send(upload, stop));
        }) {}

  bool WaitUntil(std::chrono::steady_clock::time_point deadline) override {
    return status.wait_until(deadline) == std::future_status::ready;
  }

  std::optional<int> Status() const override { return status.get(); }

 private:
  std::promise<std::optional<int>> outcome;
  std::shared_future<std::optional<int>> status = outcome.get_future();
  std::jthread worker;
};

}  // namespace

std::unique_ptr<engine::HttpRequest> CurlHttp::Post(std::string url, std::string contentType,
                                                    std::string body) {
  return std::make_unique<CurlRequest>(Upload{std::move(url), std::move(contentType), std::move(body)});
}

}  // namespace platform
