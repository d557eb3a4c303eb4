# SPDX-License-Identifier: GPL-3.0-or-later
"""What the mark file scenarios share: the file's header line and looks at the file on disk."""

import os
import stat

HEADER = b" \r\n"


def read_only(path):
    """No write bit for anyone (root writes such a file anyway, so the bits are what counts)."""
    return os.stat(path).st_mode & (stat.S_IWUSR | stat.S_IWGRP | stat.S_IWOTH) == 0


def per_user_file(app):
    return os.path.join(app.home, ".local", "share", "tolve", "tolve.ini")


def read(path):
    with open(path, "rb") as f:
        return f.read()
