// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Counts the calls of the global operator new, which counting_allocator.cpp replaces for the
// whole program: a benchmark links that file to show how often the code it times allocates.
#pragma once

#include <cstdint>

namespace bench {

// Calls of any form of operator new since the program started.
std::uint64_t allocationCount();

}  // namespace bench
