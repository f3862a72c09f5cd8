#include "platform/Program.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <cstdio>
#include <cstdlib>

namespace platform {
namespace {

std::string& folderOverride() {
    static std::string f;
    return f;
}

std::function<void()>& endHandler() {
    static std::function<void()> h;
    return h;
}

}  // namespace

std::string Program::folder() {
    if (!folderOverride().empty()) return folderOverride();
    return QCoreApplication::applicationDirPath().toStdString();
}

void Program::setFolder(const std::string& folder) { folderOverride() = folder; }

void Program::end() {
    if (endHandler()) endHandler()();
    std::fflush(nullptr);
    std::_Exit(0);
}

void Program::setEndHandler(std::function<void()> handler) { endHandler() = std::move(handler); }

std::vector<std::string> Program::listFiles(const std::string& folder) {
    std::vector<std::string> names;
    const QDir dir(QString::fromStdString(folder));
    if (!dir.exists()) return names;
    const auto entries = dir.entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    names.reserve(entries.size());
    for (const auto& e : entries) names.push_back(e.toStdString());
    return names;
}

bool Program::readTextFile(const std::string& path, std::string& content) {
    QFile f(QString::fromStdString(path));
    if (!f.open(QIODevice::ReadOnly)) return false;
    // Settings files are a few bytes; anything far larger is not ours and is not read whole.
    const QByteArray bytes = f.read(64 * 1024);
    content.assign(bytes.constData(), static_cast<size_t>(bytes.size()));
    return true;
}

bool Program::writeTextFile(const std::string& path, const std::string& content) {
    QSaveFile f(QString::fromStdString(path));
    if (!f.open(QIODevice::WriteOnly)) return false;
    if (f.write(content.data(), static_cast<qint64>(content.size())) != static_cast<qint64>(content.size())) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

}  // namespace platform
