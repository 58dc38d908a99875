// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs every file of the given folders through the fuzz target once, the way libFuzzer would
// hand it over: each input in a buffer of exactly its own length, so that the address sanitizer
// sees a read past its end. Files whose names start with a dot are skipped. Fails when a folder
// is missing or when there is nothing to replay at all.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

std::vector<std::uint8_t> readAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    std::cerr << "cannot read " << path << "\n";
    std::exit(EXIT_FAILURE);
  }
  return bytes;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: fuzz_replay <folder>...\n";
    return EXIT_FAILURE;
  }
  std::vector<std::filesystem::path> inputs;
  for (int i = 1; i < argc; ++i) {
    const std::filesystem::path folder = argv[i];
    if (!std::filesystem::is_directory(folder)) {
      std::cerr << "no such folder: " << folder << "\n";
      return EXIT_FAILURE;
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.')) {
        inputs.push_back(entry.path());
      }
    }
  }
  if (inputs.empty()) {
    std::cerr << "nothing to replay\n";
    return EXIT_FAILURE;
  }
  std::sort(inputs.begin(), inputs.end());
  for (const std::filesystem::path& input : inputs) {
    std::cout << input.string() << std::endl;  // flushed, so that a crash shows which input it was
    const std::vector<std::uint8_t> bytes = readAll(input);
    // The vector may hold spare capacity behind its bytes; the copy holds none (an empty input
    // still gets a buffer of its own, of length zero).
    const std::unique_ptr<std::uint8_t[]> exact(new std::uint8_t[bytes.size()]);
    std::copy(bytes.begin(), bytes.end(), exact.get());
    LLVMFuzzerTestOneInput(exact.get(), bytes.size());
  }
  std::cout << "replayed " << inputs.size() << " inputs\n";
  return EXIT_SUCCESS;
}
