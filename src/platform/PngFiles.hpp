#pragma once

#include <future>
#include <map>
#include <mutex>

#include "engine/services/PictureReader.hpp"

namespace platform {

// Decodes PNG files, at once or ahead of need. Any thread may ask.
class PngFiles final : public engine::PictureReader {
 public:
  core::Vec2 SizeOf(engine::Picture picture) override { return HeaderOf(picture).size; }
  bool IsOpaque(engine::Picture picture) override { return HeaderOf(picture).opaque; }
  engine::Bitmap Read(engine::Picture picture) override;
  engine::GreyBitmap ReadGrey(engine::Picture picture) override;

  // Starts to decode the picture on another thread, unless that is under way. True once the next Read of it
  // will not have to wait.
  bool Prefetch(engine::Picture picture);

  static void Write(const engine::Bitmap& bitmap, const core::Path& file);

 private:
  struct Header {
    core::Vec2 size;
    bool opaque = false;
  };

  const Header& HeaderOf(engine::Picture picture);

  std::mutex mutex;  // Over the two maps.
  std::map<engine::Picture, Header> headers;
  std::map<engine::Picture, std::future<engine::Bitmap>> prefetched;
};

}  // namespace platform
