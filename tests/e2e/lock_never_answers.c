// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Preloaded into the program (LD_PRELOAD), a folder whose locks never answer, as a hard-mounted
// network folder does once its server is gone: every request for a lock, fcntl's open file
// description locks and flock, blocks for good. With NEVER_ANSWERING_FOLDER naming a folder,
// nothing in it answers at all, as when the server went before the program started: every open,
// stat, mkdir and opendir of a path inside it blocks for good too. Every other call goes through
// as it was.
#define _GNU_SOURCE
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stddef.h>
#include <stdlib.h>
#include <string.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/types.h>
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

// ---- A folder where nothing answers --------------------------------------------------------------

// Whether the path is inside the folder NEVER_ANSWERING_FOLDER names (an absolute path, as the
// program's own are).
static int inside_the_dead_folder(const char* path) {
  const char* folder = getenv("NEVER_ANSWERING_FOLDER");
  if (folder == NULL || folder[0] == '\0' || path == NULL) return 0;
  const size_t length = strlen(folder);
  return strncmp(path, folder, length) == 0 && (path[length] == '/' || path[length] == '\0');
}

typedef int (*open_function)(const char*, int, ...);
typedef int (*stat_function)(const char*, struct stat*);
typedef int (*mkdir_function)(const char*, mode_t);
typedef DIR* (*opendir_function)(const char*);

static int open_as_it_was(const char* path, int flags, va_list arguments) {
  // The mode comes only with a file to be made.
  const mode_t mode = (flags & (O_CREAT | O_TMPFILE)) != 0 ? (mode_t)va_arg(arguments, int) : 0;
  open_function real;
  next_definition("open", &real, sizeof real);
  return real(path, flags, mode);
}

int open(const char* path, int flags, ...) {
  if (inside_the_dead_folder(path)) never_answer();
  va_list arguments;
  va_start(arguments, flags);
  const int fd = open_as_it_was(path, flags, arguments);
  va_end(arguments);
  return fd;
}

// The call for files counted in 64 bits: the same one on a 64-bit system, and near enough for a
// test's small files elsewhere.
int open64(const char* path, int flags, ...) __attribute__((alias("open")));

int stat(const char* path, struct stat* status) {
  if (inside_the_dead_folder(path)) never_answer();
  stat_function real;
  next_definition("stat", &real, sizeof real);
  return real(path, status);
}

int lstat(const char* path, struct stat* status) {
  if (inside_the_dead_folder(path)) never_answer();
  stat_function real;
  next_definition("lstat", &real, sizeof real);
  return real(path, status);
}

int mkdir(const char* path, mode_t mode) {
  if (inside_the_dead_folder(path)) never_answer();
  mkdir_function real;
  next_definition("mkdir", &real, sizeof real);
  return real(path, mode);
}

DIR* opendir(const char* path) {
  if (inside_the_dead_folder(path)) never_answer();
  opendir_function real;
  next_definition("opendir", &real, sizeof real);
  return real(path);
}
