// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Another run of the program holding the lock of the best scores: takes the lock file's lock as
// the program takes it (a lock of its open file description on the whole file), says "held" on
// its standard output, and keeps it until it is killed.
//   lock_holder LOCK_FILE
#define _GNU_SOURCE
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

int main(int argc, char* argv[]) {
  if (argc != 2) {
    fprintf(stderr, "usage: lock_holder LOCK_FILE\n");
    return 2;
  }
  const int fd = open(argv[1], O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) {
    perror(argv[1]);
    return 1;
  }
  struct flock whole = {.l_type = F_WRLCK, .l_whence = SEEK_SET};
  if (fcntl(fd, F_OFD_SETLKW, &whole) != 0) {
    perror("F_OFD_SETLKW");
    return 1;
  }
  printf("held\n");
  fflush(stdout);
  for (;;) pause();
}
