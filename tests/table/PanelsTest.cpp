#include <gtest/gtest.h>

#include <QApplication>
#include <QVariant>

#include "support/GameRoom.h"
#include "support/ScriptedPlayer.h"

namespace {

// Which of the three panels are shown: the English rules, the Italian rules, the about text.
struct Shown {
    bool english, italian, about;
    bool operator==(const Shown&) const = default;
};
std::ostream& operator<<(std::ostream& o, const Shown& s) {
    return o << "{english " << s.english << ", italian " << s.italian << ", about " << s.about << "}";
}

constexpr Shown kNone{false, false, false}, kEnglish{true, false, false}, kItalian{false, true, false},
    kAbout{false, false, true}, kEnglishAndAbout{true, false, true};

class Panels : public ::testing::Test {
protected:
    GameRoom room;
    frmzerla& t = room.table;

    void set(const Shown& s) {
        t.Text2.setVisible(s.english);
        t.Text3.setVisible(s.italian);
        t.Text4.setVisible(s.about);
    }
    Shown shown() const { return {t.Text2.visible(), t.Text3.visible(), t.Text4.visible()}; }
};

TEST_F(Panels, TheMenusMoveBetweenThePanelsAsTheTransitionsTableSays) {
    struct Row {
        Shown from, english, italiano, info;
    };
    const Row table[] = {
        {kNone, kEnglish, kItalian, kAbout},
        {kEnglish, kEnglish, kItalian, kEnglishAndAbout},
        {kItalian, kEnglish, kItalian, kAbout},
        {kAbout, kEnglish, kItalian, kNone},
        {kEnglishAndAbout, kEnglish, kItalian, kEnglish},
    };
    for (const Row& r : table) {
        SCOPED_TRACE(::testing::PrintToString(r.from));
        set(r.from);
        t.english.click();
        EXPECT_EQ(shown(), r.english);
        set(r.from);
        t.Italiano.click();
        EXPECT_EQ(shown(), r.italiano);
        set(r.from);
        t.menu_about.click();
        EXPECT_EQ(shown(), r.info);
    }
}

TEST_F(Panels, AClickInsideAPanelHidesTheItalianRulesOrTheAboutTextAloneAndNeverTheEnglishRules) {
    struct Row {
        const char* where;
        Shown from, after;
        std::function<void()> click;
    };
    const Row rows[] = {
        {"the English rules", kEnglishAndAbout, kEnglishAndAbout, [this] { t.Text2.click(); }},
        {"the about text", kEnglishAndAbout, kEnglish, [this] { t.Text4.click(); }},
        {"the Italian rules", kItalian, kNone, [this] { t.Text3.click(); }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.where);
        set(r.from);
        r.click();
        EXPECT_EQ(shown(), r.after);
    }
}

TEST_F(Panels, AClickOnALampOnGoOrOnTheTableHidesThemAll) {
    ScriptedPlayer player(room);
    const std::pair<const char*, std::function<void()>> clicks[] = {
        {"the player's green lamp", [this] { t.Verde(0).onClick(0); }},
        {"the computer's red lamp", [this] { t.Rosso(1).onClick(1); }},
        {"GO", [this] { t.GO.click(); }},
        {"the bare table", [&] { player.clickTable(400, 300); }},
    };
    for (const auto& [what, click] : clicks) {
        SCOPED_TRACE(what);
        for (const Shown& from : {kEnglishAndAbout, kItalian}) {
            set(from);
            click();
            EXPECT_EQ(shown(), kNone);
        }
    }
}

// "&Info" over the English rules lays the about text in front of them, where the two overlap.
TEST_F(Panels, TheAboutTextComesInFrontOfTheEnglishRules) {
    t.show();
    const auto textInFront = [this] {
        QApplication::processEvents();
        // The widget under the point, up to the text box that holds it.
        for (const QWidget* w = t.surface().childAt(20, 20); w != nullptr; w = w->parentWidget()) {
            const QVariant text = w->property("plainText");
            if (text.isValid()) return text.toString().toStdString();
        }
        return std::string();
    };
    t.english.click();
    t.menu_about.click();
    EXPECT_EQ(textInFront(), t.Text4.text());
    t.english.click();
    EXPECT_EQ(textInFront(), t.Text2.text());
    t.hide();
}

}  // namespace
