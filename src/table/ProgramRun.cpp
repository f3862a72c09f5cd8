#include "table/ProgramRun.h"

#include "platform/Application.h"
#include "score/frmscore.h"
#include "table/frmzerla.h"

namespace zerla {

int run(int argc, char* argv[], const std::function<void(frmzerla&)>& beforeShowing) {
    platform::Application application(argc, argv);

    frmzerla tavolo;
    if (beforeShowing) beforeShowing(tavolo);
    // The table window is the start-up window: its load, its first resize, then its first activation.
    tavolo.showModeless();
    // Built while the desktop frames the table: the table's activation, which runs from the event loop, is the first
    // to reach it.
    frmscore punteggio;
    tavolo.attach(punteggio);
    punteggio.attach(tavolo);
    return application.exec();
}

}  // namespace zerla
