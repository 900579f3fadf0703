// What a search does to the window that started it, as calls on one interface.
// The board window implements it; the command-line tool and the tests implement
// the parts they care about. Calls come in the order the search request and the
// searches make them; every method does nothing by default.
#pragma once

#include <string>
#include <string_view>

namespace zelor {

class SearchObserver {
  public:
    virtual ~SearchObserver() = default;

    virtual void Beep() {}
    virtual void KeepOnTop() {}
    // A numbered message of the message catalogue (modal box in the window).
    virtual void ShowMessageNumber(int /*number*/) {}
    // Horizontal scroll width of the results list back to 0.
    virtual void ResetResultsScrollWidth() {}
    // The window's pointer back to the default arrow.
    virtual void SetDefaultCursor() {}
    // Empty the visible results list and the best-score caption, repainted at once.
    virtual void ClearResults() {}
    virtual void SetProgressRange(int /*minimum*/, int /*maximum*/) {}
    virtual void SetProgressPosition(int /*position*/) {}
    // "ATTENTE ... !" / "WAIT ... !" in the results heading, repainted at once.
    virtual void ShowWaitingCaption() {}
    // The best score so far, as the text to show (e.g. "68").
    virtual void ShowBestScore(std::string_view /*score*/) {}
    // Let the window process pending events (the stop button acts through this).
    virtual void ProcessPendingEvents() {}
    // One line of the results, appended to the visible list; called best first.
    virtual void AppendResultLine(const std::string& /*line*/) {}
    // "RESULTATS :" / "RESULTS :" in the results heading.
    virtual void ShowResultsCaption() {}
};

}  // namespace zelor
