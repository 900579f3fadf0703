#include "settings/ScoreBreakdownText.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "engine/Scoring.h"
#include "settings/LanguageTables.h"

namespace zelor {
namespace {

constexpr std::array<std::pair<PremiumKind, BreakdownTextId>, 4> PremiumTexts{{
    {PremiumKind::DoubleLetter, BreakdownTextId::DoubleLetter},
    {PremiumKind::TripleLetter, BreakdownTextId::TripleLetter},
    {PremiumKind::DoubleWord, BreakdownTextId::DoubleWord},
    {PremiumKind::TripleWord, BreakdownTextId::TripleWord},
}};

// "lettre compte triple" after the letter it weighs on, "mot compte double" alone.
std::string PremiumLabel(const PremiumMet& premium, std::uint8_t languageFlag) {
    const auto row = std::find_if(PremiumTexts.begin(), PremiumTexts.end(),
                                  [&](const auto& entry) { return entry.first == premium.kind; });
    if (row == PremiumTexts.end()) return {};
    const std::string text(BreakdownText(row->second, languageFlag));
    return LetterMultiplier(premium.kind) > 1 ? premium.letter + (" " + text) : text;
}

// " (Z lettre compte triple, mot compte double x2)", or nothing without premiums.
std::string PremiumsText(const std::vector<PremiumMet>& premiums, std::uint8_t languageFlag) {
    std::vector<std::pair<std::string, int>> labels;  // label and times met, as first met
    for (const PremiumMet& premium : premiums) {
        std::string label = PremiumLabel(premium, languageFlag);
        const auto seen = std::find_if(labels.begin(), labels.end(),
                                       [&](const auto& entry) { return entry.first == label; });
        if (seen != labels.end()) {
            ++seen->second;
        } else {
            labels.emplace_back(std::move(label), 1);
        }
    }
    std::string text;
    for (const auto& [label, count] : labels) {
        text += text.empty() ? " (" : ", ";
        text += label;
        if (count > 1) text += " x" + std::to_string(count);
    }
    return text.empty() ? text : text + ")";
}

}  // namespace

std::string ScoredWordText(const ScoredWord& word, std::uint8_t languageFlag) {
    return word.word + ' ' + word.position + ' ' + std::to_string(word.score) +
           PremiumsText(word.premiums, languageFlag);
}

std::string ScoreBreakdownText(const ScoreBreakdown& breakdown, std::uint8_t languageFlag) {
    std::string text = ScoredWordText(breakdown.mainWord, languageFlag);
    for (const ScoredWord& cross : breakdown.crossWords)
        text += " + " + ScoredWordText(cross, languageFlag);
    if (breakdown.bonus > 0) {
        text += " + ";
        text += BreakdownText(BreakdownTextId::Bonus, languageFlag);
        text += ' ' + std::to_string(breakdown.bonus);
    }
    return text + " = " + std::to_string(breakdown.Total());
}

}  // namespace zelor
