#pragma once

#include <QByteArray>
#include <QString>

// Writes `bytes` as the whole file at `path`; a file that cannot be opened is left alone, and the test that needs it
// fails on what it reads.
void writeFile(const QString& path, const QByteArray& bytes);
