/*
 * Writes a byte array to a file, replacing whatever the file held before.
 */
#include "WriteFile.h"

#include <QFile>

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(bytes);
}
