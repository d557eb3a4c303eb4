// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/platform/file_replace.h"

#include <QStringView>

namespace tolve {

bool is_temporary_name(const QString& file_name, const QString& of)
{
    // The name mkostemp makes, and the Windows save alike: a dot and six ASCII letters or digits, at least one of them a
    // capital or a digit, so that a word such as ".backup" is not taken for one. Checked by
    // hand: a regular expression would load and compile PCRE at every start for this alone.
    constexpr qsizetype tail_length = 7;
    if (!file_name.startsWith(of) || file_name.size() != of.size() + tail_length || file_name[of.size()] != u'.')
        return false;
    bool capital_or_digit = false;
    for (const QChar c : QStringView(file_name).sliced(of.size() + 1)) {
        const bool small = c >= u'a' && c <= u'z';
        const bool capital_or_figure = (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
        if (!small && !capital_or_figure)
            return false;
        capital_or_digit = capital_or_digit || capital_or_figure;
    }
    return capital_or_digit;
}

}  // namespace tolve
