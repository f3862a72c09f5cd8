#pragma once

#include <QTemporaryDir>
#include <string>
#include <vector>

#include "support/ScoreProbe.h"
#include "support/TableProbe.h"

// The two windows as the program makes them, run from a folder of their own whose music folder
// holds the given files. The table is put on screen and scaled to its 800 x 600 frame without its
// load or activation, so that no match starts; its song menu is built as the start-up builds it.
class SongTable {
public:
    // Each file of `musicFiles` is written with `content`; no music folder at all when `withFolder`
    // is false.
    explicit SongTable(const std::vector<std::string>& musicFiles, const std::string& content = {},
                       bool withFolder = true);

    // The music menu as the player sees it: every item's text, or the texts of the ticked ones.
    std::vector<std::string> menu() const;
    std::vector<std::string> ticked() const;
    // Where the ticked items stand in the music menu, counted from 0 ("None").
    std::vector<int> tickedPlaces() const;
    // The player's choice of the music menu's item at `position`, counted from 0 ("None").
    void pick(int position);

    // The music choice on line 2 of the settings file, -1 when there is none.
    int savedChoice() const;

    std::string folder() const { return dir.path().toStdString(); }

    QTemporaryDir dir;
    TableProbe table;
    ScoreProbe score;
};
