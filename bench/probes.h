// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The measuring points of the instrumented game (the jeu-du-serpent-probes executable,
// bench/probes_main.cpp) and of the bare Qt program it is measured against (bench/floor.cpp),
// read by bench/table.sh from standard error, one line "probe NAME VALUE" each. Times are nanoseconds on
// the monotonic clock. The shipped game is built without any of this.
//
// SERPENT_PROBE_TICKS="INTERVALxCOUNT[,INTERVALxCOUNT...]" (say "200x30,20x300") asks for a run
// of ticks: COUNT ticks at INTERVAL ms, phase after phase. Their times are kept in memory and
// written when the last phase is over ("probe tick-INTERVAL NS", one line a tick), then the peak
// resident set ("probe peak-rss-kb KB"), and the program ends.
//
// SERPENT_PROBE_COUNTDOWN=MS asks for "Nouvelle partie" MS milliseconds after the start, once
// the board is up, as a player would choose it: "probe new-game NS" right before, and
// "probe countdown-paint NS" once the countdown's first frame is on the screen.
#pragma once

#include <time.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <QWindow>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

class Tfrmplateau;

namespace probes {

inline std::int64_t monotonicNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// Writes "probe NAME VALUE" in one write, so that lines never mix.
inline void report(const char* name, long long value) {
  char line[96];
  const int length = std::snprintf(line, sizeof line, "probe %s %lld\n", name, value);
  if (length > 0 && static_cast<std::size_t>(length) < sizeof line) {
    (void)!write(STDERR_FILENO, line, static_cast<std::size_t>(length));
  }
}

inline void stamp(const char* name) { report(name, monotonicNanoseconds()); }

// The peak resident set of this process (VmHWM) in kB; -1 when it cannot be read.
inline long long peakResidentKilobytes() {
  std::FILE* status = std::fopen("/proc/self/status", "r");
  if (status == nullptr) return -1;
  long long kilobytes = -1;
  char line[256];
  while (std::fgets(line, sizeof line, status) != nullptr) {
    if (std::strncmp(line, "VmHWM:", 6) == 0) {
      kilobytes = std::strtoll(line + 6, nullptr, 10);
      break;
    }
  }
  std::fclose(status);
  return kilobytes;
}

// Stamps "first-paint" once the window's first frame has been painted and handed to the window
// system: right after its first exposure has been handled, which paints the window through its
// backing store and flushes it. "first-paint-cpu-ns" beside it is the processor time the
// process (all its threads) had used by then.
class FirstPaint final : public QObject {
 public:
  explicit FirstPaint(QWidget& window) : QObject(&window), window_(window) {
    QCoreApplication::instance()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    QWindow* handle = window_.windowHandle();
    if (event->type() != QEvent::Expose || handle == nullptr || watched != handle) return false;
    watched->event(event);
    if (handle->isExposed()) {
      stamp("first-paint");
      timespec used{};
      clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
      report("first-paint-cpu-ns", static_cast<long long>(used.tv_sec) * 1'000'000'000 + used.tv_nsec);
      // For a profiler's run: the start alone, up to its first frame.
      if (std::getenv("SERPENT_PROBE_END_AT_FIRST_PAINT") != nullptr) std::_Exit(0);
      QCoreApplication::instance()->removeEventFilter(this);
    }
    return true;
  }

 private:
  QWidget& window_;
};

struct TickPhase {
  std::uint32_t intervalMs;
  std::size_t count;
};

// The phases SERPENT_PROBE_TICKS asks for; none when it is unset or does not read as phases.
inline std::vector<TickPhase> tickPhases() {
  std::vector<TickPhase> phases;
  const char* text = std::getenv("SERPENT_PROBE_TICKS");
  if (text == nullptr) return phases;
  while (*text != '\0') {
    char* end = nullptr;
    const unsigned long interval = std::strtoul(text, &end, 10);
    if (end == text || *end != 'x') return {};
    text = end + 1;
    const unsigned long count = std::strtoul(text, &end, 10);
    if (end == text || (*end != ',' && *end != '\0')) return {};
    if (interval == 0 || interval > 60'000 || count == 0 || count > 1'000'000) return {};
    phases.push_back({static_cast<std::uint32_t>(interval), static_cast<std::size_t>(count)});
    text = *end == ',' ? end + 1 : end;
  }
  return phases;
}

// A run of ticks through its phases. The program's tick calls beginTick() first thing and
// endTick() last; the run retimes the tick through setInterval at each new phase and ends the
// program after the last. Nothing is allocated or written while the ticks run.
class TickRun final : public QObject {
 public:
  TickRun(QObject& parent, std::vector<TickPhase> phases, std::function<void(std::uint32_t)> setInterval)
      : QObject(&parent), phases_(std::move(phases)), setInterval_(std::move(setInterval)) {
    std::size_t total = 0;
    for (const TickPhase& phase : phases_) total += phase.count;
    times_.reserve(total);
  }

  // The first phase's interval, to start the ticks with.
  std::uint32_t firstInterval() const { return phases_.front().intervalMs; }

  void beginTick() {
    if (phase_ < phases_.size()) times_.push_back(monotonicNanoseconds());
  }

  void endTick() {
    if (phase_ >= phases_.size() || ++inPhase_ < phases_[phase_].count) return;
    inPhase_ = 0;
    if (++phase_ < phases_.size()) {
      setInterval_(phases_[phase_].intervalMs);
      return;
    }
    finish();
  }

 private:
  void finish() {
    std::size_t next = 0;
    for (const TickPhase& phase : phases_) {
      char name[32];
      std::snprintf(name, sizeof name, "tick-%u", static_cast<unsigned>(phase.intervalMs));
      for (std::size_t i = 0; i < phase.count; ++i) report(name, times_[next++]);
    }
    report("peak-rss-kb", peakResidentKilobytes());
    QCoreApplication::exit(0);
  }

  std::vector<TickPhase> phases_;
  std::function<void(std::uint32_t)> setInterval_;
  std::vector<std::int64_t> times_;
  std::size_t phase_ = 0;
  std::size_t inPhase_ = 0;
};

// Stamps "countdown-paint" once a window other than the board has been painted and handed to
// the window system for the first time: the countdown, after the probe's own "new-game" stamp.
class FirstOtherWindowPaint final : public QObject {
 public:
  explicit FirstOtherWindowPaint(QWidget& board) : QObject(&board), board_(board) {
    QCoreApplication::instance()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Expose || !watched->isWindowType() || watched == board_.windowHandle()) return false;
    watched->event(event);
    if (static_cast<QWindow*>(watched)->isExposed()) {
      stamp("countdown-paint");
      QCoreApplication::instance()->removeEventFilter(this);
    }
    return true;
  }

 private:
  QWidget& board_;
};

// The game's probes: its first paint and, when SERPENT_PROBE_TICKS asks for one, a run of ticks
// in a game it starts itself from the menu, the snake steered round a loop that never meets the
// frog.
void install(Tfrmplateau& board);

}  // namespace probes
