#include <QApplication>

#include "platform/FontListReader.h"
#include "score/frmscore.h"
#include "table/frmzerla.h"

int main(int argc, char* argv[]) {
    platform::FontListReader fonts;
    // The menus belong in the window. A desktop-wide menu bar would also cost a message-bus probe at start.
    QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QApplication app(argc, argv);
    QApplication::setApplicationName("Zerla");
    // The program ends through its own exits, never because a window closed.
    QApplication::setQuitOnLastWindowClosed(false);
    fonts.finish();

    frmzerla tavolo;
    frmscore punteggio;
    tavolo.attach(punteggio);
    punteggio.attach(tavolo);
    // The table window is the start-up window: its load, its first resize, then its first activation.
    tavolo.showModeless();
    return QApplication::exec();
}
