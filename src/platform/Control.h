#pragma once

#include <QPointer>
#include <QRectF>
#include <QWidget>
#include <cstdint>
#include <string>

namespace platform {

class Form;

enum class Property { Left, Top, Width, Height };

// A control of a form. Left, Top, Width and Height read and write in the form's current units: pixels until the
// form sets its scale, logical units after. The control keeps its place in pixels, so a new scale changes what
// the numbers read, not where the control stands.
class Control {
public:
    Control(Form& form, std::string name, int16_t index);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& name() const { return name_; }
    int16_t index() const { return index_; }
    Form* form() const { return form_; }
    void detachFromForm() { form_ = nullptr; }

    float left() const;
    float top() const;
    float width() const;
    float height() const;
    void setLeft(float v);
    void setTop(float v);
    void setWidth(float v);
    void setHeight(float v);
    void move(float left, float top);
    void move(float left, float top, float width, float height);
    // Definitions give places and sizes in twips.
    void setDesignTwips(int left, int top, int width, int height);

    // The same four by name, as the resize stretch reaches every control of the collection: false where the control
    // has no such property (menu items), and nothing changes then.
    virtual bool property(Property p, float& value) const;
    virtual bool setProperty(Property p, float value);

    bool visible() const { return visible_; }
    virtual void setVisible(bool on);
    void bringToFront();
    // Puts `next` right after this control in the window's tab order.
    void setTabOrderBefore(const Control& next);

    std::string tag;

protected:
    virtual QWidget* widget() const { return widget_; }
    void setWidget(QWidget* w);
    // A control loaded at run time as a copy of its array's lowest element takes its place, size and tag.
    void copyPlaceFrom(const Control& o);
    QWidget* parentSurface() const;

private:
    float unitX() const;
    float unitY() const;
    void applyGeometry();

    Form* form_;
    std::string name_;
    int16_t index_;
    QRectF px_;
    bool visible_ = false;
    QPointer<QWidget> widget_;
};

}  // namespace platform
