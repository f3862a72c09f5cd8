#pragma once

#include <functional>
#include <string>

class QWidget;

namespace platform {

// A modal message with an OK button only, no icon and the program's own caption.
class MessageBox {
public:
    static void show(QWidget* parent, const std::string& text);
    // Tests see the text instead of a dialog that nobody could close.
    static void setHandler(std::function<void(const std::string&)> handler);
};

}  // namespace platform
