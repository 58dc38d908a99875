// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The help and about windows on the offscreen platform, in virtual time.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/resources.h"
#include "ui/ufrmAide.h"
#include "ui/ufrmApropos.h"
#include "tests/support/ui_test.h"

namespace ui::testing {

using test_support::At;
using test_support::childNamed;
using test_support::UiTest;
namespace {

using MakeWindow = std::unique_ptr<platform::TForm> (*)();
// Checks two modal windows against tables of expected values: frame, texts, layout, fonts,
// pictures, focus and ways of closing. Each test walks its table, makes a fresh window from the
// row's factory function and looks the parts up by object name. What depends on the window being
// shown and active runs inside whileShown, which schedules the check, enters the modal loop and
// hands back the modal result. Texts, fonts and overlaps are read from windows that are not shown.
// The loops set a SCOPED_TRACE, so that a failure names its window or row.
std::unique_ptr<platform::TForm> makeHelp() { return std::make_unique<TfrmAide>(); }
std::unique_ptr<platform::TForm> makeAbout() { return std::make_unique<TfrmAPropos>(); }
// Functions and not windows, so that a loop gets a new window on each pass and no focus,
// visibility or modal result carries over.
const std::vector<MakeWindow> kBothWindows = {makeHelp, makeAbout};

// Fixed RGB values, not read from the application's palette: a window that takes its colours from
// somewhere else fails the comparison.
const QColor kBtnHighlight(255, 255, 255);
const QColor kBtnFace(240, 240, 240);
const QColor kWindowText(0, 0, 0);

class HelpAboutTest : public UiTest {
 protected:
  // The default type is enough for geometry, focus and palette. QLabel is asked for where a test
  // needs the text, the contents rectangle or the pixmap.
  template <typename Widget = QWidget>
  static Widget& component(QWidget& window, const char* name) {
    return childNamed<Widget>(window, name);
  }

  // A group box keeps its caption in "title" and has no "text" property, so it is asked first. For
  // a widget with neither, property() gives an invalid QVariant and the result is an empty string.
  static QString shownText(const QWidget& widget) {
    if (const auto* box = qobject_cast<const QGroupBox*>(&widget)) return box->title();
    return widget.property("text").toString();
  }

  // Shows the window modally, lets the window manager activate it, runs `check`, then closes
  // the window if it is still open. Returns the modal result.
  int whileShown(QDialog& window, const std::function<void()>& check) {
    // Scheduled before showModal, which does not return until the window has closed; the callback
    // runs from inside that modal loop.
    At look(clock, 1, [&] {
      // Activation is what hands the focus to the first tab stop. The virtual loop delivers
      // posted events only, so the window system's activation is let through here.
      QCoreApplication::processEvents();
      // EXPECT and not ASSERT: a fatal failure would return from the callback before the close
      // below, leaving the window open and the modal loop running.
      EXPECT_TRUE(window.isActiveWindow());
      check();
      // The check may have closed the window itself, and then its own result stands. Otherwise
      // this close ends the modal loop, with Rejected as the result.
      if (window.isVisible()) window.close();
    });
    return platform::showModal(window);
  }

  // Every image that gets compared is converted to this one format, so that a difference means a
  // difference in colour and not in how the pixels are stored.
  static QImage rendered(QWidget& window) { return window.grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

TEST_F(HelpAboutTest, EachWindowIsAFixedFrameWithOnlyACloseBoxAtItsOwnPlaceOnTheScreen) {
  struct Settings {
    MakeWindow make;
    const char* caption;
    QSize client;
    QPoint onScreen;
    QColor background;
    QPoint emptySpot;  // a client pixel that no component covers
  };
  // The empty spots follow from the layouts below. In the help window the lowest component, BtOK,
  // ends at 232 + 25 = 257, above row 272. In the about window the group box starts at column 5
  // and ends at row 169, so (2, 171) is both left of it and below it.
  const Settings windows[] = {
      {makeHelp, "Aide", {707, 276}, {414, 318}, kBtnHighlight, {703, 272}},
      {makeAbout, "A Propos...", {317, 173}, {569, 418}, kBtnFace, {2, 171}},
  };
  for (const Settings& expected : windows) {
    SCOPED_TRACE(expected.caption);
    const std::unique_ptr<platform::TForm> window = expected.make();
    // Neither expected position is (3, 7), so the position checked below has to come from showing
    // the window and not from where it stood before.
    window->move(3, 7);  // wherever the board window happens to stand
    whileShown(*window, [&] {
      EXPECT_EQ(window->windowTitle(), expected.caption);
      EXPECT_EQ(window->size(), expected.client);
      // Minimum and maximum both equal to the size are what keep the player from resizing the
      // window.
      EXPECT_EQ(window->minimumSize(), expected.client);
      EXPECT_EQ(window->maximumSize(), expected.client);
      // frameGeometry counts the title bar and borders, where size() above is the client area
      // alone: the expected point is the corner of the frame.
      EXPECT_EQ(window->frameGeometry().topLeft(), expected.onScreen);

      const Qt::WindowFlags flags = window->windowFlags();
      EXPECT_FALSE(flags.testFlag(Qt::FramelessWindowHint));
      EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
      EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
      EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
      EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
      EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));

      EXPECT_TRUE(test_support::drawnInFamily(*window, "MS Sans Serif"));
      EXPECT_EQ(window->font().pixelSize(), 11);
      EXPECT_EQ(window->palette().color(QPalette::WindowText), kWindowText);
      // Reads a pixel that was really painted; the palette alone would not show that the
      // background is drawn in that colour.
      EXPECT_EQ(rendered(*window).pixelColor(expected.emptySpot), expected.background);
    });
  }
}

TEST_F(HelpAboutTest, EveryComponentShowsItsTextCharacterForCharacter) {
  struct Text {
    MakeWindow make;
    const char* component;
    const char* text;  // UTF-8
  };
  // The strings are compared as they stand, the double space in "touches  de" included, so tidying
  // one here makes the test fail unless the window's text changes with it.
  const Text texts[] = {
      {makeHelp, "Label1",
       "Le but du jeu du serpent est demanger la grenouille. Si le serpent se mord la queue ou s'il sort de l'ecran, c'est perdu !"},
      {makeHelp, "Label2", "Lorsque le serpent mange la grenouille, sa taille augmente et il accelère. Attention les reflexes !"},
      {makeHelp, "Label3", "Le serpent se dirige avec les touches  de votre clavier."},
      {makeHelp, "Label4", "La touche P permet de mettre le jeu en pause"},
      {makeHelp, "Label5", "Bon divertissement...."},
      {makeHelp, "BtOK", "Ok"},
      {makeAbout, "GroupBox1", ""},
      {makeAbout, "Label1", "Développé par Vendrasko"},
      {makeAbout, "BtOK", "Ok"},
  };
  for (const Text& expected : texts) {
    const std::unique_ptr<platform::TForm> window = expected.make();
    SCOPED_TRACE(window->objectName().toStdString() + "." + expected.component);
    const QWidget& shown = component(*window, expected.component);
    EXPECT_EQ(shownText(shown), QString::fromUtf8(expected.text));
    if (const auto* label = qobject_cast<const QLabel*>(&shown)) {
      // Under Qt's default, AutoText, a label guesses whether its text is markup. PlainText rules
      // that out, so the characters compared above are the ones displayed.
      EXPECT_EQ(label->textFormat(), Qt::PlainText);
    }
  }
}

// Components in their declared order, each in its parent. A label sizing itself to its text
// keeps its left, top and width; its height is checked against its text further down.
struct Placement {
  const char* component;
  const char* parent;
  // In the parent's coordinates, as QWidget::pos() gives them: BtOK at (216, 128) in a group box
  // at (5, 0) stands at (221, 128) in the about window.
  QRect box;
  bool sizedByText;
};
// The order of the rows is itself checked against the order of the window's children, so the rows
// can't be sorted by position: BtOK comes second although it stands lowest.
const std::vector<Placement> kHelpLayout = {
    {"Label1", "frmAide", {8, 8, 692, 16}, true},     {"BtOK", "frmAide", {320, 232, 75, 25}, false},
    {"Label2", "frmAide", {7, 32, 560, 16}, true},    {"Label3", "frmAide", {7, 56, 323, 16}, true},
    {"Label4", "frmAide", {7, 168, 282, 32}, true},   {"Image1", "frmAide", {344, 56, 97, 89}, false},
    {"Label5", "frmAide", {7, 200, 126, 16}, true},
};
const std::vector<Placement> kAboutLayout = {
    {"GroupBox1", "frmAPropos", {5, 0, 308, 169}, false},
    {"BtOK", "GroupBox1", {216, 128, 81, 25}, false},
    {"Image1", "GroupBox1", {8, 16, 129, 145}, false},
    {"Label1", "GroupBox1", {152, 16, 107, 40}, true},
};

TEST_F(HelpAboutTest, EveryComponentStandsInItsDeclaredOrderAtItsPlaceInItsParent) {
  const std::pair<MakeWindow, const std::vector<Placement>*> windows[] = {{makeHelp, &kHelpLayout}, {makeAbout, &kAboutLayout}};
  for (const auto& [make, layout] : windows) {
    const std::unique_ptr<platform::TForm> window = make();
    // isVisible() is true only while the window itself is shown, so these checks need the modal
    // loop.
    whileShown(*window, [&] {
      std::vector<QString> declared;
      for (const Placement& expected : *layout) declared.emplace_back(expected.component);
      std::vector<QString> found;
      for (const QWidget* widget : window->findChildren<QWidget*>()) found.push_back(widget->objectName());
      // Comparing whole lists also catches an extra, missing, repeated or unnamed widget.
      // findChildren searches the whole tree, so the components inside the group box are included.
      EXPECT_EQ(found, declared) << window->objectName().toStdString();

      for (const Placement& expected : *layout) {
        SCOPED_TRACE(window->objectName().toStdString() + "." + expected.component);
        const QWidget& placed = component(*window, expected.component);
        EXPECT_EQ(placed.parentWidget()->objectName(), expected.parent);
        EXPECT_TRUE(placed.isVisible());
        EXPECT_EQ(placed.pos(), expected.box.topLeft());
        EXPECT_EQ(placed.width(), expected.box.width());
        if (!expected.sizedByText) {
          EXPECT_EQ(placed.height(), expected.box.height());
        }
      }
    });
  }
}

TEST_F(HelpAboutTest, LabelsAreInTheirOwnFontsAndTheButtonsInTheWindowFont) {
  struct Font {
    MakeWindow make;
    const char* component;
    int pixels;
  };
  const Font fonts[] = {
      {makeHelp, "Label1", 13},  {makeHelp, "Label2", 13},   {makeHelp, "Label3", 13}, {makeHelp, "Label4", 13},
      {makeHelp, "Label5", 13},  {makeHelp, "BtOK", 11},     {makeAbout, "Label1", 16}, {makeAbout, "BtOK", 11},
  };
  for (const Font& expected : fonts) {
    const std::unique_ptr<platform::TForm> window = expected.make();
    SCOPED_TRACE(window->objectName().toStdString() + "." + expected.component);
    const QWidget& shown = component(*window, expected.component);
    EXPECT_TRUE(test_support::drawnInFamily(shown, "MS Sans Serif"));
    EXPECT_EQ(shown.font().pixelSize(), expected.pixels);
    EXPECT_FALSE(shown.font().bold());
    EXPECT_FALSE(shown.font().italic());
    EXPECT_EQ(shown.palette().color(QPalette::WindowText), kWindowText);
    // Labels draw their text with the WindowText role and push buttons with ButtonText, so both
    // are checked for every row.
    EXPECT_EQ(shown.palette().color(QPalette::ButtonText), kWindowText);
  }
}

// Laid out at its width, each label's text stays inside the label, takes no more lines than
// the window leaves room for, and no component covers another or leaves its parent.
TEST_F(HelpAboutTest, NoTextIsCutOffAndNoComponentCoversAnother) {
  struct Room {
    MakeWindow make;
    const char* label;
    int lines;  // before the next component below
  };
  const Room rooms[] = {
      {makeHelp, "Label1", 1}, {makeHelp, "Label2", 1}, {makeHelp, "Label3", 1},
      {makeHelp, "Label4", 2}, {makeHelp, "Label5", 1}, {makeAbout, "Label1", 2},
  };
  for (const Room& room : rooms) {
    const std::unique_ptr<platform::TForm> window = room.make();
    SCOPED_TRACE(window->objectName().toStdString() + "." + room.label);
    const QLabel& label = component<QLabel>(*window, room.label);
    const QFontMetrics metrics(label.font());
    // The 10000 is a height the text will not reach, so only the label's width decides where lines
    // break. A single word wider than the label can't be wrapped and shows up in the width check
    // below.
    const QRect text = metrics.boundingRect(QRect(0, 0, label.width(), 10000), Qt::TextWordWrap, label.text());
    EXPECT_LE(text.width(), label.contentsRect().width());
    EXPECT_LE(text.height(), label.contentsRect().height());
    // Less than one line may be left over. With a line spacing of 16, a label 32 high around 16 of
    // text leaves 16 and fails.
    EXPECT_LT(label.height() - text.height(), metrics.lineSpacing()) << "the label does not take its text's height";
    // Rounded because the height of n lines need not be an exact multiple of the spacing: 31 over
    // a spacing of 16 is 1.94, which counts as 2 lines.
    EXPECT_LE(qRound(double(text.height()) / metrics.lineSpacing()), room.lines) << "lines of text at the label's width";
  }

  for (MakeWindow make : kBothWindows) {
    const std::unique_ptr<platform::TForm> window = make();
    const QList<QWidget*> components = window->findChildren<QWidget*>();
    for (qsizetype i = 0; i < components.size(); ++i) {
      const QWidget& one = *components[i];
      SCOPED_TRACE(window->objectName().toStdString() + "." + one.objectName().toStdString());
      EXPECT_TRUE(one.parentWidget()->rect().contains(one.geometry())) << "leaves its parent";
      // Starting at i + 1 takes each pair once and never a component with itself.
      for (qsizetype j = i + 1; j < components.size(); ++j) {
        const QWidget& other = *components[j];
        // Geometries are comparable only within one parent, and a child is meant to lie on its
        // parent, so the group box is not tested against its own contents. Boxes that merely touch
        // pass: rows 168 to 199 do not intersect a box starting at 200.
        if (other.parentWidget() == one.parentWidget()) {
          EXPECT_FALSE(one.geometry().intersects(other.geometry())) << "covers " << other.objectName().toStdString();
        }
      }
    }
  }
}

TEST_F(HelpAboutTest, EachPictureIsDrawnAtItsOwnSizeAtTheTopLeftOfItsBoxOverWhatIsBehindIt) {
  struct Picture {
    MakeWindow make;
    const char* resource;
    QSize natural;
  };
  const Picture pictures[] = {{makeHelp, "AIDE_FLECHES", {93, 88}}, {makeAbout, "APROPOS_SERPENT", {120, 144}}};
  for (const auto& [make, resource, natural] : pictures) {
    SCOPED_TRACE(resource);
    const std::span<const std::uint8_t> file = platform::findResource(platform::kPictureResource, resource);
    const QImage picture = QImage::fromData(file.data(), static_cast<int>(file.size()), "BMP").convertToFormat(QImage::Format_RGB32);
    // Fatal, since the pixel comparison below means nothing if the resource did not decode or has
    // another size.
    ASSERT_EQ(picture.size(), natural);

    const std::unique_ptr<platform::TForm> window = make();
    whileShown(*window, [&] {
      QLabel& holder = component<QLabel>(*window, "Image1");
      EXPECT_EQ(holder.pixmap().size(), natural);
      // mapTo adds up the offsets of the parents: in the about window the picture at (8, 16) in a
      // group box at (5, 0) starts at (13, 16).
      const QRect box(holder.mapTo(window.get(), QPoint(0, 0)), holder.size());
      const QImage shown = rendered(*window).copy(box);
      // Hiding the picture and rendering again gives the background alone, for comparison with the
      // part of the box that the picture leaves free.
      holder.hide();
      const QImage behind = rendered(*window).copy(box);
      holder.show();

      EXPECT_EQ(shown.copy(QRect(QPoint(0, 0), natural)), picture);
      int strayPixels = 0;
      for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
          // In the help window a 93 x 88 picture in a 97 x 89 box leaves 4 columns on the right
          // and 1 row below. Those pixels must equal the background; they are counted so that a
          // failure gives one message and not one per pixel.
          const bool besideThePicture = x >= natural.width() || y >= natural.height();
          if (besideThePicture && shown.pixel(x, y) != behind.pixel(x, y)) ++strayPixels;
        }
      }
      EXPECT_EQ(strayPixels, 0) << "the rest of the box hides what is behind it";
    });
  }
}

TEST_F(HelpAboutTest, OkHasTheFocusFromTheStartAndIsTheOnlyTabStop) {
  for (MakeWindow make : kBothWindows) {
    const std::unique_ptr<platform::TForm> window = make();
    SCOPED_TRACE(window->objectName().toStdString());
    QWidget& ok = component(*window, "BtOK");
    for (const QWidget* other : window->findChildren<QWidget*>()) {
      if (other != &ok) {
        // Tests the bit, which StrongFocus and WheelFocus contain as well, so those policies fail
        // too.
        EXPECT_FALSE(other->focusPolicy() & Qt::TabFocus) << other->objectName().toStdString();
      }
    }
    whileShown(*window, [&] {
      EXPECT_EQ(QApplication::focusWidget(), &ok);
      // With a single tab stop, Tab and Shift+Tab both come round to the widget they left.
      QTest::keyClick(window.get(), Qt::Key_Tab);
      EXPECT_EQ(QApplication::focusWidget(), &ok);
      QTest::keyClick(window.get(), Qt::Key_Backtab, Qt::ShiftModifier);
      EXPECT_EQ(QApplication::focusWidget(), &ok);
    });
  }
}

TEST_F(HelpAboutTest, OkFromTheKeyboardOrTheMouseClosesWithOkTheCloseBoxWithCancelAndEscNotAtAll) {
  // Keys go where the player's keys go: to the widget with the focus.
  const auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // The key and modifiers are captured by value, because press has returned long before the
    // row's action runs.
    return [key, modifiers](QDialog&, QWidget&) {
      // Without a focus widget there is nowhere to send the key. The failure is recorded and the
      // callback goes on, so whileShown still closes the window.
      if (QApplication::focusWidget() == nullptr) {
        ADD_FAILURE() << "nothing has the focus";
        return;
      }
      QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    };
  };
  struct Closing {
    const char* how;
    std::function<void(QDialog& window, QWidget& ok)> act;
    bool closes;
    int result;
  };
  // The two Esc rows expect Rejected although Esc closes nothing: that result comes from the
  // close() whileShown makes after the check.
  const Closing closings[] = {
      {"Enter", press(Qt::Key_Return), true, QDialog::Accepted},
      {"keypad Enter", press(Qt::Key_Enter, Qt::KeypadModifier), true, QDialog::Accepted},
      {"Space", press(Qt::Key_Space), true, QDialog::Accepted},
      {"a click on Ok", [](QDialog&, QWidget& ok) { QTest::mouseClick(&ok, Qt::LeftButton); }, true, QDialog::Accepted},
      {"the close box", [](QDialog& window, QWidget&) { window.close(); }, true, QDialog::Rejected},
      {"Esc", press(Qt::Key_Escape), false, QDialog::Rejected},
      {"Esc sent to the window", [](QDialog& window, QWidget&) { QTest::keyClick(&window, Qt::Key_Escape); }, false, QDialog::Rejected},
  };
  for (MakeWindow make : kBothWindows) {
    for (const Closing& closing : closings) {
      const std::unique_ptr<platform::TForm> window = make();
      SCOPED_TRACE(window->objectName().toStdString() + ", " + closing.how);
      QWidget& ok = component(*window, "BtOK");
      bool openAfterwards = true;
      const int result = whileShown(*window, [&] {
        closing.act(*window, ok);
        // Read inside the callback, because by the time whileShown returns the window is closed in
        // every case.
        openAfterwards = window->isVisible();
      });
      EXPECT_EQ(openAfterwards, !closing.closes);
      EXPECT_EQ(result, closing.result);
    }
  }
}

}  // namespace
}  // namespace ui::testing
