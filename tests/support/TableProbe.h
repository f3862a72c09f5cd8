#pragma once

#include "table/frmzerla.h"

// The table window as the tests hold it: the same window, with the routines and fields that tests read, set or
// call made reachable. The window keeps them private; this list is the whole of what the tests reach inside it.
struct TableProbe : frmzerla {
    // --- Routines ---
    using frmzerla::cartesegnate;
    using frmzerla::combina;
    using frmzerla::contamano;
    using frmzerla::controllaschermo;
    using frmzerla::cornicerossa;
    using frmzerla::daicarte;
    using frmzerla::disegnacarta;
    using frmzerla::gioco;
    using frmzerla::gioco2;
    using frmzerla::iniziamano;
    using frmzerla::Mescola;
    using frmzerla::misuracarta;
    using frmzerla::muovicarte;
    using frmzerla::preparacarte;
    using frmzerla::ritardo;
    using frmzerla::verifica;
    // The music's routines.
    using frmzerla::avviamusica;
    using frmzerla::elencacanzoni;
    using frmzerla::filecanzone;
    using frmzerla::numerocanzoni;
    using frmzerla::Quadro_Song;

    // --- Event handlers ---
    using frmzerla::Form_Activate;
    using frmzerla::Form_Resize;
    using frmzerla::MMC1_Done;

    // --- Controls ---
    using frmzerla::All;
    using frmzerla::canzoni;
    using frmzerla::CmdSong;
    using frmzerla::dorso;
    using frmzerla::english;
    using frmzerla::esci;
    using frmzerla::GO;
    using frmzerla::Italiano;
    using frmzerla::Led;
    using frmzerla::Mazzo;
    using frmzerla::menu_about;
    using frmzerla::MMC1;
    using frmzerla::MMCw;
    using frmzerla::nomusic;
    using frmzerla::Option1;
    using frmzerla::quadro;
    using frmzerla::Rosso;
    using frmzerla::Shape1;
    using frmzerla::testo;
    using frmzerla::Text2;
    using frmzerla::Text3;
    using frmzerla::Text4;
    using frmzerla::Timer2;
    using frmzerla::velocita_gioco;
    using frmzerla::Verde;

    // --- Fields ---
    // Table geometry.
    using frmzerla::altezzacarta;
    using frmzerla::centroX;
    using frmzerla::centroY;
    using frmzerla::coloretavolo;
    using frmzerla::larghezzacarta;
    using frmzerla::mucchioY;
    using frmzerla::tavoloX;
    using frmzerla::tavoloY;
    // The grid and the move context.
    using frmzerla::cartagiocata;
    using frmzerla::cartauguale;
    using frmzerla::combinazioni;
    using frmzerla::giocate;
    using frmzerla::numprese;
    using frmzerla::posmazzo;
    using frmzerla::postiliberi;
    using frmzerla::presapossibile;
    using frmzerla::prese;
    using frmzerla::presex;
    using frmzerla::presey;
    using frmzerla::somma;
    using frmzerla::tavolo;
    using frmzerla::turno;
    using frmzerla::valoregiocata;
    // The player's input.
    using frmzerla::fase;
    using frmzerla::manogiocata;
    using frmzerla::posto;
    using frmzerla::yscorre;
    // What each side took.
    using frmzerla::presegiocatore;
    using frmzerla::totalesettanta;
    using frmzerla::ultimapresa;
    // Settings in memory, pacing and the chooser.
    using frmzerla::canzone;
    using frmzerla::carteinattesa;
    using frmzerla::GO_premuto;
    using frmzerla::scalacarte;
    using frmzerla::tempo_scaduto;
    using frmzerla::velocita;
};

// Only a way in: the probe adds no state of its own, so the tests run the window itself.
static_assert(sizeof(TableProbe) == sizeof(frmzerla));
