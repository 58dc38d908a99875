// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/art/program_icon.h"

#include <QPainterPath>
#include <stdexcept>

#include "tools/art/byte_writer.h"
#include "tools/art/supersampled_canvas.h"

namespace art {

namespace {

const QColor kInk(20, 70, 26);
const QColor kSkin(88, 178, 56);
const QColor kSkinLight(158, 222, 96);
const QColor kJaw(196, 230, 110);
const QColor kEyeRing(250, 212, 30);
const QColor kNostril(250, 128, 20);
const QColor kTongue(214, 32, 40);

// The head faces left and its neck is cut flat at y = 40, where closeSubpath joins (51, 40) back
// to (33, 40). The fill, the clip and the ink line share this one path, so they stay aligned.
QPainterPath headOutline() {
  QPainterPath head;
  head.moveTo(33.0, 40.0);
  head.cubicTo(31.0, 33.0, 26.0, 28.5, 17.0, 27.5);
  head.cubicTo(12.0, 27.0, 7.5, 25.0, 6.0, 21.5);
  head.cubicTo(4.5, 18.0, 5.5, 13.5, 9.5, 11.5);
  head.cubicTo(15.0, 8.0, 20.0, 3.5, 29.5, 3.5);
  head.cubicTo(39.0, 3.5, 45.5, 9.5, 47.5, 18.0);
  head.cubicTo(49.0, 25.0, 50.0, 32.0, 51.0, 40.0);
  head.closeSubpath();
  return head;
}

}  // namespace

// Paints back to front in the art's own units, so the order of the steps matters: the head covers
// the root of the tongue, and the ink goes over the colours. The caller sets any scale, offset and
// clip beforehand. The pen and brush are left changed on return.
void paintIconArt(QPainter& painter) {
  const QPainterPath head = headOutline();

  // The tongue, forked, flicking out of the mouth.
  QPainterPath tongue;
  tongue.moveTo(8.0, 22.8);
  tongue.lineTo(3.4, 23.3);
  tongue.lineTo(1.0, 21.4);
  // Back to the fork without drawing, so the second prong starts where the first did.
  tongue.moveTo(3.4, 23.3);
  tongue.lineTo(1.2, 25.4);
  painter.setPen(QPen(kTongue, 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPath(tongue);

  // Runs from light at the top to dark at y = 30; below that the last colour simply continues.
  QLinearGradient skin(0, 3, 0, 30);
  skin.setColorAt(0.0, kSkinLight);
  skin.setColorAt(0.45, kSkin);
  skin.setColorAt(1.0, kSkin.darker(125));
  painter.setPen(Qt::NoPen);
  painter.setBrush(skin);
  painter.drawPath(head);

  painter.save();
  // Intersecting keeps a clip the caller has set, such as the art box in drawDesktopIcon;
  // replacing it would let paint out of that box.
  painter.setClipPath(head, Qt::IntersectClip);
  // The pale underside of the jaw and throat.
  QPainterPath jaw;
  jaw.moveTo(5.0, 22.0);
  jaw.cubicTo(11.0, 24.5, 19.0, 24.0, 26.0, 25.5);
  jaw.cubicTo(33.0, 27.0, 38.0, 33.0, 40.0, 40.0);
  // The shape runs out to the left edge, well beyond the throat; the clip trims it to the head.
  jaw.lineTo(0.0, 40.0);
  jaw.closeSubpath();
  painter.setBrush(kJaw);
  painter.drawPath(jaw);
  // Dark saddles with light centres down the back of the neck, as on the body in the game.
  for (const QPointF spot : {QPointF(42.0, 11.5), QPointF(46.5, 21.0), QPointF(48.5, 31.0)}) {
    QPainterPath diamond;
    diamond.moveTo(spot + QPointF(0, -3.0));
    diamond.lineTo(spot + QPointF(2.6, 0));
    diamond.lineTo(spot + QPointF(0, 3.0));
    diamond.lineTo(spot + QPointF(-2.6, 0));
    diamond.closeSubpath();
    painter.setBrush(QColor(34, 108, 40));
    painter.drawPath(diamond);
    painter.setBrush(QColor(206, 232, 100));
    painter.drawEllipse(spot, 0.9, 0.9);
  }
  // The clip must end before the outline is drawn, or the outer half of its 1.3-wide line would be
  // cut away.
  painter.restore();

  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(kInk, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPath(head);
  // The mouth, closed, with a hint of a smile at its corner.
  QPainterPath mouth;
  mouth.moveTo(6.4, 22.0);
  mouth.cubicTo(12.0, 24.0, 18.0, 23.5, 23.5, 23.0);
  mouth.cubicTo(25.0, 22.8, 26.0, 22.0, 26.5, 21.0);
  painter.setPen(QPen(kInk, 1.0, Qt::SolidLine, Qt::RoundCap));
  painter.drawPath(mouth);

  painter.setPen(QPen(kInk, 0.8));
  painter.setBrush(kEyeRing);
  painter.drawEllipse(QPointF(23.5, 13.0), 4.8, 4.8);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0, 0, 0));
  painter.drawEllipse(QPointF(22.8, 13.0), 3.0, 3.2);
  painter.setBrush(QColor(255, 255, 255));
  painter.drawEllipse(QPointF(21.7, 11.7), 0.95, 0.95);

  painter.setPen(QPen(kInk, 0.6));
  painter.setBrush(kNostril);
  painter.drawEllipse(QPointF(9.8, 15.0), 1.6, 1.3);
}

platform::Bitmap drawIconPicture() {
  SupersampledCanvas canvas(kIconWidth, kIconHeight, QColor(255, 255, 255));
  canvas.paint(paintIconArt);
  return canvas.toBitmap();
}

namespace {

// Every row of a mask, like every row of pixels, is padded to four bytes.
std::uint32_t maskRowSize(int width) { return (static_cast<std::uint32_t>(width) + 31) / 32 * 4; }

// One image of an icon: its info header, which counts the colour rows and the mask rows
// together, then its colours (1 bit per pixel only), pixels and mask.
struct IconImageBytes {
  int width;
  int height;
  // Number of colour table entries, or 0 when the pixels hold their colours directly.
  std::uint8_t colours;
  std::uint16_t bitsPerPixel;
  std::vector<std::uint8_t> bytes;
};

// Writes the 40 bytes that open each image. imageBytes covers pixels and mask but not the colour
// table: a 16-pixel square at 32 bits has 16 * 4 * 16 + 4 * 16 = 1088.
void putInfoHeader(ByteWriter& out, int width, int height, std::uint16_t bitsPerPixel, std::uint32_t imageBytes) {
  out.u32(40);
  out.u32(static_cast<std::uint32_t>(width));
  // Doubled for the mask rows, so a 16-pixel square records 32. The icon's directory keeps the
  // plain height.
  out.u32(static_cast<std::uint32_t>(height) * 2);
  out.u16(1);
  out.u16(bitsPerPixel);
  out.u32(0);
  out.u32(imageBytes);
  out.u32(0);
  out.u32(0);
  out.u32(bitsPerPixel == 1 ? 2 : 0);
  out.u32(0);
}

// The picture wholly opaque; its mask all clear: nothing is transparent, the white background shows.
IconImageBytes colourImage(const platform::Bitmap& picture) {
  const std::uint32_t maskSize = maskRowSize(picture.width()) * static_cast<std::uint32_t>(picture.height());
  const auto pixelBytes = static_cast<std::uint32_t>(picture.width() * 4 * picture.height());
  ByteWriter out;
  putInfoHeader(out, picture.width(), picture.height(), 32, pixelBytes + maskSize);
  // A positive height in the header means the bottom row comes first.
  for (int y = picture.height() - 1; y >= 0; --y) {
    for (int x = 0; x < picture.width(); ++x) {
      const platform::Rgb pixel = picture.pixel(x, y);
      out.u8(pixel.blue);
      out.u8(pixel.green);
      out.u8(pixel.red);
      out.u8(255);
    }
  }
  out.zeros(maskSize);
  return {picture.width(), picture.height(), 0, 32, out.take()};
}

// A two-colour image that is white all over: every pixel bit is 1, which picks colour 1, and the
// clear mask makes it opaque. At one bit per pixel the pixel rows are as long as the mask rows, so
// maskSize serves for both.
IconImageBytes plainImage(int width, int height) {
  const std::uint32_t rowSize = maskRowSize(width);
  const std::uint32_t maskSize = rowSize * static_cast<std::uint32_t>(height);
  ByteWriter out;
  putInfoHeader(out, width, height, 1, maskSize + maskSize);
  out.u32(0x00000000);  // colour 0: black
  out.u32(0x00ffffff);  // colour 1: white
  for (std::uint32_t byte = 0; byte < maskSize; ++byte) out.u8(0xff);
  out.zeros(maskSize);
  return {width, height, 2, 1, out.take()};
}

IconImageBytes squareImage(const QImage& square) {
  // The directory writes 256 as 0, so a width of 0, as a null image has, would be taken for 256.
  if (square.width() != square.height() || square.width() < 1 || square.width() > 256) {
    throw std::invalid_argument("encodeIcon: a square icon is 1 to 256 pixels a side");
  }
  // Guarantees four bytes per pixel and colours not premultiplied by alpha, which the QRgb casts
  // and the bytes written below rely on.
  const QImage pixels = square.convertToFormat(QImage::Format_ARGB32);
  const int side = pixels.width();
  const std::uint32_t rowSize = maskRowSize(side);
  ByteWriter out;
  putInfoHeader(out, side, side, 32, static_cast<std::uint32_t>(side * 4 * side) + rowSize * static_cast<std::uint32_t>(side));
  for (int y = side - 1; y >= 0; --y) {
    const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
    for (int x = 0; x < side; ++x) {
      out.u8(static_cast<std::uint8_t>(qBlue(line[x])));
      out.u8(static_cast<std::uint8_t>(qGreen(line[x])));
      out.u8(static_cast<std::uint8_t>(qRed(line[x])));
      out.u8(static_cast<std::uint8_t>(qAlpha(line[x])));
    }
  }
  // The mask repeats the alpha as one bit per pixel, bottom row first like the pixels. Only a
  // wholly transparent pixel sets its bit; a partly transparent one counts as opaque here.
  for (int y = side - 1; y >= 0; --y) {
    const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
    for (std::uint32_t byte = 0; byte < rowSize; ++byte) {
      std::uint8_t bits = 0;
      for (int bit = 0; bit < 8; ++bit) {
        const int x = static_cast<int>(byte) * 8 + bit;
        // The leftmost pixel takes the highest bit. Rows are padded, so x can pass the edge: at 22
        // pixels a row has 32 bits and the last 10 stay clear. Testing x first also keeps line[x]
        // within the row.
        if (x < side && qAlpha(line[x]) == 0) bits |= static_cast<std::uint8_t>(0x80 >> bit);
      }
      out.u8(bits);
    }
  }
  return {side, side, 0, 32, out.take()};
}

}  // namespace

// Lays out a header, a directory with one entry per image, then the images themselves. All images
// are encoded first, because each entry needs its image's size and offset. The picture comes first
// in colour, then as a plain white image of the same size, then the squares in the order given.
std::vector<std::uint8_t> encodeIcon(const platform::Bitmap& picture, std::span<const QImage> squares) {
  std::vector<IconImageBytes> images;
  images.push_back(colourImage(picture));
  images.push_back(plainImage(picture.width(), picture.height()));
  for (const QImage& square : squares) images.push_back(squareImage(square));

  ByteWriter out;
  out.u16(0);  // reserved
  out.u16(1);  // an icon, not a cursor
  out.u16(static_cast<std::uint16_t>(images.size()));
  // The first image follows the 6-byte header and the 16-byte entries: with eight squares there
  // are 10 images, so it starts at 6 + 160 = 166.
  auto offset = static_cast<std::uint32_t>(6 + 16 * images.size());
  for (const IconImageBytes& image : images) {
    // A side of 256 does not fit in the directory's byte: 0 stands for it.
    out.u8(static_cast<std::uint8_t>(image.width % 256));
    out.u8(static_cast<std::uint8_t>(image.height % 256));
    out.u8(image.colours);
    out.u8(0);
    out.u16(1);
    out.u16(image.bitsPerPixel);
    out.u32(static_cast<std::uint32_t>(image.bytes.size()));
    out.u32(offset);
    // Each image starts where the one before it ends, so the loop below must append them in this
    // same order.
    offset += static_cast<std::uint32_t>(image.bytes.size());
  }
  for (const IconImageBytes& image : images) out.append(image.bytes);
  return out.take();
}

}  // namespace art
