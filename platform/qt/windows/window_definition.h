// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// TForm: the base of the program's dialog windows. A window definition (.ui) states the
// window's frame, boxes and placement as dynamic properties, which applyWindowDefinition()
// carries out:
//   borderStyle  "bsSingle" (fixed frame, the default) or "bsNone" (no frame at all)
//   borderIcons  comma-separated "biSystemMenu", "biMinimize", "biMaximize"; empty: none
//   position     "poDesigned" (the frame's corner at designedLeft, designedTop, the default),
//                "poScreenCenter", or "poOwnerFormCenter" (centred over the window it belongs to,
//                its parent) (see platform/qt/windows/placement.h; a TForm is placed each time it is shown)
// and, on the window or any widget in it:
//   fontHeight   a negative number: the character height in pixels of the widget's font
// and, on a label, picture: the name of a "PICTURE" resource (a complete BMP file) shown at its
// own size at the label's top-left corner (a missing or broken one throws as resources do).
// A font's family missing from the system is replaced by its installed look-alike
// (font_families.h). Labels size themselves to their text from their top-left corner
// (word-wrapped ones keep their width and take the height of their text) unless their autoSize
// property is false.
// The client area keeps the size of the definition and cannot be resized. Esc does not
// close a TForm: only its own buttons, its own code and the window manager's close do.
#pragma once

#include <QDialog>
#include <QLabel>

#include "platform/qt/windows/placement.h"

namespace platform {

// Applies the window definition's settings to a top-level window; call after setupUi().
void applyWindowDefinition(QWidget& window);
// Sets a label's text and, unless its autoSize property is false, sizes it to the text.
void setCaption(QLabel& label, const QString& text);
// A label hidden when its window's definition was applied is sized when first shown, and its
// font loaded then. This sizes every such label of the window now instead: called while the
// program waits for the player, it leaves no font to load when a panel comes up.
void sizeHiddenLabels(QWidget& window);

class TForm : public QDialog {
 public:
  explicit TForm(QWidget* parent = nullptr) : QDialog(parent) {}

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
};

}  // namespace platform
