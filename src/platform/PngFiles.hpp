#pragma once

#include <map>

#include "engine/services/PictureReader.hpp"

namespace platform {

class PngFiles final : public engine::PictureReader {
 public:
  core::Vec2 SizeOf(engine::Picture picture) override;
  engine::Bitmap Read(engine::Picture picture) override;
  engine::GreyBitmap ReadGrey(engine::Picture picture) override;

  static void Write(engine::Bitmap bitmap, const core::Path& file);

 private:
  std::map<engine::Picture, core::Vec2> sizes;
};

}  // namespace platform
