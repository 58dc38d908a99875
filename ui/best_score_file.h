// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The table of best scores kept in the user's data folder ($XDG_DATA_HOME/jeu-du-serpent/scores),
// in the stored form of the "SCORE" resource. A file that cannot be read as a table is set aside,
// never overwritten; a record that cannot be written is kept again with the next one. An account
// without any home keeps its table for the run only, and is told so at the first save.
// The reading and the saves run off the window's thread, one after the other, and answer on the
// window's thread through its event loop: the lock they wait for, or a folder that never
// answers, never holds the windows.
#pragma once

#include <QByteArray>
#include <QString>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "game/best_score_store.h"
#include "platform/storage/document_file.h"

class QObject;

namespace ui {

// Where the saves run: away from the window's thread, one job at a time, in the order given.
class SaveRunner {
 public:
  virtual ~SaveRunner() = default;
  virtual void Run(std::function<void()> job) = 0;
  // Whether every job given has run, waiting for that up to `wait` at most.
  virtual bool Finish(std::chrono::milliseconds wait) = 0;
};

// The program's runner: a thread of its own, started with the first job, which takes none of
// the termination signals (they are the window's loop's). A job blocked for good in the file
// system cannot be stopped: once released, the thread is left to end with the process.
class SaveThread final : public SaveRunner {
 public:
  SaveThread() = default;
  ~SaveThread() override;
  SaveThread(const SaveThread&) = delete;
  SaveThread& operator=(const SaveThread&) = delete;

  void Run(std::function<void()> job) override;
  bool Finish(std::chrono::milliseconds wait) override;

 private:
  struct Queue {
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::function<void()>> jobs;
    bool running = false;  // a job is under way
    bool closing = false;
  };
  static void serve(const std::shared_ptr<Queue>& queue);

  // Shared with the thread, which may outlive this object.
  std::shared_ptr<Queue> queue_ = std::make_shared<Queue>();
  std::thread thread_;
};

class BestScoreFile final : public game::BestScoreStore {
 public:
  // None: no file, the table lives as long as the store. The saves run on `runner` (a thread of
  // the store's own when none is given) and wait for the lock as `patience` says.
  explicit BestScoreFile(const std::optional<QByteArray>& path = defaultPath(), std::unique_ptr<SaveRunner> runner = {},
                         platform::LockPatience patience = {});
  ~BestScoreFile();
  BestScoreFile(const BestScoreFile&) = delete;
  BestScoreFile& operator=(const BestScoreFile&) = delete;

  static std::optional<QByteArray> defaultPath();

  // Reads the file on the saves' runner, before the saves asked after, without waiting for its
  // lock. An unreadable file set aside, or a file that cannot be read at all, is told in the
  // answer's notice.
  void Load(Loaded loaded) override;
  // Both answer through the event loop of the thread that made the store; never once the store
  // is gone. A file found unreadable and set aside meanwhile is told in the answer's notice.
  void Save(const game::ScoreEntry& record, Answered answered) override;

  // Whether the reading and every save asked have answered or are about to, waiting up to `wait`
  // at most: false when one still waits on the file system.
  bool FinishSaves(std::chrono::milliseconds wait);

  std::optional<QByteArray> path() const;

 private:
  struct Keeper;
  struct Mailbox;

  std::shared_ptr<Keeper> keeper_;
  std::shared_ptr<Mailbox> mailbox_;
  std::unique_ptr<SaveRunner> runner_;
  // The table of a run without a file.
  game::BestScores kept_ = game::BestScores::Default();
  bool toldKeptForTheRun_ = false;
};

}  // namespace ui
