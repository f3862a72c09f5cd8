#pragma once

#include <functional>
#include <memory>

#include "platform/Control.h"
#include "platform/Picture.h"

namespace platform {

// A control that holds a picture and, when shown, shows it stretched to its own size. Most of the game's
// holders are never shown: they lend their picture to the drawing surface and record where it was painted.
class PictureBox : public Control {
public:
    PictureBox(Form& form, std::string name, int16_t index = -1);

    const Picture& picture() const { return picture_; }
    void setPicture(const Picture& p);
    // The device pixels it shows its picture at, where it stands now: the size to prepare its pictures at.
    QSize devicePixels() const;

    std::function<void(int16_t index)> onClick;

    // A further element of its array: same picture, place, size and tag; hidden.
    std::unique_ptr<PictureBox> copyAs(int16_t index) const;

private:
    Picture picture_;
};

}  // namespace platform
