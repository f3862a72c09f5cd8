#include "table/ProgramRun.h"

#include <QApplication>

#include "platform/FontListReader.h"
#include "platform/MessageBus.h"
#include "score/frmscore.h"
#include "table/frmzerla.h"

namespace zerla {

int run(int argc, char* argv[], const std::function<void(frmzerla&)>& beforeShowing) {
    platform::nameUnreachableMessageBus();
    platform::FontListReader fonts;
    // The menus belong in the window. A desktop-wide menu bar would also cost a message-bus probe at start.
    QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QApplication app(argc, argv);
    QApplication::setApplicationName("Zerla");
    // The program ends through its own exits, never because a window closed.
    QApplication::setQuitOnLastWindowClosed(false);
    fonts.finish();

    frmzerla tavolo;
    if (beforeShowing) beforeShowing(tavolo);
    // The table window is the start-up window: its load, its first resize, then its first activation.
    tavolo.showModeless();
    // Built while the desktop frames the table: the table's activation, which runs from the event loop, is the first
    // to reach it.
    frmscore punteggio;
    tavolo.attach(punteggio);
    punteggio.attach(tavolo);
    return QApplication::exec();
}

}  // namespace zerla
