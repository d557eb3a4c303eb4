// SPDX-License-Identifier: GPL-3.0-or-later
#include "translations.h"

#include "core/calendar_words.h"
#include "ui/translated_words.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>

namespace tolve {

namespace {

const QString translation_folder = QStringLiteral(":/i18n");

QString translation_file(const QString& language)
{
    return translation_folder + QStringLiteral("/tolve_") + language + QStringLiteral(".qm");
}

bool is_c_locale(const QString& name)
{
    return name.isEmpty() || name == QLatin1String("C") || name == QLatin1String("POSIX") ||
           name.startsWith(QLatin1String("C."));
}

bool is_english(const QString& language)
{
    return is_c_locale(language) || language == QLatin1String("en") || language.startsWith(QLatin1String("en_"));
}

// "de_DE.UTF-8@euro" gives "de_DE" and "de".
void add_forms(QStringList& languages, QString name)
{
    name = name.section(QLatin1Char('@'), 0, 0)
               .section(QLatin1Char('.'), 0, 0)
               .replace(QLatin1Char('-'), QLatin1Char('_'));
    if (name.isEmpty())
        return;
    if (!languages.contains(name))
        languages.append(name);
    const QString language = name.section(QLatin1Char('_'), 0, 0);
    if (!languages.contains(language))
        languages.append(language);
}

// Qt's own words that the calendar's boxes, keys and command line show. They are translated
// in the calendar's own files, so that it carries no translation of Qt's.
[[maybe_unused]] constexpr const char* qt_words_for_translators[][2] = {
    QT_TRANSLATE_NOOP("QPlatformTheme", "OK"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "&Yes"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "&No"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel"),
    QT_TRANSLATE_NOOP("QShortcut", "Ctrl"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Usage: %1"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Options:"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "[options]"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown option '%1'."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown options: %1."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Missing value after '%1'."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unexpected value after '%1'."),
};

}  // namespace

QStringList wanted_languages(const std::function<QString(const char*)>& environment)
{
    QStringList languages;
#ifdef Q_OS_WIN
    Q_UNUSED(environment);
    for (const QString& name : QLocale::system().uiLanguages())
        add_forms(languages, name);
#else
    QString messages;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        messages = environment(name);
        if (!messages.isEmpty())
            break;
    }
    if (is_c_locale(messages))
        return {};
    const QString list = environment("LANGUAGE");
    const QStringList names = list.isEmpty() ? QStringList{messages}
                                             : list.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const QString& name : names) {
        // "C" in the list stands for English, as any English name does.
        if (is_c_locale(name))
            languages.append(QStringLiteral("C"));
        else
            add_forms(languages, name);
    }
#endif
    return languages;
}

QStringList wanted_languages()
{
    return wanted_languages([](const char* name) { return qEnvironmentVariable(name); });
}

std::optional<QString> chosen_translation(const QStringList& wanted,
                                          const std::function<bool(const QString&)>& has)
{
    for (const QString& language : wanted) {
        if (is_english(language))
            return std::nullopt;
        if (has(language))
            return language;
    }
    return std::nullopt;
}

namespace {

std::optional<QString> chosen_by_locale()
{
    return chosen_translation(wanted_languages(),
                              [](const QString& language) { return QFile::exists(translation_file(language)); });
}

}  // namespace

QString translated_before_application(const char* context, const char* text)
{
    QTranslator translator;
    if (const std::optional<QString> language = chosen_by_locale();
        language && translator.load(translation_file(*language))) {
        if (QString translated = translator.translate(context, text); !translated.isEmpty())
            return translated;
    }
    return QString::fromUtf8(text);
}

Translations::Translations()
{
    install(chosen_by_locale());
}

Translations::Translations(const QString& language)
{
    install(language.isEmpty() ? std::nullopt : std::optional<QString>(language));
}

Translations::~Translations()
{
    if (!language_.isEmpty()) {
        QCoreApplication::removeTranslator(&translator_);
        use_calendar_words(english_words());
    }
}

void Translations::install(const std::optional<QString>& language)
{
    if (!language || !translator_.load(translation_file(*language)))
        return;
    if (!QCoreApplication::installTranslator(&translator_))
        return;
    language_ = *language;
    use_calendar_words(translated_calendar_words());
}

QStringList Translations::available()
{
    QStringList languages;
    for (const QString& file :
         QDir(translation_folder).entryList({QStringLiteral("tolve_*.qm")}, QDir::Files, QDir::Name))
        languages.append(file.mid(6, file.size() - 6 - 3));
    return languages;
}

}  // namespace tolve
