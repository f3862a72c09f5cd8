#include <QApplication>

#include "score/frmscore.h"
#include "table/frmzerla.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Zerla");
    // The program ends through its own exits, never because a window closed.
    QApplication::setQuitOnLastWindowClosed(false);

    frmzerla tavolo;
    frmscore punteggio;
    tavolo.attach(punteggio);
    punteggio.attach(tavolo);
    // The table window is the start-up window: its load, its first resize, then its first activation.
    tavolo.showModeless();
    return QApplication::exec();
}
