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

    void attach(frmzerla& table) { table_ = &table; }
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
    void Form_Activate() override;
    void Form_Load() override;
    void Form_QueryUnload(int16_t& Cancel, int16_t UnloadMode) override;
    void Form_Resize() override;
    void Form_Unload(int16_t& Cancel) override;

    // --- Controls, in the order of the window's definition ---
    platform::CommandButton Command2;  // "QUIT"
    platform::CommandButton Command1;  // "CONTINUE" or "NEW GAME"; empty until the first hand is scored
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

private:
    void defineControls();

    frmzerla* table_ = nullptr;
};
