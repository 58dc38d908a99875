// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Tfrmplateau: the board window, the program's main window. It carries the menu, the grid the
// game is drawn on and the score panel, and adapts the board's game half to Qt: its timers,
// keys and menu commands run the game, and the game reaches the window's components through
// BoardComponents.
#pragma once

#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>

#include "game/board_components.h"
#include "game/board_game.h"
#include "game/constants.h"
#include "ui/deferred_readiness.h"

namespace Ui {
class frmplateau;
}

class QDialog;
class QLabel;
class QPainter;
class QRect;

namespace platform {
class TDrawGrid;
}
namespace ui {
class KeyboardFollower;
}

namespace ui {
class BoardView;
}

class Tfrmplateau final : public QMainWindow, private game::BoardComponents {
 public:
  // Runs FormCreate; throws when the sprite set cannot be made. The best scores are read from the
  // store and kept in it; without one they last as long as the window.
  explicit Tfrmplateau(game::BestScoreStore* bestScores = nullptr);
  ~Tfrmplateau() override;

  // Where the window's definition places it, and its size, in logical pixels: its client area
  // and the menu bar above it. Known before the application is made, when the scale the window
  // is drawn at is chosen.
  static QRect DesignedGeometry();

  // Makes ready what the first frame does not show: the score panel's labels and their fonts,
  // the best scores asked of the store (shown once it answers), the login name offered for a
  // record.
  // Done once, from the event loop right after the first frame, or at the latest when a game
  // begins; then calls the function given to OnReady.
  void GetReady() { readiness_.GetReady(); }
  void OnReady(std::function<void()> then) { readiness_.OnReady(std::move(then)); }

  // The game state and operations of the board.
  game::BoardGame& Game() { return *game_; }
  const game::BoardGame& Game() const { return *game_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void FormCreate();
  void FormClose();
  void GrilleDrawCell(int col, int row, const QRect& rect, QPainter& painter) const;
  void closeSoon();
  void Quitter1Click();
  void Aide1Click();
  void APropos1Click();
  void showOverBoard(QDialog& window);
  // A game is running or paused.
  bool gameUnderWay() const;

  // BoardComponents
  void ShowGrid() override;
  void HideGrid() override;
  void RefreshGrid() override;
  void ShowScorePanel() override;
  void SetScoreText(const std::string& text) override;
  bool PauseLabelVisible() const override;
  void ShowPauseLabel() override;
  void HidePauseLabel() override;
  void CloseBoard() override;
  void ShowCountdown() override;
  void ShowGameOver() override;
  std::string AskBestScoreName(const std::string& prefilled) override;
  void ShowBestScores(const std::array<game::ScoreEntry, game::kBestScoreCount>& entries) override;

  std::unique_ptr<Ui::frmplateau> ui_;
  platform::TDrawGrid* Grille;
  QWidget* PaScore;
  QLabel* LaScore;
  QLabel* LaPause;
  std::array<QLabel*, game::kBestScoreCount> LaNomHScore;
  std::array<QLabel*, game::kBestScoreCount> LaHScore;
  game::BestScoreStore* bestScores_;
  std::unique_ptr<game::BoardGame> game_;
  std::unique_ptr<ui::BoardView> view_;
  // Where the keyboard is: the game waits while the player is away, and the board takes the
  // keyboard back between two of its windows.
  ui::KeyboardFollower* keyboard_ = nullptr;
  bool placed_ = false;
  ui::DeferredReadiness readiness_;
};
