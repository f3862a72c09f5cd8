#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetricsF>
#include <QTextDocument>
#include <QTextEdit>
#include <QVariant>

#include "support/GameRoom.h"
#include "support/ScriptedPlayer.h"
#include "table/TableLook.h"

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
    TableProbe& t = room.table;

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

// In the narrowest window the game plays in, every line of the three texts fits its panel in the panel's own
// font: a longer line would wrap, and in the rules it would break the primiera table. The about text has no
// scroll bar, so all of it must fit in its box.
TEST_F(Panels, EveryLineFitsItsPanelInTheNarrowestWindow) {
    t.show();
    t.showNormal();
    const int narrowest = static_cast<int>(look::kMinimumOuterWidthTwips / platform::kTwipsPerPixel);
    t.resize(narrowest - (t.frameGeometry().width() - t.width()), t.height());
    QApplication::processEvents();
    ASSERT_EQ(t.frameGeometry().width(), narrowest);
    for (platform::TextPanel* panel : {&t.Text2, &t.Text3, &t.Text4}) {
        panel->setVisible(true);
        QApplication::processEvents();
        const QTextEdit* edit = nullptr;
        for (const QTextEdit* e : t.surface().findChildren<const QTextEdit*>())
            if (e->toPlainText().toStdString() == panel->text()) edit = e;
        ASSERT_NE(edit, nullptr);
        const double room = edit->viewport()->width() - 2 * edit->document()->documentMargin();
        const QFontMetricsF metrics(edit->font());
        for (const QString& line : edit->toPlainText().split('\n')) {
            EXPECT_LE(metrics.horizontalAdvance(line), room) << panel->name() << ": " << line.toStdString();
        }
        if (edit->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff) {
            EXPECT_LE(edit->document()->size().height(), edit->viewport()->height()) << panel->name();
        }
        panel->setVisible(false);
    }
    t.hide();
}
