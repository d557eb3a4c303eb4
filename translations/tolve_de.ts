<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CalendarWords</name>
    <message>
        <source>January</source>
        <comment>month display</comment>
        <translation>Januar</translation>
    </message>
    <message>
        <source>February</source>
        <comment>month display</comment>
        <translation>Februar</translation>
    </message>
    <message>
        <source>March</source>
        <comment>month display</comment>
        <translation>März</translation>
    </message>
    <message>
        <source>April</source>
        <comment>month display</comment>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <comment>month display</comment>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <comment>month display</comment>
        <translation>Juni</translation>
    </message>
    <message>
        <source>July</source>
        <comment>month display</comment>
        <translation>Juli</translation>
    </message>
    <message>
        <source>August</source>
        <comment>month display</comment>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <comment>month display</comment>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <comment>month display</comment>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <comment>month display</comment>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <comment>month display</comment>
        <translation>Dezember</translation>
    </message>
    <message>
        <source>Jan</source>
        <comment>month display, shorter form</comment>
        <translation>Jan.</translation>
    </message>
    <message>
        <source>Feb</source>
        <comment>month display, shorter form</comment>
        <translation>Feb.</translation>
    </message>
    <message>
        <source>Mar</source>
        <comment>month display, shorter form</comment>
        <translation>März</translation>
    </message>
    <message>
        <source>Apr</source>
        <comment>month display, shorter form</comment>
        <translation>Apr.</translation>
    </message>
    <message>
        <source>May</source>
        <comment>month display, shorter form</comment>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Jun</source>
        <comment>month display, shorter form</comment>
        <translation>Juni</translation>
    </message>
    <message>
        <source>Jul</source>
        <comment>month display, shorter form</comment>
        <translation>Juli</translation>
    </message>
    <message>
        <source>Aug</source>
        <comment>month display, shorter form</comment>
        <translation>Aug.</translation>
    </message>
    <message>
        <source>Sep</source>
        <comment>month display, shorter form</comment>
        <translation>Sept.</translation>
    </message>
    <message>
        <source>Oct</source>
        <comment>month display, shorter form</comment>
        <translation>Okt.</translation>
    </message>
    <message>
        <source>Nov</source>
        <comment>month display, shorter form</comment>
        <translation>Nov.</translation>
    </message>
    <message>
        <source>Dec</source>
        <comment>month display, shorter form</comment>
        <translation>Dez.</translation>
    </message>
    <message>
        <source>January</source>
        <comment>month inside a spoken date</comment>
        <translation>Januar</translation>
    </message>
    <message>
        <source>February</source>
        <comment>month inside a spoken date</comment>
        <translation>Februar</translation>
    </message>
    <message>
        <source>March</source>
        <comment>month inside a spoken date</comment>
        <translation>März</translation>
    </message>
    <message>
        <source>April</source>
        <comment>month inside a spoken date</comment>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <comment>month inside a spoken date</comment>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <comment>month inside a spoken date</comment>
        <translation>Juni</translation>
    </message>
    <message>
        <source>July</source>
        <comment>month inside a spoken date</comment>
        <translation>Juli</translation>
    </message>
    <message>
        <source>August</source>
        <comment>month inside a spoken date</comment>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <comment>month inside a spoken date</comment>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <comment>month inside a spoken date</comment>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <comment>month inside a spoken date</comment>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <comment>month inside a spoken date</comment>
        <translation>Dezember</translation>
    </message>
    <message>
        <source>JAN</source>
        <comment>three capitals down the grid&apos;s side, unlike any other month&apos;s</comment>
        <translation>JAN</translation>
    </message>
    <message>
        <source>FEB</source>
        <comment>three capitals down the grid&apos;s side, unlike any other month&apos;s</comment>
        <translation>FEB</translation>
    </message>
    <message>
        <source>MAR</source>
        <comment>three capitals down the grid&apos;s side, unlike any other month&apos;s</comment>
        <translation>MÄR</translation>
    </message>
    <message>
        <source>APR</source>
        <comment>three capitals down the grid&apos;s side, unlike any other month&apos;s</comment>
        <translation>APR</translation>
    </message>
    <message>
        <source>MAY</source>
        <comment>three capitals down the grid&apos;s side, unlike any other month&apos;s</comment>
        <translation>MAI</translation>
    </message>
    <message>
        <source>JUN</source>
        <comment>three capitals down the grid&apos;s side, unlike any other month&apos;s</comment>
        <translation>JUN</translation>
    </message>
    <message>
        <source>JUL</source>
        <comment>three capitals down the grid&apos;s side, unlike any other month&apos;s</comment>
        <translation>JUL</translation>
    </message>
    <message>
        <source>AUG</source>
        <comment>three capitals down the grid&apos;s side, unlike any other month&apos;s</comment>
        <translation>AUG</translation>
    </message>
    <message>
        <source>SEP</source>
        <comment>three capitals down the grid&apos;s side, unlike any other month&apos;s</comment>
        <translation>SEP</translation>
    </message>
    <message>
        <source>OCT</source>
        <comment>three capitals down the grid&apos;s side, unlike any other month&apos;s</comment>
        <translation>OKT</translation>
    </message>
    <message>
        <source>NOV</source>
        <comment>three capitals down the grid&apos;s side, unlike any other month&apos;s</comment>
        <translation>NOV</translation>
    </message>
    <message>
        <source>DEC</source>
        <comment>three capitals down the grid&apos;s side, unlike any other month&apos;s</comment>
        <translation>DEZ</translation>
    </message>
    <message>
        <source>Jan</source>
        <comment>month in a date: the note&apos;s caption, the list</comment>
        <translation>Jan</translation>
    </message>
    <message>
        <source>Feb</source>
        <comment>month in a date: the note&apos;s caption, the list</comment>
        <translation>Feb</translation>
    </message>
    <message>
        <source>Mar</source>
        <comment>month in a date: the note&apos;s caption, the list</comment>
        <translation>Mär</translation>
    </message>
    <message>
        <source>Apr</source>
        <comment>month in a date: the note&apos;s caption, the list</comment>
        <translation>Apr</translation>
    </message>
    <message>
        <source>May</source>
        <comment>month in a date: the note&apos;s caption, the list</comment>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Jun</source>
        <comment>month in a date: the note&apos;s caption, the list</comment>
        <translation>Jun</translation>
    </message>
    <message>
        <source>Jul</source>
        <comment>month in a date: the note&apos;s caption, the list</comment>
        <translation>Jul</translation>
    </message>
    <message>
        <source>Aug</source>
        <comment>month in a date: the note&apos;s caption, the list</comment>
        <translation>Aug</translation>
    </message>
    <message>
        <source>Sep</source>
        <comment>month in a date: the note&apos;s caption, the list</comment>
        <translation>Sep</translation>
    </message>
    <message>
        <source>Oct</source>
        <comment>month in a date: the note&apos;s caption, the list</comment>
        <translation>Okt</translation>
    </message>
    <message>
        <source>Nov</source>
        <comment>month in a date: the note&apos;s caption, the list</comment>
        <translation>Nov</translation>
    </message>
    <message>
        <source>Dec</source>
        <comment>month in a date: the note&apos;s caption, the list</comment>
        <translation>Dez</translation>
    </message>
    <message>
        <source>Monday</source>
        <comment>weekday label, also how a spoken date begins</comment>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <comment>weekday label, also how a spoken date begins</comment>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <comment>weekday label, also how a spoken date begins</comment>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <comment>weekday label, also how a spoken date begins</comment>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <comment>weekday label, also how a spoken date begins</comment>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <comment>weekday label, also how a spoken date begins</comment>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>Sunday</source>
        <comment>weekday label, also how a spoken date begins</comment>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Mon</source>
        <comment>weekday label, shorter form</comment>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Tue</source>
        <comment>weekday label, shorter form</comment>
        <translation>Di</translation>
    </message>
    <message>
        <source>Wed</source>
        <comment>weekday label, shorter form</comment>
        <translation>Mi</translation>
    </message>
    <message>
        <source>Thu</source>
        <comment>weekday label, shorter form</comment>
        <translation>Do</translation>
    </message>
    <message>
        <source>Fri</source>
        <comment>weekday label, shorter form</comment>
        <translation>Fr</translation>
    </message>
    <message>
        <source>Sat</source>
        <comment>weekday label, shorter form</comment>
        <translation>Sa</translation>
    </message>
    <message>
        <source>Sun</source>
        <comment>weekday label, shorter form</comment>
        <translation>So</translation>
    </message>
    <message>
        <source>%1 %2 %3 %4</source>
        <comment>spoken date: %1 weekday, %2 day of the month, %3 month, %4 year</comment>
        <translation>%1, %2. %3 %4</translation>
    </message>
    <message>
        <source>, today</source>
        <comment>spoken after a date</comment>
        <translation>, heute</translation>
    </message>
    <message>
        <source>, no mark</source>
        <comment>spoken after a date</comment>
        <translation>, ohne Markierung</translation>
    </message>
    <message>
        <source>, mark %1</source>
        <comment>spoken after a date: %1 is the mark&apos;s kind, 1 to 3</comment>
        <translation>, Markierung %1</translation>
    </message>
    <message>
        <source>, note %1</source>
        <comment>spoken after a date: %1 is the note</comment>
        <translation>, Notiz %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A desktop calendar that shows thirteen weeks at a glance, with marked days and notes.</source>
        <translation>Ein Desktop-Kalender, der dreizehn Wochen auf einen Blick zeigt, mit markierten Tagen und Notizen.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Die Version anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Write every marked day as an all-day event to &lt;file&gt; in iCalendar format (- for standard output) and exit, without opening a window or changing the marks.</source>
        <comment>&lt;file&gt; names the value, as the help shows it</comment>
        <translation>Jeden markierten Tag als ganztägigen Termin im iCalendar-Format in &lt;Datei&gt; schreiben (- für die Standardausgabe) und beenden, ohne ein Fenster zu öffnen oder die Markierungen zu ändern.</translation>
    </message>
    <message>
        <source>file</source>
        <comment>the value&apos;s name in the help</comment>
        <translation>Datei</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument „%1“</translation>
    </message>
    <message>
        <source>--export-ical needs a file name, or - for standard output</source>
        <translation>--export-ical braucht einen Dateinamen oder - für die Standardausgabe</translation>
    </message>
    <message>
        <source>the marks in %1 could not be read whole (%2); nothing was exported</source>
        <translation>die Markierungen in %1 konnten nicht vollständig gelesen werden (%2); nichts wurde exportiert</translation>
    </message>
    <message>
        <source>cannot write the calendar to standard output</source>
        <translation>der Kalender kann nicht in die Standardausgabe geschrieben werden</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>MarkLimitMessage</name>
    <message>
        <source>You have marked%1 days (max)</source>
        <comment>%1 is the number with its leading blank</comment>
        <translation>Sie haben%1 Tage markiert (Höchstzahl)</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Aufruf: %1</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Unbekannte Option „%1“.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Unbekannte Optionen: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Fehlender Wert nach „%1“.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Unerwarteter Wert nach „%1“.</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[Optionen]</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
</context>
<context>
    <name>QShortcut</name>
    <message>
        <source>Ctrl</source>
        <translation>Strg</translation>
    </message>
</context>
<context>
    <name>SingleCopy</name>
    <message>
        <source>Tolve is already open with the marks in
%1</source>
        <translation>Tolve ist bereits geöffnet, mit den Markierungen in
%1</translation>
    </message>
</context>
<context>
    <name>tolve::CalendarWindow</name>
    <message>
        <source>Current  Month</source>
        <translation>Dieser  Monat</translation>
    </message>
    <message>
        <source>All  Dates</source>
        <translation>Alle  Tage</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Nächster Monat</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Vorheriger Monat</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Nächstes Jahr</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Vorheriges Jahr</translation>
    </message>
    <message>
        <source>Opens the list of marked dates (%1)</source>
        <translation>Öffnet die Liste der markierten Tage (%1)</translation>
    </message>
</context>
<context>
    <name>tolve::DayButton</name>
    <message>
        <source>Edit note</source>
        <translation>Notiz bearbeiten</translation>
    </message>
    <message>
        <source>Opens the note of the day</source>
        <translation>Öffnet die Notiz des Tages</translation>
    </message>
</context>
<context>
    <name>tolve::MarkedDatesWindow</name>
    <message>
        <source>Marked Dates</source>
        <translation>Markierte Tage</translation>
    </message>
    <message>
        <source>Marked dates</source>
        <translation>Markierte Tage</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Sind Sie sicher?</translation>
    </message>
    <message>
        <source>Clear all dates</source>
        <translation>Alle Tage löschen</translation>
    </message>
</context>
<context>
    <name>tolve::NoteDialog</name>
    <message>
        <source>Save Note</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Clear Date</source>
        <translation>Tag löschen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Remove Note</source>
        <translation>Notiz löschen</translation>
    </message>
    <message>
        <source>Note of %1</source>
        <translation>Notiz für %1</translation>
    </message>
    <message>
        <source>Stores the note and closes</source>
        <translation>Speichert die Notiz und schließt</translation>
    </message>
    <message>
        <source>Closes the note</source>
        <translation>Schließt die Notiz</translation>
    </message>
    <message>
        <source>Removes the mark and the note of %1</source>
        <translation>Entfernt Markierung und Notiz für %1</translation>
    </message>
</context>
</TS>
