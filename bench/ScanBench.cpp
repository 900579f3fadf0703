// Measures the board reader on generated pictures: the share of squares read right per board
// look and overall, the blanks found, the letters read on empty premium squares, the racks
// read right and the time per picture.
//
//   scan_bench FOLDER [--misread]
//
// FOLDER holds pictures made by tests/scan/make_pictures.py (for example
// `make_pictures.py /tmp/pictures --count 20`).
#include <cstring>
#include <iostream>

#include "ScanScoring.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: scan_bench FOLDER [--misread]\n";
        return 2;
    }
    auto scores = zelor::scan::ScoreFolder(argv[1]);
    std::cout << zelor::scan::FormatScores(scores);
    if (argc > 2 && std::strcmp(argv[2], "--misread") == 0)
        for (const std::string& line : scores["all"].misread)
            std::cout << line << '\n';
    return 0;
}
