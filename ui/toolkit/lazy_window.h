#pragma once
// A window made on first use: asking for it, or asking whether it is visible, creates it
// (hidden), and its constructor does its load step. Unloading hides it and frees it later,
// never while one of its own handlers may still be on the stack.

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

    void unload()
    {
        if (!window_)
            return;
        Window* window = window_.data();
        window_.clear();
        window->hide();
        window->deleteLater();
    }

private:
    Factory factory_;
    QPointer<Window> window_;
};

}  // namespace tolve
