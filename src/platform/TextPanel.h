#pragma once

#include <functional>
#include <string>

#include "platform/Color.h"
#include "platform/Control.h"

class QTextEdit;

namespace platform {

// A multi-line text shown over the table. Nothing reads its text back, so it takes no typing.
class TextPanel : public Control {
public:
    TextPanel(Form& form, std::string name, bool verticalScrollBar);

    std::string text() const;
    void setText(const std::string& text);
    void setBackColor(Color c);
    // Every line centred, as the about text stands.
    void setCentred(bool centred);

    std::function<void()> onClick;
    void click();

private:
    QTextEdit* edit_;
    bool centred_ = false;
};

}  // namespace platform
