#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <vector>

#include "TestForm.h"
#include "platform/CommandButton.h"
#include "platform/OptionButton.h"
#include "support/Settle.h"
#include "support/WindowPlaces.h"

namespace {

// A group of three options and a button, as the chooser has them, on a shown window with the keyboard focus on
// its bare surface.
struct Chooser {
    TestForm form;
    platform::OptionButton first{form, "choice", 0};
    platform::OptionButton second{form, "choice", 1, &first};
    platform::OptionButton third{form, "choice", 2, &first};
    platform::CommandButton go{form, "go"};
    std::vector<int16_t> clicked;  // the options clicked, in turn
    int presses = 0;

    Chooser() {
        int16_t top = 1500;
        for (platform::OptionButton* o : {&first, &second, &third}) {
            o->setCaption("choice");
            o->setDesignTwips(1500, top, 3012, 252);
            o->setVisible(true);
            o->onClick = [this](int16_t index) { clicked.push_back(index); };
            top += 450;
        }
        first.setValue(true);
        go.setCaption("GO");
        go.setDesignTwips(1500, 4500, 1812, 360);
        go.setVisible(true);
        go.onClick = [this] { ++presses; };
        form.showModeless();
        settle();
        form.activateWindow();
        form.surface().setFocus();
        settle();
    }
};

std::string focused() {
    const QWidget* w = QApplication::focusWidget();
    return w ? w->objectName().toStdString() : "";
}

TEST(Keyboard, TabTakesTheFocusToTheSelectedOptionThenToTheButton) {
    Chooser c;
    pressKey(Qt::Key_Tab);
    EXPECT_EQ(focused(), "choice(0)");
    pressKey(Qt::Key_Tab);
    EXPECT_EQ(focused(), "go");
}

// The options stand one above the other: the down and up arrows move the choice.
TEST(Keyboard, ArrowKeysMoveTheChoiceWithinTheGroup) {
    Chooser c;
    pressKey(Qt::Key_Tab);
    const struct {
        Qt::Key key;
        int16_t choice;  // the option that has the focus and the choice after the key
    } steps[] = {{Qt::Key_Down, 1}, {Qt::Key_Down, 2}, {Qt::Key_Up, 1}, {Qt::Key_Up, 0}};
    std::vector<int16_t> expected;
    for (const auto& step : steps) {
        pressKey(step.key);
        EXPECT_EQ(focused(), "choice(" + std::to_string(step.choice) + ")");
        expected.push_back(step.choice);
    }
    EXPECT_EQ(c.clicked, expected);
    EXPECT_TRUE(c.first.value());
    EXPECT_FALSE(c.second.value());
}

TEST(Keyboard, SpaceAndEnterPressTheFocusedButton) {
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        SCOPED_TRACE(key);
        Chooser c;
        pressKey(Qt::Key_Tab);
        pressKey(key);
        EXPECT_EQ(c.clicked, (std::vector<int16_t>{0}));
        pressKey(Qt::Key_Tab);
        pressKey(key);
        EXPECT_EQ(c.presses, 1);
    }
}

}  // namespace
