/*
 * Hangs the services on one group, which is made a Singleton before anything else is added to it.
 */
#include "game/scenes/services/AppServices.hpp"

#include "game/app/Configuration.hpp"
#include "game/app/SceneHelpers.hpp"
#include "game/app/logging/LogForwarder.hpp"
#include "game/scenes/services/Adverts.hpp"
#include "game/scenes/services/DebugMenu.hpp"

namespace game {

void BuildAppServices(Ui root, const engine::Host& host) {
  const Ui services = root.Group("App Services");
  services.Add<Singleton>();

  const Configuration::Logging& logging = root.Service<Configuration>().logging;
  // Without an HTTP client or a webhook address no forwarder is added, and the other services are
  // still built.
  if (host.http != nullptr && !logging.makeWebhookUrl.empty()) {
    services.Add<LogForwarder>(*host.http, logging, host.system, host.earlyLog);
  }
  BuildAdverts(services);
  BuildDebugMenu(services);
}

}  // namespace game
