#include "message_box.h"

#include <QMessageBox>

namespace tolve {

namespace {

MessageBoxHandler& handler()
{
    static MessageBoxHandler h;
    return h;
}

MessageAnswer show_real_box(const MessageRequest& request)
{
    QMessageBox box(QMessageBox::Warning, request.title, request.text, QMessageBox::NoButton,
                    request.parent);
    if (request.buttons == MessageButtons::ok) {
        box.setStandardButtons(QMessageBox::Ok);
        box.exec();
        return MessageAnswer::ok;
    }
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes ? MessageAnswer::yes : MessageAnswer::no;
}

}  // namespace

MessageAnswer show_message(const MessageRequest& request)
{
    return handler() ? handler()(request) : show_real_box(request);
}

void set_message_box_handler(MessageBoxHandler h)
{
    handler() = std::move(h);
}

}  // namespace tolve
