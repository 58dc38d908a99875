// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt/x_desktop.h"

#include <xcb/randr.h>
#include <xcb/xcb.h>

#include <QByteArray>
#include <QList>
#include <cstdint>

#include "platform/qt/frame_extents.h"
#include "platform/qt/x_replies.h"

namespace platform {

namespace {

using x_replies::atomNamed;
using x_replies::Reply;

// Asks the X server about the desktop over a connection of its own: density, monitors, free area,
// and the frame a window would get. Opening connects and picks the screen; the queries then use
// that screen and wait for their replies. A question left unanswered does not fail: the density
// falls back to 96, the monitors to the whole X screen, and the work area to none.
constexpr int kQtDefaultDpi = 96;

// The server answers for an absent property with type None, and for one of another type with that
// type and no value; the type test turns both into null. The longest length counts 32-bit units,
// not bytes: 4 covers a work area's four numbers, and 1 << 16 allows 256 KB of text.
Reply<xcb_get_property_reply_t> rootProperty(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t name,
                                             xcb_atom_t type, std::uint32_t longest) {
  Reply<xcb_get_property_reply_t> reply(
      xcb_get_property_reply(connection, xcb_get_property(connection, 0, root, name, type, 0, longest), nullptr));
  if (!reply || reply->type != type) return nullptr;
  return reply;
}

// Xft.dpi in the resource database's text, read as Qt's xcb platform reads it: a whole number,
// or a decimal one rounded; none when it is not there or not a number.
std::optional<int> xftDpiIn(const QByteArray& resources) {
  for (const QByteArray& line : resources.split('\n')) {
    const qsizetype colon = line.indexOf(':');
    // The first line of exactly this name decides, even when its value is no number: "Xft.dpi:
    // 119.6" fails as a whole number, then rounds to 120.
    if (colon < 0 || line.left(colon).trimmed() != "Xft.dpi") continue;
    const QByteArray value = line.mid(colon + 1).trimmed();
    bool whole = false;
    const int dpi = value.toInt(&whole);
    if (whole) return dpi;
    bool decimal = false;
    const double fractional = value.toDouble(&decimal);
    if (decimal) return qRound(fractional);
    return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

// Owns the connection. A failed xcb_connect still returns an object that must be disconnected, so
// the destructor serves that case too. The screen points into the connection's own setup data and
// dies with it.
struct XDesktop::Connection {
  xcb_connection_t* connection = nullptr;
  xcb_screen_t* screen = nullptr;
  ~Connection() { xcb_disconnect(connection); }
};

std::unique_ptr<XDesktop> XDesktop::open(const char* display) {
  auto connection = std::make_unique<Connection>();
  int screenNumber = 0;
  connection->connection = xcb_connect(display, &screenNumber);
  if (xcb_connection_has_error(connection->connection)) return nullptr;
  xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection->connection));
  // Steps to the screen the display name asked for: ":0.1" moves on once. A number past the list
  // leaves rem at 0, and opening fails.
  for (; screens.rem > 0 && screenNumber > 0; --screenNumber) xcb_screen_next(&screens);
  if (screens.rem == 0) return nullptr;
  connection->screen = screens.data;
  return std::unique_ptr<XDesktop>(new XDesktop(std::move(connection)));
}

XDesktop::XDesktop(std::unique_ptr<Connection> connection) : connection_(std::move(connection)) {}
// Defined here because the unique_ptr can only delete Connection where its type is complete.
XDesktop::~XDesktop() = default;

int XDesktop::dpi() const {
  const Reply<xcb_get_property_reply_t> resources = rootProperty(
      connection_->connection, connection_->screen->root, XCB_ATOM_RESOURCE_MANAGER, XCB_ATOM_STRING, 1 << 16);
  if (!resources || resources->format != 8) return kQtDefaultDpi;
  const QByteArray text(static_cast<const char*>(xcb_get_property_value(resources.get())),
                        xcb_get_property_value_length(resources.get()));
  const std::optional<int> dpi = xftDpiIn(text);
  // Zero or a negative density counts as none, so the result is always positive.
  return dpi && *dpi > 0 ? *dpi : kQtDefaultDpi;
}

std::vector<Monitor> XDesktop::monitors() const {
  xcb_connection_t* connection = connection_->connection;
  const xcb_window_t root = connection_->screen->root;
  // Returned wherever RandR gives no list, so the result is never empty, which monitorOpenedOn
  // relies on when it takes the front.
  const std::vector<Monitor> wholeScreen{
      {QRect(0, 0, connection_->screen->width_in_pixels, connection_->screen->height_in_pixels), true}};
  const xcb_query_extension_reply_t* randr = xcb_get_extension_data(connection, &xcb_randr_id);
  if (randr == nullptr || !randr->present) return wholeScreen;
  const Reply<xcb_randr_query_version_reply_t> version(
      xcb_randr_query_version_reply(connection, xcb_randr_query_version(connection, 1, 5), nullptr));
  // The monitor list came with RandR 1.5: a server at 1.4 gets the whole screen.
  if (!version || (version->major_version == 1 && version->minor_version < 5)) return wholeScreen;
  const Reply<xcb_randr_get_monitors_reply_t> reply(
      xcb_randr_get_monitors_reply(connection, xcb_randr_get_monitors(connection, root, 1), nullptr));
  if (!reply) return wholeScreen;
  std::vector<Monitor> monitors;
  for (auto each = xcb_randr_get_monitors_monitors_iterator(reply.get()); each.rem > 0;
       xcb_randr_monitor_info_next(&each)) {
    const xcb_randr_monitor_info_t& info = *each.data;
    monitors.push_back({QRect(info.x, info.y, info.width, info.height), info.primary != 0});
  }
  return monitors.empty() ? wholeScreen : monitors;
}

std::optional<QRect> XDesktop::workArea() const {
  xcb_connection_t* connection = connection_->connection;
  const xcb_atom_t atom = atomNamed(connection, "_NET_WORKAREA", true);
  if (atom == XCB_ATOM_NONE) return std::nullopt;
  const Reply<xcb_get_property_reply_t> workArea =
      rootProperty(connection, connection_->screen->root, atom, XCB_ATOM_CARDINAL, 4);
  // The property holds x, y, width and height for each virtual desktop in turn; the 16 bytes read
  // are the first desktop's.
  if (!workArea || workArea->format != 32 || xcb_get_property_value_length(workArea.get()) < 16) return std::nullopt;
  const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(workArea.get()));
  return QRect(static_cast<int>(values[0]), static_cast<int>(values[1]), static_cast<int>(values[2]),
               static_cast<int>(values[3]));
}

std::optional<QMargins> XDesktop::frameOfWindow(const QSize& size) const {
  xcb_connection_t* connection = connection_->connection;
  const xcb_screen_t& screen = *connection_->screen;
  const xcb_window_t window = xcb_generate_id(connection);
  // This window is never mapped, so nothing appears on screen; it exists only to be asked about.
  // Its size is in device pixels.
  xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen.root, 0, 0,
                    static_cast<std::uint16_t>(size.width()), static_cast<std::uint16_t>(size.height()), 0,
                    XCB_WINDOW_CLASS_INPUT_OUTPUT, screen.root_visual, 0, nullptr);
  // Of a fixed size, as the board is: some window managers frame a window they may not resize
  // otherwise. WM_NORMAL_HINTS: flags, four unused, then the least and the largest size.
  constexpr std::uint32_t kMinimumSize = 1U << 4;
  constexpr std::uint32_t kMaximumSize = 1U << 5;
  std::uint32_t hints[18] = {};
  hints[0] = kMinimumSize | kMaximumSize;
  // Equal least and largest sizes make it fixed: at 800 by 600, slots 5 and 7 hold 800, slots 6
  // and 8 hold 600.
  hints[5] = hints[7] = static_cast<std::uint32_t>(size.width());
  hints[6] = hints[8] = static_cast<std::uint32_t>(size.height());
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS,
                      32, 18, hints);
  std::optional<QMargins> frame = frameExtentsBeforeMapping(connection, window);
  xcb_destroy_window(connection, window);
  // Destroying has no reply to wait for, so without the flush the request could stay in the
  // buffer.
  xcb_flush(connection);
  return frame;
}

}  // namespace platform
