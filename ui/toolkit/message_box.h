#pragma once
// Message boxes with the calendar's titles, replaceable so that tests can answer them.

#include <QString>

#include <functional>

class QWidget;

namespace tolve {

inline const QString application_title = QStringLiteral("Tolve");

enum class MessageButtons { ok, yes_no };
enum class MessageAnswer { ok, yes, no };

struct MessageRequest {
    QWidget* parent = nullptr;
    QString text;
    QString title = application_title;
    MessageButtons buttons = MessageButtons::ok;
};

using MessageBoxHandler = std::function<MessageAnswer(const MessageRequest&)>;

// Shows a modal box with the exclamation (warning) icon; Yes is first and the default.
MessageAnswer show_message(const MessageRequest& request);

// Replaces the real box; an empty handler restores it.
void set_message_box_handler(MessageBoxHandler handler);

}  // namespace tolve
