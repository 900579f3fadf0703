#include "ScanScoring.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "scan/BoardScan.h"
#include "scan/Premiums.h"

namespace zelor::scan {

namespace {

struct Truth {
    std::string look;
    std::vector<std::string> rows;
    std::string rack;
    bool blanksVisible = false;
};

Truth ReadTruth(const std::filesystem::path& file) {
    std::ifstream in(file);
    Truth truth;
    std::string line;
    std::getline(in, line);
    truth.look = line.substr(0, line.find(' '));
    for (int r = 0; r < BoardSide && std::getline(in, line); ++r)
        truth.rows.push_back(line);
    std::getline(in, line);
    truth.rack = line.size() > 6 ? line.substr(6) : "";
    std::getline(in, line);
    truth.blanksVisible = line.ends_with('1');
    return truth;
}

// The squares where the truth moved by (dr, dc) and the reading agree on a tile.
int TilesAgreeing(const Truth& truth, const BoardReading& reading, int dr, int dc) {
    int agreeing = 0;
    for (int r = 0; r < BoardSide; ++r)
        for (int c = 0; c < BoardSide; ++c) {
            int tr = r - dr, tc = c - dc;
            bool inside = tr >= 0 && tr < BoardSide && tc >= 0 && tc < BoardSide;
            agreeing += inside && truth.rows[tr][tc] != '.' && reading.squares[r][c] != '.';
        }
    return agreeing;
}

// A grid placed a square or more off: under 90 % of the squares right, or the reading's
// tiles lying closer to the truth moved by one square than to the truth.
bool Misplaced(const Truth& truth, const BoardReading& reading, int right) {
    if (right * 10 < BoardSide * BoardSide * 9) return true;
    int inPlace = TilesAgreeing(truth, reading, 0, 0);
    for (int dr = -1; dr <= 1; ++dr)
        for (int dc = -1; dc <= 1; ++dc)
            if ((dr || dc) && TilesAgreeing(truth, reading, dr, dc) > inPlace) return true;
    return false;
}

void Score(const Truth& truth, const BoardReading& reading, const std::string& name,
           LookScore& score) {
    score.squares += BoardSide * BoardSide;
    if (reading.status != ScanStatus::Read) {
        ++score.unread;
        score.misread.push_back(name + ": no board (" + reading.message + ")");
        return;
    }
    int right = 0, premiumLetters = 0;
    for (int r = 0; r < BoardSide; ++r) {
        for (int c = 0; c < BoardSide; ++c) {
            char want = truth.rows[r][c], got = reading.squares[r][c];
            right += want == got;
            if (want == '.' && got != '.' && PremiumMark(r, c) != '.') ++premiumLetters;
            bool blank = want >= 'a' && want <= 'z';
            if (blank && truth.blanksVisible) ++score.blanks, score.blanksFound += got == want;
            if (want != got) {
                char text[64];
                std::snprintf(text, sizeof text, ": row %d col %d %c->%c", r + 1, c + 1, want, got);
                score.misread.push_back(name + text);
            }
        }
    }
    score.squaresRight += right;
    if (Misplaced(truth, reading, right))
        ++score.misplaced;
    else
        score.premiumLetters += premiumLetters;
    if (!truth.rack.empty()) {
        ++score.racks;
        score.racksRight += reading.rack == truth.rack;
        if (reading.rack != truth.rack)
            score.misread.push_back(name + ": rack " + truth.rack + "->" + reading.rack);
    }
}

void Add(LookScore& total, const LookScore& one) {
    for (int LookScore::*count :
         {&LookScore::pictures, &LookScore::unread, &LookScore::misplaced, &LookScore::squares,
          &LookScore::squaresRight, &LookScore::blanks, &LookScore::blanksFound,
          &LookScore::premiumLetters, &LookScore::racks, &LookScore::racksRight})
        total.*count += one.*count;
    total.seconds += one.seconds;
    total.cpuSeconds += one.cpuSeconds;
    total.misread.insert(total.misread.end(), one.misread.begin(), one.misread.end());
}

double Share(int part, int whole) {
    return whole ? 100.0 * part / whole : 100.0;
}

// A share in per cent, "-" when there is nothing to count (a look without racks).
std::string Percent(int part, int whole) {
    char text[16] = "-";
    if (whole) std::snprintf(text, sizeof text, "%.1f", Share(part, whole));
    return text;
}

}  // namespace

std::map<std::string, LookScore> ScoreFolder(const std::string& folder) {
    std::map<std::string, LookScore> scores;
    std::vector<std::filesystem::path> pictures;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        auto extension = entry.path().extension();
        if (extension == ".png" || extension == ".jpg") pictures.push_back(entry.path());
    }
    std::sort(pictures.begin(), pictures.end());
    for (const auto& picture : pictures) {
        auto truthFile = picture;
        Truth truth = ReadTruth(truthFile.replace_extension(".txt"));
        std::ifstream in(picture, std::ios::binary);
        std::vector<unsigned char> bytes(std::istreambuf_iterator<char>(in), {});
        auto start = std::chrono::steady_clock::now();
        std::clock_t cpuStart = std::clock();
        BoardReading reading = ReadBoardPicture(bytes);
        double cpu = double(std::clock() - cpuStart) / CLOCKS_PER_SEC;
        std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        LookScore& score = scores[truth.look];
        ++score.pictures;
        score.seconds += spent.count();
        score.cpuSeconds += cpu;
        Score(truth, reading, picture.filename().string(), score);
    }
    LookScore all;
    for (const auto& [look, score] : scores)
        Add(all, score);
    scores["all"] = all;
    return scores;
}

std::string FormatScores(const std::map<std::string, LookScore>& scores) {
    std::ostringstream out;
    char line[240];
    std::snprintf(line, sizeof line, "%-10s %8s %9s %7s %10s %9s %8s %8s %8s %9s %9s\n", "look",
                  "pictures", "squares%", "unread", "misplaced", "blanks%", "blanks", "premium",
                  "racks%", "s/picture", "cpu s");
    out << line;
    auto row = [&](const std::string& look, const LookScore& s) {
        double pictures = std::max(1, s.pictures);
        std::string blanks = std::to_string(s.blanksFound) + "/" + std::to_string(s.blanks);
        std::snprintf(line, sizeof line, "%-10s %8d %9.3f %7d %10d %9s %8s %8d %8s %9.3f %9.3f\n",
                      look.c_str(), s.pictures, Share(s.squaresRight, s.squares), s.unread,
                      s.misplaced, Percent(s.blanksFound, s.blanks).c_str(), blanks.c_str(),
                      s.premiumLetters, Percent(s.racksRight, s.racks).c_str(),
                      s.seconds / pictures, s.cpuSeconds / pictures);
        out << line;
    };
    for (const auto& [look, score] : scores)
        if (look != "all") row(look, score);
    row("all", scores.at("all"));
    out << "blanks: found / on boards of looks that draw blanks apart from other tiles (blanks of "
           "other looks are not counted)\n";
    return out.str();
}

}  // namespace zelor::scan
