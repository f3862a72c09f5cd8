#pragma once

#include <QtGlobal>
#include <string>
#include <vector>

// The warnings (and worse) logged while one lives: those of the category given, or of every category where none is.
// Everything goes on to the usual output as well.
class Warnings {
public:
    explicit Warnings(const char* category = nullptr);
    ~Warnings();
    Warnings(const Warnings&) = delete;
    Warnings& operator=(const Warnings&) = delete;

    const std::vector<std::string>& texts() const { return texts_; }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message);

    const char* category_;
    std::vector<std::string> texts_;
    QtMessageHandler previous_;
};
