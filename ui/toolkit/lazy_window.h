// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window made on first use: asking for it, or asking whether it is visible, constructs it,
// hidden. Unloading hides it and hands it over, to be freed once none of its handlers can be
// on the stack (see unloaded_windows.h); the next use makes a new one.

#include <QPointer>
#include <QWidget>

#include <functional>

namespace tolve {

template <typename Window>
class LazyWindow {
public:
    using Factory = std::function<Window*()>;

    explicit LazyWindow(Factory factory) : factory_(std::move(factory)) {}
    ~LazyWindow() { delete window_.data(); }
    LazyWindow(const LazyWindow&) = delete;
    LazyWindow& operator=(const LazyWindow&) = delete;

    Window& get()
    {
        if (!window_)
            window_ = factory_();
        return *window_;
    }

    bool is_visible() { return get().isVisible(); }

    bool exists() const { return !window_.isNull(); }

    Window* existing() const { return window_.data(); }

    // The window, hidden, for the caller to free; null when it was never made. The next
    // get() makes a new one.
    Window* unload()
    {
        if (!window_)
            return nullptr;
        Window* window = window_.data();
        window_.clear();
        window->hide();
        return window;
    }

private:
    Factory factory_;
    QPointer<Window> window_;
};

}  // namespace tolve
