#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/Form.h"
#include "platform/Log.h"

namespace platform {

// A control array: elements by index, further elements loaded at run time as copies of the lowest one, and
// unloaded again. A loaded element stands in the form's collection right after its array's last element.
template <class T>
class ControlArray {
public:
    // A design element.
    T& add(std::unique_ptr<T> element) {
        const int16_t i = element->index();
        T& ref = *element;
        elements_[i] = std::move(element);
        return ref;
    }

    bool exists(int16_t index) const { return elements_.count(index) != 0; }

    // An element that does not exist is a fault of the game. An exception can't leave a Qt event handler, so
    // debug builds stop here and others get a spare element: hidden, outside the form's collection, never shown.
    T& operator()(int16_t index) const {
        auto it = elements_.find(index);
        if (it != elements_.end()) return *it->second;
        qCCritical(zerlaLog) << "control array element" << index << "does not exist";
        Q_ASSERT_X(false, "ControlArray", "an element that does not exist");
        return spare(index);
    }

    // Loading an element that exists fails and changes nothing.
    bool load(int16_t index) {
        if (exists(index) || elements_.empty()) return false;
        const T& lowest = *elements_.begin()->second;
        const Control* anchor = lastInCollection();
        std::unique_ptr<T> copy = lowest.copyAs(index);
        Form* form = copy->form();
        form->removeControl(copy.get());
        form->insertControlAfter(anchor, copy.get());
        elements_[index] = std::move(copy);
        return true;
    }

    bool unload(int16_t index) { return elements_.erase(index) != 0; }

    int16_t count() const { return static_cast<int16_t>(elements_.size()); }
    int16_t upperBound() const { return elements_.empty() ? -1 : elements_.rbegin()->first; }

private:
    T& spare(int16_t index) const {
        if constexpr (requires(const T& t) { t.copyAs(index); }) {
            if (!spare_ && !elements_.empty()) {
                spare_ = elements_.begin()->second->copyAs(index);
                spare_->form()->removeControl(spare_.get());
                spare_->setVisible(false);
            }
            if (spare_) return *spare_;
        }
        // Only arrays of design elements, which are never unloaded, have no copies: nothing can stand in.
        qFatal("control array element %d does not exist", index);
    }

    const Control* lastInCollection() const {
        const auto& all = elements_.begin()->second->form()->controls();
        const Control* last = nullptr;
        for (const Control* c : all) {
            for (const auto& [i, e] : elements_) {
                if (e.get() == c) last = c;
            }
        }
        return last;
    }

    std::map<int16_t, std::unique_ptr<T>> elements_;
    mutable std::unique_ptr<T> spare_;
};

}  // namespace platform
