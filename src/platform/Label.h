#pragma once

#include <memory>
#include <string>

#include "platform/Color.h"
#include "platform/Control.h"

class QLabel;

namespace platform {

// A text label with its own background; the game's labels centre their text.
class Label : public Control {
public:
    Label(Form& form, std::string name, int16_t index = -1);

    std::string caption() const;
    void setCaption(const std::string& text);
    void setBackColor(Color c);
    Color foreColor() const { return foreColor_; }
    void setForeColor(Color c);
    void setFontSize(float points);
    void setBold(bool bold);

    // A further element of its array: the look, place and size of this one, hidden.
    std::unique_ptr<Label> copyAs(int16_t index) const;

private:
    void applyColors();

    QLabel* label_;
    Color backColor_ = 0xFFFFFF;
    Color foreColor_ = 0;
};

}  // namespace platform
