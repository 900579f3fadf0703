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
BoardState MakeBoard(const std::vector<std::string>& rows, LetterTable table = LetterTable::Ods);

// Records every call as a short text ("Beep", "Message 3", "Line   24  MOTS  H4").
class RecordingObserver : public SearchObserver {
  public:
    void Beep() override { calls.push_back("Beep"); }
    void KeepOnTop() override { calls.push_back("KeepOnTop"); }
    void ShowMessageNumber(int number) override {
        calls.push_back("Message " + std::to_string(number));
    }
    void ResetResultsScrollWidth() override { calls.push_back("ResetScroll"); }
    void SetDefaultCursor() override { calls.push_back("DefaultCursor"); }
    void ClearResults() override {
        calls.push_back("ClearResults");
        lines.clear();
    }
    void SetProgressRange(int minimum, int maximum) override {
        calls.push_back("Range " + std::to_string(minimum) + " " + std::to_string(maximum));
    }
    void SetProgressPosition(int position) override { positions.push_back(position); }
    void ShowWaitingCaption() override { calls.push_back("Waiting"); }
    void ShowBestScore(std::string_view score) override { bestScore = score; }
    void ProcessPendingEvents() override { ++pendingEventCalls; }
    void AppendResultLine(const std::string& line) override { lines.push_back(line); }
    void ShowResultsCaption() override { calls.push_back("Results"); }

    std::vector<std::string> calls;
    std::vector<std::string> lines;
    std::vector<int> positions;
    std::string bestScore;
    int pendingEventCalls = 0;
};

// A word list, a board, a request and a recording observer, ready to search.
struct SearchFixture {
    SearchFixture(const std::vector<std::string>& wordList, const std::vector<std::string>& rows,
                  LetterTable table = LetterTable::Ods)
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
