#include "platform/system/png_image.h"

#include <png.h>

#include <array>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

namespace {

constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";

// The ancillary chunks that libpng knows: none changes the pixels as the program draws them.
constexpr std::array<png_byte, 17 * 5> kSkippedChunks = {
    'b', 'K', 'G', 'D', 0, 'c', 'H', 'R', 'M', 0, 'e', 'X', 'I', 'f', 0, 'g', 'A', 'M', 'A', 0,
    'h', 'I', 'S', 'T', 0, 'i', 'C', 'C', 'P', 0, 'i', 'T', 'X', 't', 0, 'o', 'F', 'F', 's', 0,
    'p', 'C', 'A', 'L', 0, 'p', 'H', 'Y', 's', 0, 's', 'B', 'I', 'T', 0, 's', 'C', 'A', 'L', 0,
    's', 'P', 'L', 'T', 0, 's', 'R', 'G', 'B', 0, 't', 'E', 'X', 't', 0, 't', 'I', 'M', 'E', 0,
    'z', 'T', 'X', 't', 0};

// What the last row may read beyond its own data: libpng goes on inflating whatever follows
// the image's data within the image data until it ends, which a file can make endless.
constexpr std::size_t kLastRowSlack = 16 * 1024;

struct Input {
  std::string_view bytes;
  std::size_t at = 0;
  std::size_t allowed = std::numeric_limits<std::size_t>::max();  // bytes left to read
  bool stopped = false;  // the read went past what was allowed
};

void readInput(png_structp png, png_bytep out, png_size_t count) {
  auto* input = static_cast<Input*>(png_get_io_ptr(png));
  if (count > input->allowed) {
    input->stopped = true;
    png_error(png, "the image data goes on past the image");
  }
  if (count > input->bytes.size() - input->at) png_error(png, "the image is cut short");
  std::memcpy(out, input->bytes.data() + input->at, count);
  input->at += count;
  input->allowed -= count;
}

// Errors end the read at the last setjmp; warnings are of no use to anyone here.
void onError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void onWarning(png_structp, png_const_charp) {}

// One read of a PNG image. Each step that calls into libpng returns false when libpng gave up;
// those steps hold nothing that a jump back out of libpng would leave behind.
class PngReader {
 public:
  explicit PngReader(std::string_view bytes) : input_{bytes} {
    png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, onError, onWarning);
    if (png_) info_ = png_create_info_struct(png_);
  }
  ~PngReader() { png_destroy_read_struct(&png_, info_ ? &info_ : nullptr, nullptr); }
  PngReader(const PngReader&) = delete;
  PngReader& operator=(const PngReader&) = delete;

  // Reads up to the image data and sets every row to come out as ARGB pixels.
  bool readHeader(int maxSide) {
    if (!png_ || !info_) return false;
    if (setjmp(png_jmpbuf(png_))) return false;
    png_set_read_fn(png_, &input_, readInput);
    png_set_user_limits(png_, static_cast<png_uint_32>(maxSide),
                        static_cast<png_uint_32>(maxSide));
    // Each chunk's checksum guards its bytes; the image data's own, at its very end, is
    // mostly never reached, as the read stops at the last row. A libpng built without the
    // option checks it where it is reached.
#ifdef PNG_IGNORE_ADLER32
    png_set_option(png_, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
#endif
    png_set_keep_unknown_chunks(png_, PNG_HANDLE_CHUNK_NEVER, nullptr, 0);
    png_set_keep_unknown_chunks(png_, PNG_HANDLE_CHUNK_NEVER, kSkippedChunks.data(),
                                static_cast<int>(kSkippedChunks.size() / 5));
    png_read_info(png_, info_);
    png_set_expand(png_);
    png_set_scale_16(png_);
    png_set_gray_to_rgb(png_);
    png_set_bgr(png_);
    png_set_filler(png_, 0xFF, PNG_FILLER_AFTER);
    // An interlaced image's passes come as they are, each row of a pass with only its pixels.
    interlaced_ = png_get_interlace_type(png_, info_) == PNG_INTERLACE_ADAM7;
    png_read_update_info(png_, info_);
    width_ = static_cast<int>(png_get_image_width(png_, info_));
    height_ = static_cast<int>(png_get_image_height(png_, info_));
    return png_get_rowbytes(png_, info_) == static_cast<std::size_t>(width_) * 4;
  }

  int width() const { return width_; }
  int height() const { return height_; }
  bool interlaced() const { return interlaced_; }

  // The next row, into OUT: of an interlaced image, the next row of its pass. Once the last
  // row is in OUT, libpng reads on to the end of the compressed data: the last row is allowed
  // its own data and a little more, and what it stops at does not count as damage.
  bool readRow(std::uint32_t* out, bool last) {
    if (last) input_.allowed = 2 * (static_cast<std::size_t>(width_) * 8 + 1) + kLastRowSlack;
    if (setjmp(png_jmpbuf(png_))) return last && input_.stopped;
    png_read_row(png_, reinterpret_cast<png_bytep>(out), nullptr);
    return true;
  }

 private:
  Input input_;
  png_structp png_ = nullptr;
  png_infop info_ = nullptr;
  bool interlaced_ = false;
  int width_ = 0;
  int height_ = 0;
};

// The last of the seven passes that holds a pixel of a WIDTH x HEIGHT image.
int lastPass(int width, int height) {
  int last = 0;
  for (int pass = 0; pass < 7; ++pass) {
    if (PNG_PASS_COLS(width, pass) != 0 && PNG_PASS_ROWS(height, pass) != 0) last = pass;
  }
  return last;
}

// The passes of READER's interlaced image into ROWS, as far as ROWS needs them. Each pass holds
// rows from the top to the bottom of the image, so all but the last are read whole; the last
// is read no further than the last row needed, and the rest of the image data is never
// inflated. No more than one row is held on the way.
bool readPasses(PngReader& reader, PictureRows& rows) {
  const int width = reader.width();
  const int height = reader.height();
  const int last = lastPass(width, height);
  std::vector<std::uint32_t> row(static_cast<std::size_t>(width));
  for (int pass = 0; pass <= last; ++pass) {
    const int columns = static_cast<int>(PNG_PASS_COLS(width, pass));
    const int lines = static_cast<int>(PNG_PASS_ROWS(height, pass));
    if (columns == 0) continue;
    for (int line = 0; line < lines; ++line) {
      const int y = static_cast<int>(PNG_ROW_FROM_PASS_ROW(line, pass));
      if (pass == last && y >= rows.rowsNeeded()) return true;
      if (!reader.readRow(row.data(), pass == last && line + 1 == lines)) return false;
      if (y < rows.rowsNeeded()) {
        rows.addSpaced(y, static_cast<int>(PNG_PASS_START_COL(pass)),
                       1 << PNG_PASS_COL_SHIFT(pass), row.data(), columns);
      }
    }
  }
  return true;
}

// The rows of READER's image into ROWS, as far as ROWS needs them: the rest of the image data
// is never inflated.
bool readImage(PngReader& reader, PictureRows& rows) {
  if (reader.interlaced()) return readPasses(reader, rows);
  std::vector<std::uint32_t> row(static_cast<std::size_t>(reader.width()));
  for (int y = 0; !rows.complete(); ++y) {
    if (!reader.readRow(row.data(), y + 1 == reader.height())) return false;
    rows.add(row.data());
  }
  return true;
}

}  // namespace

bool isPng(std::string_view bytes) { return bytes.starts_with(kSignature); }

Result<PicturePtr> decodePng(std::string_view bytes, const std::string& source, int maxSide,
                             DrawnSide largest, Keep keep) {
  PngReader reader(bytes);
  if (!reader.readHeader(maxSide)) return Failure{source + ": the PNG image cannot be read"};
  PictureRows rows(reader.width(), reader.height(), largest, keep,
                   reader.interlaced() ? Order::AnyOrder : Order::FromTop);
  if (!readImage(reader, rows)) return Failure{source + ": the PNG image is damaged"};
  return PicturePtr(std::make_shared<const Picture>(rows.take(source)));
}

}  // namespace platform
