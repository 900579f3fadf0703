// What happens during a search, told to whoever started it. The board window
// shows these events; the command-line tool and the tests keep the ones they
// care about. Events come in the order below; every method does nothing by
// default.
//
//   SearchRefused                              (no list, or a bad rack: the end)
//   SearchRequested [SearchRefused]
//   SearchStarted ProgressRange (Progress | BestScore | LetUserAct)*
//   ResultLineKept* SearchDone
#pragma once

#include <string>
#include <string_view>

namespace zelor {

class SearchObserver {
  public:
    virtual ~SearchObserver() = default;

    // The search is turned down with a numbered message of the message
    // catalogue: no word list is loaded, or the rack breaks a rule.
    virtual void SearchRefused(int /*messageNumber*/) {}
    // A list is loaded and the stop flag is reset; the rack is checked next.
    // The request answers with a beep from here on.
    virtual void SearchRequested() {}
    // The rack is accepted: the results of the previous search are gone.
    virtual void SearchStarted() {}
    // The search walks the steps minimum..maximum and is now busy.
    virtual void ProgressRange(int /*minimum*/, int /*maximum*/) {}
    virtual void Progress(int /*position*/) {}
    // The best score so far, as the text to show (e.g. "68").
    virtual void BestScore(std::string_view /*score*/) {}
    // A pause between steps in which the user may act; a stop asked for now
    // ends the search at this point.
    virtual void LetUserAct() {}
    // One kept line of the results; called best first.
    virtual void ResultLineKept(const std::string& /*line*/) {}
    // Every kept line has been handed over.
    virtual void SearchDone() {}
};

}  // namespace zelor
