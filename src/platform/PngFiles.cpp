/*
 * Turns PNG files into bitmaps and back through libpng's simplified interface. A reader takes in
 * the header when it is made and the pixels when asked, so size and opacity are known without a
 * decode. Headers stay cached, while a bitmap decoded ahead waits in a future until one Read takes
 * it. One mutex guards both maps.
 */
#include "platform/PngFiles.hpp"

#include <png.h>

#include "core/Error.hpp"

namespace platform {
namespace {

// A file whose header has been read.
class PngReader {
 public:
  explicit PngReader(const core::Path& path) : path(path) {
    Check(png_image_begin_read_from_file(&image, path.c_str()));
  }
  PngReader(const PngReader&) = delete;
  PngReader& operator=(const PngReader&) = delete;
  // Needed when only the header was read, as in HeaderOf; a finished Decode leaves nothing to
  // free.
  ~PngReader() { png_image_free(&image); }

  int Width() const { return static_cast<int>(image.width); }
  int Height() const { return static_cast<int>(image.height); }
  bool HasAlpha() const { return (image.format & PNG_FORMAT_FLAG_ALPHA) != 0; }
  // An exact match: grey with alpha or with 16-bit samples does not count.
  bool IsGrey() const { return image.format == PNG_FORMAT_GRAY; }

  void Decode(png_uint_32 format, void* pixels) {
    image.format = format;
    Check(png_image_finish_read(&image, nullptr, pixels, 0, nullptr));
  }

 private:
  void Check(int succeeded) const {
    if (succeeded == 0) {
      throw core::Error("{}: {}", path.string(), image.message);
    }
  }

  const core::Path& path;
  png_image image{.version = PNG_IMAGE_VERSION};
};

engine::Bitmap DecodePng(const core::Path& path) {
  PngReader file(path);
  engine::Bitmap bitmap(file.Width(), file.Height());
  file.Decode(PNG_FORMAT_RGBA, bitmap.pixels.data());
  return bitmap;
}

}  // namespace

// Extracting the future makes a prefetch good for one Read; a later Read decodes afresh. An error
// on the decoding thread is rethrown here by get().
engine::Bitmap PngFiles::Read(engine::Picture picture) {
  std::unique_lock lock(mutex);
  const auto early = prefetched.extract(picture);
  // Released before the wait, or a slow decode would hold up Prefetch and the header lookups.
  lock.unlock();
  return early ? early.mapped().get() : DecodePng(picture.File());
}

engine::GreyBitmap PngFiles::ReadGrey(engine::Picture picture) {
  PngReader file(picture.File());
  // Checked before decoding, because libpng would quietly convert colours to grey.
  if (!file.IsGrey()) {
    throw core::Error("{}: expected a picture in shades of grey", picture.File().string());
  }
  engine::GreyBitmap bitmap{file.Width(), file.Height(), {}};
  bitmap.pixels.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height);
  file.Decode(PNG_FORMAT_GRAY, bitmap.pixels.data());
  return bitmap;
}

bool PngFiles::Prefetch(engine::Picture picture) {
  const std::scoped_lock lock(mutex);
  // Tested first, since the arguments of emplace would start a second decode, whose discarded
  // future would block until it ended.
  if (!prefetched.contains(picture)) {
    prefetched.emplace(picture, std::async(std::launch::async, DecodePng, picture.File()));
  }
  return prefetched.at(picture).wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void PngFiles::Write(const engine::Bitmap& bitmap, const core::Path& file) {
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(bitmap.width),
                  .height = static_cast<png_uint_32>(bitmap.height),
                  .format = PNG_FORMAT_RGBA};
  if (png_image_write_to_file(&image, file.c_str(), 0, bitmap.pixels.data(), 0, nullptr) == 0) {
    throw core::Error("{}: {}", file.string(), image.message);
  }
}

// The reference stays good after the lock is gone, because map nodes do not move and no header is
// erased.
const PngFiles::Header& PngFiles::HeaderOf(engine::Picture picture) {
  const std::scoped_lock lock(mutex);
  if (!headers.contains(picture)) {
    const PngReader file(picture.File());
    headers.emplace(picture, Header{{file.Width(), file.Height()}, !file.HasAlpha()});
  }
  return headers.at(picture);
}

}  // namespace platform
