#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/services/Resources.hpp"

namespace game {

// What belongs to whoever publishes the game rather than to the game; see docs/configuration.md.
struct Configuration {
  struct Ads {
    std::string interstitialUnitId;
    std::vector<std::string> testDeviceIds;
    int postLaunchGraceSeconds = 30;
    int cooldownSeconds = 120;
    int sessionCap = 3;  // 0 or less for no cap.

    static void Fields(auto& self, auto field) {
      field("interstitialUnitId", self.interstitialUnitId);
      field("testDeviceIds", self.testDeviceIds);
      field("postLaunchGraceSeconds", self.postLaunchGraceSeconds);
      field("cooldownSeconds", self.cooldownSeconds);
      field("sessionCap", self.sessionCap);
    }
  };

  struct Logging {
    std::string makeWebhookUrl;  // Whoever knows it can post to it, so it is never logged.
    bool includeWarnings = true;
    int batchSize = 20;
    float flushIntervalSeconds = 10;

    static void Fields(auto& self, auto field) {
      field("url", self.makeWebhookUrl);
      field("includeWarnings", self.includeWarnings);
      field("batchSize", self.batchSize);
      field("flushIntervalSeconds", self.flushIntervalSeconds);
    }
  };

  struct Links {
    std::string website;
    std::string privacyPolicy;

    static void Fields(auto& self, auto field) {
      field("website", self.website);
      field("privacyPolicy", self.privacyPolicy);
    }
  };

  Ads ads;
  Logging logging;
  Links links;

  static void Fields(auto& self, auto field) {
    field("ads", self.ads);
    field("logging", self.logging);
    field("links", self.links);
  }

  // A damaged file gives an error in the log and the defaults. `logUrl` holds over the file's.
  static Configuration Load(const engine::Resources& resources, const std::optional<std::string>& logUrl);
};

}  // namespace game
