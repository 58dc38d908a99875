// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/x11/square_icons.h"

#include <sys/mman.h>
#include <unistd.h>

#include <QEvent>
#include <QGuiApplication>
#include <QPlatformSurfaceEvent>
#include <QWindow>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/core/errors.h"
#include "platform/core/icon_file.h"
#include "platform/core/resources.h"
#include "platform/x11/x_connection.h"

namespace platform::x11 {

namespace {

// How much of an image goes in one request: small enough to cost nothing to hold, large enough
// that the X server is asked to grow the property only a few times.
constexpr std::size_t kPixelsARequest = 8192;

// Gives back the whole pages between `from` and `to` of the icon resource, once their rows are
// sent. They are the program's own file, never written, and read again from the page cache
// should another window need them; kept, they would count against the program's memory for as
// long as it runs, some 300 KB of pixels the X server holds anyway.
void giveBackPages(const std::uint8_t* from, const std::uint8_t* to) {
  static const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
  const std::uintptr_t start = (reinterpret_cast<std::uintptr_t>(from) + page - 1) / page * page;
  const std::uintptr_t end = reinterpret_cast<std::uintptr_t>(to) / page * page;
  if (start < end) ::madvise(reinterpret_cast<void*>(start), end - start, MADV_DONTNEED);
}

class SquareIcons final : public QObject {
 public:
  SquareIcons(XConnection& x, std::vector<IconImage> squares, QObject& owner)
      : QObject(&owner), x_(x), atom_(x.atom("_NET_WM_ICON")), squares_(std::move(squares)) {}

  // Appends the squares to what Qt put in the window's property: per image its width and height,
  // then its pixels row by row from the top, each one 0xAARRGGBB.
  void addTo(QWindow& window) {
    if (atom_ == XCB_ATOM_NONE) return;
    xcb_connection_t* connection = x_.connection();
    const auto id = static_cast<xcb_window_t>(window.winId());
    std::vector<std::uint32_t> request;
    request.reserve(kPixelsARequest);
    const auto send = [&] {
      xcb_change_property(connection, XCB_PROP_MODE_APPEND, id, atom_, XCB_ATOM_CARDINAL, 32,
                          static_cast<std::uint32_t>(request.size()), request.data());
      request.clear();
    };
    for (const IconImage& square : squares_) {
      request.push_back(static_cast<std::uint32_t>(square.width));
      request.push_back(static_cast<std::uint32_t>(square.height));
      const auto rowPixels = static_cast<std::size_t>(square.width);
      const std::uint8_t* const end = square.bgraBottomUp.data() + square.bgraBottomUp.size();
      const std::uint8_t* sent = end;  // the rows from here to the end are sent
      for (int y = square.height - 1; y >= 0; --y) {
        const std::uint8_t* row = square.bgraBottomUp.data() + static_cast<std::size_t>(y) * rowPixels * 4;
        if (request.size() + rowPixels > kPixelsARequest) {
          send();
          giveBackPages(sent, end);
        }
        sent = row;
        for (std::size_t x = 0; x < rowPixels; ++x, row += 4) {
          request.push_back(std::uint32_t{row[3]} << 24 | std::uint32_t{row[2]} << 16 | std::uint32_t{row[1]} << 8 |
                            row[0]);
        }
      }
      if (!request.empty()) send();
      giveBackPages(sent, end);
    }
    xcb_flush(connection);
  }

 protected:
  // Qt writes the window's property when it makes the native window, before telling of it.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::PlatformSurface &&
        static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() == QPlatformSurfaceEvent::SurfaceCreated) {
      auto* window = qobject_cast<QWindow*>(watched);
      if (window != nullptr && window->isTopLevel()) addTo(*window);
    }
    return false;
  }

 private:
  XConnection& x_;
  xcb_atom_t atom_;
  std::vector<IconImage> squares_;
};

}  // namespace

void addSquareIconsToEveryWindow(XConnection& x, std::string_view name, QObject& owner) {
  std::vector<IconImage> squares;
  try {
    for (const IconImage& image : readIconImages(findResource(kIconResource, name), name)) {
      if (image.width == image.height) squares.push_back(image);
    }
  } catch (const EResNotFound&) {
    return;
  } catch (const EInvalidGraphic&) {
    return;
  }
  if (squares.empty()) return;
  auto* icons = new SquareIcons(x, std::move(squares), owner);
  for (QWindow* window : QGuiApplication::topLevelWindows()) {
    if (window->handle() != nullptr) icons->addTo(*window);
  }
  qGuiApp->installEventFilter(icons);
}

}  // namespace platform::x11
