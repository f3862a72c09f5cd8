#include <gtest/gtest.h>

#include <QBackingStore>
#include <QWidget>

#include "platform/PictureMemoryWarmUp.h"
#include "support/PictureMemory.h"

// A small picture is touched by one thread, one of 3840x2160 shared among several.
TEST(PictureMemoryWarmUp, MakesTheMemoryAtTheSizeGivenAndEveryPageOfItIsInMemoryOnceFinished) {
    for (const QSize size : {QSize(800, 600), QSize(3840, 2160)}) {
        SCOPED_TRACE(size.width());
        QWidget window;
        platform::PictureMemoryWarmUp warmUp;
        warmUp.start(window, size);
        warmUp.finish();
        EXPECT_EQ(window.backingStore()->size(), size);
        EXPECT_TRUE(pictureMemoryInMemory(window));
    }
}
