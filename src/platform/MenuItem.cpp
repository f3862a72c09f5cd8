/*
 * Builds menu-bar entries and the items inside menus on QActions, each as a control of its form. A
 * top-level Menu takes the action of the QMenu it opens. A Command and an inner item connect
 * triggered to click, which calls onClick with the item's index. An inner item's action belongs to
 * the parent's menu; only these are removed and deleted with the item. copyAs adds a further
 * element of an array after the last action that carries the array's object name.
 */
#include "platform/MenuItem.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "platform/Form.h"

namespace platform {

MenuItem::MenuItem(Form& form, std::string name, const std::string& caption, Kind kind)
    : Control(form, std::move(name), -1) {
    QMenuBar* bar = form.menuBar();
    if (kind == Kind::Menu) {
        menu_ = bar->addMenu(QString::fromStdString(caption));
        action_ = menu_->menuAction();
    } else {
        action_ = bar->addAction(QString::fromStdString(caption));
        connectAction();
    }
    // Shows both the control and its action.
    setVisible(true);
}

MenuItem::MenuItem(Form& form, std::string name, int16_t index, const std::string& caption, MenuItem& parent, Tick tick)
    : Control(form, std::move(name), index), inMenu_(parent.menu_), parent_(&parent) {
    action_ = new QAction(QString::fromStdString(caption), inMenu_);
    // The elements of one array share the name: how a copy finds where its array ends in the menu.
    action_->setObjectName(QString::fromStdString(this->name()));
    action_->setCheckable(tick == Tick::Set);
    inMenu_->addAction(action_);
    connectAction();
    setVisible(true);
}

MenuItem::~MenuItem() {
    if (inMenu_ && action_) {
        inMenu_->removeAction(action_);
        delete action_;
    }
}

void MenuItem::connectAction() {
    // The action is the connection's context, so the handler goes with the action when it is
    // deleted.
    QObject::connect(action_, &QAction::triggered, action_, [this] {
        // The handlers set every tick themselves; the toolkit's own toggle would fight them.
        action_->setChecked(checked_);
        click();
    });
}

std::string MenuItem::caption() const { return action_->text().toStdString(); }
void MenuItem::setCaption(const std::string& text) { action_->setText(QString::fromStdString(text)); }

void MenuItem::setChecked(bool on) {
    checked_ = on;
    // An item without a check box only records the state.
    if (action_->isCheckable()) action_->setChecked(on);
}

void MenuItem::setVisible(bool on) {
    Control::setVisible(on);
    action_->setVisible(on);
}

// A menu item has no place or size, so no property is read or set, and both calls report false.
bool MenuItem::property(Property, float&) const { return false; }
bool MenuItem::setProperty(Property, float) { return false; }

void MenuItem::click() {
    if (onClick) onClick(index());
}

std::unique_ptr<MenuItem> MenuItem::copyAs(int16_t index) const {
    // The constructor appends the copy's action at the end of the parent's menu, so it is moved
    // below.
    auto copy = std::make_unique<MenuItem>(*form(), name(), index, caption(), *parent_,
                                           action_->isCheckable() ? Tick::Set : Tick::Never);
    // Shown right after its array's last element, not at the end of the menu.
    copy->inMenu_->removeAction(copy->action_);
    const auto actions = inMenu_->actions();
    // Finds the last action with the same object name after this one. Take actions [A0, X, A1, Y],
    // with this item A0: at starts at 0 and becomes 2 at A1, so the copy goes before Y. When
    // nothing follows, the nullptr appends it.
    qsizetype at = actions.indexOf(action_);
    for (qsizetype i = at + 1; i < actions.size(); ++i) {
        if (actions[i]->objectName() == action_->objectName()) at = i;
    }
    copy->inMenu_->insertAction(at + 1 < actions.size() ? actions[at + 1] : nullptr, copy->action_);
    copy->onClick = onClick;
    copy->tag = tag;
    return copy;
}

}  // namespace platform
