#pragma once

#include "engine/services/Http.hpp"

namespace platform {

// Gives each request a thread of its own, and starts libcurl only with the first. It speaks http and https
// alone, verifies certificates and follows no redirect.
class CurlHttp final : public engine::Http {
 public:
  std::unique_ptr<engine::HttpRequest> Post(std::string url, std::string contentType,
                                            std::string body) override;
};

}  // namespace platform
