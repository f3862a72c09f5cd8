#include <gtest/gtest.h>

#include <QApplication>

// The main of every test that opens windows: one application object for the whole run, as the program has.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // CTest lists the cases when it builds the tests: listing runs none, so it needs no application object.
    if (testing::FLAGS_gtest_list_tests) return RUN_ALL_TESTS();
    QApplication app(argc, argv);
    // Exits are tested in children that make their own windows; a forked copy of a running Qt would not do.
    testing::FLAGS_gtest_death_test_style = "threadsafe";
    return RUN_ALL_TESTS();
}
