// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt/windows/window_definition.h"

#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <utility>

#include "platform/core/errors.h"
#include "platform/core/resources.h"
#include "platform/qt/windows/fixed_size.h"
#include "platform/qt/windows/font_families.h"

namespace platform {

namespace {

QString setting(const QWidget& window, const char* name, const char* fallback) {
  const QVariant value = window.property(name);
  return value.isValid() ? value.toString() : QString::fromLatin1(fallback);
}

void autoSize(QLabel& label) {
  if (label.property("autoSize").isValid() && !label.property("autoSize").toBool()) return;
  if (label.wordWrap()) {
    label.resize(label.width(), label.heightForWidth(label.width()));
  } else {
    label.adjustSize();
  }
}

// The font a widget's definition gives it: the family as installed, the character height.
void applyFont(QWidget& widget) {
  const QVariant height = widget.property("fontHeight");
  const bool heightGiven = height.isValid() && height.toInt() < 0;
  if (!heightGiven && !widget.testAttribute(Qt::WA_SetFont)) return;  // the parent's, as it is
  QFont font = widget.font();
  const QStringList families = font.families();
  if (!families.isEmpty()) {
    const QString installed = installedFamily(families.first());
    if (installed != families.first()) font.setFamilies(QStringList(installed) + families.mid(1));
  }
  if (heightGiven) font.setPixelSize(-height.toInt());
  if (font != widget.font() || heightGiven) widget.setFont(font);
}

// A label hands its pixmap to an icon, which enlarges it smoothly, and so blurs it, on a
// high-density screen. Drawn here instead, at its own size in logical pixels, it is enlarged by
// whole factors, nearest neighbour, like the sprites on the grid.
class PictureAtNaturalSize final : public QObject {
 public:
  explicit PictureAtNaturalSize(QLabel& label) : QObject(&label), label_(label) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != &label_ || event->type() != QEvent::Paint) return false;
    QPainter painter(&label_);
    painter.drawPixmap(0, 0, label_.pixmap());
    return true;
  }

 private:
  QLabel& label_;
};

void applyPicture(QLabel& label) {
  const QVariant name = label.property("picture");
  if (!name.isValid()) return;
  const QByteArray resourceName = name.toString().toLatin1();
  const std::span<const std::uint8_t> data = findResource(kPictureResource, std::string_view(resourceName.constData(), static_cast<std::size_t>(resourceName.size())));
  QPixmap picture;
  if (!picture.loadFromData(data.data(), static_cast<uint>(data.size()), "BMP")) {
    throw EInvalidGraphic("Image bitmap incorrecte : " + resourceName.toStdString());
  }
  label.setPixmap(picture);
  label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label.setScaledContents(false);
  label.installEventFilter(new PictureAtNaturalSize(label));
}

const char* const kAutoSizeWhenShown = "autoSizeWhenShown";

// Sizes a label to its text when it is first shown, unless sizeHiddenLabels came first. The font
// of a label hidden when its window opens is then loaded only when needed: a face costs a
// millisecond or two at start.
class AutoSizeWhenShown final : public QObject {
 public:
  explicit AutoSizeWhenShown(QLabel& label) : QObject(&label), label_(label) {
    setObjectName(QLatin1String(kAutoSizeWhenShown));
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &label_ && event->type() == QEvent::Show) sizeNow();
    return false;
  }

  void sizeNow() {
    setObjectName(QString());
    label_.removeEventFilter(this);
    autoSize(label_);
    deleteLater();
  }

 private:
  QLabel& label_;
};

}  // namespace

void setCaption(QLabel& label, const QString& text) {
  label.setText(text);
  autoSize(label);
}

void sizeHiddenLabels(QWidget& window) {
  for (QLabel* label : window.findChildren<QLabel*>()) {
    if (QObject* waiting = label->findChild<QObject*>(QLatin1String(kAutoSizeWhenShown), Qt::FindDirectChildrenOnly)) {
      static_cast<AutoSizeWhenShown*>(waiting)->sizeNow();
    }
  }
}

void applyWindowDefinition(QWidget& window) {
  applyFont(window);
  for (QWidget* child : window.findChildren<QWidget*>()) applyFont(*child);
  for (QLabel* label : window.findChildren<QLabel*>()) {
    applyPicture(*label);
    if (!label->pixmap().isNull()) continue;
    if (label->isVisibleTo(&window)) {
      autoSize(*label);
    } else {
      label->installEventFilter(new AutoSizeWhenShown(*label));
    }
  }

  const bool frameless = setting(window, "borderStyle", "bsSingle") == QLatin1String("bsNone");
  const QStringList icons = setting(window, "borderIcons", "biSystemMenu,biMinimize,biMaximize")
                                .split(QLatin1Char(','), Qt::SkipEmptyParts);

  Qt::WindowFlags flags = window.windowFlags() & Qt::WindowType_Mask;
  if (frameless) {
    flags |= Qt::FramelessWindowHint;
  } else {
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (icons.contains(QLatin1String("biSystemMenu"))) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (icons.contains(QLatin1String("biMinimize"))) flags |= Qt::WindowMinimizeButtonHint;
    if (icons.contains(QLatin1String("biMaximize"))) flags |= Qt::WindowMaximizeButtonHint;
  }
  window.setWindowFlags(flags);
  // Windows that share a caption (the frameless ones carry the game's name) are told apart on X
  // by their role, the definition's name: for session managers, and for the end-to-end tests.
  window.setWindowRole(window.objectName());
  // A main window's definition gives its client area, below the menu bar.
  QSize size = window.size();
  if (auto* mainWindow = qobject_cast<QMainWindow*>(&window); mainWindow && mainWindow->menuBar()) {
    size.rheight() += mainWindow->menuBar()->sizeHint().height();
  }
  keepTheSize(window, size);
}

void TForm::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void TForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) placeOnScreen(*this);
}

}  // namespace platform
