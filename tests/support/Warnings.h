#pragma once

#include <QtGlobal>
#include <mutex>
#include <string>
#include <vector>

// The warnings (and worse) logged while one lives: those of the category given, or of every category where none is.
// Everything goes on to the usual output as well. Warnings of any thread are kept.
class Warnings {
public:
    explicit Warnings(const char* category = nullptr);
    ~Warnings();
    Warnings(const Warnings&) = delete;
    Warnings& operator=(const Warnings&) = delete;

    std::vector<std::string> texts() const {
        const std::lock_guard guard(lock_);
        return texts_;
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message);

    const char* category_;
    mutable std::mutex lock_;
    std::vector<std::string> texts_;
    QtMessageHandler previous_;
};
