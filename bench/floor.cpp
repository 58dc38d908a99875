// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor the game is measured against: the smallest Qt 6 program of the game's shape. A main
// window with the two menus and a 665 x 663 widget painting a 20 x 20 grid of 32-pixel cells
// inside a sunken edge, with a frog and a three-segment snake drawn from pixmaps made at start,
// beside an empty panel the size of the game's. It carries the same probes as the instrumented
// game (ui/probes.h): its first paint and, when asked, a run of precise ticks, each moving the
// snake one cell and repainting the grid at once, as the game's tick does.
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QTimerEvent>
#include <array>

#include "bench/probes.h"

namespace {

constexpr int kCells = 20;
constexpr int kCellSize = 32;
constexpr int kEdge = 2;

QPixmap sprite(const QColor& ground, const QColor& figure) {
  QPixmap pixmap(kCellSize, kCellSize);
  pixmap.fill(ground);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(figure);
  painter.drawEllipse(3, 3, kCellSize - 6, kCellSize - 6);
  return pixmap;
}

class Grid final : public QWidget {
 public:
  explicit Grid(QWidget* parent)
      : QWidget(parent),
        frog_(sprite(Qt::white, QColor(40, 160, 40))),
        head_(sprite(Qt::white, QColor(200, 120, 20))),
        body_(sprite(Qt::white, QColor(230, 180, 40))) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setGeometry(0, 0, 665, 663);
  }

  // The snake one cell on along its row, round to the left edge.
  void step() { ++headCol_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(160, 160, 160));
    painter.fillRect(kEdge, kEdge, width() - 2 * kEdge, height() - 2 * kEdge, QColor(192, 192, 192));
    for (int row = 0; row < kCells; ++row) {
      for (int col = 0; col < kCells; ++col) painter.fillRect(cell(col, row), Qt::white);
    }
    painter.drawPixmap(cell(12, 9).topLeft(), frog_);
    const std::array<const QPixmap*, 3> snake{&head_, &body_, &body_};
    for (int i = 0; i < 3; ++i) painter.drawPixmap(cell((headCol_ - i + kCells) % kCells, 4).topLeft(), *snake[i]);
  }

 private:
  static QRect cell(int col, int row) {
    return {kEdge + col * (kCellSize + 1), kEdge + row * (kCellSize + 1), kCellSize, kCellSize};
  }

  QPixmap frog_;
  QPixmap head_;
  QPixmap body_;
  int headCol_ = 4;
};

// The precise tick of a run asked for by SERPENT_PROBE_TICKS.
class Ticker final : public QObject {
 public:
  Ticker(Grid& grid, std::vector<probes::TickPhase> phases)
      : QObject(&grid),
        grid_(grid),
        run_(*new probes::TickRun(*this, std::move(phases), [this](std::uint32_t interval) { start(interval); })) {
    start(run_.firstInterval());
  }

 protected:
  void timerEvent(QTimerEvent*) override {
    run_.beginTick();
    grid_.step();
    grid_.repaint();
    run_.endTick();
  }

 private:
  void start(std::uint32_t interval) {
    if (timer_ != 0) killTimer(timer_);
    timer_ = startTimer(static_cast<int>(interval), Qt::PreciseTimer);
  }

  Grid& grid_;
  probes::TickRun& run_;  // a child of the ticker
  int timer_ = 0;
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Plancher"));
  QMenu* file = window.menuBar()->addMenu(QStringLiteral("&Fichier"));
  file->addAction(QStringLiteral("&Nouvelle partie"));
  file->addAction(QStringLiteral("&Quitter"), &window, &QWidget::close);
  QMenu* help = window.menuBar()->addMenu(QStringLiteral("&?"));
  help->addAction(QStringLiteral("&Aide"));
  help->addAction(QStringLiteral("À &propos"));

  auto* client = new QWidget;
  client->setFixedSize(844, 663);
  auto* grid = new Grid(client);
  window.setCentralWidget(client);

  new probes::FirstPaint(window);
  std::vector<probes::TickPhase> phases = probes::tickPhases();
  if (!phases.empty()) new Ticker(*grid, std::move(phases));
  window.show();
  return application.exec();
}
