#pragma once

class QAbstractButton;

namespace platform {

// Enter and Return press a focused button as Space does: the game's buttons stand on a plain window, where no
// dialog's default button takes those keys.
void pressOnEnter(QAbstractButton& button);

}  // namespace platform
