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
    <message>
        <source>Print the marked days from today for the next 7 days, or as many days as the number after it says (--agenda 1: today alone), one line each: weekday, date, kind and the note&apos;s first line, parted by tabs; and exit, without opening a window or changing the marks.</source>
        <comment>keep --agenda 1 as it is</comment>
        <translation>Die markierten Tage ab heute für die nächsten 7 Tage ausgeben, oder für so viele Tage, wie die Zahl danach sagt (--agenda 1: nur heute), je eine Zeile: Wochentag, Datum, Art und die erste Zeile der Notiz, durch Tabulatoren getrennt; und beenden, ohne ein Fenster zu öffnen oder die Markierungen zu ändern.</translation>
    </message>
    <message>
        <source>--agenda and --export-ical cannot be given together</source>
        <translation>--agenda und --export-ical können nicht zusammen angegeben werden</translation>
    </message>
    <message>
        <source>--agenda and --import-ical cannot be given together</source>
        <translation>--agenda und --import-ical können nicht zusammen angegeben werden</translation>
    </message>
    <message>
        <source>--agenda takes a whole number of days from 1 to %1, not &apos;%2&apos;</source>
        <translation>--agenda nimmt eine ganze Zahl von Tagen von 1 bis %1, nicht „%2“</translation>
    </message>
    <message>
        <source>the marks in %1 could not be read whole (%2); no agenda was printed</source>
        <translation>die Markierungen in %1 konnten nicht vollständig gelesen werden (%2); es wurde keine Agenda ausgegeben</translation>
    </message>
    <message>
        <source>mark %1</source>
        <comment>the kind of a marked day in the agenda; %1 is 1, 2 or 3</comment>
        <translation>Markierung %1</translation>
    </message>
    <message>
        <source>cannot write the agenda to standard output</source>
        <translation>die Agenda kann nicht in die Standardausgabe geschrieben werden</translation>
    </message>
    <message>
        <source>Mark the days of the events in the iCalendar file &lt;file&gt; (- for standard input), print what was taken and what was not, and exit, without opening a window. May be given more than once.</source>
        <comment>&lt;file&gt; names the value, as the help shows it</comment>
        <translation>Die Tage der Termine in der iCalendar-Datei &lt;Datei&gt; markieren (- für die Standardeingabe), ausgeben, was übernommen wurde und was nicht, und beenden, ohne ein Fenster zu öffnen. Darf mehrmals angegeben werden.</translation>
    </message>
    <message>
        <source>With --import-ical: the occurrences of recurring events from &lt;date&gt; (YYYY-MM-DD); today when not given.</source>
        <comment>&lt;date&gt; names the value, as the help shows it</comment>
        <translation>Mit --import-ical: die Vorkommen wiederkehrender Termine ab &lt;Datum&gt; (JJJJ-MM-TT); ohne Angabe ab heute.</translation>
    </message>
    <message>
        <source>date</source>
        <comment>the value&apos;s name in the help</comment>
        <translation>Datum</translation>
    </message>
    <message>
        <source>With --import-ical: the occurrences of recurring events up to &lt;date&gt; (YYYY-MM-DD), included; a year after the start when not given.</source>
        <comment>&lt;date&gt; names the value, as the help shows it</comment>
        <translation>Mit --import-ical: die Vorkommen wiederkehrender Termine bis &lt;Datum&gt; (JJJJ-MM-TT) einschließlich; ohne Angabe bis ein Jahr nach dem Anfang.</translation>
    </message>
    <message>
        <source>With --import-ical: give every imported day the mark &lt;n&gt; (1, 2 or 3) instead of its event&apos;s.</source>
        <comment>&lt;n&gt; names the value, as the help shows it</comment>
        <translation>Mit --import-ical: jedem importierten Tag die Markierung &lt;n&gt; (1, 2 oder 3) geben statt der seines Termins.</translation>
    </message>
    <message>
        <source>n</source>
        <comment>the value&apos;s name in the help</comment>
        <translation>n</translation>
    </message>
    <message>
        <source>With --import-ical: print what the import would do, and change nothing.</source>
        <translation>Mit --import-ical: ausgeben, was der Import täte, und nichts ändern.</translation>
    </message>
    <message>
        <source>--export-ical and --import-ical cannot be given together</source>
        <translation>--export-ical und --import-ical können nicht zusammen angegeben werden</translation>
    </message>
    <message>
        <source>--import-ical needs a file name, or - for standard input</source>
        <translation>--import-ical braucht einen Dateinamen oder - für die Standardeingabe</translation>
    </message>
    <message>
        <source>standard input can be imported only once</source>
        <translation>die Standardeingabe kann nur einmal importiert werden</translation>
    </message>
    <message>
        <source>--%1 goes with --import-ical</source>
        <translation>--%1 gehört zu --import-ical</translation>
    </message>
    <message>
        <source>--from needs one date, YYYY-MM-DD, from 0100-01-01 to 9999-12-31</source>
        <translation>--from braucht ein Datum, JJJJ-MM-TT, von 0100-01-01 bis 9999-12-31</translation>
    </message>
    <message>
        <source>--to needs one date, YYYY-MM-DD, from 0100-01-01 to 9999-12-31</source>
        <translation>--to braucht ein Datum, JJJJ-MM-TT, von 0100-01-01 bis 9999-12-31</translation>
    </message>
    <message>
        <source>--to is before --from</source>
        <translation>--to liegt vor --from</translation>
    </message>
    <message>
        <source>--kind needs one mark: 1, 2 or 3</source>
        <translation>--kind braucht eine Markierung: 1, 2 oder 3</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>Standardeingabe</translation>
    </message>
    <message>
        <source>Tolve is open on these marks; close it and import again. Nothing was imported.</source>
        <translation>Tolve ist mit diesen Markierungen geöffnet; schließen Sie es und importieren Sie erneut. Nichts wurde importiert.</translation>
    </message>
    <message>
        <source>--to %1 is before the start of the import, %2</source>
        <translation>--to %1 liegt vor dem Anfang des Imports, %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2; nothing was imported</source>
        <translation>%1 kann nicht gelesen werden: %2; nichts wurde importiert</translation>
    </message>
    <message>
        <source>%1 is not an iCalendar file: %2; nothing was imported</source>
        <translation>%1 ist keine iCalendar-Datei: %2; nichts wurde importiert</translation>
    </message>
    <message>
        <source>the marks in %1 could not be read whole (%2); the dry run starts from what could be read</source>
        <translation>die Markierungen in %1 konnten nicht vollständig gelesen werden (%2); der Probelauf geht von dem aus, was gelesen werden konnte</translation>
    </message>
    <message>
        <source>the imported marks could not be saved in %1</source>
        <translation>die importierten Markierungen konnten nicht in %1 gespeichert werden</translation>
    </message>
</context>
<context>
    <name>DisplayOpening</name>
    <message>
        <source>Tolve needs a graphical display (X11 or Wayland), and none could be opened</source>
        <translation>Tolve braucht eine grafische Anzeige (X11 oder Wayland), und es konnte keine geöffnet werden</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>to-dos</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <source>journal entries</source>
        <translation>Journaleinträge</translation>
    </message>
    <message>
        <source>events outside the years 100 to 9999</source>
        <translation>Termine außerhalb der Jahre 100 bis 9999</translation>
    </message>
    <message>
        <source>events without a start</source>
        <translation>Termine ohne Anfang</translation>
    </message>
    <message>
        <source>cancelled events and occurrences</source>
        <translation>abgesagte Termine und Vorkommen</translation>
    </message>
    <message>
        <source>occurrences beyond what one import works out</source>
        <translation>Vorkommen über das hinaus, was ein Import berechnet</translation>
    </message>
    <message>
        <source>events beyond the 100000 one import reads</source>
        <translation>Termine über die 100000 hinaus, die ein Import liest</translation>
    </message>
    <message>
        <source>recurrence rules libical cannot follow</source>
        <translation>Wiederholungsregeln, denen libical nicht folgen kann</translation>
    </message>
    <message>
        <source>it is larger than 64 MiB</source>
        <translation>sie ist größer als 64 MiB</translation>
    </message>
    <message>
        <source>it holds binary data, not iCalendar text</source>
        <translation>sie enthält Binärdaten, keinen iCalendar-Text</translation>
    </message>
    <message>
        <source>it holds no iCalendar calendar (VCALENDAR)</source>
        <translation>sie enthält keinen iCalendar-Kalender (VCALENDAR)</translation>
    </message>
    <message>
        <source>Nothing was imported: %1</source>
        <translation>Nichts wurde importiert: %1</translation>
    </message>
    <message>
        <source>A dry run: nothing was changed. The import would do this:</source>
        <translation>Ein Probelauf: nichts wurde geändert. Der Import würde Folgendes tun:</translation>
    </message>
    <message>
        <source>Days taken: %1</source>
        <translation>Übernommene Tage: %1</translation>
    </message>
    <message>
        <source>Days updated: %1</source>
        <translation>Aktualisierte Tage: %1</translation>
    </message>
    <message>
        <source>Days already marked, left as they were: %1</source>
        <translation>Schon markierte Tage, unverändert gelassen: %1</translation>
    </message>
    <message>
        <source>Days not taken because the table is full: %1</source>
        <translation>Nicht übernommene Tage, weil alle Markierungen vergeben sind: %1</translation>
    </message>
    <message>
        <source>Notes cut to 200 characters: %1</source>
        <translation>Auf 200 Zeichen gekürzte Notizen: %1</translation>
    </message>
    <message>
        <source>Days outside the years 100 to 9999, left out: %1</source>
        <translation>Tage außerhalb der Jahre 100 bis 9999, ausgelassen: %1</translation>
    </message>
    <message>
        <source>Skipped:</source>
        <translation>Übersprungen:</translation>
    </message>
    <message>
        <source>Nothing can be imported: %1</source>
        <translation>Nichts kann importiert werden: %1</translation>
    </message>
    <message>
        <source>Days to take: %1</source>
        <translation>Zu übernehmende Tage: %1</translation>
    </message>
    <message>
        <source>Days to update: %1</source>
        <translation>Zu aktualisierende Tage: %1</translation>
    </message>
    <message>
        <source>Days already marked, left as they are: %1</source>
        <translation>Schon markierte Tage, die bleiben, wie sie sind: %1</translation>
    </message>
    <message>
        <source>Events and days skipped: %1</source>
        <translation>Übersprungene Termine und Tage: %1</translation>
    </message>
    <message>
        <source>recurring events after the year 2582, where libical stops</source>
        <translation>wiederkehrende Termine nach dem Jahr 2582, wo libical aufhört</translation>
    </message>
</context>
<context>
    <name>MarkFile</name>
    <message>
        <source>Tolve took in no marked day from the conflict copy
%1
that %2 left beside the mark file, but could not write the mark file, so the copy is left as it is.</source>
        <translation>Tolve hat aus der Konfliktkopie, die %2 neben der Markierungsdatei hinterlassen hat,
%1
keinen markierten Tag übernommen, konnte die Markierungsdatei aber nicht schreiben; die Kopie bleibt daher, wie sie ist.</translation>
    </message>
    <message numerus="yes">
        <source>Tolve took in %n marked days from the conflict copy
%1
that %2 left beside the mark file, but could not write the mark file, so the copy is left as it is.</source>
        <translation>
            <numerusform>Tolve hat aus der Konfliktkopie, die %2 neben der Markierungsdatei hinterlassen hat,
%1
%n markierten Tag übernommen, konnte die Markierungsdatei aber nicht schreiben; die Kopie bleibt daher, wie sie ist.</numerusform>
            <numerusform>Tolve hat aus der Konfliktkopie, die %2 neben der Markierungsdatei hinterlassen hat,
%1
%n markierte Tage übernommen, konnte die Markierungsdatei aber nicht schreiben; die Kopie bleibt daher, wie sie ist.</numerusform>
        </translation>
    </message>
    <message>
        <source>Tolve took in no marked day from the conflict copy
%1
that %2 left beside the mark file, but could not remove the copy, so it is left as it is.</source>
        <translation>Tolve hat aus der Konfliktkopie, die %2 neben der Markierungsdatei hinterlassen hat,
%1
keinen markierten Tag übernommen, konnte die Kopie aber nicht entfernen; sie bleibt daher, wie sie ist.</translation>
    </message>
    <message numerus="yes">
        <source>Tolve took in %n marked days from the conflict copy
%1
that %2 left beside the mark file, but could not remove the copy, so it is left as it is.</source>
        <translation>
            <numerusform>Tolve hat aus der Konfliktkopie, die %2 neben der Markierungsdatei hinterlassen hat,
%1
%n markierten Tag übernommen, konnte die Kopie aber nicht entfernen; sie bleibt daher, wie sie ist.</numerusform>
            <numerusform>Tolve hat aus der Konfliktkopie, die %2 neben der Markierungsdatei hinterlassen hat,
%1
%n markierte Tage übernommen, konnte die Kopie aber nicht entfernen; sie bleibt daher, wie sie ist.</numerusform>
        </translation>
    </message>
    <message>
        <source>Tolve took in no marked day from the conflict copy
%1
that %2 left beside the mark file, and removed the copy.</source>
        <translation>Tolve hat aus der Konfliktkopie, die %2 neben der Markierungsdatei hinterlassen hat,
%1
keinen markierten Tag übernommen und die Kopie entfernt.</translation>
    </message>
    <message numerus="yes">
        <source>Tolve took in %n marked days from the conflict copy
%1
that %2 left beside the mark file, and removed the copy.</source>
        <translation>
            <numerusform>Tolve hat aus der Konfliktkopie, die %2 neben der Markierungsdatei hinterlassen hat,
%1
%n markierten Tag übernommen und die Kopie entfernt.</numerusform>
            <numerusform>Tolve hat aus der Konfliktkopie, die %2 neben der Markierungsdatei hinterlassen hat,
%1
%n markierte Tage übernommen und die Kopie entfernt.</numerusform>
        </translation>
    </message>
    <message>
        <source>it is not a plain file of yours</source>
        <translation>das ist keine gewöhnliche Datei von Ihnen</translation>
    </message>
    <message>
        <source>it holds lines that are not marks as Tolve writes them, or more than 100 of them</source>
        <translation>sie enthält Zeilen, die keine Markierungen sind, wie Tolve sie schreibt, oder mehr als 100 davon</translation>
    </message>
    <message>
        <source>Tolve could not read the conflict copy
%1
that %2 left beside the mark file whole as marks (%3), so it is left as it is.</source>
        <translation>Tolve konnte die Konfliktkopie, die %2 neben der Markierungsdatei hinterlassen hat,
%1
nicht vollständig als Markierungen lesen (%3); sie bleibt daher, wie sie ist.</translation>
    </message>
    <message>
        <source>Tolve could not merge the conflict copy
%1
that %2 left beside the mark file: its marks that differ from Tolve&apos;s could not be kept aside (%3), so it is left as it is.</source>
        <translation>Tolve konnte die Konfliktkopie, die %2 neben der Markierungsdatei hinterlassen hat,
%1
nicht zusammenführen: ihre Markierungen, die von denen in Tolve abweichen, konnten nicht beiseitegelegt werden (%3); sie bleibt daher, wie sie ist.</translation>
    </message>
    <message>
        <source>Its marks that Tolve could not take in (days Tolve marks otherwise, or past the hundredth mark) are kept as
%1</source>
        <translation>Die Markierungen der Kopie, die Tolve nicht übernehmen konnte (Tage, die Tolve anders markiert, oder solche nach der hundertsten Markierung), werden aufbewahrt als
%1</translation>
    </message>
    <message numerus="yes">
        <source>- %n lines past the hundredth mark (at most 100 days can be marked)</source>
        <translation>
            <numerusform>- %n Zeile nach der hundertsten Markierung (höchstens 100 Tage können markiert werden)</numerusform>
            <numerusform>- %n Zeilen nach der hundertsten Markierung (höchstens 100 Tage können markiert werden)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>- %n lines repeating a day read before</source>
        <translation>
            <numerusform>- %n Zeile, die einen schon gelesenen Tag wiederholt</numerusform>
            <numerusform>- %n Zeilen, die einen schon gelesenen Tag wiederholen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>- %n lines with a date that is no real day of the years 100 to 9999</source>
        <translation>
            <numerusform>- %n Zeile mit einem Datum, das kein wirklicher Tag der Jahre 100 bis 9999 ist</numerusform>
            <numerusform>- %n Zeilen mit einem Datum, das kein wirklicher Tag der Jahre 100 bis 9999 ist</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>- %n lines with a date too large to be read</source>
        <translation>
            <numerusform>- %n Zeile mit einem Datum, das zu groß zum Lesen ist</numerusform>
            <numerusform>- %n Zeilen mit einem Datum, das zu groß zum Lesen ist</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>- %n lines with a kind of mark other than 1, 2 or 3</source>
        <translation>
            <numerusform>- %n Zeile mit einer anderen Markierungsart als 1, 2 oder 3</numerusform>
            <numerusform>- %n Zeilen mit einer anderen Markierungsart als 1, 2 oder 3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>- %n lines that are not marks</source>
        <translation>
            <numerusform>- %n Zeile, die keine Markierung ist</numerusform>
            <numerusform>- %n Zeilen, die keine Markierungen sind</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>- %n lines not in UTF-8, read as Windows-1252 and written in UTF-8 from now on</source>
        <translation>
            <numerusform>- %n Zeile nicht in UTF-8, als Windows-1252 gelesen und von nun an in UTF-8 geschrieben</numerusform>
            <numerusform>- %n Zeilen nicht in UTF-8, als Windows-1252 gelesen und von nun an in UTF-8 geschrieben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>- %n lines that will be written differently</source>
        <translation>
            <numerusform>- %n Zeile, die künftig anders geschrieben wird</numerusform>
            <numerusform>- %n Zeilen, die künftig anders geschrieben werden</numerusform>
        </translation>
    </message>
    <message>
        <source>its folder could not be flushed to disk: %1</source>
        <translation>der Ordner konnte nicht auf den Datenträger geschrieben werden: %1</translation>
    </message>
    <message>
        <source>A save of the mark file
%1
was interrupted and left beside it a version that may hold marks Tolve did not write. It could not be renamed, so it is left as
%2</source>
        <translation>Ein Speichervorgang der Markierungsdatei
%1
wurde unterbrochen und hat daneben eine Fassung hinterlassen, die Markierungen enthalten kann, die Tolve nicht geschrieben hat. Sie konnte nicht umbenannt werden und bleibt daher als
%2</translation>
    </message>
    <message>
        <source>A save of the mark file
%1
was interrupted and left beside it a version that may hold marks Tolve did not write. That version is kept as
%2</source>
        <translation>Ein Speichervorgang der Markierungsdatei
%1
wurde unterbrochen und hat daneben eine Fassung hinterlassen, die Markierungen enthalten kann, die Tolve nicht geschrieben hat. Diese Fassung wird aufbewahrt als
%2</translation>
    </message>
    <message>
        <source>The marks in
%1
are newer than those in
%2
(Tolve could not write that file when it last saved there). Tolve shows the newer marks and saves them in that file again.</source>
        <translation>Die Markierungen in
%1
sind neuer als die in
%2
(Tolve konnte jene Datei beim letzten Speichern dort nicht schreiben). Tolve zeigt die neueren Markierungen und speichert sie wieder in jener Datei.</translation>
    </message>
    <message numerus="yes">
        <source>Tolve could not read all of the mark file
%1
(%2).

It shows the %n marks it could read.</source>
        <translation>
            <numerusform>Tolve konnte die Markierungsdatei
%1
nicht vollständig lesen (%2).

Es zeigt die %n Markierung, die es lesen konnte.</numerusform>
            <numerusform>Tolve konnte die Markierungsdatei
%1
nicht vollständig lesen (%2).

Es zeigt die %n Markierungen, die es lesen konnte.</numerusform>
        </translation>
    </message>
    <message>
        <source>So that none of the others is lost, that file will not be overwritten: when Tolve saves, it is kept beside the new one as %1.</source>
        <translation>Damit keine der übrigen verloren geht, wird diese Datei nicht überschrieben: Beim Speichern bewahrt Tolve sie neben der neuen als %1 auf.</translation>
    </message>
    <message>
        <source>That file is left as it is.</source>
        <translation>Diese Datei bleibt, wie sie ist.</translation>
    </message>
    <message numerus="yes">
        <source>Tolve skipped or changed %n lines of the mark file
%1
when it read it:
%2</source>
        <translation>
            <numerusform>Tolve hat beim Lesen der Markierungsdatei
%1
%n Zeile übersprungen oder geändert:
%2</numerusform>
            <numerusform>Tolve hat beim Lesen der Markierungsdatei
%1
%n Zeilen übersprungen oder geändert:
%2</numerusform>
        </translation>
    </message>
    <message>
        <source>So that nothing of it is lost, the file as it was is kept as
%1</source>
        <translation>Damit nichts davon verloren geht, wird die Datei, wie sie war, aufbewahrt als
%1</translation>
    </message>
    <message>
        <source>It could not be copied aside now (%1), so when Tolve saves, the file as it was is kept beside the new one as %2.</source>
        <translation>Sie konnte jetzt nicht beiseitekopiert werden (%1); beim Speichern bewahrt Tolve die Datei, wie sie war, daher neben der neuen als %2 auf.</translation>
    </message>
    <message>
        <source>Tolve can write its marks neither beside the program in
%1
nor in your own folder
%2

The marks you make in this session cannot be saved.</source>
        <translation>Tolve kann seine Markierungen weder neben dem Programm in
%1
noch in Ihrem eigenen Ordner
%2
schreiben.

Die Markierungen, die Sie in dieser Sitzung setzen, können nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The mark file
%1
was changed by another program while Tolve was open. That version is kept as
%2</source>
        <translation>Die Markierungsdatei
%1
wurde von einem anderen Programm geändert, während Tolve geöffnet war. Diese Fassung wird aufbewahrt als
%2</translation>
    </message>
    <message>
        <source>Tolve could not read all of the mark file
%1
when it started. That file is kept as
%2</source>
        <translation>Tolve konnte die Markierungsdatei
%1
beim Start nicht vollständig lesen. Diese Datei wird aufbewahrt als
%2</translation>
    </message>
    <message>
        <source>The mark file
%1
as it was before Tolve first wrote it is kept as
%2</source>
        <translation>Die Markierungsdatei
%1
wird so, wie sie war, bevor Tolve sie zum ersten Mal schrieb, aufbewahrt als
%2</translation>
    </message>
    <message>
        <source>its earlier contents, kept aside, could not be flushed to disk: %1</source>
        <translation>der beiseitegelegte frühere Inhalt konnte nicht auf den Datenträger geschrieben werden: %1</translation>
    </message>
    <message>
        <source>its earlier contents could not be kept aside</source>
        <translation>der frühere Inhalt konnte nicht beiseitegelegt werden</translation>
    </message>
    <message>
        <source>it could not be renamed to %1</source>
        <translation>sie konnte nicht in %1 umbenannt werden</translation>
    </message>
    <message>
        <source>its earlier contents could not be kept aside: %1</source>
        <translation>der frühere Inhalt konnte nicht beiseitegelegt werden: %1</translation>
    </message>
    <message numerus="yes">
        <source>The mark file
%1
was changed by another program while Tolve was open, and no longer holds %n marked days that Tolve showed. That version is kept as it is; the days it lacks are kept as
%2</source>
        <translation>
            <numerusform>Die Markierungsdatei
%1
wurde von einem anderen Programm geändert, während Tolve geöffnet war, und enthält %n markierten Tag nicht mehr, den Tolve gezeigt hat. Diese Fassung bleibt, wie sie ist; der fehlende Tag wird aufbewahrt als
%2</numerusform>
            <numerusform>Die Markierungsdatei
%1
wurde von einem anderen Programm geändert, während Tolve geöffnet war, und enthält %n markierte Tage nicht mehr, die Tolve gezeigt hat. Diese Fassung bleibt, wie sie ist; die fehlenden Tage werden aufbewahrt als
%2</numerusform>
        </translation>
    </message>
    <message>
        <source>The mark file
%1
was changed by another program while Tolve was open. Tolve has merged that version&apos;s marks with its own.</source>
        <translation>Die Markierungsdatei
%1
wurde von einem anderen Programm geändert, während Tolve geöffnet war. Tolve hat die Markierungen dieser Fassung mit den eigenen zusammengeführt.</translation>
    </message>
    <message numerus="yes">
        <source>Both changed %1: Tolve kept its own marks of those days.</source>
        <translation>
            <numerusform>Beide haben %1 geändert: Tolve hat seine eigenen Markierungen dieses Tages behalten.</numerusform>
            <numerusform>Beide haben %1 geändert: Tolve hat seine eigenen Markierungen dieser Tage behalten.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 did not fit beside the other marks (at most 100 days can be marked).</source>
        <translation>
            <numerusform>%1 passte nicht mehr neben die anderen Markierungen (höchstens 100 Tage können markiert werden).</numerusform>
            <numerusform>%1 passten nicht mehr neben die anderen Markierungen (höchstens 100 Tage können markiert werden).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>That version holds no mark at all, not even %1.</source>
        <translation>
            <numerusform>Diese Fassung enthält überhaupt keine Markierung, auch nicht für %1.</numerusform>
            <numerusform>Diese Fassung enthält überhaupt keine Markierung, auch nicht für %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>So that nothing is lost, the marks of the days that are not in the file now are kept as
%1</source>
        <translation>
            <numerusform>Damit nichts verloren geht, werden die Markierungen des Tages, die jetzt nicht in der Datei stehen, aufbewahrt als
%1</numerusform>
            <numerusform>Damit nichts verloren geht, werden die Markierungen der Tage, die jetzt nicht in der Datei stehen, aufbewahrt als
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Tolve could not write the mark file
%1
(%2).

The marks were saved instead in
%3</source>
        <translation>Tolve konnte die Markierungsdatei
%1
nicht schreiben (%2).

Die Markierungen wurden stattdessen gespeichert in
%3</translation>
    </message>
    <message>
        <source>Tolve could not write the mark file
%1
(%2),
nor save the marks instead in
%3
(%4).

The marks of this session could not be saved.</source>
        <translation>Tolve konnte die Markierungsdatei
%1
nicht schreiben (%2)
und die Markierungen auch nicht stattdessen in
%3
speichern (%4).

Die Markierungen dieser Sitzung konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Tolve has written its marks in
%1
again. The marks it had saved instead in
%2
may hold some it does not show; they are kept as
%3</source>
        <translation>Tolve hat seine Markierungen wieder in
%1
geschrieben. Die Markierungen, die es stattdessen in
%2
gespeichert hatte, können einige enthalten, die es nicht zeigt; sie werden aufbewahrt als
%3</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>das ist ein Ordner</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>das ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>die Datei ist größer als %1 MiB</translation>
    </message>
    <message>
        <source>no unused temporary name was found</source>
        <translation>es wurde kein freier temporärer Name gefunden</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>Fehler %1</translation>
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
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
    <message>
        <source>Tolve is open on these marks with a box or the note dialog open; close it and import again. Nothing was imported.</source>
        <translation>Tolve ist mit diesen Markierungen geöffnet, und ein Hinweisfenster oder der Notizdialog ist offen; schließen Sie es und importieren Sie erneut. Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>the open Tolve takes at most 16 MiB of iCalendar at a time; nothing was imported</source>
        <translation>das geöffnete Tolve nimmt höchstens 16 MiB iCalendar auf einmal an; es wurde nichts importiert</translation>
    </message>
    <message>
        <source>Tolve is open on these marks and did not answer; close it and import again. Nothing was imported.</source>
        <translation>Tolve ist mit diesen Markierungen geöffnet und hat nicht geantwortet; schließen Sie es und importieren Sie erneut. Es wurde nichts importiert.</translation>
    </message>
</context>
<context>
    <name>CalendarImport</name>
    <message>
        <source>The file %1 could not be read: %2</source>
        <translation>Die Datei %1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The file %1 is too big for a calendar.</source>
        <translation>Die Datei %1 ist für einen Kalender zu groß.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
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
