// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The calendar in the user's language: the translation chosen as desktop programs choose
// theirs, installed for every text the windows, boxes and command line show, and the
// calendar's words (months, weekdays) taken from it. English, as designed, wherever no
// translation fits.

#include <QString>
#include <QStringList>
#include <QTranslator>

#include <functional>
#include <optional>

namespace tolve {

// The languages the user asked for, best first, in the forms a translation may be named
// by ("de_DE", "pt_BR", "de"). On Linux from LANGUAGE, LC_ALL, LC_MESSAGES and LANG as
// gettext reads them: a C or POSIX locale, or none, asks for English whatever LANGUAGE
// says; elsewhere the user's interface languages.
QStringList wanted_languages(const std::function<QString(const char*)>& environment);
QStringList wanted_languages();

// The first wanted language that has a translation (`has` tells), or none for English:
// English wanted before any translated language also means none.
std::optional<QString> chosen_translation(const QStringList& wanted,
                                          const std::function<bool(const QString&)>& has);

// The text in the language the locale chooses, from the same translations, for a line told
// before any application exists: nothing is installed. English where no translation fits.
QString translated_before_application(const char* context, const char* text);

// Installs the translation for the running QCoreApplication and puts its words in use;
// removes it again when it goes. Make one for each application object.
class Translations {
public:
    Translations();
    // A given language ("de"), for tests; an empty one gives English.
    explicit Translations(const QString& language);
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // The language installed, empty for English.
    QString language() const { return language_; }

    // The languages the program carries a translation for.
    static QStringList available();

private:
    void install(const std::optional<QString>& language);

    QTranslator translator_;
    QString language_;
};

}  // namespace tolve
