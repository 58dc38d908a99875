// What the board's game half needs of the board window's components, and nothing more. The
// board window implements it; model tests implement it with a fake.
#pragma once

#include <string>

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

 protected:
  ~BoardComponents() = default;
};

}  // namespace game
