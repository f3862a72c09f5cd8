/*
 * Tests platform::ControlArray, which keeps indexed controls of one type: load(i) makes a new
 * element copied from the lowest one, unload(i) removes it, and the call operator returns an
 * element by index. The label test checks the copied properties, the element's place in the form's
 * control list and what a missing index gives; the menu test checks where loaded items appear in
 * their menu and that a click reports the element's index.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "TestForm.h"
#include "platform/ControlArray.h"
#include "platform/Label.h"
#include "platform/MenuItem.h"

namespace {

TEST(ControlArray, LoadedElementsCopyTheLowestStartHiddenAndStandAfterTheirArray) {
    TestForm form;
    platform::ControlArray<platform::Label> cells;
    // Index 0 is the only element, so it is the lowest and the one later loads copy.
    auto& lowest = cells.add(std::make_unique<platform::Label>(form, "cell", 0));
    lowest.setDesignTwips(150, 300, 1500, 450);
    lowest.setCaption("template");
    lowest.setVisible(true);
    platform::Label after(form, "after");

    ASSERT_TRUE(cells.load(3));
    EXPECT_FALSE(cells.load(3));  // loading an existing element fails
    EXPECT_EQ(cells(3).caption(), "template");
    EXPECT_EQ(cells(3).left(), lowest.left());
    EXPECT_EQ(cells(3).width(), lowest.width());
    // A loaded element starts hidden even though the element it copies is visible.
    EXPECT_FALSE(cells(3).visible());
    // count is the number of elements (0 and 3), upperBound the highest index.
    EXPECT_EQ(cells.count(), 2);
    EXPECT_EQ(cells.upperBound(), 3);

    const auto& all = form.controls();
    ASSERT_EQ(all.size(), 3u);
    // The new element stands right after its array in the form's list, ahead of the later-made
    // label.
    EXPECT_EQ(all[1], &cells(3));
    EXPECT_EQ(all[2], &after);

    EXPECT_TRUE(cells.unload(3));
    EXPECT_FALSE(cells.exists(3));
    EXPECT_EQ(form.controls().size(), 2u);
    // Asked for anyway (a fault), it stops a debug build; any other build goes on with a hidden spare that no
    // resize, drawing or click of the form reaches.
    EXPECT_DEBUG_DEATH(cells(3), "does not exist");
#ifdef NDEBUG
    // In a release build a missing index gives a hidden spare kept out of form.controls().
    platform::Label& spare = cells(3);
    EXPECT_FALSE(spare.visible());
    EXPECT_EQ(form.controls().size(), 2u);
    // The same spare answers for every missing index.
    EXPECT_EQ(&cells(4), &spare);
#endif
}

TEST(ControlArray, MenuItemsLoadedAtRunTimeShowInTheirMenuAfterTheirArray) {
    TestForm form;
    platform::MenuItem music(form, "music", "&Music", platform::MenuItem::Kind::Menu);
    platform::ControlArray<platform::MenuItem> songs;
    songs.add(std::make_unique<platform::MenuItem>(form, "song", 1, "first", music, platform::MenuItem::Tick::Set));
    platform::MenuItem tail(form, "tail", 0, "tail", music, platform::MenuItem::Tick::Never);
    ASSERT_TRUE(songs.load(2));
    songs(2).setCaption("second");
    // Unlike labels, a loaded menu item is visible.
    EXPECT_TRUE(songs(2).visible());
    float unused;
    // A menu item has no Left property, so property reports false and leaves the output unset.
    EXPECT_FALSE(songs(2).property(platform::Property::Left, unused));

    int16_t clicked = 0;
    // The handler set on element 1 also serves elements loaded later, and receives the clicked
    // element's index.
    songs(1).onClick = [&](int16_t i) { clicked = i; };
    ASSERT_TRUE(songs.load(3));
    songs(3).setCaption("third");
    songs(3).click();
    EXPECT_EQ(clicked, 3);
    // Loading keeps tail last in the form's list.
    EXPECT_EQ(form.controls().back(), &tail);
    std::vector<std::string> shown;
    for (const QAction* item : form.menuBar()->actions().at(0)->menu()->actions()) {
        shown.push_back(item->text().toStdString());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"first", "second", "third", "tail"}));
#ifdef NDEBUG
    // The spare that stands in for an element that does not exist (a fault) shows in no menu.
    songs(7).setCaption("spare");
    std::vector<std::string> visible;
    for (const QAction* item : form.menuBar()->actions().at(0)->menu()->actions()) {
        if (item->isVisible()) visible.push_back(item->text().toStdString());
    }
    EXPECT_EQ(visible, (std::vector<std::string>{"first", "second", "third", "tail"}));
#endif
}

}  // namespace
