#pragma once

#include <cstdint>
#include <string>

#include "platform/CommandButton.h"
#include "platform/ControlArray.h"
#include "platform/Form.h"
#include "platform/Label.h"
#include "platform/PictureBox.h"
#include "shared/FrameScaling.h"

class frmzerla;

// The score window: what each side took in each hand, the match totals, and the buttons that go on or quit.
class frmscore : public platform::Form {
public:
    frmscore();
    ~frmscore() override;

    // The table window this one hands control back to.
    void attach(frmzerla& table) { table_ = &table; }

protected:
    // The window's life, raised by platform::Form: each activation scores the hand that has just ended.
    void Form_Activate() override;
    void Form_Load() override;
    void Form_QueryUnload(int16_t& Cancel, int16_t UnloadMode) override;
    void Form_Resize() override;
    void Form_Unload(int16_t& Cancel) override;

private:
    // The tests' one way in: tests/support/ScoreProbe.h lists every routine and field they reach.
    friend struct ScoreProbe;

    frmzerla& tableWindow() { return *table_; }

    // --- Routines ---
    void risultato();
    void mostrasettanta();
    // Has the faces of each thumbnail's suit rendered on the worker at the size it shows them: whatever card the
    // next hands show there is then ready, and the window thread renders none.
    void preparaminiature();
    // Element i of LBLdat, made as a copy of the template or reused, placed, captioned and shown.
    void scrivicella(int16_t i, float left, float top, const std::string& testo);
    // The title bar across the frame, less its margins.
    void posizionatitolo();

    // --- Event handlers ---
    void Command1_Click();
    void Command2_Click();

    // --- Controls, in the order of the window's definition: each joins the window's collection as it is made ---
    platform::CommandButton Command2;  // "QUIT"

public:
    // "CONTINUE" or "NEW GAME"; empty until the first hand is scored. The table window's activation reads it to
    // tell a match going on from a new one.
    platform::CommandButton Command1;

private:
    platform::ControlArray<platform::PictureBox> imgset;  // the primiera thumbnails 1..8
    platform::ControlArray<platform::Label> LBLdat;       // 0 template, 1-2 side captions, 3-12 headers, cells
    platform::ControlArray<platform::Label> lblTot;       // the match totals: 0 the player's, 1 the computer's
    platform::Label LBLtit;                               // "SCORE"

    // --- Fields ---
    frame::RecordedSize dimensioni;
    int32_t ytotali = 0;
    int16_t latotitoli = 0;
    int16_t scarto = 0;
    // True from start-up and from each hand-back to the table until the next hand is scored: only
    // the showing at the end of a hand scores it, and the first button hands back once per hand.
    bool manodasegnare = true;

    void defineControls();

    frmzerla* table_ = nullptr;
};
