#include <gtest/gtest.h>

#include <QBackingStore>
#include <QWidget>

#include "platform/PictureMemoryWarmUp.h"
#include "support/PictureMemory.h"

TEST(PictureMemoryWarmUp, MakesTheMemoryAtTheSizeGivenAndEveryPageOfItIsInMemoryOnceFinished) {
    QWidget window;
    platform::PictureMemoryWarmUp warmUp;
    warmUp.start(window, QSize(1500, 1000));
    warmUp.finish();
    EXPECT_EQ(window.backingStore()->size(), QSize(1500, 1000));
    EXPECT_TRUE(pictureMemoryInMemory(window));
}
