// SPDX-License-Identifier: GPL-3.0-or-later
#include "message_box.h"

#include "ui/toolkit/descriptor_reserve.h"
#include "ui/toolkit/nested_loops.h"

#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include <cstdio>
#include <vector>

namespace tolve {

namespace {

// What exec() returns for a box closed without an answer; no standard button has it.
constexpr int unanswered = -1;

MessageBoxHandler& handler()
{
    static MessageBoxHandler h;
    return h;
}

// The boxes on screen now, outermost first: each one's exec() runs inside the one before.
std::vector<QPointer<QMessageBox>>& open_boxes()
{
    static std::vector<QPointer<QMessageBox>> boxes;
    return boxes;
}

bool& answers_awaited()
{
    static bool awaited = true;
    return awaited;
}

MessageAnswer unanswered_answer(const MessageRequest& request)
{
    return request.buttons == MessageButtons::ok ? MessageAnswer::ok : MessageAnswer::no;
}

int run_box(QMessageBox& box)
{
    const NestedLoop nested;
    open_boxes().emplace_back(&box);
    const int result = box.exec();
    open_boxes().pop_back();
    return result;
}

MessageAnswer show_real_box(const MessageRequest& request)
{
    // A box often says that something ran out: out of descriptors, its first text could not
    // open its font files and would show as empty squares.
    const SpentReserve spent;
    QMessageBox box(QMessageBox::Warning, request.title, request.text, QMessageBox::NoButton, request.parent);
    if (request.buttons == MessageButtons::ok) {
        box.setStandardButtons(QMessageBox::Ok);
        run_box(box);
        return MessageAnswer::ok;
    }
    if (request.buttons == MessageButtons::accept_cancel) {
        QPushButton* accept = box.addButton(request.accept_text, QMessageBox::AcceptRole);
        box.addButton(QMessageBox::Cancel);
        box.setDefaultButton(accept);
        run_box(box);
        return box.clickedButton() == accept ? MessageAnswer::yes : MessageAnswer::no;
    }
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
    return run_box(box) == QMessageBox::Yes ? MessageAnswer::yes : MessageAnswer::no;
}

}  // namespace

MessageAnswer show_message(const MessageRequest& request)
{
    if (!answers_awaited()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(request.title), qPrintable(request.text));
        return unanswered_answer(request);
    }
    return handler() ? handler()(request) : show_real_box(request);
}

void close_message_boxes()
{
    // Innermost first: an outer box's loop only returns once the inner ones have.
    const std::vector<QPointer<QMessageBox>> boxes = open_boxes();
    for (auto box = boxes.rbegin(); box != boxes.rend(); ++box) {
        if (*box)
            (*box)->done(unanswered);
    }
}

void await_answers(bool awaited)
{
    answers_awaited() = awaited;
}

void set_message_box_handler(MessageBoxHandler h)
{
    handler() = std::move(h);
}

}  // namespace tolve
