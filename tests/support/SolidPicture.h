#pragma once

#include <QSize>
#include <QString>

#include "platform/Color.h"
#include "platform/Picture.h"

// A picture of one colour all over, written as an SVG file at `path` and loaded from there as the game loads its
// own: what a surface shows where it is painted tells that it is there.
platform::Picture solidPicture(const QString& path, platform::Color colour, QSize size = QSize(10, 10));
