// Scores the board reader on a folder of generated pictures (see make_pictures.py): for each
// board look, the share of squares read right, the blanks found, the letters read on empty
// premium squares, the racks read right and the time per picture.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace zelor::scan {

struct LookScore {
    int pictures = 0;
    int unread = 0;     // pictures where no board was found
    int misplaced = 0;  // pictures whose grid was placed a square or more off
    int squares = 0;
    int squaresRight = 0;
    int blanks = 0;  // blanks on boards of looks that draw them differently
    int blanksFound = 0;
    int premiumLetters = 0;  // letters read on empty premium squares of boards not misplaced
    int racks = 0;
    int racksRight = 0;
    double seconds = 0;                // wall-clock time
    double cpuSeconds = 0;             // processor time of all threads
    std::vector<std::string> misread;  // "picture: row col truth->read"
};

// Reads every picture of folder; the key "all" sums the looks.
std::map<std::string, LookScore> ScoreFolder(const std::string& folder);

std::string FormatScores(const std::map<std::string, LookScore>& scores);

}  // namespace zelor::scan
