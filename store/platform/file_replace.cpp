// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/platform/file_replace.h"

#include <QCryptographicHash>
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

namespace {

// Six letters and digits from a hash, the first a capital or a digit as is_temporary_name
// asks.
QString tail_of(const QByteArray& hash)
{
    static constexpr char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcdefghijklmnopqrstuvwxyz";
    constexpr int capitals_and_digits = 36;
    constexpr int all = 62;
    QString tail;
    for (int i = 0; i < 6; ++i)
        tail += QLatin1Char(letters[static_cast<unsigned char>(hash[i]) % (i == 0 ? capitals_and_digits : all)]);
    return tail;
}

QByteArray hash_of(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

}  // namespace

QString temporary_tail(const QByteArray& replaced_hash, const QByteArray& written_hash)
{
    return tail_of(hash_of("tolve save " + replaced_hash + written_hash));
}

QString second_tail(const QString& tail)
{
    return tail_of(hash_of("tolve second name " + tail.toLatin1()));
}

bool is_own_leftover(const QString& tail, const QByteArray& left_hash, const QByteArray& file_hash)
{
    // Killed before the names changed places, the new file is left; after, the replaced one.
    for (const QString& save : {temporary_tail(file_hash, left_hash), temporary_tail(left_hash, file_hash)}) {
        if (tail == save || tail == second_tail(save))
            return true;
    }
    return false;
}

}  // namespace tolve
