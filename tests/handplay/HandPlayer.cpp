/*
 * Drives the game from outside by clicks, choosing moves with take_oracle and a seeded mt19937, so
 * the same seed repeats the same choices. A zero-interval QTimer calls tick, which reads the
 * game's phase and either plays a hand card or advances a marking plan. plan builds a queue of
 * Steps, each a set of marks the table should reach, optionally with a wrong set first and a swap
 * to another legal set last. markStep clicks toward the front step, pops the steps it has reached,
 * and replans whenever the played card changes. atPause then checks whether a planned swap was the
 * take the game carried out.
 */
#include "HandPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "TakeOracle.h"
#include "hand/Phases.h"
#include "hand/TablePlaces.h"
#include "shared/modZerla.h"
#include "support/TableProbe.h"

namespace {
// This is the most ticks markStep spends on one played card before it ends the whole process.
constexpr int kMostTicksMarking = 1000;
}  // namespace

HandPlayer::HandPlayer(TableProbe& table, std::function<void(float, float)> click, Style style, unsigned seed)
    : t_(table), click_(std::move(click)), style_(style), rng_(seed) {
    // Each timeout runs one action. Since the interval is 0, that happens whenever the event loop
    // is otherwise idle.
    QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
}

void HandPlayer::tick() {
    // A card is played only while cartagiocata is 0, that is, while no card has been played this
    // turn yet.
    if (t_.fase == hand::kFaseGioco && t_.cartagiocata == 0) {
        playCard();
    } else if (t_.fase == hand::kFaseSelezione) {
        markStep();
    }
}

// The grid is read row by row from 1, and empty cells (0) are skipped. plan relies on this order
// to sort a wrong set.
std::vector<int16_t> HandPlayer::gridCards() const {
    std::vector<int16_t> cards;
    for (int r = 1; r <= zerla::TableGrid::kRows; ++r) {
        for (int c = 1; c <= zerla::TableGrid::kCols; ++c) {
            if (t_.tavolo(r, c) != 0) cards.push_back(t_.tavolo(r, c));
        }
    }
    return cards;
}

void HandPlayer::playCard() {
    std::vector<int16_t> unplayed;
    // manogiocata is indexed by slots 1 to 3, with 0 meaning the slot has not been played this
    // deal.
    for (int16_t s = 1; s <= 3; ++s) {
        if (t_.manogiocata[s] == 0) unplayed.push_back(s);
    }
    if (unplayed.empty()) return;
    // Slot s holds cartemazzo[posmazzo + s - 3]. For example, with posmazzo 7 slot 1 reads index
    // 5, which is where PlayerInputTest puts its first hand card.
    const auto codeIn = [this](int16_t s) { return modZerla::cartemazzo[t_.posmazzo + s - 3]; };
    const std::vector<int16_t> table = gridCards();
    std::vector<int16_t> preferred;
    for (int16_t s : unplayed) {
        const auto takes = take_oracle::legalTakes(table, codeIn(s));
        // A sweep is a take that contains every card on the grid.
        const bool sweeps =
            std::any_of(takes.begin(), takes.end(), [&](const auto& take) { return take.size() == table.size(); });
        // Random keeps preferred empty, so its pool is every unplayed slot.
        if ((style_ == Style::Layer && takes.empty()) || (style_ == Style::Sweeper && sweeps)) {
            preferred.push_back(s);
        }
    }
    const std::vector<int16_t>& pool = preferred.empty() ? unplayed : preferred;
    // The random number is drawn whatever the style, so the sequence advances the same way before
    // Layer overrides the choice.
    int16_t slot = pool[rng_() % pool.size()];
    if (style_ == Style::Layer) {
        slot = *std::max_element(pool.begin(), pool.end(), [&](int16_t a, int16_t b) {
            return take_oracle::value(codeIn(a)) < take_oracle::value(codeIn(b));
        });
    }
    const auto clickSlot = [this](int16_t s) {
        click_(places::manoX(t_.centroX, t_.larghezzacarta, s - 1) + t_.larghezzacarta / 2,
               places::manoGiocatoreY(t_.altezzacarta) + t_.altezzacarta / 2);
    };
    clickSlot(slot);
    if (unplayed.size() > 1 && rng_() % 5 == 0) {
        // The next unplayed slot after the chosen one, wrapping around. For example, with unplayed
        // {1, 3} and slot 3, at is 1 and other is slot 1.
        const auto at = std::find(unplayed.begin(), unplayed.end(), slot) - unplayed.begin();
        const int16_t other = unplayed[(at + 1) % unplayed.size()];
        clickSlot(other);
        ++secondClicks;
        // The game takes only the first click of the turn: the card played stays the first one,
        // and the other slot stays unplayed.
        EXPECT_EQ(t_.cartagiocata, codeIn(slot)) << "the second click played its card";
        EXPECT_EQ(t_.manogiocata[other], 0);
    }
}

void HandPlayer::plan() {
    // The plan is remembered per played card, so markStep replans only when that card changes.
    plannedFor_ = t_.cartagiocata;
    steps_.clear();
    swappedTo_.clear();
    const std::vector<int16_t> table = gridCards();
    const auto takes = take_oracle::legalTakes(table, t_.cartagiocata);
    if (takes.empty()) {
        ADD_FAILURE() << "marks asked for although card " << t_.cartagiocata << " can take nothing";
        // Returning here leaves steps_ empty, so markStep clicks nothing for this card.
        return;
    }
    const auto bySize = [](const auto& a, const auto& b) { return a.size() < b.size(); };
    // The random draw always happens; Sweeper and Layer then replace the pick with the largest or
    // smallest take.
    std::vector<int16_t> target = takes[rng_() % takes.size()];
    if (style_ == Style::Sweeper) target = *std::max_element(takes.begin(), takes.end(), bySize);
    if (style_ == Style::Layer) target = *std::min_element(takes.begin(), takes.end(), bySize);
    std::vector<int16_t> others;
    std::copy_if(table.begin(), table.end(), std::back_inserter(others),
                 [&](int16_t c) { return std::find(target.begin(), target.end(), c) == target.end(); });
    // A wrong set is tried one time in three, and only when some grid card lies outside the
    // target.
    if (!others.empty() && rng_() % 3 == 0) {
        // The target with one card too many: never legal, since every value is at least 1.
        std::vector<int16_t> wrong = target;
        wrong.push_back(others[rng_() % others.size()]);
        // The cards are put in grid order so the set can compare equal to cartesegnate(), which
        // markStep compares with ==.
        std::sort(wrong.begin(), wrong.end(), [&](int16_t a, int16_t b) {
            return std::find(table.begin(), table.end(), a) < std::find(table.begin(), table.end(), b);
        });
        // Once the wrong set is reached, it stays marked for three ticks. It is built either in
        // one run or one click per tick.
        steps_.push_back({wrong, rng_() % 2 == 0, 3});
        ++wrongSetsHeld;
    }
    steps_.push_back({target, true, 0});
    for (const auto& take : takes) {
        // Each other legal take of the same size has an even chance; the first one picked ends the
        // search.
        if (take != target && take.size() == target.size() && rng_() % 2 == 0) {
            // Swapped in the run right after the first set is complete: the second one is what must
            // be taken.
            steps_.push_back({take, true, 0});
            swappedTo_ = take;
            break;
        }
    }
    // Without a swap, the final set is built either all in one run or one click per tick.
    if (swappedTo_.empty()) steps_.back().inOneRun = rng_() % 2 == 0;
}

void HandPlayer::markStep() {
    checkFrames();
    if (plannedFor_ != t_.cartagiocata) {
        plan();
        // The tick count starts again for each newly played card.
        ticksMarking_ = 0;
    }
    // The wait for marks has no way out but a legal take: a game that never accepts one would hang
    // the test.
    if (++ticksMarking_ > kMostTicksMarking) {
        ADD_FAILURE() << "the take of card " << t_.cartagiocata << " was never accepted";
        // _Exit skips stdio's flushing, so every stream is flushed first to keep gtest's report.
        std::fflush(nullptr);
        std::_Exit(1);
    }
    const std::vector<int16_t> marks = t_.cartesegnate();
    // Each step already reached is popped. A step with hold left instead uses up one tick and
    // clicks nothing.
    while (!steps_.empty() && marks == steps_.front().marks) {
        if (steps_.front().hold > 0) {
            --steps_.front().hold;
            return;
        }
        steps_.pop_front();
    }
    // With every step reached, nothing is clicked; the player waits for the game to accept the
    // take.
    if (steps_.empty()) return;
    const Step& step = steps_.front();
    const std::vector<int16_t>& goal = steps_.back().marks;
    std::vector<int16_t> toggles;
    for (int16_t card : gridCards()) {
        const bool marked = std::find(marks.begin(), marks.end(), card) != marks.end();
        const bool wanted = std::find(step.marks.begin(), step.marks.end(), card) != step.marks.end();
        if (marked != wanted) toggles.push_back(card);
    }
    // Cards outside the final take first, so a wrong set never passes through a legal one.
    std::stable_partition(toggles.begin(), toggles.end(),
                          [&](int16_t c) { return std::find(goal.begin(), goal.end(), c) == goal.end(); });
    // Outside a single run only the first toggle is clicked this tick, and the rest follow on
    // later ticks.
    if (!step.inOneRun) toggles.resize(1);
    for (int16_t card : toggles) clickCard(card);
}

void HandPlayer::clickCard(int16_t code) {
    const platform::PictureBox& holder = t_.carta(code);
    click_(holder.left() + t_.larghezzacarta / 2, holder.top() + t_.altezzacarta / 2);
}

void HandPlayer::checkFrames() const {
    for (int16_t card : gridCards()) {
        const platform::PictureBox& holder = t_.carta(card);
        const bool marked = holder.tag == "SEL";
        // The frame is sampled 3 units in from the card's left edge, at mid-height.
        const bool framed = t_.surface().pointColor(holder.left() + 3, holder.top() + t_.altezzacarta / 2) == 0xFF;
        EXPECT_EQ(marked, framed) << "card " << card << ": the red frame does not match its mark";
    }
}

void HandPlayer::atPause() {
    // This counts only when a swap was planned, on turno 1, after the phase has ended and a take
    // was recorded.
    if (swappedTo_.empty() || t_.turno != 1 || !t_.fase.empty() || t_.numprese == 0) return;
    // prese is indexed from 1, so the entries 1 to numprese are the cards taken.
    const std::vector<int16_t> taken(t_.prese.begin() + 1, t_.prese.begin() + 1 + t_.numprese);
    if (taken == swappedTo_) ++swapsTaken;
    // swappedTo_ is cleared after one look, so each swap is counted at most once.
    swappedTo_.clear();
}
