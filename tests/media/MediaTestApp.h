#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <memory>

// The application object the devices' queued notices need, made once for the whole run after the
// sound settings of the run are in the environment.
class MediaTestApp : public testing::Environment {
public:
    void SetUp() override;
    void TearDown() override;

protected:
    // Sets what SDL reads when the sound device opens.
    virtual void prepareSound() = 0;

private:
    std::unique_ptr<QCoreApplication> app_;
};
