#pragma once

#include <string>

#include "platform/Color.h"
#include "platform/Control.h"

namespace platform {

// A rectangle frame drawn over the surface. Like a painting, it takes no clicks: they reach the surface below.
class Shape : public Control {
public:
    Shape(Form& form, std::string name, Color border, int borderWidthPixels);
};

}  // namespace platform
