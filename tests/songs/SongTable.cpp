/*
 * Builds a table window for song-menu tests. The constructor points the program at a temporary
 * folder, can fill its music folder, links the table and score windows to each other, shows the
 * table and builds its song list. The readers then walk the "&Music" menu's actions in order, so
 * positions and texts follow the menu as shown.
 */
#include "SongTable.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <fstream>
#include <sstream>

#include "platform/Program.h"

namespace {

// Finds the menu by its exact visible text, ampersand included, among the menu bar's top-level
// actions; nullptr when no action carries that text.
QMenu* musicMenu(const TableProbe& table) {
    for (QAction* action : table.menuBar()->actions()) {
        if (action->text() == "&Music") return action->menu();
    }
    return nullptr;
}

}  // namespace

SongTable::SongTable(const std::vector<std::string>& musicFiles, const std::string& content, bool withFolder) {
    // The program's folder becomes this run's temporary directory, the same one the music files
    // below and savedChoice use.
    platform::Program::setFolder(folder());
    if (withFolder) {
        QDir(dir.path()).mkdir("music");
        for (const std::string& name : musicFiles) std::ofstream(folder() + "/music/" + name) << content;
    }
    // The windows are linked both ways before the table is shown or its song list is built.
    table.attach(score);
    score.attach(table);
    // Shown by the toolkit alone: the surface gets its pixels, and neither the load nor an
    // activation runs.
    table.show();
    QApplication::processEvents();
    // The frame is set by hand, with centroY at its vertical middle (600 / 2), because the
    // activation that would derive it never runs.
    table.setScale(800, 600);
    table.centroY = 300;
    table.elencacanzoni();
}

std::vector<std::string> SongTable::menu() const {
    std::vector<std::string> texts;
    for (QAction* item : musicMenu(table)->actions()) texts.push_back(item->text().toStdString());
    return texts;
}

std::vector<std::string> SongTable::ticked() const {
    std::vector<std::string> texts;
    for (QAction* item : musicMenu(table)->actions()) {
        if (item->isChecked()) texts.push_back(item->text().toStdString());
    }
    return texts;
}

// Places follow the menu's action order, so "None" at the top is place 0 and the first song is
// place 1.
std::vector<int> SongTable::tickedPlaces() const {
    std::vector<int> places;
    const auto items = musicMenu(table)->actions();
    for (int i = 0; i < items.size(); ++i) {
        if (items[i]->isChecked()) places.push_back(i);
    }
    return places;
}

// trigger() fires the item's action through the same signal a player's click on it would.
void SongTable::pick(int position) { musicMenu(table)->actions().at(position)->trigger(); }

// The file's first number is a rate, read only to get past it; choice keeps -1 when the file can't
// be read.
int SongTable::savedChoice() const {
    std::string text;
    if (!platform::Program::readTextFile(folder() + "/Config.vrl", text)) return -1;
    std::istringstream numbers(text);
    float rate = 0;
    int choice = -1;
    numbers >> rate >> choice;
    return choice;
}
