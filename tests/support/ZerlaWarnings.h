#pragma once

#include <QtGlobal>
#include <string>
#include <vector>

// The warnings logged under the game's category while one lives; everything else goes on to the usual output.
class ZerlaWarnings {
public:
    ZerlaWarnings();
    ~ZerlaWarnings();
    ZerlaWarnings(const ZerlaWarnings&) = delete;
    ZerlaWarnings& operator=(const ZerlaWarnings&) = delete;

    const std::vector<std::string>& texts() const { return texts_; }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message);

    std::vector<std::string> texts_;
    QtMessageHandler previous_;
};
