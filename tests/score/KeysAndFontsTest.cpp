/*
 * Checks the score and table windows' keyboard order and the fonts their captions are drawn in.
 * The Tab test starts from the score window's drawing surface and steps through its buttons;
 * Return on the focused first button must activate the table once. The font test goes over every
 * control of both windows: captionFont reads the font from the Qt widget that really paints the
 * caption, and declaredFont gives the expected size and style. A declared size of 0 stands for the
 * application's default point size.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTextEdit>
#include <optional>

#include "ScoreWindowFixture.h"
#include "support/WindowPlaces.h"

namespace {

// Gives the object name of the focused widget, or an empty string when nothing has focus, so a
// failed comparison prints a readable value instead of dereferencing null.
std::string focused() {
    const QWidget* w = QApplication::focusWidget();
    return w ? w->objectName().toStdString() : "";
}

TEST_F(ScoreWindowTest, TabReachesTheFirstButtonBeforeQuitAndEnterPressesIt) {
    endHand(kPlayerTakesAll);
    score.activateWindow();
    score.surface().setFocus();
    settle();
    // After Command2 the next Tab lands on Command1 again, not back on the surface.
    pressKey(Qt::Key_Tab);
    EXPECT_EQ(focused(), "Command1");
    pressKey(Qt::Key_Tab);
    EXPECT_EQ(focused(), "Command2");
    pressKey(Qt::Key_Tab);
    ASSERT_EQ(focused(), "Command1");
    // Return on the focused Command1 acts as a click; settle() lets the table's activation arrive,
    // so it is counted exactly once.
    pressKey(Qt::Key_Return);
    settle();
    EXPECT_EQ(table.activations, 1);
}

// The font in which a control's caption is drawn, read from the widget that draws it; none for a control without
// a caption.
std::optional<QFont> captionFont(const platform::Control& c) {
    // Without a widget on screen the control has no caption to read.
    QWidget* w = shownWidget(c);
    if (!w) return std::nullopt;
    // Polishing applies the style before reading, so the font is the one actually painted and not
    // a pending value.
    w->ensurePolished();
    if (auto* edit = qobject_cast<QTextEdit*>(w)) return edit->font();
    // A button with empty text is not taken as the caption; the search goes on to a QLabel child.
    if (auto* button = qobject_cast<QAbstractButton*>(w); button && !button->text().isEmpty()) return button->font();
    // A container widget is searched for its first QLabel child; a label showing a pixmap (its
    // cacheKey differs from a null pixmap's) is a picture and has no caption font.
    QLabel* label = qobject_cast<QLabel*>(w) ? qobject_cast<QLabel*>(w) : w->findChild<QLabel*>();
    if (!label || label->pixmap().cacheKey() != QPixmap().cacheKey()) return std::nullopt;
    label->ensurePolished();
    return label->font();
}

// The expected size and style of one control's caption.
struct Declared {
    double points;  // 0: the window's default size
    bool bold;
    bool italic;
};

// The fonts of the windows' definitions and of what their routines set.
std::optional<Declared> declaredFont(const platform::Control& c) {
    const std::string& n = c.name();
    if (n == "CmdSong") return Declared{9.75, false, true};
    if (n == "LBLtit") return Declared{19.5, true, false};
    if (n == "lblTot") return Declared{12, true, false};
    // Elements 0 to 2 get 12 points and every later element 8, so LBLdat(1) "Player" is 12 and
    // LBLdat(3) "Carte" is 8.
    if (n == "LBLdat") return Declared{c.index() <= 2 ? 12.0 : 8.0, false, false};
    if (n == "Option1" || n == "GO" || n == "Command1" || n == "Command2" || n == "Text2" || n == "Text3" ||
        n == "Text4") {
        return Declared{0, false, false};
    }
    // Any other control that turns out to have a caption fails the test in the loop below.
    return std::nullopt;
}

TEST_F(ScoreWindowTest, EveryCaptionIsDrawnInTheFontItsControlDeclares) {
    // The table is shown and its song plate gets a visible caption, so that CmdSong's italic
    // 9.75-point font is among those checked.
    table.showModeless();
    table.CmdSong.setCaption("Santa Lucia");
    table.CmdSong.setVisible(true);
    endHand(kPlayerTakesAll);
    const double defaultPoints = QApplication::font().pointSizeF();
    int looked = 0;
    for (platform::Form* window : {static_cast<platform::Form*>(&table), static_cast<platform::Form*>(&score)}) {
        for (const platform::Control* c : window->controls()) {
            const std::optional<QFont> shown = captionFont(*c);
            if (!shown) continue;
            const std::string what = c->name() + "(" + std::to_string(c->index()) + ")";
            const std::optional<Declared> declared = declaredFont(*c);
            if (!declared) {
                ADD_FAILURE() << what << " has a caption but no declared font";
                continue;
            }
            ++looked;
            // A declared size of 0 is false, so the application's default size is expected; for
            // Command1 that is QApplication::font().pointSizeF().
            EXPECT_DOUBLE_EQ(shown->pointSizeF(), declared->points ? declared->points : defaultPoints) << what;
            EXPECT_EQ(shown->bold(), declared->bold) << what;
            EXPECT_EQ(shown->italic(), declared->italic) << what;
        }
    }
    // The floor keeps the test from passing when captionFont finds no caption at all.
    EXPECT_GT(looked, 30);  // the table's and the sheet's captions, headers and cells
}

}  // namespace
