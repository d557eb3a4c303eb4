// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Message boxes with the calendar's titles, replaceable so that tests can answer them.
// A box that is closed without an answer (the session ends while it is open) counts as
// its OK or its No.

#include <QString>

#include <functional>

class QWidget;

namespace tolve {

inline const QString application_title = QStringLiteral("Tolve");

// accept_cancel: a button named accept_text, first and the default, answers yes; Cancel no.
enum class MessageButtons { ok, yes_no, accept_cancel };
enum class MessageAnswer { ok, yes, no };

struct MessageRequest {
    QWidget* parent = nullptr;
    QString text;
    QString title = application_title;
    MessageButtons buttons = MessageButtons::ok;
    QString accept_text = {};
};

using MessageBoxHandler = std::function<MessageAnswer(const MessageRequest&)>;

// Shows a modal box with the exclamation (warning) icon; Yes is first and the default.
MessageAnswer show_message(const MessageRequest& request);

// Closes every box now open, innermost first, as if nobody had answered it.
void close_message_boxes();

// Whether a box waits for an answer; it does not once the session is ending without a user
// to give one (a signal, the desktop's logout). A box that does not wait is not shown: what
// it would say goes to standard error, and it counts as unanswered.
void await_answers(bool awaited);

// Replaces the real box; an empty handler restores it.
void set_message_box_handler(MessageBoxHandler handler);

}  // namespace tolve
