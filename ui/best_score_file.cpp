// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/best_score_file.h"

#include <pthread.h>
#include <signal.h>

#include <QDateTime>
#include <QMetaObject>
#include <QObject>
#include <exception>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/dispatch.h"
#include "platform/core/errors.h"
#include "ui/name_unicode.h"

namespace ui {

namespace {

// Keeps the best scores in a document file when a path is given, and otherwise in kept_, in
// memory. Load puts what went wrong into notice_ for TakeNotice to hand over, while Save reports
// its messages itself. A save does not write back the table Load returned: it adds the records in
// unsaved_ to what the file holds at that moment.
const platform::DocumentName kBestScores{QStringLiteral("les meilleurs scores"), QStringLiteral("des meilleurs scores")};
const QString kDefaultTableUsed = QStringLiteral("le tableau par défaut est utilisé");

std::optional<game::BestScores> readTable(const QByteArray& bytes) {
  return game::BestScores::Read(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                                unicodeText());
}

QByteArray bytesOf(const game::BestScores& table) { return QByteArray::fromStdString(table.Write()); }

}  // namespace

// ---- The save thread ----------------------------------------------------------------------------

SaveThread::~SaveThread() {
  bool idle = false;
  {
    const std::lock_guard lock(queue_->mutex);
    queue_->closing = true;
    idle = queue_->jobs.empty() && !queue_->running;
  }
  queue_->changed.notify_all();
  if (!thread_.joinable()) return;
  // A job under way may wait on the file system for good; the thread then holds the queue alone.
  if (idle) {
    thread_.join();
  } else {
    thread_.detach();
  }
}

void SaveThread::Run(std::function<void()> job) {
  const std::lock_guard lock(queue_->mutex);
  queue_->jobs.push_back(std::move(job));
  if (!thread_.joinable()) {
    // The thread inherits the signal mask it is started with: every signal for the process then
    // goes to the window's thread, whose loop ends the program, and none breaks into a save.
    sigset_t all;
    sigset_t before;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &before);
    thread_ = std::thread(serve, queue_);
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
  }
  queue_->changed.notify_all();
}

bool SaveThread::Finish(std::chrono::milliseconds wait) {
  std::unique_lock lock(queue_->mutex);
  return queue_->changed.wait_for(lock, wait, [this] { return queue_->jobs.empty() && !queue_->running; });
}

void SaveThread::serve(const std::shared_ptr<Queue>& queue) {
  std::unique_lock lock(queue->mutex);
  for (;;) {
    queue->changed.wait(lock, [&] { return !queue->jobs.empty() || queue->closing; });
    if (queue->jobs.empty()) return;
    std::function<void()> job = std::move(queue->jobs.front());
    queue->jobs.pop_front();
    queue->running = true;
    lock.unlock();
    job();
    job = nullptr;
    lock.lock();
    queue->running = false;
    queue->changed.notify_all();
  }
}

// ---- The file -----------------------------------------------------------------------------------

// The file and the records not yet in it. Only the save jobs touch the records, one at a time;
// the file's own state never changes.
struct BestScoreFile::Keeper {
  Keeper(const QByteArray& path, platform::LockPatience patience) : file(path, kBestScores, std::move(patience)) {}

  game::LoadAnswer load() const noexcept {
    game::LoadAnswer answer{game::BestScores::Default(), {}};
    try {
      const platform::DocumentFile::Loaded loaded =
          file.load([](const QByteArray& bytes) { return readTable(bytes).has_value(); }, QDateTime::currentDateTime());
      if (loaded.setAsidePath) {
        answer.notice =
            platform::setAsideNotice(kBestScores, file.path(), *loaded.setAsidePath, kDefaultTableUsed).toStdString();
      }
      if (loaded.document) {
        if (std::optional<game::BestScores> table = readTable(*loaded.document)) answer.table = *table;
      }
    } catch (const std::exception& error) {
      answer.notice = error.what();
    } catch (...) {
      answer.notice = "Erreur inconnue";
    }
    return answer;
  }

  game::SaveAnswer save(const game::ScoreEntry& record) noexcept {
    try {
      unsaved.push_back(record);
      const auto merge = [this](const std::optional<QByteArray>& current) -> std::optional<QByteArray> {
        std::optional<game::BestScores> table = current ? readTable(*current) : game::BestScores::Default();
        if (!table) return std::nullopt;  // unreadable: set aside, then merged into the default table
        for (const game::ScoreEntry& entry : unsaved) table->Insert(entry);
        return bytesOf(*table);
      };
      const platform::DocumentFile::Saved saved = file.save(merge, QDateTime::currentDateTime());
      unsaved.clear();
      game::SaveAnswer answer{readTable(saved.document), {}, {}};
      if (saved.setAsidePath) {
        // Another run of the program, or an editor, left the file unreadable since it was loaded.
        answer.notice =
            platform::setAsideNotice(kBestScores, file.path(), *saved.setAsidePath, kDefaultTableUsed).toStdString();
      }
      return answer;
    } catch (const std::exception& error) {
      return {std::nullopt, error.what(), {}};
    } catch (...) {
      return {std::nullopt, "Erreur inconnue", {}};
    }
  }

  const platform::DocumentFile file;
  // The record being saved, and any whose save failed.
  std::vector<game::ScoreEntry> unsaved;
};

// Where the answers go: an object of the window's thread, whose event loop runs them; none once
// the store is gone, and the answers then go nowhere.
struct BestScoreFile::Mailbox {
  void deliver(std::function<void()> answer) {
    const std::lock_guard lock(mutex);
    if (receiver != nullptr) QMetaObject::invokeMethod(receiver, std::move(answer), Qt::QueuedConnection);
  }
  void close() {
    const std::lock_guard lock(mutex);
    delete receiver;  // with the answers already posted to it
    receiver = nullptr;
  }

  std::mutex mutex;
  QObject* receiver = new QObject();
};

BestScoreFile::BestScoreFile(const std::optional<QByteArray>& path, std::unique_ptr<SaveRunner> runner,
                             platform::LockPatience patience)
    : mailbox_(std::make_shared<Mailbox>()),
      runner_(runner ? std::move(runner) : std::make_unique<SaveThread>()) {
  if (path) keeper_ = std::make_shared<Keeper>(*path, std::move(patience));
}

BestScoreFile::~BestScoreFile() { mailbox_->close(); }

std::optional<QByteArray> BestScoreFile::defaultPath() {
  return platform::userDataFile(QStringLiteral("jeu-du-serpent"), QStringLiteral("scores"));
}

std::optional<QByteArray> BestScoreFile::path() const {
  if (!keeper_) return std::nullopt;
  return keeper_->file.path();
}

void BestScoreFile::Load(Loaded loaded) {
  if (!keeper_) {
    loaded({kept_, {}});
    return;
  }
  runner_->Run([keeper = keeper_, mailbox = mailbox_, loaded = std::move(loaded)] {
    mailbox->deliver([answer = keeper->load(), loaded] { platform::dispatch([&] { loaded(answer); }); });
  });
}

void BestScoreFile::Save(const game::ScoreEntry& record, Answered answered) {
  if (!keeper_) {
    // Said once: the later records of the run go to the same table without a word.
    if (!std::exchange(toldKeptForTheRun_, true)) platform::reportError(platform::kKeptForTheRunOnly.toStdString());
    kept_.Insert(record);
    answered({kept_, {}, {}});
    return;
  }
  runner_->Run([keeper = keeper_, mailbox = mailbox_, record, answered = std::move(answered)] {
    mailbox->deliver([answer = keeper->save(record), answered] { platform::dispatch([&] { answered(answer); }); });
  });
}

bool BestScoreFile::FinishSaves(std::chrono::milliseconds wait) { return runner_->Finish(wait); }

}  // namespace ui
