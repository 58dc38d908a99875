// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Preloaded into the program (LD_PRELOAD), a folder whose locks never answer, as a hard-mounted
// network folder does once its server is gone: every request for a lock, fcntl's open file
// description locks and flock, blocks for good. Every other call goes through as it was.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stddef.h>
#include <string.h>
#include <sys/file.h>
#include <unistd.h>

typedef int (*fcntl_function)(int, int, ...);
typedef int (*flock_function)(int, int);

static _Noreturn void never_answer(void) {
  for (;;) pause();
}

static int asks_for_a_lock(int command) { return command == F_OFD_SETLK || command == F_OFD_SETLKW; }

// The next definition of the function, the C library's. (ISO C has no conversion from dlsym's
// object pointer to a function pointer: the pointer's bytes are copied.)
static void* next_definition(const char* name, void* function, size_t size) {
  void* const found = dlsym(RTLD_NEXT, name);
  memcpy(function, &found, size);
  return found;
}

// fcntl's third argument is an int or a pointer, which the calling convention passes alike.
static int forward(const char* name, int fd, int command, void* argument) {
  fcntl_function real;
  next_definition(name, &real, sizeof real);
  return real(fd, command, argument);
}

int fcntl(int fd, int command, ...) {
  va_list arguments;
  va_start(arguments, command);
  void* argument = va_arg(arguments, void*);
  va_end(arguments);
  if (asks_for_a_lock(command)) never_answer();
  return forward("fcntl", fd, command, argument);
}

int fcntl64(int fd, int command, ...) {
  va_list arguments;
  va_start(arguments, command);
  void* argument = va_arg(arguments, void*);
  va_end(arguments);
  if (asks_for_a_lock(command)) never_answer();
  return forward("fcntl64", fd, command, argument);
}

int flock(int fd, int operation) {
  if (operation & (LOCK_SH | LOCK_EX)) never_answer();
  flock_function real;
  next_definition("flock", &real, sizeof real);
  return real(fd, operation);
}
