#pragma once

#include <functional>

#include "platform/Form.h"
#include "shared/FrameScaling.h"

// A form that records its size at load and stretches to the frame at every resize, as both game windows do,
// and counts what happens to it.
class TestForm : public platform::Form {
public:
    TestForm() : Form("test", 15270, 11595) {}
    frame::RecordedSize size;
    bool autoStretch = true;
    int activations = 0;
    std::function<void()> duringActivation;

protected:
    void Form_Load() override { frame::recordSize(*this, size); }
    void Form_Resize() override {
        if (autoStretch) frame::stretchToFrame(*this, size);
    }
    void Form_Activate() override {
        ++activations;
        if (duringActivation) duringActivation();
    }
};
