// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the seed inputs of every fuzz target into a folder of its own under the given one
// (stored_bitmap/, score_table/). The output is committed under fuzz/corpus; run the
// `fuzz_corpus` target after changing the seeds or the resources they come from. With --check it
// writes nothing and fails when the folders differ from what it would write.
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/seed_corpora.h"

namespace {

using fuzz::Bytes;
using fuzz::Corpus;

struct TargetSeeds {
  const char* folder;
  Corpus (*make)();
  std::vector<std::string> (*notAsNamed)(const Corpus&);  // none: the names say nothing of the reader
};
const TargetSeeds kTargets[] = {
    {"stored_bitmap", fuzz::storedBitmapSeeds, nullptr},
    {"score_table", fuzz::scoreTableSeeds, fuzz::scoreTableSeedsNotAsNamed},
};

// Makes a target's seeds, and throws when one of them is not what its name says.
Corpus seedsOf(const TargetSeeds& target) {
  Corpus corpus = target.make();
  if (target.notAsNamed == nullptr) return corpus;
  const std::vector<std::string> misnamed = target.notAsNamed(corpus);
  if (misnamed.empty()) return corpus;
  std::string names;
  for (const std::string& name : misnamed) names += " " + name;
  throw std::runtime_error(std::string(target.folder) + " seeds the reader does not treat as named:" + names);
}

Bytes readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

bool isTargetFolder(const std::string& name) {
  for (const TargetSeeds& target : kTargets) {
    if (name == target.folder) return true;
  }
  return false;
}

// Entries of the folder, dot files aside, that are not among the given names: seeds the
// generator no longer makes, or (at the top) anything but a target's folder.
template <typename Known>
std::vector<std::filesystem::path> strayEntries(const std::filesystem::path& folder, Known known) {
  std::vector<std::filesystem::path> stray;
  if (!std::filesystem::is_directory(folder)) return stray;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with('.') && !known(name)) stray.push_back(entry.path());
  }
  return stray;
}

int differencesFrom(const std::filesystem::path& folder, const Corpus& corpus) {
  int differences = 0;
  for (const auto& [name, bytes] : corpus) {
    const std::filesystem::path path = folder / name;
    if (!std::filesystem::is_regular_file(path)) {
      std::cerr << "missing: " << path.string() << "\n";
      ++differences;
    } else if (readFile(path) != bytes) {
      std::cerr << "differs: " << path.string() << "\n";
      ++differences;
    }
  }
  for (const std::filesystem::path& path :
       strayEntries(folder, [&corpus](const std::string& name) { return corpus.contains(name); })) {
    std::cerr << "not made by the generator: " << path.string() << "\n";
    ++differences;
  }
  return differences;
}

int check(const std::filesystem::path& folder) {
  int differences = 0;
  std::size_t seeds = 0;
  for (const TargetSeeds& target : kTargets) {
    const Corpus corpus = seedsOf(target);
    differences += differencesFrom(folder / target.folder, corpus);
    seeds += corpus.size();
  }
  for (const std::filesystem::path& path : strayEntries(folder, isTargetFolder)) {
    std::cerr << "not a fuzz target's folder: " << path.string() << "\n";
    ++differences;
  }
  if (differences != 0) {
    std::cerr << differences << " difference(s); rebuild the fuzz_corpus target and commit the result\n";
    return EXIT_FAILURE;
  }
  std::cout << seeds << " seed inputs up to date in " << folder.string() << "\n";
  return EXIT_SUCCESS;
}

void writeSeeds(const std::filesystem::path& folder, const Corpus& corpus) {
  std::filesystem::create_directories(folder);
  for (const std::filesystem::path& path :
       strayEntries(folder, [&corpus](const std::string& name) { return corpus.contains(name); })) {
    std::filesystem::remove(path);
  }
  for (const auto& [name, bytes] : corpus) {
    std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + (folder / name).string());
  }
  std::cout << "wrote " << corpus.size() << " seed inputs to " << folder.string() << "\n";
}

int write(const std::filesystem::path& folder) {
  for (const TargetSeeds& target : kTargets) writeSeeds(folder / target.folder, seedsOf(target));
  return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  const bool checking = args.size() == 2 && args[0] == "--check";
  if (!checking && args.size() != 1) {
    std::cerr << "usage: fuzz_make_corpus [--check] <folder>\n";
    return EXIT_FAILURE;
  }
  try {
    const std::filesystem::path folder(args.back());
    return checking ? check(folder) : write(folder);
  } catch (const std::exception& error) {
    std::cerr << "fuzz_make_corpus: " << error.what() << "\n";
    return EXIT_FAILURE;
  }
}
