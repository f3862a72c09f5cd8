#pragma once

#include "score/frmscore.h"

// The score window as the tests hold it: the same window, with the controls and fields that tests read made
// reachable. The window keeps them private; this list is the whole of what the tests reach inside it.
struct ScoreProbe : frmscore {
    using frmscore::Command2;
    using frmscore::imgset;
    using frmscore::LBLdat;
    using frmscore::LBLtit;
    using frmscore::lblTot;
    using frmscore::ytotali;
};

// Only a way in: the probe adds no state of its own, so the tests run the window itself.
static_assert(sizeof(ScoreProbe) == sizeof(frmscore));
