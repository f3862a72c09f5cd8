#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <string>

#include "TestForm.h"
#include "platform/CommandButton.h"
#include "support/Settle.h"

namespace {

// A button's caption may be a song's file name: it shows as written, never read as markup. As markup, a name such
// as this one would ask for a picture of 30000 pixels a side.
TEST(CommandButton, ShowsItsCaptionAsWrittenNeverAsMarkup) {
    TestForm form;
    platform::CommandButton plate(form, "plate");
    plate.setDesignTwips(1500, 1500, 1812, 360);
    plate.setVisible(true);
    form.showModeless();
    settle();
    for (const std::string name : {"<img width=30000 height=30000 src=x>", "<b>Bold</b> & <i>slanted</i>"}) {
        SCOPED_TRACE(name);
        plate.setCaption(name);
        settle();
        EXPECT_EQ(plate.caption(), name);
        const QLabel* shown = form.findChild<QPushButton*>("plate")->findChild<QLabel*>();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->textFormat(), Qt::PlainText);
        EXPECT_LT(shown->sizeHint().height(), 200);
    }
}

}  // namespace
