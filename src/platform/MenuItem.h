#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/Control.h"

class QAction;
class QMenu;

namespace platform {

// A menu of the form's menu bar, or an item in one. A top-level item either opens its menu or, having none,
// acts at once. Menu items are in the form's collection of controls but have no place or size.
class MenuItem : public Control {
public:
    enum class Kind { Menu, Command };
    // A top-level menu or command of the menu bar.
    MenuItem(Form& form, std::string name, const std::string& caption, Kind kind);
    // An item inside the menu of `parent`; only an item the game ticks shows a check box.
    enum class Tick { Never, Set };
    MenuItem(Form& form, std::string name, int16_t index, const std::string& caption, MenuItem& parent, Tick tick);
    ~MenuItem() override;

    std::string caption() const;
    void setCaption(const std::string& text);
    bool checked() const { return checked_; }
    void setChecked(bool on);

    void setVisible(bool on) override;
    bool property(Property p, float& value) const override;
    bool setProperty(Property p, float value) override;

    std::function<void(int16_t index)> onClick;
    void click();

    // A further element of its array, shown in the same menu right after the array's last element.
    std::unique_ptr<MenuItem> copyAs(int16_t index) const;

private:
    void connectAction();

    QAction* action_ = nullptr;
    QMenu* menu_ = nullptr;    // the menu this item opens
    QMenu* inMenu_ = nullptr;  // the menu this item stands in
    MenuItem* parent_ = nullptr;
    bool checked_ = false;
};

}  // namespace platform
