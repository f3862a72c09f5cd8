#include <QSize>
#include <QWidget>

#include "HandTable.h"
#include "platform/Picture.h"
#include "support/Settle.h"
#include "table/rules/SettingsFile.h"

namespace {

class CardPreparation : public HandTable {};

// The worker renders in the order it was asked: once this is done, so is everything asked before.
void waitForTheWorker() { platform::Picture::prepare({}, QSize(1, 1)).waitForFinished(); }

// Whatever card size the settings saved, the faces and the back are ready at the size the hand is drawn with, so the
// window thread renders none of them: a saved size outside what the table draws is drawn, and prepared, clamped.
TEST_F(CardPreparation, FacesAndBackAreReadyAtTheSizeTheHandIsDrawnWith) {
    for (const float saved : {0.6f, 1.2f, 0.2f}) {
        SCOPED_TRACE(saved);
        table.scalacarte = saved;
        table.preparacarte();
        waitForTheWorker();
        const float scala = zerla::drawnCardScale(saved);
        setCardSize(scala * table.carta(1).width(), scala * table.carta(1).height());
        const int before = platform::Picture::windowThreadRenders();
        for (int16_t n = 1; n <= 40; ++n) table.disegnacarta(table.carta(n), 10, 10, false);
        table.disegnacarta(table.dorso(0), 10, 10, false);
        EXPECT_EQ(platform::Picture::windowThreadRenders() - before, 0);
    }
}

// The table loaded and never shown: no window has shown a picture yet.
class FacesAfterThePicture : public CardTable {
protected:
    FacesAfterThePicture() : CardTable(1) {}

    // Whether the window thread has to render card n itself at the size a resize prepares.
    bool renderedHere(int16_t n) {
        const QSizeF size = table.misuracarta();
        const int before = platform::Picture::windowThreadRenders();
        table.carta(n).picture().renderedAt(
            table.surface().pictureSize(static_cast<float>(size.width()), static_cast<float>(size.height())));
        return platform::Picture::windowThreadRenders() > before;
    }
};

// Rendered beside the window's start, the faces slowed it: a resize leaves them until a window has shown a picture,
// then has them rendered on the worker.
TEST_F(FacesAfterThePicture, AResizeHasThemRenderedOnceAWindowHasShownAPicture) {
    table.Form_Resize();
    waitForTheWorker();
    EXPECT_TRUE(renderedHere(1));

    QWidget first;
    first.show();
    settle();
    waitForTheWorker();
    EXPECT_FALSE(renderedHere(2));
}

}  // namespace
