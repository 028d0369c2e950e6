/*
 * Loads the game's settings and settles where logs are sent. Load takes what ReadConfiguration
 * returns, lays the caller's URL over the file's, and clears the result if it is not a web
 * address. A bad file or URL is logged, and loading carries on with defaults or without
 * forwarding.
 */
#include "game/app/Configuration.hpp"

#include "core/Error.hpp"
#include "core/Log.hpp"
#include "core/Record.hpp"
#include "core/Strings.hpp"

namespace game {
namespace {

Configuration ReadConfiguration(const engine::Resources& resources) {
  try {
    const engine::TextAsset file = resources.LoadText("Configuration");
    auto configuration = core::FromJson<Configuration>(file.text, file.source);
    // The throw lands in the catch below, so a batchSize of 0 discards the whole file, ads and
    // links included.
    if (configuration.logging.batchSize < 1) {
      throw core::Error("{}: logging.batchSize: expected 1 or more", file.source);
    }
    return configuration;
  } catch (const core::Error& failure) {
    // A syntax error ends by quoting the text at fault, which may be the log URL.
    const std::string_view reason = failure.what();
    // Without the marker, find gives npos and substr keeps the whole reason.
    core::LogError("[Configuration] Using the defaults. {}", reason.substr(0, reason.find("; last read")));
    return {};
  }
}

bool IsWebAddress(std::string_view url) {
  const std::string capitals = core::ToUpper(url);
  return capitals.starts_with("HTTP://") || capitals.starts_with("HTTPS://");
}

}  // namespace

Configuration Configuration::Load(const engine::Resources& resources,
                                  const std::optional<std::string>& logUrl) {
  Configuration configuration = ReadConfiguration(resources);
  std::string& url = configuration.logging.makeWebhookUrl;
  // An override that is present but empty still replaces the file's URL, and skips the check
  // below.
  url = logUrl.value_or(url);
  if (!url.empty() && !IsWebAddress(url)) {
    core::LogError("[Configuration] Logs are not forwarded: the URL must begin with http:// or https://.");
    url.clear();
  }
  return configuration;
}

}  // namespace game
