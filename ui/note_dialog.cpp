// SPDX-License-Identifier: GPL-3.0-or-later
#include "note_dialog.h"

#include "core/accessible_text.h"
#include "core/calendar_state.h"
#include "core/mark_rules.h"
#include "core/note_text.h"
#include "core/texts.h"
#include "ui/colours.h"
#include "ui/layout.h"
#include "ui/mark_limit_message.h"
#include "ui/push_button.h"
#include "ui/toolkit/plain_text_box.h"
#include "ui/toolkit/title_bar_hints.h"
#include "ui/window_place.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

namespace tolve {

namespace {

constexpr QPalette::ColorGroup all_groups[] = {QPalette::Active, QPalette::Inactive, QPalette::Disabled};

void set_window_back(QWidget* window, const QColor& back)
{
    QPalette palette = window->palette();
    for (const auto group : all_groups)
        palette.setColor(group, QPalette::Window, back);
    window->setPalette(palette);
    window->setAutoFillBackground(true);
}

// Every colour group alike: the disabled box of the view mode keeps black on white, and
// a selection stays as visible when the box loses the focus as while it has it.
void set_box_colours(QPlainTextEdit* box, const QColor& back, const QColor& text)
{
    QPalette palette = box->palette();
    const QColor highlight = palette.color(QPalette::Active, QPalette::Highlight);
    const QColor highlighted = palette.color(QPalette::Active, QPalette::HighlightedText);
    for (const auto group : all_groups) {
        palette.setColor(group, QPalette::Base, back);
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::Highlight, highlight);
        palette.setColor(group, QPalette::HighlightedText, highlighted);
    }
    box->setPalette(palette);
}

QPlainTextEdit* make_text_box(QWidget* parent)
{
    auto* box = new PlainTextBox(parent);
    box->setGeometry(twips_rect(120, 120, 4215, 675));
    QFont font;
    font.setFamilies({QStringLiteral("Lucida Sans Unicode"), QStringLiteral("DejaVu Sans")});
    font.setPointSize(12);
    box->setFont(font);
    box->setFrameStyle(QFrame::NoFrame);
    box->setTabChangesFocus(true);
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    set_box_colours(box, colours::light_blue, colours::note_edit_red);
    return box;
}

}  // namespace

NoteDialog::NoteDialog(CalendarState& state)
    : QWidget(nullptr),
      state_(state),
      text_(make_text_box(this)),
      // The edit mode's captions until the first fill-in: a slow window manager may show the
      // dialog before its activation fills it in.
      save_button_(place_button(new QPushButton(tr("Save Note"), this), twips_rect(120, 900, 1695, 375))),
      remove_button_(place_button(new QPushButton(tr("Clear Date"), this), twips_rect(2650, 900, 1695, 375))),
      limit_(text_, note_max_characters)
{
    // A fixed window whose title bar has no close, minimise or maximise button: only its
    // own buttons and Escape put it away.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(px(4485), px(1380));
    set_window_back(this, colours::note_edit_grey);

    setTabOrder(text_, save_button_);
    setTabOrder(save_button_, remove_button_);

    // Escape is seen before the focused control gets it.
    for (QWidget* control : {static_cast<QWidget*>(text_), static_cast<QWidget*>(save_button_),
                             static_cast<QWidget*>(remove_button_)})
        control->installEventFilter(this);

    connect(save_button_, &QPushButton::clicked, this, &NoteDialog::save_clicked);
    connect(remove_button_, &QPushButton::clicked, this, &NoteDialog::remove_clicked);
}

void NoteDialog::take_day(DateKey day, NoteMode mode)
{
    day_key_ = day;
    mode_ = mode;
    // Titled before it is shown: the window manager and a screen reader take the title
    // as the window appears, before its activation fills in the rest.
    setWindowTitle(caption());
    if (isVisible() && isActiveWindow())
        fill_in();
}

void NoteDialog::centre_on(QScreen* screen, QMargins main_frame)
{
    centre_screen_ = screen;
    main_frame_ = main_frame;
}

QString NoteDialog::caption() const
{
    const std::optional<Date> day = date_of_key(day_key_);
    return day ? QString::fromStdString(caption_text(*day)) : QString();
}

void NoteDialog::fill_in()
{
    setWindowTitle(caption());
    const std::optional<int> slot = slot_of_day(state_.marks, day_key_);
    static const std::string no_note;
    const std::string& note = slot ? state_.marks.mark_notes[*slot] : no_note;
    // A note longer than the box shows (only a hand-made file holds one) fills it with its
    // beginning; the whole note is kept unless the user changes that text.
    long_note_ = note_is_cut(note) ? note : std::string();
    limit_.suspended([&] { text_->setPlainText(QString::fromStdString(note_for_box(shown_note(note)))); });
    // As the box gives it back, which is not always as it was put in (a no-break space
    // comes back as a space), so that an untouched box compares equal.
    shown_in_box_ = text_->toPlainText();
    apply_mode(mode_ == NoteMode::edit, note.empty());
}

void NoteDialog::apply_mode(bool edit, bool note_empty)
{
    edit_mode_ = edit;
    save_button_->setText(edit && note_empty ? tr("Save Note") : tr("OK"));
    remove_button_->setText(edit ? tr("Clear Date") : tr("Remove Note"));
    set_window_back(this, edit ? colours::note_edit_grey : colours::white);
    set_box_colours(text_, edit ? colours::light_blue : colours::white, colours::black);
    QFont font = text_->font();
    font.setBold(!edit);
    text_->setFont(font);
    if (edit)
        text_->setFrameStyle(QFrame::Box | QFrame::Plain);
    else
        text_->setFrameStyle(QFrame::NoFrame);
    text_->setLineWidth(1);
    text_->setEnabled(edit);

    const std::optional<Date> day = date_of_key(day_key_);
    const QString spoken = day ? QString::fromStdString(spoken_date_text(*day)) : QString();
    text_->setAccessibleName(tr("Note of %1").arg(spoken));
    save_button_->setAccessibleName(save_button_->text());
    remove_button_->setAccessibleName(remove_button_->text());
    save_button_->setAccessibleDescription(edit ? tr("Stores the note and closes") : tr("Closes the note"));
    remove_button_->setAccessibleDescription(tr("Removes the mark and the note of %1").arg(spoken));

    if (edit)
        text_->setFocus(Qt::OtherFocusReason);
}

void NoteDialog::save_clicked()
{
    if (edit_mode_ && day_key_ != no_date_key) {
        const QString box = text_->toPlainText();
        const bool kept_whole = !long_note_.empty() && box == shown_in_box_;
        const std::string note = kept_whole ? long_note_ : note_from_box(trim_note_spaces(box.toStdString()));
        const NoteResult stored = store_note(state_.marks, day_key_, note);
        switch (stored.outcome) {
        case NoteOutcome::table_full:
            show_mark_limit_message(this);
            return;  // nothing is stored and the dialog stays open
        case NoteOutcome::stored: emit note_stored(stored.slot); break;
        case NoteOutcome::marked:
            // The day lost its mark while the dialog was open; the note marked it again.
            emit day_marked_again();
            break;
        }
    }
    hide();
    emit closed_by_save();
}

void NoteDialog::remove_clicked()
{
    if (unmark_day(state_.marks, day_key_))
        emit mark_removed();
    hide();
}

bool NoteDialog::event(QEvent* event)
{
    // Once the window manager has framed the dialog it is centred by its own frame.
    const bool frame_news = event->type() == QEvent::WindowActivate || event->type() == QEvent::Move;
    if (frame_news && centring_ && !reported_frame_margins(*this).isNull())
        keep_centred();
    if (event->type() == QEvent::WindowActivate)
        fill_in();
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        hide();
        return true;
    }
    return QWidget::event(event);
}

bool NoteDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        hide();  // nothing is stored
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void NoteDialog::showEvent(QShowEvent* event)
{
    ask_for_title_bar_without_buttons(this);
    // Centred the first time only; later showings keep the place the user dragged it to.
    if (!placed_) {
        placed_ = true;
        centring_ = true;
        setGeometry(centred_geometry());
    }
    QWidget::showEvent(event);
}

QRect NoteDialog::centred_geometry() const
{
    // Centred by the outer frame on the main window's screen, given as the client's place:
    // a window manager puts a client exactly where it is asked to, while a frame's place
    // asked for before the frame exists can be taken for the client's. Until the window
    // manager has framed the dialog, the main window's frame, drawn by the same manager,
    // stands in for its frame.
    const QScreen* where = centre_screen_ ? centre_screen_.data() : QGuiApplication::primaryScreen();
    if (!where)
        return geometry();
    QMargins frame = reported_frame_margins(*this);
    if (frame.isNull())
        frame = main_frame_;
    const QPoint client_offset(frame.left(), frame.top());
    const QSize outer = size().grownBy(frame);
    const QPoint frame_place = where->availableGeometry().center() - QPoint(outer.width() / 2, outer.height() / 2);
    return {frame_place + client_offset, size()};
}

void NoteDialog::keep_centred()
{
    // Asked again, a few times at most, should the window manager have put it elsewhere.
    constexpr int most_corrections = 3;
    const QRect target = centred_geometry();
    if (geometry() == target || ++corrections_ > most_corrections) {
        centring_ = false;
        return;
    }
    setGeometry(target);
}

}  // namespace tolve
