// SPDX-License-Identifier: GPL-3.0-or-later
#include "mark_limit_message.h"

#include "core/mark_table.h"
#include "core/texts.h"
#include "ui/toolkit/message_box.h"

#include <QCoreApplication>

namespace tolve {

void show_mark_limit_message(QWidget* parent)
{
    MessageRequest request;
    request.parent = parent;
    // The number is the table's size, not a count of marks.
    request.text = QCoreApplication::translate("MarkLimitMessage", "You have marked%1 days (max)",
                                               "%1 is the number with its leading blank")
                       .arg(QString::fromStdString(decimal_text(max_marks)));
    show_message(request);
}

}  // namespace tolve
