// A score breakdown in the words of the interface's language, for the windows
// to show beside a results line.
#pragma once

#include <cstdint>
#include <string>

#include "engine/ScoreBreakdown.h"

namespace zelor {

// One word, its position, its score and, in brackets, the premiums it met (a
// premium met more than once carries its count): "SNAZZIER H4 64 (mot compte
// double x2)" in French (LanguageFlag 0), "... (double word x2)" otherwise.
std::string ScoredWordText(const ScoredWord& word, std::uint8_t languageFlag);

// The whole breakdown on one line, adding up to the line's score:
// "SNAZZIER H4 64 (mot compte double x2) + ZA 8G 22 + prime 50 = 136"
// ("+ bonus 50" in English); the bonus part only when the play earns it.
std::string ScoreBreakdownText(const ScoreBreakdown& breakdown, std::uint8_t languageFlag);

}  // namespace zelor
