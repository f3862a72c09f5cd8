/*
 * Turns a finished hand into points on the match totals and picks the score window's button
 * caption. scoreHand resets the totals for a single game, passes the deal to the other side, has
 * addHandPoints award each point through addToByte, and in a points match advances the row offset
 * and asks matchIsOver whether the match has ended.
 */
#include "score/rules/HandScoring.h"

#include "hand/rules/Sides.h"

namespace zerla {
namespace {

// Each addition stands alone: one that would leave the byte's range keeps the old value.
void addToByte(std::uint8_t& total, int amount) {
    const int sum = total + amount;
    if (sum >= 0 && sum <= 255) total = static_cast<std::uint8_t>(sum);
}

void addHandPoints(const HandRecord& hand, MatchState& match) {
    if (hand.ncarte > 20) addToByte(match.puntigiocatore, 1);
    if (hand.ndenari > 5) addToByte(match.puntigiocatore, 1);
    // Exactly 20 cards or exactly 5 Denari give neither side the point, so a 20 to 20 split scores
    // nothing for cards.
    if (hand.ncarte < 20) addToByte(match.punticomputer, 1);
    if (hand.ndenari < 5) addToByte(match.punticomputer, 1);
    if (hand.vincesettanta == kGiocatore) addToByte(match.puntigiocatore, 1);
    if (hand.vincesettanta == kComputer) addToByte(match.punticomputer, 1);
    addToByte(hand.settebello != 0 ? match.puntigiocatore : match.punticomputer, 1);
    addToByte(match.puntigiocatore, hand.nzerle[kGiocatore]);
    addToByte(match.punticomputer, hand.nzerle[kComputer]);
}

}  // namespace

bool matchIsOver(std::uint8_t tipopartita, std::uint8_t puntigiocatore, std::uint8_t punticomputer) {
    int target = 0;
    if (tipopartita == kMatchTo11) target = 11;
    if (tipopartita == kMatchTo21) target = 21;
    if (target == 0) return false;
    // Equal totals keep a match going: 11 to 11 in a match to 11 plays another hand, while 12 to
    // 11 ends it.
    return (puntigiocatore >= target || punticomputer >= target) && puntigiocatore != punticomputer;
}

std::string_view scoreHand(const HandRecord& hand, MatchState& match) {
    if (match.tipopartita == kSingleGame) {
        match.puntigiocatore = 0;
        match.punticomputer = 0;
    }
    match.mazziere = match.mazziere == kGiocatore ? kComputer : kGiocatore;
    addHandPoints(hand, match);
    if (match.tipopartita == kSingleGame) return kNewGameCaption;

    addToByte(match.rigapunti, 10);
    return matchIsOver(match.tipopartita, match.puntigiocatore, match.punticomputer) ? kNewGameCaption
                                                                                     : kContinueCaption;
}

}  // namespace zerla
