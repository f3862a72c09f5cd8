#include <gtest/gtest.h>

#include <QImage>
#include <QTimer>
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <functional>
#include <vector>

#include "hand/HandLook.h"
#include "shared/Pacing.h"
#include "support/GameFolder.h"
#include "support/GameRoom.h"
#include "support/ScriptedPlayer.h"
#include "support/Settle.h"

// A window resized in the middle of a match shows exactly what the same match shows in a window that had that size
// all along: every card, mark, pile, sweep card, panel and the song frame in its place, and nothing else.
namespace {

constexpr std::uint64_t kSeed = 5;
// The offscreen screen: the table opens maximised over it.
constexpr QSize kOpened{1280, 1024};
// Narrower and wider windows of the same height. The card size is taken at each activation from the window's
// size, and with the menu bar above the client area only a change of width leaves it exactly as it was: the
// match in the other window then runs with the very same places.
constexpr QSize kNarrower{1000, 1024};
constexpr QSize kWider{1500, 1024};
// An unmaximised window, smaller both ways.
constexpr QSize kUnmaximised{900, 700};
// A card's outermost pixels are blended with what lies under them, so a card painted over itself again (a pile at
// each take, the table cards at each turn of the computer) shows them a little darker each time, which the table
// drawn once does not copy. They stay within a quarter of the range; a card's edge against the table or another
// card differs by far more.
constexpr int kShade = 64;

// Where the match is looked at: at each of its pauses, at the chooser, at each turn of the player before the card
// is played, between two steps of a take's closing slide, and as the score window scores a hand.
enum class Where { Pause, Chooser, Turn, SlideStep, Scoring };

struct Look {
    Where where;
    int32_t ms;  // the pause's length
    const TableProbe& t;
    int turns;   // turns of the player so far, this one included
    int scored;  // hands scored so far
};

// A moment of the match, told from what the table's fields say at a look. Moments may count looks, so each run
// takes a fresh copy.
using Moment = std::function<bool(const Look&)>;

bool takeMarked(const TableProbe& t) {
    for (int16_t j = 1; j <= t.numprese; ++j) {
        if (t.prese[j] != 0) return t.carta(t.prese[j]).tag == hand::kSegno;
    }
    return false;
}

bool gatheringLeftovers(const TableProbe& t) {
    for (int16_t j = 1; j <= t.numprese; ++j) {
        if (t.prese[j] != 0) return t.carta(t.prese[j]).tag.empty();
    }
    return false;
}

bool pauseWhere(const Look& l, bool holds) { return l.where == Where::Pause && holds; }

// The n-th pause after `first` held.
Moment pausesAfter(Moment first, int n) {
    return [first, n, seen = -1](const Look& l) mutable {
        if (seen < 0) {
            if (first(l)) seen = 0;
            return false;
        }
        return l.where == Where::Pause && ++seen == n;
    };
}

const Moment kChooser = [](const Look& l) { return l.where == Where::Chooser; };
// The player's take of two cards or more, marked and framed, its card on the spot.
const Moment kPlayerTake = [](const Look& l) {
    return pauseWhere(l, l.t.turno == 1 && l.t.fase.empty() && l.t.numprese >= 2 && takeMarked(l.t));
};
// The computer's card on the spot and the cards it takes framed.
const Moment kComputerTake = [](const Look& l) { return pauseWhere(l, l.t.turno == 2 && takeMarked(l.t)); };
const Moment kSlideStarts = [](const Look& l) { return l.ms == pacing::kPassoScorrimentoMs; };
const Moment kLeftovers = [](const Look& l) { return pauseWhere(l, gatheringLeftovers(l.t)); };

Moment turn(int n, int scored) {
    return [n, scored](const Look& l) { return l.where == Where::Turn && l.turns == n && l.scored == scored; };
}

// Between the slide's steps: the k-th waits to be drawn.
Moment slideStep(int k) {
    return [k, start = INT_MIN](const Look& l) mutable {
        if (kSlideStarts(l) && start == INT_MIN) start = l.t.yscorre;
        return l.where == Where::SlideStep && l.t.yscorre == start + 2 * k;
    };
}

Moment scoring(int hand) {
    return [hand](const Look& l) { return l.where == Where::Scoring && l.scored == hand - 1; };
}

// As a player does it: the window unmaximised (it takes its restored place), then dragged to the size.
void resizeWindow(platform::Form& window, QSize size) {
    window.setWindowState(Qt::WindowNoState);
    settle();
    window.setGeometry(QRect(QPoint(0, 0), size));
    settle();
}

// What a match showed: the table at each moment looked for, and at the end of its second hand.
struct Seen {
    std::vector<QImage> atMoments;
    QImage atEnd;
    std::vector<int16_t> played;
};

// Two hands of a match to 11 points, with a song playing, so that the second shows the match panel. `atStart`
// runs at the match's first pause, before anything but the background is drawn, and `atMoment` as each moment
// comes, just before the table is looked at.
Seen playMatch(std::vector<Moment> moments, const std::function<void(TableProbe&)>& atStart,
               const std::function<void(TableProbe&)>& atMoment) {
    GameRoom room(kSeed);
    game_folder::addSongs(room, 1);
    game_folder::addSettings(room, " 2 \r\n 1 \r\n 60 \r\n");
    ScriptedPlayer player(room);
    TableProbe& t = room.table;
    // The stretch of the controls follows the window's outer size; without a frame around the window that is the
    // client area's, so that the places recorded in the card holders stay exact through a change of width.
    t.setWindowFlag(Qt::FramelessWindowHint);
    Seen seen;
    seen.atMoments.resize(moments.size());
    bool started = false;

    const auto look = [&](Where where, int32_t ms) {
        const Look l{where, ms, t, player.turnsPlayed(), room.score.scored};
        for (std::size_t i = 0; i < moments.size(); ++i) {
            if (!seen.atMoments[i].isNull() || !moments[i](l)) continue;
            atMoment(t);
            settle();
            seen.atMoments[i] = t.surface().image().copy();
        }
    };
    QTimer slide;
    slide.setInterval(0);
    QObject::connect(&slide, &QTimer::timeout, [&] { look(Where::SlideStep, 0); });
    room.onPause = [&](int32_t ms) {
        if (!started) {
            started = true;
            atStart(t);
        }
        if (ms == pacing::kPassoScorrimentoMs) {
            slide.start();
        } else {
            slide.stop();
        }
        if (t.cartagiocata != 0 && (seen.played.empty() || seen.played.back() != t.cartagiocata)) {
            seen.played.push_back(t.cartagiocata);
        }
        look(Where::Pause, ms);
    };
    player.choices = {1};
    player.atChooser = [&] { look(Where::Chooser, 0); };
    player.atTurn = [&] { look(Where::Turn, 0); };
    room.score.beforeScoring = [&] {
        look(Where::Scoring, 0);
        if (room.score.scored == 1) seen.atEnd = t.surface().image().copy();
    };
    player.afterHand = [&] { return room.score.scored < 2; };
    room.start();
    EXPECT_TRUE(room.runUntil([&] { return player.done(); }));
    for (const QImage& image : seen.atMoments) EXPECT_FALSE(image.isNull()) << "a moment never came";
    return seen;
}

// The pixels where two pictures of the table differ by more than a shade, in a line of three or more such pixels
// across or down: a card a pixel off its place, the trace of one erased, or a stretched picture differs along whole
// edges; the darkest blend at a rounded corner is a pixel or two.
int differingEdges(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return a.width() * a.height() + b.width() * b.height();
    const auto differs = [&](int x, int y) {
        if (!a.valid(x, y)) return false;
        const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
        return std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))}) >
               kShade;
    };
    const auto inLine = [&](int x, int y, int dx, int dy) {
        const bool before = differs(x - dx, y - dy), after = differs(x + dx, y + dy);
        return (before && after) || (before && differs(x - 2 * dx, y - 2 * dy)) ||
               (after && differs(x + 2 * dx, y + 2 * dy));
    };
    int n = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (differs(x, y) && (inLine(x, y, 1, 0) || inLine(x, y, 0, 1))) ++n;
        }
    }
    return n;
}

struct Case {
    const char* name;
    Moment moment;
    QSize size;  // the window's size from the moment on
    bool back;   // maximised again at once
};

TEST(TableAfterAResize, ShowsWhatTheSameMatchShowsInAWindowOfThatSize) {
    const std::vector<Case> cases = {
        {"the chooser", kChooser, kNarrower, false},
        {"the player's turn", turn(4, 0), kNarrower, false},
        {"the player's take marked", kPlayerTake, kWider, false},
        {"the computer's take marked", kComputerTake, kNarrower, false},
        {"the fan of a take", pausesAfter(kPlayerTake, 2), kNarrower, false},
        {"the closing slide", slideStep(5), kWider, false},
        {"the pile face down on the spot", pausesAfter(kSlideStarts, 2), kNarrower, false},
        {"the pile light", [](const Look& l) { return pauseWhere(l, l.t.Led.visible()); }, kNarrower, false},
        {"the leftovers' fan", pausesAfter(kLeftovers, 2), kNarrower, false},
        {"between hands", scoring(1), kNarrower, false},
        {"the second hand, with the match panel", turn(18 + 3, 1), kNarrower, false},
        {"unmaximised and maximised again", kComputerTake, kUnmaximised, true},
    };
    // The same match in a window that had the size the moment shows before anything of the match was drawn, one
    // match for each size, looked at every moment shown at that size.
    const auto shown = [](const Case& c) { return c.back ? kOpened : c.size; };
    std::vector<QSize> sizes;
    for (const Case& c : cases) {
        if (std::find(sizes.begin(), sizes.end(), shown(c)) == sizes.end()) sizes.push_back(shown(c));
    }
    std::vector<Seen> fresh;
    for (QSize size : sizes) {
        std::vector<Moment> moments;
        for (const Case& c : cases) moments.push_back(c.moment);
        fresh.push_back(playMatch(
            moments, [&](TableProbe& t) { resizeWindow(t, size); }, [](TableProbe&) {}));
    }

    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        const Seen resized = playMatch(
            {c.moment}, [](TableProbe&) {},
            [&](TableProbe& t) {
                resizeWindow(t, c.size);
                if (c.back) resizeWindow(t, kOpened);
            });
        const auto f = std::find(sizes.begin(), sizes.end(), shown(c)) - sizes.begin();
        const Seen& same = fresh[static_cast<std::size_t>(f)];
        // The same cards played: every click after the resize landed on the card it showed.
        EXPECT_EQ(resized.played, same.played);
        EXPECT_EQ(differingEdges(resized.atMoments[0], same.atMoments[i]), 0);
        EXPECT_EQ(differingEdges(resized.atEnd, same.atEnd), 0);
    }
}

}  // namespace
