/*
 * Plays a game as a person would, driven by a 1 ms timer. On each tick, look picks at most one
 * action from the table's state, in a fixed order (chooser, own turn, selection phase, scored
 * hand), and performs it with clicks. Progress is counted by choosers, turns and scored hands, and
 * when none of these changes for 60 seconds the process exits with failure.
 */
#include "ScriptedPlayer.h"

#include <cstdio>
#include <cstdlib>

#include "GameRoom.h"
#include "MousePress.h"
#include "hand/HandLook.h"
#include "hand/Phases.h"
#include "hand/TablePlaces.h"
#include "hand/rules/CaptureSearch.h"
#include "shared/modZerla.h"

namespace {

// A game that shows nothing to do for this long has stalled: the run ends rather than hang the suite.
constexpr auto kStall = std::chrono::seconds(60);

}  // namespace

ScriptedPlayer::ScriptedPlayer(GameRoom& room) : room_(room), stall_(kStall) {
    timer_.setInterval(1);
    connect(&timer_, &QTimer::timeout, this, [this] { look(); });
    timer_.start();
}

void ScriptedPlayer::clickTable(float x, float y) { pressInFrame(room_.table.surface(), x, y); }

void ScriptedPlayer::look() {
    // looking_ blocks re-entry: a click can run the game's own waits, which run events and this
    // timer again inside the current look.
    if (looking_ || done_) return;
    looking_ = true;
    TableProbe& t = room_.table;
    const int before = choosers_ + turns_ + room_.score.scored;
    if (t.GO.visible() && !t.GO_premuto) {
        choose();
    } else if (t.fase == hand::kFaseGioco && t.turno == 1 && t.cartagiocata == 0) {
        playCard();
    } else if (t.fase == hand::kFaseSelezione) {
        markTake();
    } else if (room_.score.scored > handsLeft_ && !modZerla::manoincorso) {
        leaveScore();
    }
    // Any change in the three counts restarts the 60-second stall window.
    if (choosers_ + turns_ + room_.score.scored != before) stall_.setRemainingTime(kStall);
    if (stall_.hasExpired()) {
        std::fprintf(stderr, "the game stalled: phase \"%s\", turn %d\n", t.fase.c_str(), t.turno);
        // _Exit ends the process at once, without destructors or handlers.
        std::_Exit(EXIT_FAILURE);
    }
    looking_ = false;
}

void ScriptedPlayer::choose() {
    TableProbe& t = room_.table;
    // With no choice queued the chooser stays up, and nothing counts as progress.
    if (choices.empty()) return;
    ++choosers_;
    if (atChooser) atChooser();
    t.Option1(choices.front()).click();
    choices.pop_front();
    t.GO.click();
}

void ScriptedPlayer::playCard() {
    TableProbe& t = room_.table;
    ++turns_;
    if (atTurn) atTurn();
    // Clicks the centre of the first of slots 1 to 3 whose manogiocata entry is 0; slot s is drawn
    // at hand index s - 1.
    for (int slot = 1; slot <= 3; ++slot) {
        if (t.manogiocata[slot] != 0) continue;
        const float w = t.larghezzacarta, h = t.altezzacarta;
        clickTable(places::manoX(t.centroX, w, slot - 1) + w / 2, places::manoGiocatoreY(h) + h / 2);
        return;
    }
}

// Marks the take that the capture search finds, once: the marks stay until the take is carried out.
void ScriptedPlayer::markTake() {
    TableProbe& t = room_.table;
    // All 40 cards are checked for a kSegno tag before anything is clicked.
    for (int16_t n = 1; n <= 40; ++n) {
        if (t.carta(n).tag == hand::kSegno) return;
    }
    // Each card of the take found by the search is clicked at its centre.
    for (const zerla::TableCard& c : zerla::searchCapture(t.tavolo, t.cartagiocata, t.combinazioni).taken()) {
        const platform::PictureBox& card = t.carta(c.code);
        clickTable(card.left() + t.larghezzacarta / 2, card.top() + t.altezzacarta / 2);
    }
}

void ScriptedPlayer::leaveScore() {
    handsLeft_ = room_.score.scored;
    // handsLeft_ is set first, so the same scored hand is not handled again on a later look, even
    // when the player stops here.
    if (afterHand && !afterHand()) {
        done_ = true;
        return;
    }
    room_.score.Command1.click();
}
