// Small fixtures for the engine tests: word lists built from a handful of
// words, boards written as rows of text, and an observer that records calls.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/BoardState.h"
#include "engine/SearchObserver.h"
#include "engine/SearchRequest.h"
#include "wordlist/WordList.h"

namespace zelor::test {

// A compiled word list of these words (capitals, 2..15 letters), written to a
// temporary file and loaded, with the index set so that it counts as loaded.
WordList MakeWordList(const std::vector<std::string>& words,
                      WordListIndex index = WordListIndex::Ods);

// A board with the letter values of `table`; `rows` are the rows from A down,
// '.' empty, 'A'-'Z' a tile, 'a'-'z' a blank; short rows and missing rows are
// empty squares.
BoardState MakeBoard(const std::vector<std::string>& rows,
                     WordListIndex table = WordListIndex::Ods);

// Records the search's events: the request's as short texts ("Requested",
// "Refused 3", "Range 1 30"), the lines, positions and best score apart.
class RecordingObserver : public SearchObserver {
  public:
    void SearchRefused(int messageNumber) override {
        calls.push_back("Refused " + std::to_string(messageNumber));
    }
    void SearchRequested() override { calls.push_back("Requested"); }
    void SearchStarted() override {
        calls.push_back("Started");
        lines.clear();
    }
    void ProgressRange(int minimum, int maximum) override {
        calls.push_back("Range " + std::to_string(minimum) + " " + std::to_string(maximum));
    }
    void Progress(int position) override { positions.push_back(position); }
    void BestScore(std::string_view score) override { bestScore = score; }
    void LetUserAct() override { ++pendingEventCalls; }
    void ResultLineKept(const std::string& line) override { lines.push_back(line); }
    void SearchDone() override { calls.push_back("Done"); }

    std::vector<std::string> calls;
    std::vector<std::string> lines;
    std::vector<int> positions;
    std::string bestScore;
    int pendingEventCalls = 0;
};

// A word list, a board, a request and a recording observer, ready to search.
struct SearchFixture {
    SearchFixture(const std::vector<std::string>& wordList, const std::vector<std::string>& rows,
                  WordListIndex table = WordListIndex::Ods)
        : words(MakeWordList(wordList)), board(MakeBoard(rows, table)) {
        request.KeepCount = 50;
        request.Engine = SearchEngine::Reference;  // these tests describe the reference searches
    }

    // Runs the search request and returns the lines listed, best first.
    std::vector<std::string> Search(std::string_view rack, bool sevenOfEight = false) {
        observer = {};
        SearchContext context{words, board, request, observer};
        RunSearch(context, rack, sevenOfEight);
        return observer.lines;
    }

    WordList words;
    BoardState board;
    SearchRequest request;
    RecordingObserver observer;
};

// Lines whose word is `word`, in list order.
std::vector<std::string> LinesOfWord(const std::vector<std::string>& lines, std::string_view word);

}  // namespace zelor::test
