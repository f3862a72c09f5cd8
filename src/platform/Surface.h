#pragma once

#include <QImage>
#include <QRegion>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/TiledImage.h"

namespace platform {

class Picture;

// A form's drawing surface. It keeps what is drawn at the window's device pixels, in tiles that hold pixels only
// where something other than one flat colour lies: nothing repaints it but the program. Drawing happens in the form's
// current units: pixels until a scale is set, then ScaleWidth x ScaleHeight logical units over the client area (the
// game's 800 x 600 frame).
//
// A picture kept at one size cannot be stretched to another without blurring its edges and landing new drawings
// beside the old ones, so a resize clears the surface to its background colour and tells its owner, who draws
// what it shows again.
class Surface : public QWidget {
public:
    explicit Surface(QWidget* parent);

    // The scale. A unit keeps its size in pixels until the scale is set again, also when the window is resized.
    float scaleWidth() const;
    float scaleHeight() const;
    void setScaleWidth(float units);
    void setScaleHeight(float units);
    float pixelsPerUnitX() const { return pxPerUnitX_; }
    float pixelsPerUnitY() const { return pxPerUnitY_; }

    void clear();
    Color backColor() const { return backColor_; }
    void setBackColor(Color c);  // also clears the surface to it
    Color foreColor() const { return foreColor_; }
    void setForeColor(Color c) { foreColor_ = c; }
    float currentX = 0;
    float currentY = 0;

    // Boxes cover both corner points, whichever way round they are given.
    void drawBox(float x1, float y1, float x2, float y2, Color c);
    void fillBox(float x1, float y1, float x2, float y2, Color c);
    // The picture with its top-left corner at (x, y), stretched to w x h, rendered sharp at the device size.
    void paintPicture(const Picture& picture, float x, float y, float w, float h);
    // The device pixels of a picture painted w x h: from its size alone, so a card renders once wherever it lands.
    QSize pictureSize(float w, float h) const;
    // The colour of a point exactly as painted; -1 outside the surface.
    Color pointColor(float x, float y) const;
    // Prints one line at CurrentX, CurrentY in the fore colour; the print position moves to the next line.
    void printLine(const std::string& text);

    // The whole surface as one picture, made on demand for looking at: the surface itself keeps no such copy.
    QImage image() const { return pixels_.toImage(); }
    // The bytes of pixels the surface holds, against a full picture's width x height x 4.
    qsizetype pixelBytes() const { return pixels_.pixelBytes(); }

    // Mouse-down on the bare surface: button (1 left, 2 right, 4 middle), shift (1 Shift, 2 Ctrl, 4 Alt), logical x, y.
    std::function<void(int16_t button, int16_t shift, float x, float y)> onMouseDown;
    // Called once the surface has been cleared by a change of its size.
    std::function<void()> onCleared;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent*) override;

private:
    double deviceX(float x) const;
    double deviceY(float y) const;
    QRect deviceBox(float x1, float y1, float x2, float y2) const;
    void resizeImage();
    void touched(const QRect& deviceRect);
    // Marks these device pixels, and no others, for the screen.
    void touchedExactly(const QRegion& device);
    QRect toWidget(const QRect& deviceRect) const;
    QImage copyOf(const QRect& deviceRect) const;
    // The pixels that differ between two pictures of one size, in a few boxes.
    static QRegion changedBetween(const QImage& before, const QImage& after);
    void fillDevice(const QRect& deviceRect, Color c);

    TiledImage pixels_;
    qreal dpr_ = 1.0;
    int dotsPerMeterX_ = 0;
    int dotsPerMeterY_ = 0;
    // What changed since the last paint, in widget pixels: a few boxes, each around drawings near one another.
    std::vector<QRect> dirty_;
    float pxPerUnitX_ = 1.0f;
    float pxPerUnitY_ = 1.0f;
    // The scale as last set, and the pixels it was set over.
    struct ScaleSet {
        float units = 0;
        int pixels = -1;
    };
    ScaleSet scaleSetX_, scaleSetY_;
    Color backColor_ = 0xFFFFFF;
    Color foreColor_ = 0;
};

}  // namespace platform
