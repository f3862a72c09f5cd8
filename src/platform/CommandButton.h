#pragma once

#include <functional>
#include <string>

#include "platform/Color.h"
#include "platform/Control.h"

class QLabel;
class QPushButton;

namespace platform {

// A push button. A button with a back colour shows it (the graphical style).
class CommandButton : public Control {
public:
    CommandButton(Form& form, std::string name, int16_t index = -1);

    std::string caption() const;
    void setCaption(const std::string& text);
    void setBackColor(Color c);
    void setFont(const std::string& family, float points, bool italic);
    // Whether Tab stops at the button; a button that only shows a caption is passed over.
    void setTabStop(bool on);

    std::function<void()> onClick;
    // Clicks the button as the user would (tests and keyboard alike).
    void click();

private:
    QPushButton* button_;
    QLabel* text_;
};

}  // namespace platform
