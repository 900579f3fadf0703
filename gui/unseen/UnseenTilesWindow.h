// A small window that shows, for each letter and the blank, how many tiles of
// the loaded list's set are neither on the board nor on the rack. A count
// below zero (more tiles in play than the set holds) is shown in red with a
// warning line.
#pragma once

#include <QFont>
#include <QString>
#include <QWidget>

#include <array>

#include "settings/LanguageTables.h"
#include "settings/ProgramState.h"

class QLabel;

class UnseenTilesWindow : public QWidget {
    Q_OBJECT

  public:
    // One count per letter A..Z, then the blank.
    static constexpr int CountCount = 27;
    static constexpr int BlankIndex = 26;

    explicit UnseenTilesWindow(zelor::ProgramState& state, QWidget* parent = nullptr);

    // The counts of the board as it is now, with this rack text.
    void ShowPosition(const QString& rackText);
    // The texts in the state's language, and the counts again.
    void UnseenTexts();
    // Shown (at the board window's zoom) and brought to the front.
    void Open();
    // Drawn at the board window's zoom, the state's ZoomPercent.
    void FollowZoom();

    // Controls (members so that the tests reach them).
    std::array<QLabel*, CountCount> Names{};
    std::array<QLabel*, CountCount> Counts{};
    QLabel* Total;
    QLabel* Warning;

  private:
    void Refresh();
    QString Text(zelor::UnseenTextId id) const;

    zelor::ProgramState& state_;
    QString rack_;
    QFont baseFont_;  // the window's font at its own size
};
