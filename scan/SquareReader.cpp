#include "scan/SquareReader.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <functional>

#include "scan/Premiums.h"
#include "scan/TileInk.h"

namespace zelor::scan {

namespace {

constexpr int Squares = BoardSide * BoardSide;
constexpr float SameColour = 16;  // Lab distance within which squares share a colour
constexpr int MostBlanks = 2;
constexpr int LoneColour = 2;  // groups this small are judged square by square
constexpr float LoneLetterDistance = 1.5f;
constexpr float DefaultLetterDistance =
    3.5f;  // a game has two blanks: a cue that finds more is unreliable
// Small letters drawn as smaller capitals; those that rise as high as capitals; those that
// hang below the line. The others are shorter than capitals and start lower.
constexpr const char* SameShapeSmallLetters = "cosuvwxz";
constexpr const char* TallSmallLetters = "bdfhiklt";
constexpr const char* HangingSmallLetters = "gjpqy";
// Capitals that many fonts draw below the line, as tall as a hanging small letter.
constexpr const char* DescendingCapitals = "jq";
constexpr float ShorterThanCapital = 0.85f;
constexpr float LowerTop = 0.04f;
constexpr float TallerThanCapital = 1.05f;
constexpr float SureSmallShape = 0.1f;  // margin a small letter's shape needs to tell a blank
constexpr float SureTallShape = 0.15f;  // and a small letter as high as a capital
// A tile of a colour of its own beside the board's tiles (a blank drawn in another colour:
// small letters match the drawn shapes less closely) may be this much farther from a letter.
constexpr float NeighbourLetterDistance = 2.5f;
constexpr float SureNeighbourLetter = 0.15f;
// A value digit: the corner of a tile holds at least this share of ink on the usual tile,
// and a tile with under this share of the usual corner's ink shows none.
constexpr float ValueCornerInk = 0.03f;
constexpr float NoValueShare = 0.25f;
// A letter this far (Lab) from the usual letter colour is drawn in another colour. Its
// lightness counts little: thin strokes of a small letter look lighter or darker than thick
// ones, being mixed with the tile's colour.
constexpr float OtherInk = 25;
const cv::Vec3f InkWeights(0.3f, 1, 1);

struct Square {
    cv::Vec3f colour;
    TileInk ink;
    int group = 0;
    bool tile = false;
};

using Board = std::array<Square, Squares>;

// Light across a photo of a screen is uneven. The brightness of the most common square
// colour (the plain squares) is fitted with a smooth surface over the board, and every
// square's colour is divided by it.
void EvenOutLight(Board& board, const std::vector<int>& plain) {
    if (plain.size() < 12) return;
    cv::Mat terms(static_cast<int>(plain.size()), 6, CV_32F), values(terms.rows, 1, CV_32F);
    auto fill = [](float* row, int index) {
        float x = float(index % BoardSide) / 7 - 1, y = float(index / BoardSide) / 7 - 1;
        float t[] = {1, x, y, x * x, y * y, x * y};
        std::copy(t, t + 6, row);
    };
    for (int i = 0; i < terms.rows; ++i) {
        fill(terms.ptr<float>(i), plain[i]);
        values.at<float>(i) = board[plain[i]].colour[0];
    }
    cv::Mat fit;
    if (!cv::solve(terms, values, fit, cv::DECOMP_SVD)) return;
    float mean = float(cv::mean(values)[0]);
    for (int i = 0; i < Squares; ++i) {
        cv::Mat row(1, 6, CV_32F);
        fill(row.ptr<float>(), i);
        float light = float(row.dot(fit.t())) / mean;
        if (light < 0.3f) continue;
        cv::Vec3f& c = board[i].colour;
        c = cv::Vec3f(c[0] / light, 128 + (c[1] - 128) / light, 128 + (c[2] - 128) / light);
    }
}

// Groups the squares by colour: each joins the first group whose mean is near, then every
// square moves to the group whose mean is nearest. Returns the number of groups.
int GroupColours(Board& board, cv::Vec3f weights, float near) {
    std::vector<cv::Vec3f> means;
    auto weighted = [&](cv::Vec3f c) { return c.mul(weights); };
    for (Square& s : board) {
        auto found = std::find_if(means.begin(), means.end(), [&](cv::Vec3f m) {
            return ColourDistance(weighted(m), weighted(s.colour)) < near;
        });
        s.group = static_cast<int>(found - means.begin());
        if (found == means.end()) means.push_back(s.colour);
    }
    std::vector<cv::Vec3f> sums(means.size());
    std::vector<int> counts(means.size());
    for (const Square& s : board)
        sums[s.group] += s.colour, ++counts[s.group];
    for (std::size_t g = 0; g < means.size(); ++g)
        means[g] = sums[g] / float(counts[g]);
    for (Square& s : board) {
        float best = 1e9f;
        for (std::size_t g = 0; g < means.size(); ++g) {
            float d = ColourDistance(weighted(means[g]), weighted(s.colour));
            if (d < best) best = d, s.group = static_cast<int>(g);
        }
    }
    return static_cast<int>(means.size());
}

std::vector<int> GroupSizes(const Board& board, int groups) {
    std::vector<int> sizes(groups);
    for (const Square& s : board)
        ++sizes[s.group];
    return sizes;
}

std::vector<int> LargestGroup(const Board& board, int groups) {
    std::vector<int> sizes = GroupSizes(board, groups);
    int largest = int(std::max_element(sizes.begin(), sizes.end()) - sizes.begin());
    std::vector<int> members;
    for (int i = 0; i < Squares; ++i)
        if (board[i].group == largest) members.push_back(i);
    return members;
}

// Groups of a premium square's colour: more squares than a game has blanks (two blanks of a
// colour of their own may both lie on premium squares of one kind), all on premium squares
// of one kind.
// Whatever their labels look like at a small size, they are empty squares.
std::vector<bool> PremiumGroups(const Board& board, int groups) {
    std::vector<char> kind(groups, 0);
    std::vector<int> sizes = GroupSizes(board, groups);
    std::vector<bool> premium(groups, true);
    for (int i = 0; i < Squares; ++i) {
        char k = PremiumMark(i / BoardSide, i % BoardSide);
        int g = board[i].group;
        if (k == '.' || (kind[g] && kind[g] != k)) premium[g] = false;
        kind[g] = k;
    }
    for (int g = 0; g < groups; ++g)
        premium[g] = premium[g] && sizes[g] > MostBlanks;
    return premium;
}

template <typename Value>
Value Median(std::vector<Value> values, Value none) {
    if (values.empty()) return none;
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

bool NextToTile(const Board& board, int index) {
    int row = index / BoardSide, column = index % BoardSide;
    constexpr int Steps[][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (const auto& step : Steps) {
        int r = row + step[0], c = column + step[1];
        if (r >= 0 && r < BoardSide && c >= 0 && c < BoardSide && board[r * BoardSide + c].tile)
            return true;
    }
    return false;
}

// A colour group of several squares holds tiles when most of its squares show one letter
// each. A square of a colour of its own (a blank drawn in another colour, or a premium
// square with a sign such as a star) is a tile when its shape is about as close to a letter
// as the letters of the other tiles are, or a little farther but clearly one letter and
// beside a tile, as every tile of a game stands.
void MarkTiles(Board& board, int groups) {
    std::vector<int> sizes = GroupSizes(board, groups), letters(groups);
    for (const Square& s : board)
        letters[s.group] += s.ink.letter;
    std::vector<float> distances;
    for (const Square& s : board)
        if (sizes[s.group] > LoneColour && 2 * letters[s.group] > sizes[s.group] && s.ink.letter)
            distances.push_back(s.ink.guess.distance);
    float usual = Median(distances, DefaultLetterDistance);
    std::vector<bool> premium = PremiumGroups(board, groups);
    for (Square& s : board)
        s.tile = !premium[s.group] && sizes[s.group] > LoneColour &&
                 2 * letters[s.group] > sizes[s.group];
    const Board grouped = board;
    for (int i = 0; i < Squares; ++i) {
        Square& s = board[i];
        if (premium[s.group] || sizes[s.group] > LoneColour || !s.ink.letter) continue;
        float distance = s.ink.guess.distance;
        s.tile = distance <= LoneLetterDistance * usual ||
                 (distance <= NeighbourLetterDistance * usual &&
                  s.ink.guess.margin >= SureNeighbourLetter && NextToTile(grouped, i));
    }
}

// The height and the top of an ordinary tile's letter, as shares of the square's side.
struct LetterSize {
    float height = 0;
    float top = 0;
};

LetterSize UsualLetterSize(const Board& board) {
    std::vector<float> heights, tops;
    for (const Square& s : board) {
        if (!s.tile || !s.ink.letter) continue;
        heights.push_back(s.ink.height);
        tops.push_back(s.ink.top);
    }
    return {Median(heights, 0.0f), Median(tops, 0.0f)};
}

// A small letter. Its shape is a capital's but it is shorter; or its shape is a small
// letter's and: rising as high as a capital, its shape is clearly one; hanging below the
// line, it starts lower or (drawn centred on the tile) it is taller than a capital that
// stays on the line; otherwise it starts lower or is shorter than a capital. Tiles only are
// asked, so a small letter counts even when it is shorter than the shortest shape read as a
// letter on its own.
bool SmallLetter(const TileInk& ink, LetterSize usual) {
    char small = static_cast<char>(std::tolower(ink.guess.letter));
    bool lower = ink.top > usual.top + LowerTop;
    if (std::strchr(SameShapeSmallLetters, small))
        return ink.height < ShorterThanCapital * usual.height;
    if (!ink.guess.smallShape || ink.guess.margin < SureSmallShape) return false;
    if (std::strchr(TallSmallLetters, small)) return ink.guess.margin >= SureTallShape;
    if (std::strchr(HangingSmallLetters, small))
        return lower || (ink.height > TallerThanCapital * usual.height &&
                         !std::strchr(DescendingCapitals, small));
    return lower || ink.height < ShorterThanCapital * usual.height;
}

// The usual letter colour of the tiles of the usual colour.
cv::Vec3f UsualInk(const Board& board, int tileGroup) {
    std::vector<float> channels[3];
    for (const Square& s : board)
        if (s.tile && s.group == tileGroup && s.ink.height > 0)
            for (int c = 0; c < 3; ++c)
                channels[c].push_back(s.ink.inkColour[c]);
    return {Median(channels[0], 0.0f), Median(channels[1], 0.0f), Median(channels[2], 0.0f)};
}

// The ways a look may draw blanks: another tile colour, another letter colour, no value
// digit, a small letter. Each cue is trusted only when it picks out at most two tiles, and,
// since a look draws all its blanks one way, once a cue is trusted a later one only when it
// picks one of the same tiles; the tiles of a cue not trusted are only marked unsure. A
// colour cue, once trusted, tells all the blanks: tiles that only other cues pick are
// marked unsure.
void FindBlanks(const Board& board, int tileGroup, std::array<bool, Squares>& blank,
                std::array<bool, Squares>& doubtful) {
    std::vector<float> corners;
    for (const Square& s : board)
        if (s.tile && s.group == tileGroup) corners.push_back(s.ink.cornerInk);
    float usualCorner = Median(corners, 0.0f);
    bool valuesShown = usualCorner >= ValueCornerInk;
    cv::Vec3f usualInk = UsualInk(board, tileGroup);
    LetterSize usual = UsualLetterSize(board);
    struct Cue {
        bool byColour;
        std::function<bool(const Square&)> picks;
    };
    const Cue cues[] = {
        {true, [&](const Square& s) { return s.group != tileGroup; }},
        {true,
         [&](const Square& s) {
             return s.ink.height > 0 && ColourDistance(s.ink.inkColour.mul(InkWeights),
                                                       usualInk.mul(InkWeights)) > OtherInk;
         }},
        {false,
         [&](const Square& s) {
             return valuesShown && s.ink.height > 0 && s.ink.cornerInk < NoValueShare * usualCorner;
         }},
        {false, [&](const Square& s) { return SmallLetter(s.ink, usual); }},
    };
    bool decided = false;
    std::array<bool, Squares> byColour{};
    for (const Cue& cue : cues) {
        std::vector<int> picked;
        for (int i = 0; i < Squares; ++i)
            if (board[i].tile && cue.picks(board[i])) picked.push_back(i);
        bool trusted = !picked.empty() && picked.size() <= MostBlanks &&
                       (!decided ||
                        std::any_of(picked.begin(), picked.end(), [&](int i) { return blank[i]; }));
        for (int i : picked) {
            (trusted ? blank : doubtful)[i] = true;
            byColour[i] = byColour[i] || (trusted && cue.byColour);
        }
        decided = decided || trusted;
    }
    if (std::find(byColour.begin(), byColour.end(), true) == byColour.end()) return;
    for (int i = 0; i < Squares; ++i)
        if (blank[i] && !byColour[i]) blank[i] = false, doubtful[i] = true;
}

int TileGroup(const Board& board, int groups) {
    std::vector<int> counts(groups);
    for (const Square& s : board)
        counts[s.group] += s.tile;
    return int(std::max_element(counts.begin(), counts.end()) - counts.begin());
}

std::vector<cv::Vec3f> GroupMeans(const Board& board, int groups) {
    std::vector<cv::Vec3f> sums(groups);
    std::vector<int> counts(groups);
    for (const Square& s : board)
        sums[s.group] += s.colour, ++counts[s.group];
    for (int g = 0; g < groups; ++g)
        sums[g] /= float(std::max(1, counts[g]));
    return sums;
}

}  // namespace

TileLook ReadSquares(const cv::Mat& lab, BoardReading& reading) {
    Board board;
    for (int i = 0; i < Squares; ++i) {
        cv::Rect square(i % BoardSide * SquarePixels, i / BoardSide * SquarePixels, SquarePixels,
                        SquarePixels);
        board[i].colour = BackgroundColour(lab, square);
        board[i].ink = ReadTileInk(lab, square, board[i].colour);
    }
    // Plain squares first by hue, which uneven light changes little, then by the whole colour.
    EvenOutLight(board, LargestGroup(board, GroupColours(board, {0.3f, 1, 1}, SameColour)));
    int groups = GroupColours(board, {1, 1, 1}, SameColour);
    MarkTiles(board, groups);
    int tileGroup = TileGroup(board, groups);
    std::array<bool, Squares> blank{}, doubtful{};
    FindBlanks(board, tileGroup, blank, doubtful);

    TileLook look;
    std::vector<cv::Vec3f> means = GroupMeans(board, groups);
    for (int i = 0; i < Squares; ++i) {
        const Square& s = board[i];
        char& symbol = reading.squares[i / BoardSide][i % BoardSide];
        float& confidence = reading.confidence[i / BoardSide][i % BoardSide];
        symbol = '.';
        confidence = s.ink.letter ? 1 - s.ink.guess.margin : 1;
        if (s.tile) {
            look.found = true;
            symbol = blank[i] ? char(std::tolower(s.ink.guess.letter)) : s.ink.guess.letter;
            confidence = s.ink.letter ? s.ink.guess.margin : 0;
            if (s.group != tileGroup && std::find(look.others.begin(), look.others.end(),
                                                  means[s.group]) == look.others.end())
                look.others.push_back(means[s.group]);
        }
        // Many fonts draw a small l as a capital I: a bar.
        bool bar = blank[i] && s.ink.guess.letter == 'I';
        reading.unsure[i / BoardSide][i % BoardSide] =
            doubtful[i] || bar || confidence < 0.15f || s.tile != s.ink.letter;
    }
    look.colour = means[tileGroup];
    return look;
}

}  // namespace zelor::scan
