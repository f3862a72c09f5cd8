#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "hand/rules/SubsetPatterns.h"
#include "hand/rules/TableGrid.h"
#include "platform/Color.h"
#include "platform/CommandButton.h"
#include "platform/ControlArray.h"
#include "platform/Form.h"
#include "platform/MenuItem.h"
#include "platform/OptionButton.h"
#include "platform/PictureBox.h"
#include "platform/Shape.h"
#include "platform/TextPanel.h"
#include "platform/Timer.h"
#include "platform/media/MediaDevice.h"
#include "shared/FrameScaling.h"

class frmscore;

// The table window: it deals, plays and animates each hand, and drives matches through its activation.
// Its routines live in the folder of their subsystem (hand/, table/, songs/), each file named for what it does.
class frmzerla : public platform::Form {
public:
    frmzerla();
    ~frmzerla() override;

    // The score window this one hands each finished hand to.
    void attach(frmscore& score) { score_ = &score; }

    // The 40 faces, carta(n) for code n; never shown here, the score window's thumbnails show them. The first
    // control: each control joins the window's collection as it is made, so this stays first.
    platform::ControlArray<platform::PictureBox> carta;

protected:
    // The window's life and the mouse on its bare surface, raised by platform::Form.
    void Form_Activate() override;
    void Form_Load() override;
    void Form_MouseDown(int16_t Button, int16_t Shift, float X, float Y) override;
    void Form_QueryUnload(int16_t& Cancel, int16_t UnloadMode) override;
    void Form_Resize() override;
    void Form_Unload(int16_t& Cancel) override;

private:
    // The tests' one way in: tests/support/TableProbe.h lists every routine and field they reach.
    friend struct TableProbe;

    // The score window, loaded (hidden) at the first access.
    frmscore& scoreWindow();
    // The finished hand goes to the score window, which scores it as it shows.
    void mostrapunteggio();

    // --- Routines ---
    void Quadro_Song();
    void Set_Write();
    void Set_Read();
    void Trova_Combinazioni();
    void combina();
    void daicarte();
    void gioco1();
    void gioco2();
    void muovicarte();
    void ritardo(float t);
    void gioco();
    void calcsettanta();
    void Mescola();
    void verifica();
    void sceltapartita();
    int32_t valoresettanta(int32_t v);

    // --- Helpers of the routines ---
    // Paints a holder's picture at (x, y) at the card size; a drawing that records moves the holder there.
    void disegnacarta(platform::PictureBox& holder, float x, float y, bool registra);
    // Erases a card drawn at (x, y): a table-green box one unit larger than the card on every side.
    void cancellacarta(float x, float y);
    // The red frame of the selection mark, 3 units inside a table card's edges.
    void cornicerossa(const platform::PictureBox& holder);
    // Has the faces and the back rendered ahead, on the worker, at the card size that the next hand deals.
    void preparacarte();
    // That card size, W x H in logical units, as the activation sets it for a hand.
    QSizeF misuracarta();
    // Start-up's music steps: the song menu from the music folder, and the saved choice started.
    void elencacanzoni();
    void avviamusica();
    // The hand's tally at its end: the player's cards, Denari and settebello, elencocarte, then calcsettanta.
    void contamano();
    // --- Hand play: the computer's hand and the marks ---
    // The computer's hand read back from the back holders' tags: a code per slot, 0 once played.
    std::array<int16_t, 3> manocomputer() const;
    // Paints the framed table cards again where they lie, which removes their red frames, and clears the marks.
    void puliscisegni();
    // --- Hand play: the driver, the player's clicks, carrying out a play ---
    // The hand driver's steps: the start of the hand, each side's turn, the end of the hand.
    void iniziamano();
    void pannellopartita();
    void turnogiocatore();
    void iniziaturno(int16_t lato);
    void turnocomputer();
    void finemano();
    // The cards still on the table go to the side that took last.
    void avanzi();
    // The two kinds of click the player makes: a hand card played, a table card marked or unmarked.
    void giocacarta(float X, float Y);
    void segnacarta(float X, float Y);
    // The table cards marked "SEL", in grid order, and the take list filled with them and their places.
    std::vector<int16_t> cartesegnate() const;
    void elencaprese(const std::vector<int16_t>& codici);
    // The steps of carrying out a play: a lay (on a full grid, a card first steps aside), a take (false when its
    // list holds only holes), the take's closing slide, then the grid updated and a sweep counted.
    void posacarta();
    void cedicella();
    bool prendicarte();
    void scorrimento();
    void chiudimossa();
    // Cards waiting beside a full grid take the cells that a take has freed.
    void accoglicarte();
    // The steps of a take that the table is drawn again with: fan entry j laid over the played card, a step of
    // the closing slide at height y, the pile turned face down on the spot, the spot cleared.
    void allargaventaglio(int16_t j);
    void passoscorrimento(platform::PictureBox& cima, int32_t y);
    void copripresa();
    void sgombraposto();
    // A side's pile, and its k-th sweep card beside it.
    void disegnamucchio(int16_t lato);
    void disegnazerla(int16_t lato, int k, int16_t codice);
    // The card in the player's hand slot 1, 2 or 3 since the last deal.
    int16_t cartamano(int16_t posto) const;
    // The card sound, and `cartagiocata` shown face up on the spot of the card played, gone from (x, y).
    void mettialposto(float x, float y);
    // --- Drawing the table again ---
    // After a resize: whatever the table shows, drawn again whole from the window's fields.
    void repaintFromState() override;
    // The hand as it lies: the cards on the table and in the hands, the deck, the panel, the piles and sweep
    // cards, then the play under way as far as it has been drawn.
    void ridisegnamano();
    void disegnacartetavolo();
    void disegnamani();
    void disegnamossa();
    // Paints a card again where its holder records it.
    void ridisegnacarta(platform::PictureBox& holder);
    // Whether a table card has already left its place for the fan of the take under way.
    bool nelventaglio(int16_t codice) const;
    // The match panel from the lines it was painted with.
    void disegnapannello();
    // The chooser's panel and the banner under its buttons.
    void disegnascelta();
    // --- Table window ---
    // The steps of an activation: the screen check, the table laid out, a new match's start screen and chooser.
    void controllaschermo();
    void disponitavolo();
    void nuovapartita();
    // Where the settings file lies: beside the program; empty when the program's folder is unknown.
    std::string fileimpostazioni() const;
    // Hides the rules and about panels, as every click on the table, a lamp or "GO" does.
    void nascondipannelli();
    // --- Music ---
    // The number of songs N in the music menu, 0 when the music folder gave none.
    int16_t numerocanzoni() const;
    // The file of song k: the music folder, the song's caption, ".mid".
    std::string filecanzone(int16_t k) const;
    // Ticks song k alone (no song when 0), and "None" and "SEQUENTIAL MODE" as given.
    void spuntamusica(int16_t k, bool nessuna, bool sequenza);
    // Opens song k on the music device and plays it from its start.
    void suonacanzone(int16_t k);
    // Paints the song frame's area over in the current background colour.
    void cancellaquadro();
    // Has the song frame rendered ahead, on the worker, at the size the window now gives it, when music plays: it
    // is in the activation's first picture.
    void preparaquadro();

    // --- Event handlers ---
    void All_Click(int16_t Index);
    void canzoni_Click(int16_t Index);
    void english_Click();
    void esci_Click();
    void GO_Click();
    void Italiano_Click();
    void menu_about_Click();
    void MMC1_Done(int16_t NotifyCode);
    void MMC1_StopCompleted(int32_t Errorcode);
    void nomusic_Click(int16_t Index);
    void Option1_Click(int16_t Index);
    void Rosso_Click(int16_t Index);
    void Text3_Click();
    void Text4_Click();
    void Timer2_Timer();
    void velocita_gioco_Click(int16_t Index);
    void Verde_Click(int16_t Index);

    // --- Controls, in the order of the window's definition (carta first, above) ---
    platform::ControlArray<platform::PictureBox> dorso;  // the computer's three hand slots; never shown
    platform::PictureBox Mazzo;                          // the back painted for the deck and the piles
    platform::ControlArray<platform::PictureBox> Verde;  // turn lamps: 0 the player's, 1 the computer's
    platform::ControlArray<platform::PictureBox> Rosso;
    platform::PictureBox Led;         // the pile light
    platform::PictureBox quadro;      // the song frame's picture; never shown
    platform::CommandButton CmdSong;  // the song's title plate
    platform::PictureBox testo;       // the title banner's picture
    platform::ControlArray<platform::OptionButton> Option1;
    platform::CommandButton GO;
    platform::Shape Shape1;
    platform::TextPanel Text2;  // the rules in English
    platform::TextPanel Text3;  // the rules in Italian
    platform::TextPanel Text4;  // the about text
    platform::MenuItem menu_velocita;
    platform::ControlArray<platform::MenuItem> velocita_gioco;  // "Low", "Middle", "High": elements 1..3
    platform::MenuItem menu_regole;
    platform::MenuItem Italiano;
    platform::MenuItem english;
    platform::MenuItem menu_musica;
    platform::ControlArray<platform::MenuItem> nomusic;  // "None", element 0
    platform::ControlArray<platform::MenuItem> All;      // "SEQUENTIAL MODE", element 0
    platform::ControlArray<platform::MenuItem> canzoni;  // one per song, 1..N
    platform::MenuItem menu_about;
    platform::MenuItem esci;
    platform::Timer Timer2;
    platform::MediaDevice MMC1;  // the music sequencer
    platform::MediaDevice MMCw;  // the card sound

    // --- Fields ---
    // Logical frame (each window keeps its own four size fields).
    frame::RecordedSize dimensioni;
    // Table geometry.
    float centroX = 0, centroY = 0;
    float larghezzacarta = 0, altezzacarta = 0;
    float tavoloX = 0, tavoloY = 0;
    std::array<int32_t, 3> mucchioY{};
    platform::Color coloretavolo = 0;
    // The grid and the move context.
    zerla::TableGrid tavolo;
    int16_t turno = 0;
    int16_t cartagiocata = 0;
    int16_t valoregiocata = 0;
    int16_t giocate = 0;
    int16_t somma = 0;
    int16_t numprese = 0;
    int16_t posmazzo = 0;
    std::array<int16_t, 13> prese{};
    std::array<int16_t, 13> presex{};
    std::array<int16_t, 13> presey{};
    zerla::SubsetPatterns combinazioni;
    int16_t presapossibile = 0;
    int16_t cartauguale = 0;
    uint8_t postiliberi = 0;
    // The player's input.
    std::string fase;
    std::array<uint8_t, 4> manogiocata{};
    int16_t posto = 0;
    float cartaX = 0, cartaY = 0;
    float riga = 0, colonna = 0;
    int32_t yscorre = 0;
    // What each side took.
    std::array<int16_t, 41> presegiocatore{};
    int16_t ultimapresa = 0;
    std::array<int16_t, 3> totalesettanta{};
    // Settings in memory.
    uint8_t velocita = 0;
    int16_t canzone = 0;
    float scalacarte = 0;
    std::string testoscalacarte;  // the card size as the file gave it, which every save writes back
    // Pacing and the chooser.
    int16_t tempo_scaduto = 0;
    bool GO_premuto = false;
    // Cards that stepped aside from a full grid for a laid card: they lie beside the grid, count as table cards
    // for the leftovers, and move into the first cells that a take frees.
    std::vector<int16_t> carteinattesa;
    // The outer width in twips that the screen check measures: the window's, as it opened maximised.
    float larghezzaschermo = 0;

    // --- What the surface shows, kept so that it can be drawn again whole after a resize ---
    enum class Screen : uint8_t {
        Background,  // the background colour, with the song frame while music is on
        Chooser,     // the match-type chooser on the start screen
        Hand,        // a hand's table, from its shuffle until the next activation clears it
    };
    Screen schermo = Screen::Background;
    // How far the take under way has been drawn: its fan, the closing slide under way and done, the pile face
    // down on the spot, the spot cleared.
    enum class TakeStep : uint8_t { None, Fan, Slide, Slid, FaceDown, Cleared };
    // What a hand has painted that its other fields do not tell; the shuffle's wipe starts it afresh.
    struct PaintedHand {
        bool mazzo = false;           // the deck at the dealer's row
        bool avanziraccolti = false;  // the hand's leftovers have gone from the grid to a pile
        int16_t cartaalposto = 0;     // the card lying at the played-card spot, 0 none
        TakeStep presa = TakeStep::None;
        int16_t ventaglio = 0;          // the fan entries of the take under way laid so far, holes included
        int32_t inizioscorrimento = 0;  // the height its closing slide started from
        std::array<bool, 3> mucchi{};   // each side's pile
        std::array<std::vector<int16_t>, 3> zerlate;         // each side's sweep cards, in order
        std::vector<int16_t> cornici;                        // the cards whose red frame shows where they lie
        std::optional<std::array<std::string, 4>> pannello;  // the match panel's lines
    };
    PaintedHand dipinto;

    void defineControls();
    void defineMenus();

    frmscore* score_ = nullptr;
};
