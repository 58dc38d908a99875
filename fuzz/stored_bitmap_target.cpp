// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer entry point for the stored bitmap reader. Every input must either be read into a
// bitmap that matches its header and rows, or be refused with EInvalidGraphic naming the
// resource. Any other exception escapes (and ends the run as a finding), and a wrong result
// aborts with the reason on stderr. The same function is linked into the corpus replay.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string_view>

#include "platform/core/bitmap.h"
#include "platform/core/errors.h"

namespace {

constexpr std::string_view kResourceName = "FUZZED";

[[noreturn]] void finding(const char* what) {
  std::fprintf(stderr, "stored bitmap reader: %s\n", what);
  std::abort();
}

std::uint32_t field(std::span<const std::uint8_t> data, std::size_t offset, int bytes) {
  std::uint32_t value = 0;
  for (int i = bytes - 1; i >= 0; --i) value = value << 8 | data[offset + static_cast<std::size_t>(i)];
  return value;
}

// What the header says, taken apart from the format rather than from the reader.
struct StoredHeader {
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::size_t rowBytes = 0;  // stored row, padded to 4 bytes
  bool valid = false;        // a supported header whose rows are all present
};

StoredHeader inspect(std::span<const std::uint8_t> data) {
  StoredHeader header;
  if (data.size() < 40) return header;
  header.width = static_cast<std::int32_t>(field(data, 4, 4));
  header.height = static_cast<std::int32_t>(field(data, 8, 4));
  const bool sidesSupported = header.width >= 1 && header.width <= platform::kMaxBitmapSide &&
                              header.height >= 1 && header.height <= platform::kMaxBitmapSide;
  const bool formatSupported = field(data, 0, 4) == 40 && field(data, 12, 2) == 1 && field(data, 14, 2) == 24 &&
                               field(data, 16, 4) == 0 && field(data, 32, 4) == 0;
  if (!sidesSupported || !formatSupported) return header;
  header.rowBytes = (static_cast<std::size_t>(header.width) * 3 + 3) & ~std::size_t{3};
  header.valid = data.size() - 40 >= header.rowBytes * static_cast<std::size_t>(header.height);
  return header;
}

void checkRead(std::span<const std::uint8_t> data, const StoredHeader& header, const platform::Bitmap& bitmap) {
  if (!header.valid) finding("accepted a header or a length that it should refuse");
  if (bitmap.width() != header.width || bitmap.height() != header.height) {
    finding("read sides differ from the header's");
  }
  const std::size_t width = static_cast<std::size_t>(header.width);
  const std::size_t height = static_cast<std::size_t>(header.height);
  const std::span<const std::uint8_t> rgb = bitmap.rgbBytes();
  if (rgb.size() != width * height * 3) finding("pixel count is not width * height");
  // Stored rows run bottom-up in blue, green, red; the bitmap keeps them top-down in red, green, blue.
  for (std::size_t y = 0; y < height; ++y) {
    const std::size_t stored = 40 + (height - 1 - y) * header.rowBytes;
    for (std::size_t x = 0; x < width; ++x) {
      const std::uint8_t* in = data.data() + stored + x * 3;
      const std::uint8_t* out = rgb.data() + (y * width + x) * 3;
      if (out[0] != in[2] || out[1] != in[1] || out[2] != in[0]) finding("a pixel differs from its stored bytes");
    }
  }
}

void checkRefusal(const StoredHeader& header, const platform::EInvalidGraphic& error) {
  if (header.valid) finding("refused a well-formed bitmap");
  if (std::string_view(error.what()).find(kResourceName) == std::string_view::npos) {
    finding("the refusal does not name the resource");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  const std::span<const std::uint8_t> data(bytes, size);
  const StoredHeader header = inspect(data);
  try {
    const platform::Bitmap bitmap = platform::readStoredBitmap(data, kResourceName);
    checkRead(data, header, bitmap);
  } catch (const platform::EInvalidGraphic& error) {
    checkRefusal(header, error);
  }
  return 0;
}
