// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the board's game half needs of the board window's components, and nothing more. The
// board window implements it; model tests implement it with a fake.
#pragma once

#include <array>
#include <string>

#include "game/best_scores.h"

namespace game {

class BoardComponents {
 public:
  // The grid of cells the game is drawn on.
  virtual void ShowGrid() = 0;
  virtual void HideGrid() = 0;
  // Repaints at once: returns only when every cell has been drawn anew from the game state.
  virtual void RefreshGrid() = 0;

  virtual void ShowScorePanel() = 0;
  virtual void SetScoreText(const std::string& text) = 0;

  virtual bool PauseLabelVisible() const = 0;
  virtual void ShowPauseLabel() = 0;
  virtual void HidePauseLabel() = 0;

  // Closes the board window, which ends the program.
  virtual void CloseBoard() = 0;

  // Make the window and show it modally; each returns when the window has closed, the
  // window released. Both throw EOutOfResources when the window cannot get its timer, with
  // nothing shown.
  virtual void ShowCountdown() = 0;
  virtual void ShowGameOver() = 0;

  // Asks the player, in a window shown modally, for the name of a score that enters the table of
  // best scores; returns the name as typed, or `prefilled` when the window was closed otherwise.
  virtual std::string AskBestScoreName(const std::string& prefilled) = 0;
  // The table of best scores, best first, in the score panel.
  virtual void ShowBestScores(const std::array<ScoreEntry, kBestScoreCount>& entries) = 0;

 protected:
  ~BoardComponents() = default;
};

}  // namespace game
