#include "platform/system/png_file.h"

#include <png.h>
#include <stdio.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdio>

namespace platform {

namespace {

// Errors end the write at the last setjmp; warnings are of no use to anyone here.
void onError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void onWarning(png_structp, png_const_charp) {}

// The pointers libpng reads the rows and the texts through, made before the write starts so
// that nothing is allocated between the setjmp and its jumps.
struct PngInput {
  std::vector<png_const_bytep> rows;
  std::vector<png_text> texts;
};

PngInput inputOf(const Bitmap& bitmap, const std::vector<PngText>& texts) {
  PngInput input;
  for (int y = 0; y < bitmap.height; ++y) {
    input.rows.push_back(reinterpret_cast<png_const_bytep>(
        bitmap.argb.data() + static_cast<std::size_t>(y) * bitmap.width));
  }
  for (const PngText& text : texts) {
    png_text chunk{};
    chunk.compression = PNG_TEXT_COMPRESSION_NONE;
    chunk.key = const_cast<png_charp>(text.keyword.c_str());
    chunk.text = const_cast<png_charp>(text.text.c_str());
    chunk.text_length = text.text.size();
    input.texts.push_back(chunk);
  }
  return input;
}

// Writes the image to FILE; false when libpng gave up, for want of memory or of disk.
bool writePng(std::FILE* file, int width, int height, PngInput& input) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, onError, onWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  bool written = false;
  if (info && !setjmp(png_jmpbuf(png))) {
    png_init_io(png, file);
    // A thumbnail is written once and read at once: speed over the last bytes of size.
    png_set_compression_level(png, Z_BEST_SPEED);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height),
                 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_text(png, info, input.texts.data(), static_cast<int>(input.texts.size()));
    png_write_info(png, info);
    // The pixels are 32-bit ARGB words: blue, green, red, alpha in memory.
    png_set_bgr(png);
    png_write_rows(png, const_cast<png_bytepp>(input.rows.data()),
                   static_cast<png_uint_32>(input.rows.size()));
    png_write_end(png, info);
    written = true;
  }
  png_destroy_write_struct(&png, info ? &info : nullptr);
  return written;
}

}  // namespace

Result<void> writePngFile(const Bitmap& bitmap, const std::vector<PngText>& texts,
                          const std::string& path) {
  PngInput input = inputOf(bitmap, texts);
  std::string temporary = path + ".XXXXXX";
  const int descriptor = ::mkstemp(temporary.data());
  if (descriptor < 0) return Failure{path + ": cannot be written"};
  std::FILE* file = ::fdopen(descriptor, "wb");
  if (!file) {
    ::close(descriptor);
    ::unlink(temporary.c_str());
    return Failure{path + ": cannot be written"};
  }
  const bool written = writePng(file, bitmap.width, bitmap.height, input);
  const bool closed = std::fclose(file) == 0;
  if (!written || !closed || std::rename(temporary.c_str(), path.c_str()) != 0) {
    ::unlink(temporary.c_str());
    return Failure{path + ": cannot be written"};
  }
  return {};
}

}  // namespace platform
