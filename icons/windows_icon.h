// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A Windows icon file (.ico) holding several sizes of one picture, for the program's own
// icon in Explorer, the taskbar and the installer.

#include <QList>

class QImage;
class QString;

// Sizes of 256 pixels and more are stored as PNG, as Windows reads them; smaller ones as
// 32-bit bitmaps with their alpha, which every reader of icons knows.
bool write_windows_icon(const QList<QImage>& images, const QString& path);
