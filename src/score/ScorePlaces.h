#pragma once

#include <array>
#include <cstdint>

// Where the score sheet stands in the 800 x 600 frame, and the element numbers of its label array.
namespace sheet {

// The title bar spans the frame less a margin on each side.
constexpr float kTitleLeft = 20;
constexpr float kTitleTop = 5;
constexpr float kTitleMargins = 40;
constexpr float kTitleHeight = 40;

// Each side's half: the player's from 20, the computer's from 432.
constexpr std::array<float, 3> kSideLeft = {0, 20, 432};
constexpr float kSideTop = 45;
constexpr float kSideWidth = 348;
constexpr float kSideHeight = 30;
constexpr const char* kSideCaption[] = {"", "Player", "Computer"};

// Headers and score cells: five columns per side, 70 apart.
constexpr int kColumns = 5;
constexpr float kColumnStep = 70;
constexpr float kCellWidth = 67.8f;
constexpr float kCellHeight = 15;
constexpr float kCellFontSize = 8;
constexpr float kHeaderTop = 75;
constexpr const char* kHeaderCaption[kColumns] = {"Carte", "Denari", "Primiera", "Settebello", "Zerle"};
// A hand's row stands 2 x rigapunti below the first one, that is 20 per hand of a points match.
constexpr float kFirstRowTop = 91;
constexpr float kRowTopPerOffset = 2;
constexpr float kTotalsBelowRow = 16;

// Label array elements: 1 and 2 the side captions, then the headers, then ten cells per hand.
constexpr int16_t kFirstHeader = 3;
constexpr int16_t kFirstCell = 13;
// The computer's headers follow the player's five.
constexpr int16_t kComputerHeaderOffset = 5;

constexpr float kButtonTop = 520;
constexpr float kButtonWidth = 150;
constexpr float kButtonHeight = 30;
constexpr float kContinueLeft = 125;
constexpr float kQuitLeft = 525;

// The primiera thumbnails in the title bar, in suit order: the player's from 50, the computer's
// from 550.
constexpr float kThumbnailTop = 5;
constexpr float kThumbnailStep = 50;
constexpr float kComputerThumbnailShift = 500;

inline float columnLeft(int side, int column) { return kSideLeft[side] + kColumnStep * (column - 1); }

}  // namespace sheet
