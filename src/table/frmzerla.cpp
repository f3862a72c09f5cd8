/*
 * Builds the table window. The constructor sets up the named controls and menus in declaration
 * order. defineControls and defineMenus then fill the control arrays, load their pictures, place
 * every control in design twips and route its events to the handlers. Form_Resize stretches the
 * recorded frame, then has the song frame and the card faces rendered ahead. The score window is
 * reached only through score_, so attach must run before scoreWindow or mostrapunteggio is called.
 */
#include "table/frmzerla.h"

#include "platform/AfterFirstPicture.h"
#include "platform/Program.h"
#include "score/frmscore.h"
#include "table/TableLook.h"

frmzerla::frmzerla()
    // The table is the start-up window.
    : Form("frmzerla", look::kClientWidthTwips, look::kClientHeightTwips, Opening::AtStart),
      Mazzo(*this, "Mazzo"),
      Led(*this, "Led"),
      quadro(*this, "quadro"),
      CmdSong(*this, "CmdSong"),
      testo(*this, "testo"),
      GO(*this, "GO"),
      Shape1(*this, "Shape1", 0x000080, 2),
      Text2(*this, "Text2", true),
      Text3(*this, "Text3", true),
      Text4(*this, "Text4", false),
      menu_velocita(*this, "menu_velocita", "&Play rate", platform::MenuItem::Kind::Menu),
      menu_regole(*this, "menu_regole", "&Game rules", platform::MenuItem::Kind::Menu),
      Italiano(*this, "Italiano", -1, "Italiano", menu_regole, platform::MenuItem::Tick::Never),
      english(*this, "english", -1, "English", menu_regole, platform::MenuItem::Tick::Never),
      menu_musica(*this, "menu_musica", "&Music", platform::MenuItem::Kind::Menu),
      menu_about(*this, "menu_about", "&Info", platform::MenuItem::Kind::Command),
      esci(*this, "esci", "&QUIT", platform::MenuItem::Kind::Command),
      MMC1(platform::MediaDevice::Kind::Sequencer),
      MMCw(platform::MediaDevice::Kind::WaveAudio) {
    setCaption(look::kCaption);
    setIcon(look::windowIcon());
    // Controls before menus: carta is added first so that it stays first in the window's
    // collection.
    defineControls();
    defineMenus();
    surface().setBackColor(look::kDesignBackColor);

    // Timer2 starts disabled, so Timer2_Timer does not run until something enables it.
    Timer2.setInterval(1000);
    Timer2.setEnabled(false);
    Timer2.onTick = [this] { Timer2_Timer(); };
    MMC1.onDone = [this](int16_t code) { MMC1_Done(code); };
    // The stop notice is always passed on with an error code of 0.
    MMC1.onStopCompleted = [this] { MMC1_StopCompleted(0); };
}

frmzerla::~frmzerla() = default;

// Calls load on every access, not only the first, then hands back the attached window; score_ must
// already be set by attach.
frmscore& frmzerla::scoreWindow() {
    score_->load();
    return *score_;
}

void frmzerla::mostrapunteggio() { scoreWindow().showModeless(); }

void frmzerla::defineControls() {
    // The definition lists the controls in this order; it is the order of the window's collection.
    for (int16_t n = 1; n <= 40; ++n) {
        // Elements 1 to 40, so carta(n) holds the face of card code n; all share one design box.
        auto& c = carta.add(std::make_unique<platform::PictureBox>(*this, "carta", n));
        c.setPicture(platform::Picture::load(":/cards/" + std::to_string(n) + ".svg"));
        c.setDesignTwips(120, 120, 1500, 2790);
    }
    // One back picture serves both dorso(0) and Mazzo. Only element 0 of dorso is made here;
    // Form_Load loads elements 1 and 2.
    const platform::Picture dorsoCarta = platform::Picture::load(":/cards/back.svg");
    auto& d = dorso.add(std::make_unique<platform::PictureBox>(*this, "dorso", 0));
    d.setPicture(dorsoCarta);
    d.setDesignTwips(1800, 120, 1440, 2295);
    Mazzo.setPicture(dorsoCarta);
    Mazzo.setDesignTwips(3360, 120, 1440, 2295);

    // The two lamps of a side stand on one spot; the one brought to the front shows.
    auto lampade = [this](platform::ControlArray<platform::PictureBox>& lampada, const char* nome, const char* file,
                          void (frmzerla::*click)(int16_t)) {
        // Both arrays share this code: element 0 lands at y 9000 and element 1 at 9000 - 7500 =
        // 1500. Verde(i) and Rosso(i) therefore overlap exactly.
        const platform::Picture figura = platform::Picture::load(file);
        for (int16_t i = 0; i <= 1; ++i) {
            auto& l = lampada.add(std::make_unique<platform::PictureBox>(*this, nome, i));
            l.setPicture(figura);
            l.setDesignTwips(12000, 9000 - 7500 * i, 480, 480);
            // The member-function pointer is captured so that each array's clicks reach its own
            // handler with the element's index.
            l.onClick = [this, click](int16_t index) { (this->*click)(index); };
            l.setVisible(true);
        }
    };
    lampade(Verde, "Verde", ":/pictures/verde.svg", &frmzerla::Verde_Click);
    lampade(Rosso, "Rosso", ":/pictures/rosso.svg", &frmzerla::Rosso_Click);
    Led.setPicture(platform::Picture::load(":/pictures/led.svg"));
    Led.setDesignTwips(1200, 9600, 195, 195);

    quadro.setPicture(platform::Picture::load(":/pictures/quadro.svg"));
    quadro.setDesignTwips(120, 4200, 2925, 2175);
    CmdSong.setDesignTwips(720, 4680, 1740, 1200);
    CmdSong.setBackColor(look::kPanelBackColor);
    CmdSong.setFont(look::kPlateFont, 9.75f, true);
    CmdSong.setTabStop(false);  // the song's title plate does nothing when pressed

    testo.setPicture(platform::Picture::load(":/pictures/testo.svg"));
    testo.setDesignTwips(5400, 7200, 4365, 1905);
    testo.setVisible(true);

    const char* tipi[] = {"Single Game", "11 points Game", "21 points Game"};
    for (int16_t i = 0; i <= 2; ++i) {
        auto& o =
            Option1.add(std::make_unique<platform::OptionButton>(*this, "Option1", i, i == 0 ? nullptr : &Option1(0)));
        o.setCaption(tipi[i]);
        o.setColors(look::kOptionBackColor, look::kOptionForeColor);
        o.setDesignTwips(6000, 1500 + 450 * i, 3012, 252);
        o.onClick = [this](int16_t index) { Option1_Click(index); };
    }
    // A new window starts with "Single Game" chosen.
    Option1(0).setValue(true);

    GO.setCaption("GO");
    GO.setBackColor(look::kGoBackColor);
    GO.setDesignTwips(6600, 4500, 1812, 360);
    GO.onClick = [this] { GO_Click(); };
    Shape1.setDesignTwips(5760, 1200, 3360, 2760);

    Text2.setText(platform::Program::resourceText(":/texts/rules-en.txt"));
    Text3.setText(platform::Program::resourceText(":/texts/rules-it.txt"));
    Text4.setText(platform::Program::resourceText(":/texts/about.txt"));
    Text4.setCentred(true);
    // Both rules panels share one 2904-square box at the same origin. Text4 is smaller and starts
    // there too, so it covers only part of whichever rules panel is behind it.
    for (platform::TextPanel* t : {&Text2, &Text3}) t->setDesignTwips(75, 0, 2904, 2904);
    Text4.setDesignTwips(75, 0, 2652, 1452);
    for (platform::TextPanel* t : {&Text2, &Text3, &Text4}) t->setBackColor(look::kPanelBackColor);
    Text3.onClick = [this] { Text3_Click(); };
    Text4.onClick = [this] { Text4_Click(); };
}

void frmzerla::defineMenus() {
    // The play rate, the music choice and the song playing are ticked; the other items only act.
    constexpr auto spunta = platform::MenuItem::Tick::Set;
    // The menu elements run from 1 to 3, hence the i - 1 into the captions.
    const char* ritmi[] = {"Low", "Middle", "High"};
    for (int16_t i = 1; i <= 3; ++i) {
        auto& m = velocita_gioco.add(
            std::make_unique<platform::MenuItem>(*this, "velocita_gioco", i, ritmi[i - 1], menu_velocita, spunta));
        m.onClick = [this](int16_t index) { velocita_gioco_Click(index); };
    }
    Italiano.onClick = [this](int16_t) { Italiano_Click(); };
    english.onClick = [this](int16_t) { english_Click(); };

    nomusic.add(std::make_unique<platform::MenuItem>(*this, "nomusic", 0, "None", menu_musica, spunta)).onClick =
        [this](int16_t index) { nomusic_Click(index); };
    All.add(std::make_unique<platform::MenuItem>(*this, "All", 0, "SEQUENTIAL MODE", menu_musica, spunta)).onClick =
        [this](int16_t index) { All_Click(index); };
    // Only canzoni(1) is made here, with an empty caption.
    canzoni.add(std::make_unique<platform::MenuItem>(*this, "canzoni", 1, "", menu_musica, spunta)).onClick =
        [this](int16_t index) { canzoni_Click(index); };

    menu_about.onClick = [this](int16_t) { menu_about_Click(); };
    esci.onClick = [this](int16_t) { esci_Click(); };
}

void frmzerla::Form_Resize() {
    // The frame is stretched first because preparaquadro renders at the size the window now gives
    // the song frame.
    frame::stretchToFrame(*this, dimensioni);
    // The song frame may be in the very next picture. The cards are dealt only after the chooser, and rendering
    // them beside the window's start slowed it: their faces wait for the first picture.
    preparaquadro();
    platform::AfterFirstPicture::run(*this, [this] { preparacarte(); });
}
