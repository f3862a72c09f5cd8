#include "Settle.h"

#include <QCoreApplication>

void settle(int rounds) {
    for (int i = 0; i < rounds; ++i) QCoreApplication::processEvents();
}
