// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The seed inputs of the fuzz targets, one folder each under fuzz/corpus, written and checked by
// make_corpus.cpp. Each input is named after its case.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace fuzz {

using Bytes = std::vector<std::uint8_t>;
using Corpus = std::map<std::string, Bytes>;  // file name to contents

Corpus storedBitmapSeeds();
Corpus scoreTableSeeds();

// The seeds of a target whose names say what its reader does with them (`valid-…` and
// `resource-…` read, `refused-…` not) and which it does otherwise: a seed under the wrong name
// would keep the corpus from showing the rule it is named after.
std::vector<std::string> scoreTableSeedsNotAsNamed(const Corpus& corpus);

}  // namespace fuzz
