// The game's one logging category: failures it survives (a picture, a sound file or Config.vrl that can't be read
// or written, a song the synthesizer refuses) are reported here, so a missing asset shows in the terminal instead
// of as a blank card or a silent menu. QT_LOGGING_RULES="zerla.debug=true" shows the details.
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(zerlaLog)
