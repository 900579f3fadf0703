#include "tests/properties/ReferenceRules.h"

#include <algorithm>
#include <cctype>
#include <functional>

namespace zelor::properties {

namespace {

constexpr std::string_view RowLetters = "ABCDEFGHIJKLMNO";

bool OnBoard(int c, int r) {
    return c >= 0 && c < Size && r >= 0 && r < Size;
}

struct Step {
    int dc = 1;
    int dr = 0;
};

Step Along(bool vertical) {
    return vertical ? Step{0, 1} : Step{1, 0};
}
Step Across(bool vertical) {
    return Along(!vertical);
}

int LetterFactor(int premium) {
    return premium == DoubleLetter ? 2 : premium == TripleLetter ? 3 : 1;
}
int WordFactor(int premium) {
    return premium == DoubleWord ? 2 : premium == TripleWord ? 3 : 1;
}

bool IsBlankIndex(const Placement& placement, int i) {
    const auto& blanks = placement.blankIndexes;
    return std::find(blanks.begin(), blanks.end(), i) != blanks.end();
}

// The word that a new tile forms across the line, with its score; nothing when
// the tile has no neighbour across the line.
std::optional<CrossWord> CrossWordAt(const Grid& grid, const Rules& rules, int c, int r,
                                     char letter, int tileValue, bool vertical) {
    const Step step = Across(vertical);
    int firstC = c, firstR = r;
    while (grid.Occupied(firstC - step.dc, firstR - step.dr)) {
        firstC -= step.dc;
        firstR -= step.dr;
    }
    CrossWord cross{.text = {}, .vertical = !vertical, .column = firstC, .row = firstR};
    for (int x = firstC, y = firstR;; x += step.dc, y += step.dr) {
        const bool isNew = x == c && y == r;
        if (!isNew && !grid.Occupied(x, y)) break;
        cross.text += isNew ? letter : grid.at(x, y).letter;
        cross.score +=
            isNew ? tileValue * LetterFactor(rules.PremiumAt(c, r)) : grid.at(x, y).value;
    }
    if (cross.text.size() < 2) return std::nullopt;
    cross.score *= WordFactor(rules.PremiumAt(c, r));
    return cross;
}

// Checks everything that depends on the rack: new tiles of the rack's letters,
// blanks only for letters it has run out of.
std::string RackFault(const Rack& rack, const std::array<int, 26>& played,
                      const std::vector<char>& blankLetters) {
    for (int x = 0; x < 26; ++x) {
        if (played[x] > rack.letters[x]) return "plays a letter the rack does not hold";
    }
    if (static_cast<int>(blankLetters.size()) > rack.blanks)
        return "uses more blanks than the rack";
    for (char letter : blankLetters) {
        if (played[letter - 'A'] < rack.letters[letter - 'A']) {
            return "plays a blank for a letter the rack still holds";
        }
    }
    return {};
}

// What is wrong with the placement before its squares are read: its length,
// its squares on the board, its word, its blank indexes and its ends.
std::string ShapeFault(const Grid& grid, const Rules& rules, const Placement& placement) {
    const int length = static_cast<int>(placement.word.size());
    const Step step = Along(placement.vertical);
    const int c0 = placement.column, r0 = placement.row;
    if (length < 2 || length > Size) return "has a word length outside 2..15";
    if (!OnBoard(c0, r0) || !OnBoard(c0 + (length - 1) * step.dc, r0 + (length - 1) * step.dr)) {
        return "leaves the board";
    }
    if (!rules.words.contains(placement.word)) return "lays a word that is not in the list";
    const auto& blanks = placement.blankIndexes;
    if (!std::is_sorted(blanks.begin(), blanks.end()) ||
        std::adjacent_find(blanks.begin(), blanks.end()) != blanks.end()) {
        return "lists its blanks out of order";
    }
    for (int index : blanks) {
        if (index < 0 || index >= length) return "marks a blank outside the word";
    }
    if (grid.Occupied(c0 - step.dc, r0 - step.dr) ||
        grid.Occupied(c0 + length * step.dc, r0 + length * step.dr)) {
        return "is a part of a longer run of letters";
    }
    return {};
}

int Bonus(const Rules& rules, int tilesPlayed) {
    if (rules.sevenOfEight) return tilesPlayed == 7 ? 50 : 0;
    return tilesPlayed >= 7 ? 50 : 0;
}

// Calls visit for every way to put `missing[x]` blanks on the new tiles of
// letter x, for all x at once.
void ForEachBlankChoice(const Placement& base, const std::vector<int>& newIndexes,
                        const std::array<int, 26>& missing,
                        const std::function<void(const Placement&)>& visit) {
    std::vector<int> candidates;
    for (int i : newIndexes) {
        if (missing[base.word[i] - 'A'] > 0) candidates.push_back(i);
    }
    const int count = static_cast<int>(candidates.size());
    for (unsigned mask = 0; mask < (1u << count); ++mask) {
        std::array<int, 26> chosen{};
        Placement placement = base;
        for (int k = 0; k < count; ++k) {
            if (!(mask & (1u << k))) continue;
            ++chosen[base.word[candidates[k]] - 'A'];
            placement.blankIndexes.push_back(candidates[k]);
        }
        if (chosen == missing) visit(placement);
    }
}

// The new-tile indexes of the word at this square, or nothing when a letter of
// the board differs from the word's.
std::optional<std::vector<int>> NewTileIndexes(const Grid& grid, const Placement& placement) {
    const Step step = Along(placement.vertical);
    std::vector<int> indexes;
    for (int i = 0; i < static_cast<int>(placement.word.size()); ++i) {
        const Tile& tile = grid.at(placement.column + i * step.dc, placement.row + i * step.dr);
        if (tile.letter == 0) {
            indexes.push_back(i);
        } else if (tile.letter != placement.word[i]) {
            return std::nullopt;
        }
    }
    return indexes;
}

// A quick look before anything is built: the word keeps clear of the letters
// beyond its ends, agrees with the board's letters, covers an empty square,
// needs no more blanks than the rack holds and, unless the board is empty,
// touches a tile. FindFault makes the full check.
bool WorthTrying(const Grid& grid, const Rack& rack, std::string_view word, bool vertical, int c0,
                 int r0, bool opening) {
    const Step step = Along(vertical), across = Across(vertical);
    const int length = static_cast<int>(word.size());
    if (grid.Occupied(c0 - step.dc, r0 - step.dr) ||
        grid.Occupied(c0 + length * step.dc, r0 + length * step.dr)) {
        return false;
    }
    std::array<int, 26> needed{};
    int blanksNeeded = 0;
    bool covers = false, touches = opening;
    for (int i = 0, c = c0, r = r0; i < length; ++i, c += step.dc, r += step.dr) {
        if (grid.Occupied(c, r)) {
            if (grid.at(c, r).letter != word[i]) return false;
            touches = true;
            continue;
        }
        covers = true;
        const int x = word[i] - 'A';
        if (++needed[x] > rack.letters[x]) ++blanksNeeded;
        touches = touches || grid.Occupied(c + across.dc, r + across.dr) ||
                  grid.Occupied(c - across.dc, r - across.dr);
    }
    return covers && touches && blanksNeeded <= rack.blanks;
}

// Whether the line or a line beside it holds a tile: no other line can take a
// placement on a board that has tiles.
bool NearTiles(const Grid& grid, bool vertical, int line) {
    const Step step = Along(vertical), across = Across(vertical);
    for (int k = 0; k < Size; ++k) {
        for (int side = -1; side <= 1; ++side) {
            const int c = step.dc * k + across.dc * (line + side);
            const int r = step.dr * k + across.dr * (line + side);
            if (grid.Occupied(c, r)) return true;
        }
    }
    return false;
}

void AddPlacementsAt(const Grid& grid, const Rack& rack, const Rules& rules, Placement base,
                     std::vector<Placement>& out) {
    const auto newIndexes = NewTileIndexes(grid, base);
    if (!newIndexes || newIndexes->empty()) return;
    std::array<int, 26> missing{};
    int missingTotal = 0;
    std::array<int, 26> needed{};
    for (int i : *newIndexes)
        ++needed[base.word[i] - 'A'];
    for (int x = 0; x < 26; ++x) {
        missing[x] = std::max(0, needed[x] - rack.letters[x]);
        missingTotal += missing[x];
    }
    if (missingTotal > rack.blanks) return;
    ForEachBlankChoice(base, *newIndexes, missing, [&](const Placement& candidate) {
        int score = 0;
        if (!FindFault(grid, rack, rules, candidate, score).empty()) return;
        out.push_back(candidate);
        out.back().score = score;
    });
}

}  // namespace

bool Grid::Occupied(int c, int r) const {
    return OnBoard(c, r) && at(c, r).letter != 0;
}

bool Grid::IsEmpty() const {
    return std::all_of(tiles.begin(), tiles.end(), [](const Tile& t) { return t.letter == 0; });
}

int Rack::TileCount() const {
    int count = blanks;
    for (int n : letters)
        count += n;
    return count;
}

std::string Rack::Text() const {
    std::string text;
    for (int x = 0; x < 26; ++x)
        text.append(letters[x], static_cast<char>('A' + x));
    return text + std::string(blanks, '?');
}

std::optional<Placement> ParseLine(std::string_view line) {
    Placement placement;
    if (line.size() < 12 || line.substr(4, 2) != "  ") return std::nullopt;
    const std::string_view field = line.substr(0, 4);
    const auto digits = field.find_first_not_of(' ');
    if (digits == std::string_view::npos) return std::nullopt;
    for (char ch : field.substr(digits)) {
        if (!std::isdigit(static_cast<unsigned char>(ch))) return std::nullopt;
        placement.score = placement.score * 10 + (ch - '0');
    }
    const auto wordEnd = line.find(' ', 6);
    if (wordEnd == std::string_view::npos || line.substr(wordEnd, 2) != "  ") return std::nullopt;
    placement.word = std::string(line.substr(6, wordEnd - 6));
    std::string_view rest = line.substr(wordEnd + 2);
    const auto codeEnd = std::min(rest.find(' '), rest.size());
    const std::string_view code = rest.substr(0, codeEnd);
    if (code.size() < 2) return std::nullopt;
    placement.vertical = std::isdigit(static_cast<unsigned char>(code[0])) != 0;
    const char rowLetter = placement.vertical ? code.back() : code.front();
    const std::string_view number =
        placement.vertical ? code.substr(0, code.size() - 1) : code.substr(1);
    const auto row = RowLetters.find(rowLetter);
    if (row == std::string_view::npos || number.empty() || number.size() > 2) return std::nullopt;
    placement.row = static_cast<int>(row);
    for (char ch : number) {
        if (!std::isdigit(static_cast<unsigned char>(ch))) return std::nullopt;
        placement.column = placement.column * 10 + (ch - '0');
    }
    placement.column -= 1;
    rest = rest.substr(codeEnd);
    if (!rest.empty()) {
        if (rest.size() < 3 || rest.substr(0, 2) != "  ") return std::nullopt;
        rest = rest.substr(1);
        while (!rest.empty()) {
            if (rest[0] != ' ' || rest.size() < 2) return std::nullopt;
            const auto end = std::min(rest.find(' ', 1), rest.size());
            int index = 0;
            for (char ch : rest.substr(1, end - 1)) {
                if (!std::isdigit(static_cast<unsigned char>(ch))) return std::nullopt;
                index = index * 10 + (ch - '0');
            }
            placement.blankIndexes.push_back(index - 1);
            rest = rest.substr(end);
        }
    }
    return placement;
}

std::string PositionText(bool vertical, int column, int row) {
    const std::string number = std::to_string(column + 1);
    return vertical ? number + RowLetters[row] : RowLetters[row] + number;
}

std::string FormatLine(const Placement& placement) {
    const std::string score = "   " + std::to_string(placement.score);
    std::string line = score.substr(score.size() - 4) + "  " + placement.word + "  ";
    line += PositionText(placement.vertical, placement.column, placement.row);
    if (!placement.blankIndexes.empty()) {
        line += ' ';
        for (int index : placement.blankIndexes)
            line += ' ' + std::to_string(index + 1);
    }
    return line;
}

std::string FindFault(const Grid& grid, const Rack& rack, const Rules& rules,
                      const Placement& placement, int& score) {
    if (auto fault = ShapeFault(grid, rules, placement); !fault.empty()) return fault;
    const int length = static_cast<int>(placement.word.size());
    const Step step = Along(placement.vertical);
    const int c0 = placement.column, r0 = placement.row;
    std::array<int, 26> played{};
    std::vector<char> blankLetters;
    int wordSum = 0, wordFactor = 1, crossSum = 0, tilesPlayed = 0;
    bool touches = false, coversCentre = false;
    for (int i = 0; i < length; ++i) {
        const int c = c0 + i * step.dc, r = r0 + i * step.dr;
        const char letter = placement.word[i];
        coversCentre = coversCentre || (c == Centre && r == Centre);
        if (grid.Occupied(c, r)) {
            if (grid.at(c, r).letter != letter) return "does not match a letter of the board";
            if (IsBlankIndex(placement, i)) return "marks a board tile as a blank";
            wordSum += grid.at(c, r).value;
            touches = true;
            continue;
        }
        const bool blank = IsBlankIndex(placement, i);
        if (blank) {
            blankLetters.push_back(letter);
        } else {
            ++played[letter - 'A'];
        }
        ++tilesPlayed;
        const int value = blank ? 0 : rules.Value(letter);
        const int premium = rules.PremiumAt(c, r);
        wordSum += value * LetterFactor(premium);
        wordFactor *= WordFactor(premium);
        if (const auto cross = CrossWordAt(grid, rules, c, r, letter, value, placement.vertical)) {
            if (!rules.words.contains(cross->text)) return "forms the cross word " + cross->text;
            crossSum += cross->score;
            touches = true;
        }
    }
    if (tilesPlayed == 0) return "covers no empty square";
    if (auto fault = RackFault(rack, played, blankLetters); !fault.empty()) return fault;
    if (grid.IsEmpty() ? !coversCentre : !touches) return "touches no tile of the board";
    if (rules.sevenOfEight && tilesPlayed >= 8) return "plays eight tiles in the 7/8 mode";
    score = wordSum * wordFactor + crossSum + Bonus(rules, tilesPlayed);
    return {};
}

std::vector<Placement> AllPlacements(const Grid& grid, const Rack& rack, const Rules& rules) {
    std::vector<Placement> found;
    const bool opening = grid.IsEmpty();
    for (const bool vertical : {false, true}) {
        const Step step = Along(vertical);
        for (int line = 0; line < Size; ++line) {
            if (opening ? vertical || line != Centre : !NearTiles(grid, vertical, line)) continue;
            for (const std::string& word : rules.words) {
                for (int start = 0; start + static_cast<int>(word.size()) <= Size; ++start) {
                    const int c0 = step.dc * start + step.dr * line;
                    const int r0 = step.dr * start + step.dc * line;
                    if (!WorthTrying(grid, rack, word, vertical, c0, r0, opening)) continue;
                    AddPlacementsAt(grid, rack, rules, {word, vertical, c0, r0, {}, 0}, found);
                }
            }
        }
    }
    return found;
}

std::vector<CrossWord> CrossWordsOf(const Grid& grid, const Rules& rules,
                                    const Placement& placement) {
    const Step step = Along(placement.vertical);
    std::vector<CrossWord> crossWords;
    for (int i = 0; i < static_cast<int>(placement.word.size()); ++i) {
        const int c = placement.column + i * step.dc, r = placement.row + i * step.dr;
        if (grid.Occupied(c, r)) continue;
        const char letter = placement.word[i];
        const int value = IsBlankIndex(placement, i) ? 0 : rules.Value(letter);
        if (auto cross = CrossWordAt(grid, rules, c, r, letter, value, placement.vertical)) {
            crossWords.push_back(*cross);
        }
    }
    return crossWords;
}

void Play(Grid& grid, const Rules& rules, const Placement& placement) {
    const Step step = Along(placement.vertical);
    for (int i = 0; i < static_cast<int>(placement.word.size()); ++i) {
        Tile& tile = grid.at(placement.column + i * step.dc, placement.row + i * step.dr);
        if (tile.letter != 0) continue;
        tile.letter = placement.word[i];
        tile.value = IsBlankIndex(placement, i) ? 0 : rules.Value(tile.letter);
    }
}

}  // namespace zelor::properties
