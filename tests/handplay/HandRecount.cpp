#include "HandRecount.h"

#include <cmath>

#include "shared/Pacing.h"
#include "support/TableProbe.h"

namespace {
constexpr std::size_t kPlaysPerHand = 36;
}  // namespace

void HandRecount::begin() { before_ = onTable(); }

std::set<int16_t> HandRecount::onTable() const {
    std::set<int16_t> cards(t_.carteinattesa.begin(), t_.carteinattesa.end());
    for (int r = 1; r <= zerla::TableGrid::kRows; ++r) {
        for (int c = 1; c <= zerla::TableGrid::kCols; ++c) {
            if (t_.tavolo(r, c) != 0) cards.insert(t_.tavolo(r, c));
        }
    }
    return cards;
}

// The leftovers are the only take list whose cards carry no selection mark.
bool HandRecount::gatheringLeftovers() const {
    for (int16_t k = 1; k <= t_.numprese; ++k) {
        if (t_.prese[k] != 0) return t_.carta(t_.prese[k]).tag != "SEL";
    }
    return false;
}

void HandRecount::settleLastPlay() {
    if (plays.empty()) return;
    const Play& last = plays.back();
    // A card that is not on the table once its play is over went to its side's pile with what it
    // took.
    if (!before_.count(last.code)) {
        piles[last.side].insert(last.code);
        lastTaker = last.side;
    }
}

void HandRecount::atPause(int32_t ms) {
    const auto fiveUnits =
        static_cast<int32_t>(std::floor(pacing::kPausaFineMano * pacing::kUnitaRitardo / t_.velocita));
    if (frozen_ || ms == pacing::kPassoScorrimentoMs) return;
    if (ms == fiveUnits || gatheringLeftovers()) {
        frozen_ = true;
        return;
    }
    const std::set<int16_t> now = onTable();
    if (!t_.carteinattesa.empty()) sawCardsWaiting = true;
    if (now.size() > maxTable) maxTable = now.size();
    if (!plays.empty()) {
        // Cards gone from the table since the last pause went with the latest play.
        const int16_t side = plays.back().side;
        for (int16_t card : before_) {
            if (!now.count(card)) piles[side].insert(card);
        }
        if (!before_.empty() && now.empty()) {
            if (plays.size() == kPlaysPerHand) {
                tableClearedByLastPlay = true;
            } else {
                ++sweeps[side];
            }
        }
    }
    before_ = now;
    const bool settled = t_.turno == 2 || t_.fase.empty();
    if (t_.cartagiocata != 0 && settled && !played_.count(t_.cartagiocata)) {
        settleLastPlay();
        plays.push_back({t_.turno, t_.cartagiocata, t_.posmazzo});
        played_.insert(t_.cartagiocata);
    }
}

void HandRecount::finish() {
    settleLastPlay();
    leftovers = before_.size();
    if (lastTaker != 0) piles[lastTaker].insert(before_.begin(), before_.end());
}
