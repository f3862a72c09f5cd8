#pragma once

#include <QDeadlineTimer>
#include <QObject>
#include <QTimer>
#include <cstdint>
#include <deque>
#include <functional>

class GameRoom;

// A player at the table who does what a person does, by the same means: the match type and "GO" at the chooser,
// a click on a hand card at the turn, clicks on the table cards of a legal take, and the score window's first
// button after each hand. Each look happens whenever events run, also inside the game's own waits.
class ScriptedPlayer : public QObject {
public:
    explicit ScriptedPlayer(GameRoom& room);

    // The match types chosen at the choosers, in turn (0 single game, 1 to 11, 2 to 21); a chooser left without
    // a choice is left waiting.
    std::deque<int16_t> choices;
    // Runs at each showing of the chooser, before the choice.
    std::function<void()> atChooser;
    // Runs at each turn of the player, before the card is played.
    std::function<void()> atTurn;
    // Runs once each hand has been scored; returns whether to press the score window's first button.
    std::function<bool()> afterHand;

    int choosersSeen() const { return choosers_; }
    int turnsPlayed() const { return turns_; }
    // True once the player has stopped after a hand.
    bool done() const { return done_; }

    // A press of the left button at a point of the table's 800 x 600 frame.
    void clickTable(float x, float y);

private:
    void look();
    void choose();
    void playCard();
    void markTake();
    void leaveScore();

    GameRoom& room_;
    QTimer timer_;
    QDeadlineTimer stall_;
    int choosers_ = 0;
    int turns_ = 0;
    int handsLeft_ = 0;
    bool done_ = false;
    bool looking_ = false;
};
