// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// serpent-exec-stamp PROGRAM [ARGUMENT...]: writes "probe exec NANOSECONDS" (the monotonic
// clock) to standard error, then becomes PROGRAM through exec, with the same process id. With
// the program's own "probe first-paint" stamp it gives the time from exec to the first paint.
// Kept to the C library, so that the process it leaves behind weighs nothing.
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

int main(int argc, char* argv[]) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: serpent-exec-stamp PROGRAM [ARGUMENT...]\n");
    return 2;
  }
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  char line[64];
  const int length = std::snprintf(line, sizeof line, "probe exec %lld\n",
                                   static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec);
  if (length > 0) (void)!write(STDERR_FILENO, line, static_cast<std::size_t>(length));
  execvp(argv[1], argv + 1);
  std::fprintf(stderr, "serpent-exec-stamp: %s: %s\n", argv[1], std::strerror(errno));
  return 127;
}
