/*
 * Starts the game from the command line and turns failures into an exit code. Run parses the
 * options and sets up logging, then Play creates the platform services, gathers them in a host,
 * builds the app from it and runs the main loop until the game quits. The order of the locals in
 * Play matters: they are destroyed in reverse, so the app goes before the window and the services.
 */
#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>
#include <future>
#include <memory>
#include <optional>
#include <random>

#include "core/Error.hpp"
#include "core/Log.hpp"
#include "game/scenes/App.hpp"
#include "platform/MainLoop.hpp"
#include "platform/PngFiles.hpp"
#include "platform/System.hpp"
#include "platform/audio/SdlAudioDevice.hpp"
#include "platform/http/CurlHttp.hpp"

namespace {

struct Options {
  // Empty means the user's own data folder.
  std::string dataFolder;
  std::string size = "1280x720";
  bool fullscreen = false;
};

std::optional<std::string> LogUrlFromEnvironment() {
  const char* url = std::getenv("BLACK_LEDGER_LOG_URL");
  // A variable that is set but empty still counts as set; only an absent one gives no value.
  return url != nullptr ? std::optional<std::string>(url) : std::nullopt;
}

void Play(const Options& options, core::LogBacklog& earlyLog) {
  using platform::Window;
  const core::Vec2 size = platform::ParseWindowSize(options.size);
  const core::Path dataFolder =
      options.dataFolder.empty() ? platform::UserDataFolder() : core::Path(options.dataFolder);
  // Makes missing parents too, and accepts a folder that already exists.
  std::filesystem::create_directories(dataFolder);
  core::Culture::SetCurrent(core::Culture::FromEnvironment());
  platform::ReturnLargeBlocksWhenFreed();

  engine::Resources resources(platform::AssetFolder());
  platform::Fonts fonts;
  platform::PngFiles pictures;
  // These take as long to decode as the window does to open.
  const engine::Picture icon = resources.LoadPicture("Pictures/app_icon");
  for (const engine::Picture picture :
       {icon, resources.LoadPicture("Pictures/menu"), resources.LoadPicture("Pictures/logo")}) {
    pictures.Prefetch(picture);
  }
  platform::SystemDevice device;
  platform::SdlAudioDevice audio;
  platform::CurlHttp http;
  // Takes the addresses of the audio device, the HTTP client and the early log, so it is declared
  // after them and is gone before they are.
  const engine::Host host{resources,
                          fonts,
                          pictures,
                          device,
                          dataFolder,
                          std::random_device()(),
                          &audio,
                          &http,
                          LogUrlFromEnvironment(),
                          platform::DescribeSystem(GAME_VERSION),
                          &earlyLog};

  const Window::Mode mode = options.fullscreen ? Window::Mode::Fullscreen : Window::Mode::Windowed;
  const platform::Display display(mode);
  // The app is built while the window opens: of what the two use, only the pictures are shared.
  auto building = std::async(std::launch::async, [&host] { return std::make_unique<game::App>(host); });
  // If this throws, the future's destructor waits for the building thread before the host that the
  // thread refers to is destroyed.
  Window window(size, mode);
  window.SetIcon(pictures.Read(icon));
  platform::Renderer renderer(fonts, pictures);
  // Waits for the app to be ready. An exception from its constructor is rethrown here, on the main
  // thread, and so reaches the handler in main.
  const std::unique_ptr<game::App> app = building.get();
  platform::MainLoop(app->runtime, window, renderer).Run();
}

int Run(int argc, char** argv) {
  Options options;
  CLI::App commandLine("Black Ledger: every empire keeps two sets of books.", "black-ledger");
  commandLine.add_option("--data-dir", options.dataFolder, "Keep settings and saved games here")
      ->type_name("DIR");
  commandLine.add_option("--size", options.size, "The window's size")
      ->type_name("WxH")
      ->capture_default_str();
  commandLine.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
  // The two texts are joined at compile time, so the version macro has to be a string literal.
  commandLine.set_version_flag("--version", "Black Ledger " GAME_VERSION);
  try {
    commandLine.parse(argc, argv);
  } catch (const CLI::Success& request) {
    // Requests for help or the version arrive as exceptions as well. Their type derives from
    // ParseError, so this handler has to come first, or they would be reported as errors.
    return commandLine.exit(request);
  } catch (const CLI::ParseError& failure) {
    throw core::Error("{} (see black-ledger --help)", failure.what());
  }
  // Has a name so that it lives until Play has returned; a temporary would be gone at the end of
  // the line.
  const core::Subscription console = core::LogToConsole(core::LogLevel::Warning);
  core::LogBacklog earlyLog;
  Play(options, earlyLog);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::exception& failure) {
    // Catching here also makes sure that the stack unwinds and destructors run, which is not
    // guaranteed for an uncaught exception.
    std::fprintf(stderr, "black-ledger: %s\n", failure.what());
    return 1;
  }
}
