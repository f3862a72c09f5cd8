#include <cmath>

#include "platform/EventWait.h"
#include "shared/Pacing.h"
#include "table/frmzerla.h"

namespace {
// The settings always give 10, 20 or 30; a rate of 0 would divide by zero, so it paces as "Middle".
constexpr uint8_t kRitmoMedio = 2 * pacing::kPassiRitmo;
}  // namespace

void frmzerla::ritardo(float t) {
    // Timer2 belongs to the pause already running, if any: a second one must not re-arm it.
    if (!platform::EventWait::admitted()) return;
    tempo_scaduto = 0;
    const float ritmo = velocita != 0 ? velocita : kRitmoMedio;
    // The whole number is taken of the whole pause, not of each unit.
    Timer2.setInterval(static_cast<int32_t>(std::floor(t * pacing::kUnitaRitardo / ritmo)));
    Timer2.setEnabled(true);
    platform::EventWait::until([this] { return tempo_scaduto != 0; });
    Timer2.setEnabled(false);
}

void frmzerla::Timer2_Timer() { tempo_scaduto = -1; }
