// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The keys players press by habit: the menu's shortcuts, F10 and Alt with a menu's letter, a
// lone Alt during a game, the keypad, held keys and P on every keyboard layout.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <string>
#include <vector>

#include "platform/core/key_codes.h"
#include "tests/ui/board_window_fixture.h"

namespace ui::testing {

using test_support::At;
namespace {

// XKB keycodes (the evdev code + 8) of keys by their place on a US keyboard.
constexpr quint32 kPlaceOf2 = 11;
constexpr quint32 kPlaceOfR = 27;
constexpr quint32 kPlaceOfP = 33;
constexpr quint32 kPlaceOfLeftBracket = 34;
constexpr quint32 kPlaceOfA = 38;
constexpr quint32 kPlaceOfF = 41;
constexpr quint32 kPlaceOfF10 = 76;
constexpr quint32 kPlaceOfKeypad8 = 80;
constexpr quint32 kPlaceOfKeypad6 = 85;
constexpr quint32 kPlaceOfKeypad2 = 88;
constexpr quint32 kPlaceOfRight = 114;
constexpr quint32 kPlaceOfDown = 116;

// A key press with everything the window system tells of it.
struct KeyDown {
  int key;
  const char* text;  // UTF-8
  quint32 place;     // the native scan code
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
  bool autoRepeat = false;
};

class BoardKeysTest : public BoardTest {
 protected:
  bool running() { return game().TimerSnake.Enabled(); }
  void sendToBoard(const KeyDown& down) {
    QKeyEvent event(QEvent::KeyPress, down.key, down.modifiers, down.place, 0, 0, QString::fromUtf8(down.text),
                    down.autoRepeat);
    QApplication::sendEvent(&board, &event);
  }
  // The menu list open on the screen, if any.
  static QMenu* openMenu() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }
  static void closeMenus() {
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  }
};

TEST_F(BoardKeysTest, TheMenuShowsTheDesktopsShortcutsBesideItsPlainEntries) {
  const struct {
    const char* entry;
    const char* text;
    const char* shortcut;
  } entries[] = {
      {"Nouveau1", "Nouvelle partie", "Ctrl+N"},
      {"Quitter1", "Quitter", "Ctrl+Q"},
      {"Aide1", "Aide", "F1"},
      {"APropos1", "A Propos", ""},
  };
  for (const auto& e : entries) {
    EXPECT_EQ(action(e.entry).text(), e.text);
    EXPECT_EQ(action(e.entry).shortcut().toString(QKeySequence::PortableText), e.shortcut) << e.entry;
  }
}

TEST_F(BoardKeysTest, CtrlNStartsAGameF1OpensTheHelpAndCtrlQEnds) {
  pressOnBoard(Qt::Key_N, Qt::ControlModifier);  // returns when the countdown has closed
  EXPECT_EQ(clock.now(), 3000u);
  EXPECT_TRUE(running());
  frogAside();

  QString shown;
  At look(clock, 500, [&] {
    shown = QApplication::activeModalWidget() ? QApplication::activeModalWidget()->objectName() : "nothing";
    if (QApplication::activeModalWidget()) QApplication::activeModalWidget()->close();
  });
  pressOnBoard(Qt::Key_F1);
  EXPECT_EQ(shown, "frmAide");
  EXPECT_TRUE(running()) << "the help window leaves the game running";

  pressOnBoard(Qt::Key_Q, Qt::ControlModifier);
  QCoreApplication::sendPostedEvents();
  EXPECT_FALSE(board.isVisible());
}

TEST_F(BoardKeysTest, ALoneAltArmsTheMenuBarOnlyWhenNoGameIsUnderWay) {
  const struct {
    const char* when;
    bool menuArmed;
  } cases[] = {{"before the first game", true}, {"running", false}, {"paused", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.when);
    const std::string when = c.when;
    if (when == "running") {
      startGame();
      frogAside();
    }
    if (when == "paused") pressOnBoard(Qt::Key_P);
    pressOnBoard(Qt::Key_Alt, Qt::AltModifier);
    EXPECT_EQ(board.menuBar()->activeAction() != nullptr, c.menuArmed);
    const std::uint16_t lastArrow = game().LastArrow;
    pressOnBoard(Qt::Key_Down);
    EXPECT_EQ(openMenu() != nullptr, c.menuArmed) << "Down opened the menu";
    EXPECT_EQ(game().LastArrow, c.menuArmed ? lastArrow : platform::kKeyDown) << "where the arrow went";
    closeMenus();
    pressOnBoard(Qt::Key_Up);  // so that the next case's Down is accepted
  }
}

TEST_F(BoardKeysTest, F10AndAltFOpenFichierWithItsFirstEntrySelected) {
  const struct {
    const char* name;
    KeyDown key;
  } keys[] = {
      {"F10", {Qt::Key_F10, "", kPlaceOfF10}},
      {"Alt+F", {Qt::Key_F, "f", kPlaceOfF, Qt::AltModifier}},
      {"Alt+F on a Cyrillic layout", {0x0410, "а", kPlaceOfF, Qt::AltModifier}},
      {"Alt+A", {Qt::Key_A, "a", kPlaceOfA, Qt::AltModifier}},  // no menu of that letter
  };
  for (const bool inGame : {false, true}) {
    if (inGame) {
      startGame();
      frogAside();
    }
    for (const auto& k : keys) {
      SCOPED_TRACE(std::string(k.name) + (inGame ? " during a game" : ""));
      sendToBoard(k.key);
      QMenu* menu = openMenu();
      if (std::string(k.name) == "Alt+A") {
        EXPECT_EQ(menu, nullptr);
        continue;
      }
      ASSERT_NE(menu, nullptr);
      EXPECT_EQ(menu->objectName(), "Fichier1");
      EXPECT_EQ(menu->activeAction(), &action("Nouveau1"));
      closeMenus();
    }
  }
}

// A menu closed by Esc leaves its bar armed, for the arrows to go on to another menu: during a
// game the arrows are the snake's, F10 or Alt+F then Esc included.
TEST_F(BoardKeysTest, AMenuClosedByEscDuringAGameLeavesTheArrowsToTheSnake) {
  startGame();
  frogAside();
  const struct {
    const char* name;
    KeyDown opening;
  } openings[] = {
      {"F10", {Qt::Key_F10, "", kPlaceOfF10}},
      {"Alt+F", {Qt::Key_F, "f", kPlaceOfF, Qt::AltModifier}},
  };
  for (const auto& o : openings) {
    SCOPED_TRACE(o.name);
    // The offscreen platform leaves no window active once a menu has closed; on X the board
    // stays so.
    desktop.activateFromWindowSystem(board);
    sendToBoard(o.opening);
    ASSERT_NE(openMenu(), nullptr);
    QTest::keyClick(openMenu(), Qt::Key_Escape);
    EXPECT_EQ(openMenu(), nullptr);
    for (const Qt::Key arrow : {Qt::Key_Down, Qt::Key_Right}) {
      pressOnBoard(arrow);
      EXPECT_EQ(openMenu(), nullptr) << "an arrow opened a menu";
      EXPECT_EQ(game().LastArrow, arrow == Qt::Key_Down ? platform::kKeyDown : platform::kKeyRight);
      closeMenus();
    }
    EXPECT_TRUE(running());
  }
}

// An armed menu bar takes one Esc at most, to disarm; and a window shown over an armed bar (the
// countdown, the help) gives the keys back to the board when it closes. Each case starts from a
// lone Alt with no game under way and ends with the board's Esc, which ends the program.
struct KeyStroke {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};
struct ArmedBarCase {
  const char* name;
  std::vector<KeyStroke> keys;  // a window that waits for the player gets Return
  std::uint32_t thenMs = 0;     // virtual time let pass afterwards
  bool awayAndBack = false;     // then another application takes the keyboard; the player clicks the board
};

void PrintTo(const ArmedBarCase& armed, std::ostream* out) { *out << armed.name; }

class ArmedMenuBarTest : public BoardKeysTest, public ::testing::WithParamInterface<ArmedBarCase> {};

TEST_P(ArmedMenuBarTest, EscEndsTheProgramOnceTheBarHasHadItsOne) {
  loop.setPlayer([](QDialog& waiting) {
    QTest::keyClick(waiting.focusWidget() != nullptr ? waiting.focusWidget() : &waiting, Qt::Key_Return);
  });
  pressOnBoard(Qt::Key_Alt, Qt::AltModifier);
  ASSERT_NE(board.menuBar()->activeAction(), nullptr) << "the lone Alt armed the menu bar";
  for (const KeyStroke& stroke : GetParam().keys) pressOnBoard(stroke.key, stroke.modifiers);
  clock.advance(GetParam().thenMs);
  if (GetParam().awayAndBack) {
    desktop.activateAnotherApplication();
    desktop.activateFromWindowSystem(board);
  }
  QCoreApplication::processEvents();  // the window system's answer to the board asking for the keyboard
  ASSERT_TRUE(board.isVisible());
  const QWidget* focus = QApplication::focusWidget();
  EXPECT_EQ(focus, &board) << "the keys go to " << (focus != nullptr ? focus->metaObject()->className() : "no widget");
  pressOnBoard(Qt::Key_Escape);
  QCoreApplication::sendPostedEvents();
  EXPECT_FALSE(board.isVisible()) << "Esc did not reach the board";
}

INSTANTIATE_TEST_SUITE_P(
    FromALoneAlt, ArmedMenuBarTest,
    ::testing::Values(ArmedBarCase{"Esc", {{Qt::Key_Escape}}}, ArmedBarCase{"AltAgain", {{Qt::Key_Alt, Qt::AltModifier}}},
                      ArmedBarCase{"CtrlN", {{Qt::Key_N, Qt::ControlModifier}}},
                      ArmedBarCase{"CtrlNTwice", {{Qt::Key_N, Qt::ControlModifier}, {Qt::Key_N, Qt::ControlModifier}}},
                      ArmedBarCase{"F1ThenReturn", {{Qt::Key_F1}}},
                      ArmedBarCase{"DownThenReturnOnNouvellePartie", {{Qt::Key_Down}, {Qt::Key_Return}}},
                      // Into the wall, GAME OVER and after.
                      ArmedBarCase{"CtrlNThenAGameToItsEnd", {{Qt::Key_N, Qt::ControlModifier}}, 20000},
                      ArmedBarCase{"AnotherApplicationAndBack", {}, 0, true}),
    [](const ::testing::TestParamInfo<ArmedBarCase>& info) { return std::string(info.param.name); });

// Every key-down counts, automatic repeats included, whatever the modifiers; the keypad's
// arrows (Num Lock off) steer, its digits (Num Lock on) do nothing.
TEST_F(BoardKeysTest, KeypadArrowsHeldKeysAndModifiersAllCount) {
  startGame();
  frogAside();
  const struct {
    const char* name;
    KeyDown key;
    std::uint16_t lastArrow;
    bool running;
  } steps[] = {
      {"keypad 8, Num Lock off", {Qt::Key_Up, "", kPlaceOfKeypad8, Qt::KeypadModifier}, platform::kKeyUp, true},
      {"keypad 6, Num Lock off", {Qt::Key_Right, "", kPlaceOfKeypad6, Qt::KeypadModifier}, platform::kKeyRight, true},
      {"keypad 2, Num Lock on", {Qt::Key_2, "2", kPlaceOfKeypad2, Qt::KeypadModifier}, platform::kKeyRight, true},
      {"keypad 8, Num Lock on", {Qt::Key_8, "8", kPlaceOfKeypad8, Qt::KeypadModifier}, platform::kKeyRight, true},
      {"Down held", {Qt::Key_Down, "", kPlaceOfDown, Qt::NoModifier, true}, platform::kKeyDown, true},
      {"Shift+Right held", {Qt::Key_Right, "", kPlaceOfRight, Qt::ShiftModifier, true}, platform::kKeyRight, true},
      {"P", {Qt::Key_P, "p", kPlaceOfP}, platform::kKeyRight, false},
      {"P held", {Qt::Key_P, "p", kPlaceOfP, Qt::NoModifier, true}, platform::kKeyRight, true},
      {"P still held", {Qt::Key_P, "p", kPlaceOfP, Qt::NoModifier, true}, platform::kKeyRight, false},
      {"Ctrl+P held", {Qt::Key_P, "\x10", kPlaceOfP, Qt::ControlModifier, true}, platform::kKeyRight, true},
  };
  for (const auto& s : steps) {
    sendToBoard(s.key);
    EXPECT_EQ(game().LastArrow, s.lastArrow) << s.name;
    EXPECT_EQ(running(), s.running) << s.name;
  }
}

// A Latin layout's P is the key that types p; on a layout of another script it is the key in
// P's place on the US layout, as the virtual-key codes have it.
TEST_F(BoardKeysTest, PPausesOnEveryKeyboardLayout) {
  startGame();
  frogAside();
  const struct {
    const char* layout;
    KeyDown key;
    bool pauses;
  } presses[] = {
      {"us, fr (azerty): p", {Qt::Key_P, "p", kPlaceOfP}, true},
      {"us dvorak: p, in R's place", {Qt::Key_P, "p", kPlaceOfR}, true},
      {"us dvorak: l, in P's place", {Qt::Key_L, "l", kPlaceOfP}, false},
      {"ru: з, in P's place", {0x0417, "з", kPlaceOfP}, true},
      {"ru: Shift+З", {0x0417, "З", kPlaceOfP, Qt::ShiftModifier}, true},
      {"ru: Ctrl+з", {0x0417, "", kPlaceOfP, Qt::ControlModifier}, true},
      {"ru: ф, in A's place", {0x0424, "ф", kPlaceOfA}, false},
      {"ru: х, in ['s place", {0x0425, "х", kPlaceOfLeftBracket}, false},
      {"gr: π, in P's place", {0x03A0, "π", kPlaceOfP}, true},
      {"fr (azerty): é, in 2's place", {Qt::Key_Eacute, "é", kPlaceOf2}, false},
  };
  for (const auto& p : presses) {
    ASSERT_TRUE(running());
    sendToBoard(p.key);
    EXPECT_EQ(!running(), p.pauses) << p.layout;
    if (!running()) pressOnBoard(Qt::Key_P);
  }
}

}  // namespace
}  // namespace ui::testing
