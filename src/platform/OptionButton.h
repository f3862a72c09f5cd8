#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/Color.h"
#include "platform/Control.h"

class QButtonGroup;
class QRadioButton;

namespace platform {

// One option of a group: the option buttons of one array are one group, so exactly one is selected.
class OptionButton : public Control {
public:
    // The first element of an array makes the group; the others join it.
    OptionButton(Form& form, std::string name, int16_t index, OptionButton* groupOf = nullptr);

    std::string caption() const;
    void setCaption(const std::string& text);
    bool value() const;
    void setValue(bool selected);
    void setColors(Color back, Color fore);

    std::function<void(int16_t index)> onClick;
    void click();

private:
    QRadioButton* radio_;
    QButtonGroup* group_;
};

}  // namespace platform
