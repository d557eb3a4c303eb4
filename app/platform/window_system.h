// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which of Qt's window systems the calendar asks for. Its windows stand at their own places
// and a day chosen in the list moves the pointer onto its cell; a Wayland compositor allows
// neither, while the X server beside it (Xwayland) allows both. So where the user has chosen
// no platform and an X server is named, the calendar runs on X, and on Wayland only when no
// X server answers. A user's own choice (QT_QPA_PLATFORM, -platform) always stands.

#include <QByteArray>

#include <vector>

namespace tolve {

// The platform list for Qt's -platform argument, or empty to leave Qt's own choice: from
// the values of QT_QPA_PLATFORM and DISPLAY and whether the command line names a platform.
QByteArray wanted_platform(const QByteArray& qpa_platform, const QByteArray& display, bool platform_argument);

// The command line the QApplication is made from: `argv` with the -platform argument added
// when wanted_platform asks for one. The texts live as long as the result.
class PlatformArguments {
public:
    PlatformArguments(int argc, char* argv[]);
    int& argc() { return argc_; }
    char** argv() { return pointers_.data(); }

private:
    QByteArray platform_;
    std::vector<char*> pointers_;
    int argc_ = 0;
};

}  // namespace tolve
