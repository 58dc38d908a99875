// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ufrmplateau.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPointer>

#include "game/uPictures.h"
#include "platform/core/dispatch.h"
#include "platform/core/key_codes.h"
#include "platform/desktop/window_system.h"
#include "platform/qt/drawing/draw_grid.h"
#include "platform/qt/input/menu_bar_keys.h"
#include "platform/qt/input/virtual_keys.h"
#include "platform/qt/windows/modal.h"
#include "platform/qt/windows/window_definition.h"
#include "ui/best_score_name_layout.h"
#include "ui/board_view.h"
#include "ui/keyboard_follower.h"
#include "ui/uDepart.h"
#include "ui/ufrmAide.h"
#include "ui/ufrmApropos.h"
#include "ui/ufrmGameOver.h"
#include "ui/ufrmMeilleurScore.h"
#include "ui_frmplateau.h"

QRect Tfrmplateau::DesignedGeometry() {
  // The window definition's own rectangle (frmplateau.ui, which a test holds this to): known
  // here before the definition is read, when the scale it is drawn at is chosen.
  constexpr QRect kDefinedGeometry(350, 157, 844, 663);
  // The menu bar's height with the window's 11-pixel font, the same at every density.
  constexpr int kMenuBarHeight = 18;
  return kDefinedGeometry.adjusted(0, 0, 0, kMenuBarHeight);
}

Tfrmplateau::Tfrmplateau(game::BestScoreStore* bestScores)
    : ui_(std::make_unique<Ui::frmplateau>()), bestScores_(bestScores) {
  ui_->setupUi(this);
  Grille = ui_->Grille;
  PaScore = ui_->PaScore;
  LaScore = ui_->LaScore;
  LaPause = ui_->LaPause;
  // Hidden before the definition is applied, so that the labels of the panels the first window
  // does not show are sized, and their fonts loaded, only once it is up (GetReady).
  Grille->hide();
  LaPause->hide();
  PaScore->hide();
  platform::applyWindowDefinition(*this);
  LaNomHScore = {ui_->LaNomHScore1, ui_->LaNomHScore2, ui_->LaNomHScore3, ui_->LaNomHScore4, ui_->LaNomHScore5};
  LaHScore = {ui_->LaHScore1, ui_->LaHScore2, ui_->LaHScore3, ui_->LaHScore4, ui_->LaHScore5};
  setFocusPolicy(Qt::StrongFocus);

  Grille->setOnDrawCell([this](int col, int row, const QRect& rect, QPainter& painter) {
    GrilleDrawCell(col, row, rect, painter);
  });
  Grille->setOnBeginPaint([this] { view_->BeginPaint(*game_); });
  // A game whose countdown ends while another application has the keyboard starts paused: the
  // player turned away before it began.
  connect(ui_->Nouveau1, &QAction::triggered, this, [this] {
    platform::dispatch([this] {
      GetReady();
      game_->Nouveau1Click();
      keyboard_->pauseWhileAway();
    });
  });
  connect(ui_->Quitter1, &QAction::triggered, this, [this] { platform::dispatch([this] { Quitter1Click(); }); });
  connect(ui_->Aide1, &QAction::triggered, this, [this] { platform::dispatch([this] { Aide1Click(); }); });
  connect(ui_->APropos1, &QAction::triggered, this, [this] { platform::dispatch([this] { APropos1Click(); }); });
  // An armed menu bar would take the arrows from the snake.
  new platform::MenuBarKeys(*this, [this] { return !gameUnderWay(); });
  keyboard_ = new ui::KeyboardFollower(
      *this, [this] { return game_->TimerSnake.Enabled(); }, [this] { game_->FormKeyDown(platform::kKeyP); });

  FormCreate();
  // The first frame is the menu bar over an empty board; the rest waits until it is on the screen.
  readiness_.AfterFirstFrame(*this, [this] {
    platform::sizeHiddenLabels(*this);
    game_->OfferLoginName();
    if (bestScores_ != nullptr) {
      game_->UseBestScoreStore(*bestScores_);
    } else {
      ShowBestScores(game_->Best.Entries());
    }
  });
}

Tfrmplateau::~Tfrmplateau() = default;

void Tfrmplateau::FormCreate() {
  game_ = std::make_unique<game::BoardGame>(static_cast<game::BoardComponents&>(*this));  // makes the sprite set
  view_ = std::make_unique<ui::BoardView>(*game::Pictures);
}

void Tfrmplateau::FormClose() { game_->FormClose(); }

void Tfrmplateau::GrilleDrawCell(int col, int row, const QRect& rect, QPainter& painter) const {
  view_->DrawCell(col, row, rect, painter);
}

// Closing releases the game, so it never happens inside one of the game's own handlers: the
// close is queued and done once the handler on the stack (a key press, a menu command) is over.
void Tfrmplateau::closeSoon() { QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection); }

void Tfrmplateau::Quitter1Click() { closeSoon(); }

void Tfrmplateau::Aide1Click() {
  TfrmAide window(this);
  showOverBoard(window);
}

void Tfrmplateau::APropos1Click() {
  TfrmAPropos window(this);
  showOverBoard(window);
}

// Back to the board afterwards, whatever the window system does with the focus of a closed
// window: the arrows, P and Esc are the board's. Only when the player was at the board
// throughout, though: a window shown or closed while another application has the keyboard leaves
// it there.
void Tfrmplateau::showOverBoard(QDialog& window) { keyboard_->showOverBoard(window); }

bool Tfrmplateau::gameUnderWay() const { return game_->TimerSnake.Enabled() || game_->TimerPause.Enabled(); }

void Tfrmplateau::keyPressEvent(QKeyEvent* event) {
  const std::uint16_t key = platform::virtualKeyOf(*event);
  platform::dispatch([&] { game_->FormKeyDown(key); });
  event->accept();
}

void Tfrmplateau::closeEvent(QCloseEvent* event) {
  platform::dispatch([this] { FormClose(); });
  event->accept();
}

void Tfrmplateau::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (!placed_) {
    placed_ = true;
    platform::placeOnScreen(*this);
  }
}

void Tfrmplateau::ShowGrid() { Grille->show(); }
void Tfrmplateau::HideGrid() { Grille->hide(); }
void Tfrmplateau::RefreshGrid() { Grille->Refresh(); }
void Tfrmplateau::ShowScorePanel() { PaScore->show(); }
void Tfrmplateau::SetScoreText(const std::string& text) { platform::setCaption(*LaScore, QString::fromStdString(text)); }
bool Tfrmplateau::PauseLabelVisible() const { return !LaPause->isHidden(); }
void Tfrmplateau::ShowPauseLabel() { LaPause->show(); }
void Tfrmplateau::HidePauseLabel() { LaPause->hide(); }
void Tfrmplateau::CloseBoard() { closeSoon(); }

void Tfrmplateau::ShowCountdown() {
  // The countdown releases itself once closed. Should showing it fail, or the loop return with
  // it still up (the program ending), it is released here.
  QPointer<TfrmDepart> countdown = new TfrmDepart();
  try {
    showOverBoard(*countdown);
  } catch (...) {
    delete countdown.data();
    throw;
  }
  delete countdown.data();
}

void Tfrmplateau::ShowGameOver() {
  TfrmGameOver window;
  // The game can end while another application has the keyboard (a game started just before
  // the player turned away): the window then comes up over it without taking the keyboard.
  if (keyboard_->playerAway()) platform::showWithoutTakingFocus(window);
  showOverBoard(window);
}

std::string Tfrmplateau::AskBestScoreName(const std::string& prefilled) {
  TfrmMeilleurScore window(prefilled, game_->Score, game_->Best.PlaceOf(game_->Score).value_or(0), *this);
  showOverBoard(window);
  return window.NameGiven();
}

void Tfrmplateau::ShowBestScores(const std::array<game::ScoreEntry, game::kBestScoreCount>& entries) {
  // Every name shows whole before its score's column (ui/best_score_name_layout.h).
  const std::optional<ui::NameRoom> room = ui::nameRoomOf(*this);
  for (std::size_t at = 0; at < entries.size(); ++at) {
    ui::showWholeName(*LaNomHScore[at], QString::fromStdString(entries[at].Name), room.value());
    platform::setCaption(*LaHScore[at], QString::number(entries[at].Score));
  }
}
