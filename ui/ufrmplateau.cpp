// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ufrmplateau.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>

#include "game/uPictures.h"
#include "platform/core/dispatch.h"
#include "platform/core/key_codes.h"
#include "platform/desktop/window_system.h"
#include "platform/qt/draw_grid.h"
#include "platform/qt/first_paint.h"
#include "platform/qt/form.h"
#include "platform/qt/menu_bar_keys.h"
#include "platform/qt/modal.h"
#include "platform/qt/pictures.h"
#include "platform/qt/virtual_keys.h"
#include "ui/keyboard_follower.h"
#include "ui/uDepart.h"
#include "ui/ufrmAide.h"
#include "ui/ufrmApropos.h"
#include "ui/ufrmGameOver.h"
#include "ui/ufrmMeilleurScore.h"
#include "ui_frmplateau.h"

QRect Tfrmplateau::DesignedGeometry() {
  // The menu bar's height with the window's 11-pixel font, the same at every density.
  constexpr int kMenuBarHeight = 18;
  return {SERPENT_BOARD_LEFT, SERPENT_BOARD_TOP, SERPENT_BOARD_CLIENT_WIDTH,
          SERPENT_BOARD_CLIENT_HEIGHT + kMenuBarHeight};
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
  firstOnCell_.fill(-1);
  nextOnCell_.reserve(firstOnCell_.size());
  Grille->setOnBeginPaint([this] { indexSegmentsByCell(); });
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
  platform::afterFirstPaint(*this, [this] { platform::dispatch([this] { GetReady(); }); });
}

Tfrmplateau::~Tfrmplateau() = default;

void Tfrmplateau::GetReady() {
  if (ready_) return;
  ready_ = true;
  platform::sizeHiddenLabels(*this);
  game_->OfferLoginName();
  if (bestScores_ != nullptr) {
    game_->UseBestScoreStore(*bestScores_);
  } else {
    ShowBestScores(game_->Best.Entries());
  }
  if (onReady_) onReady_();
}

void Tfrmplateau::FormCreate() {
  game_ = std::make_unique<game::BoardGame>(static_cast<game::BoardComponents&>(*this));  // makes the sprite set
  for (std::size_t sprite = 0; sprite < game::kSpriteCount; ++sprite) {
    const platform::Bitmap& picture = game::Pictures->Of(static_cast<game::Sprite>(sprite));
    pixmaps_.emplace(&picture, platform::toPixmap(picture));
  }
}

void Tfrmplateau::FormClose() { game_->FormClose(); }

void Tfrmplateau::GrilleDrawCell(int col, int row, const QRect& rect, QPainter& painter) const {
  const game::BoardGame& game = *game_;
  if (col == game.FrogCol && row == game.FrogRow) drawPicture(painter, rect.topLeft(), game::Pictures->Frog);
  if (!game.Segments || col < 0 || col >= game::kBoardColumns || row < 0 || row >= game::kBoardRows) return;
  const game::TSegmentList& segments = *game.Segments;
  for (std::int32_t i = firstOnCell_[row * game::kBoardColumns + col]; i >= 0; i = nextOnCell_[i]) {
    drawPicture(painter, rect.topLeft(), *segments[i]->Picture);
  }
}

void Tfrmplateau::indexSegmentsByCell() {
  firstOnCell_.fill(-1);
  if (!game_->Segments) return;
  const game::TSegmentList& segments = *game_->Segments;
  nextOnCell_.resize(segments.size());
  // From the tail forwards, each segment put first on its cell: the lists end in snake order.
  for (std::size_t i = segments.size(); i-- > 0;) {
    const game::TSnake& segment = *segments[i];
    if (segment.Col < 0 || segment.Col >= game::kBoardColumns || segment.Row < 0 || segment.Row >= game::kBoardRows) {
      continue;  // a head gone through the wall is on no cell
    }
    std::int32_t& first = firstOnCell_[segment.Row * game::kBoardColumns + segment.Col];
    nextOnCell_[i] = first;
    first = static_cast<std::int32_t>(i);
  }
}

void Tfrmplateau::drawPicture(QPainter& painter, const QPoint& at, const platform::Bitmap& picture) const {
  const auto found = pixmaps_.find(&picture);
  if (found != pixmaps_.end()) {
    painter.drawPixmap(at, found->second);
  } else {
    // A segment's own copy of its first picture, drawn for the first tick or two of a game.
    painter.drawImage(at, platform::toImage(picture));
  }
}

// Closing releases the game, so it never happens inside one of the game's own handlers: the
// close is queued and done once the handler on the stack (a key press, a menu command) is over.
void Tfrmplateau::closeSoon() { QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection); }

void Tfrmplateau::Quitter1Click() { closeSoon(); }

void Tfrmplateau::Aide1Click() {
  TfrmAide window;
  showOverBoard(window);
}

void Tfrmplateau::APropos1Click() {
  TfrmAPropos window;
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
  TfrmMeilleurScore window(prefilled, *this);
  showOverBoard(window);
  return window.NameGiven();
}

void Tfrmplateau::ShowBestScores(const std::array<game::ScoreEntry, game::kBestScoreCount>& entries) {
  // A name stops short of its score's column: a longer one is cut with an ellipsis, and shown
  // whole in the label's tooltip.
  constexpr int kNameGap = 4;
  for (std::size_t at = 0; at < entries.size(); ++at) {
    QLabel& name = *LaNomHScore[at];
    QLabel& score = *LaHScore[at];
    const int room = score.x() - name.x() - kNameGap;
    const QString whole = QString::fromStdString(entries[at].Name);
    const QString shown = name.fontMetrics().elidedText(whole, Qt::ElideRight, room);
    platform::setCaption(name, shown);
    name.setToolTip(shown == whole ? QString() : whole);
    platform::setCaption(score, QString::number(entries[at].Score));
  }
}
