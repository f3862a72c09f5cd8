/*
 * describeSheet turns the score window into the snapshot compared by the tests: a line for each
 * control with its name, index, visibility, place and size, with the caption and colour of labels
 * and the caption of buttons. A last line holds the match counters and the surface's background
 * colour, so a new game or a moved dealer shows up too.
 */
#include "ScoreWindowFixture.h"

#include <sstream>

#include "platform/CommandButton.h"
#include "platform/Label.h"

std::vector<std::string> describeSheet(ScoreProbe& score) {
    std::vector<std::string> lines;
    for (platform::Control* c : score.controls()) {
        std::ostringstream line;
        line << c->name() << '(' << c->index() << ") " << c->visible() << ' ' << c->left() << ',' << c->top() << ' '
             << c->width() << 'x' << c->height();
        if (auto* label = dynamic_cast<platform::Label*>(c)) {
            line << " '" << label->caption() << "' " << label->foreColor();
        }
        if (auto* button = dynamic_cast<platform::CommandButton*>(c)) line << " '" << button->caption() << "'";
        lines.push_back(line.str());
    }
    std::ostringstream match;
    // The int() casts make single-byte values print as numbers, not as characters.
    match << int(modZerla::puntigiocatore) << ' ' << int(modZerla::punticomputer) << ' ' << int(modZerla::rigapunti)
          << ' ' << int(modZerla::mazziere) << ' ' << score.surface().backColor();
    lines.push_back(match.str());
    return lines;
}
