// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/x11/x_desktop_at_start.h"

#include <xcb/randr.h>

#include <QByteArray>
#include <QList>
#include <cstdint>

#include "platform/x11/frame_request.h"
#include "platform/x11/x_connection.h"

namespace platform::x11 {

namespace {

// Used when the resource database is missing, has no readable Xft.dpi, or gives zero or less.
constexpr int kQtDefaultDpi = 96;

// Xft.dpi in the resource database's text, read as Qt's xcb platform reads it: a whole number,
// or a decimal one rounded; none when it is not there or not a number.
std::optional<int> xftDpiIn(const QByteArray& resources) {
  for (const QByteArray& line : resources.split('\n')) {
    const qsizetype colon = line.indexOf(':');
    // The whole name before the colon must match, spaces around it aside. The first such line
    // decides: if its value is no number, later lines are not tried.
    if (colon < 0 || line.left(colon).trimmed() != "Xft.dpi") continue;
    const QByteArray value = line.mid(colon + 1).trimmed();
    bool whole = false;
    const int dpi = value.toInt(&whole);
    if (whole) return dpi;
    bool decimal = false;
    const double fractional = value.toDouble(&decimal);
    // "120" is taken above as it is; "120.5" fails as a whole number and is rounded here to 121.
    if (decimal) return qRound(fractional);
    return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

std::unique_ptr<XDesktopAtStart> XDesktopAtStart::open(const char* display) {
  std::unique_ptr<XConnection> connection = XConnection::open(display);
  if (!connection) return nullptr;
  return std::unique_ptr<XDesktopAtStart>(new XDesktopAtStart(std::move(connection)));
}

XDesktopAtStart::XDesktopAtStart(std::unique_ptr<XConnection> connection) : x_(std::move(connection)) {}
// Defined here, where XConnection is a complete type, because the header only declares it and
// unique_ptr needs the full type to delete it.
XDesktopAtStart::~XDesktopAtStart() = default;

int XDesktopAtStart::dotsPerInch() const {
  const std::optional<QByteArray> resources = x_->text(x_->root(), XCB_ATOM_RESOURCE_MANAGER, XCB_ATOM_STRING, 1 << 16);
  if (!resources) return kQtDefaultDpi;
  const std::optional<int> dpi = xftDpiIn(*resources);
  return dpi && *dpi > 0 ? *dpi : kQtDefaultDpi;
}

std::vector<Monitor> XDesktopAtStart::monitors() const {
  xcb_connection_t* connection = x_->connection();
  // The answer for every early return below: one primary monitor as large as the X screen.
  const std::vector<Monitor> wholeScreen{
      {QRect(0, 0, x_->screen().width_in_pixels, x_->screen().height_in_pixels), true}};
  // xcb caches this answer and keeps ownership of it, so it must not be put in a Reply, which
  // would free it.
  const xcb_query_extension_reply_t* randr = xcb_get_extension_data(connection, &xcb_randr_id);
  if (randr == nullptr || !randr->present) return wholeScreen;
  // RandR has a client state the version it speaks before its other requests. A server at 1.4
  // falls back to the whole screen, as the monitor list came with 1.5.
  const Reply<xcb_randr_query_version_reply_t> version(
      xcb_randr_query_version_reply(connection, xcb_randr_query_version(connection, 1, 5), nullptr));
  if (!version || (version->major_version == 1 && version->minor_version < 5)) return wholeScreen;
  // The last argument asks for active monitors only.
  const Reply<xcb_randr_get_monitors_reply_t> reply(
      xcb_randr_get_monitors_reply(connection, xcb_randr_get_monitors(connection, x_->root(), 1), nullptr));
  if (!reply) return wholeScreen;
  std::vector<Monitor> monitors;
  for (auto each = xcb_randr_get_monitors_monitors_iterator(reply.get()); each.rem > 0;
       xcb_randr_monitor_info_next(&each)) {
    const xcb_randr_monitor_info_t& info = *each.data;
    monitors.push_back({QRect(info.x, info.y, info.width, info.height), info.primary != 0});
  }
  return monitors.empty() ? wholeScreen : monitors;
}

std::optional<QRect> XDesktopAtStart::workArea() const {
  // Looked up without creating it: if no client has ever named the atom, no work area can have
  // been set, and the property need not be read.
  const xcb_atom_t atom = x_->existingAtom("_NET_WORKAREA");
  if (atom == XCB_ATOM_NONE) return std::nullopt;
  // Each desktop has four values, x, y, width and height, so reading four gives the first
  // desktop's. Values 0, 27, 1920, 1053 make a rectangle 1920 by 1053 starting 27 pixels down.
  const std::vector<std::uint32_t> values = x_->property(x_->root(), atom, XCB_ATOM_CARDINAL, 4);
  if (values.size() < 4) return std::nullopt;
  return QRect(static_cast<int>(values[0]), static_cast<int>(values[1]), static_cast<int>(values[2]),
               static_cast<int>(values[3]));
}

// The order matters: the size hints must be on the window before the frame is asked for, and the
// window must live until the answer is in. Width and height must be from 1 to 65535, as X takes
// them in 16 bits and refuses zero.
std::optional<QMargins> XDesktopAtStart::frameOfWindow(const QSize& size) const {
  xcb_connection_t* connection = x_->connection();
  const xcb_window_t window = xcb_generate_id(connection);
  xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, x_->root(), 0, 0,
                    static_cast<std::uint16_t>(size.width()), static_cast<std::uint16_t>(size.height()), 0,
                    XCB_WINDOW_CLASS_INPUT_OUTPUT, x_->screen().root_visual, 0, nullptr);
  // Of a fixed size, as the board is: some window managers frame a window they may not resize
  // otherwise. WM_NORMAL_HINTS: flags, four unused, then the least and the largest size.
  constexpr std::uint32_t kMinimumSize = 1U << 4;
  constexpr std::uint32_t kMaximumSize = 1U << 5;
  std::uint32_t hints[18] = {};
  hints[0] = kMinimumSize | kMaximumSize;
  // Equal least and largest sizes make the window fixed: for 300 by 200, entries 5 and 7 hold 300,
  // entries 6 and 8 hold 200.
  hints[5] = hints[7] = static_cast<std::uint32_t>(size.width());
  hints[6] = hints[8] = static_cast<std::uint32_t>(size.height());
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS,
                      32, 18, hints);
  std::optional<QMargins> frame = frameExtentsBeforeMapping(*x_, window);
  xcb_destroy_window(connection, window);
  // Without the flush the destroy request could wait in xcb's buffer, leaving the window on the
  // server meanwhile.
  xcb_flush(connection);
  return frame;
}

}  // namespace platform::x11
