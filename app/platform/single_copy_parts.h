// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the two sides of the single-copy channel share on every platform: its limits, its
// two short lines, its name, and what a request to show does; and the import's request and
// answer, each a first line that gives the length of the bytes after it.
//
// The request is "show\n", or "show TOKEN\n" with the token the launcher gave the second
// copy (xdg-activation, or X11 startup notification): a Wayland compositor raises a window
// only for a client that shows such a token, and the second copy has no window to use it.

#include "app/platform/single_copy.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <chrono>
#include <cstddef>
#include <optional>

namespace tolve {

class WindowSet;

namespace single_copy {

constexpr int answer_wait_ms = 3000;  // how long a second copy waits for its answer
constexpr std::size_t max_callers = 8;
constexpr std::chrono::milliseconds caller_time_limit{2000};
constexpr qsizetype longest_token = 200;  // launchers' tokens are a UUID and a time, or shorter
constexpr qsizetype longest_request = 256;
constexpr int accepts_per_turn = 64;  // then the window's own events run again
inline const QByteArray show_request = "show\n";
inline const QByteArray shown_reply = "shown\n";

// An import's bytes, all its files together: more is not iCalendar a calendar of 100 days wants.
constexpr qsizetype longest_import = 16 * 1024 * 1024;
constexpr int most_import_texts = 64;
// The time its caller has to send it, and the running copy to send the report back.
constexpr std::chrono::milliseconds import_time_limit{10000};
// How long a second copy waits for the whole exchange of an import.
constexpr int import_answer_wait_ms = 20000;
inline const QByteArray import_word = "import ";

// "import LENGTH COUNT FROM TO KIND DRY\n", the days as days since 1970; then LENGTH bytes:
// COUNT texts, each as "ITS-LENGTH\n" and its bytes.
QByteArray import_request_bytes(const ImportRequest& request);

struct ImportHeader {
    qsizetype length = 0;   // of the texts that follow, at most longest_import
    int count = 0;          // how many
    ImportRequest request;  // without its texts
};

// The texts of an import's bytes after its first line; nothing unless they are exactly
// `count` texts, each as long as it says.
std::optional<std::vector<QByteArray>> read_import_texts(QByteArrayView bytes, int count);

// The import's first line, with its line end; nothing when it is not one. A length beyond
// longest_import is read, so that the caller can be told.
std::optional<ImportHeader> read_import_header(QByteArrayView line);

// "imported LENGTH\n" or "not-ical LENGTH\n", then the report in UTF-8; or "busy\n", "too-big\n".
QByteArray import_answer_bytes(const ImportAnswer& answer);

// The answer from what has arrived so far: nothing while more is to come, no_answer when
// what came is not an answer.
std::optional<ImportAnswer> read_import_answer(const QByteArray& got);

// Whether token can be a launcher's activation token: 1 to longest_token printable ASCII
// characters without spaces. Anything else is dropped, never sent or used.
bool valid_activation_token(const QByteArray& token);

// The request the second copy sends: show_request, with the token when it is a valid one.
QByteArray show_request_with(const QByteArray& token);

// What a request line (up to and including its '\n') asks: nullopt when it is no request to
// show; otherwise the token it brings, empty when it brings none or one that is not valid
// (the window is still shown, only without the compositor's leave to come forward).
std::optional<QByteArray> read_show_request(const QByteArray& line);

// The second copy's activation token, taken out of its environment so that nothing it starts
// inherits it: XDG_ACTIVATION_TOKEN, else DESKTOP_STARTUP_ID; empty when neither is valid.
QByteArray take_activation_token();

// The channel's name for the lock at lock_path: 32 hexadecimal digits of its absolute path.
QString channel_id(const QString& lock_path);

// The running copy's answer to a request: its main window in front, unless it is closing. On
// Wayland a valid token is given to the compositor with the activation.
void bring_calendar_forward(WindowSet& windows, const QByteArray& token = {});

// The second copy's question, on the platform's channel, with its token; true when the
// running copy says it has shown its window.
bool ask_running_copy_to_show(const QString& lock_path, const QByteArray& token);

}  // namespace single_copy
}  // namespace tolve
