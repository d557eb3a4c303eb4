<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>CalendarWords</name>
    <message>
        <source>January</source>
        <comment>month display</comment>
        <translation>Januari</translation>
    </message>
    <message>
        <source>February</source>
        <comment>month display</comment>
        <translation>Februari</translation>
    </message>
    <message>
        <source>March</source>
        <comment>month display</comment>
        <translation>Maart</translation>
    </message>
    <message>
        <source>April</source>
        <comment>month display</comment>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <comment>month display</comment>
        <translation>Mei</translation>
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
        <translation>Augustus</translation>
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
        <translation>December</translation>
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
        <translation>Mrt.</translation>
    </message>
    <message>
        <source>Apr</source>
        <comment>month display, shorter form</comment>
        <translation>Apr.</translation>
    </message>
    <message>
        <source>May</source>
        <comment>month display, shorter form</comment>
        <translation>Mei</translation>
    </message>
    <message>
        <source>Jun</source>
        <comment>month display, shorter form</comment>
        <translation>Jun.</translation>
    </message>
    <message>
        <source>Jul</source>
        <comment>month display, shorter form</comment>
        <translation>Jul.</translation>
    </message>
    <message>
        <source>Aug</source>
        <comment>month display, shorter form</comment>
        <translation>Aug.</translation>
    </message>
    <message>
        <source>Sep</source>
        <comment>month display, shorter form</comment>
        <translation>Sep.</translation>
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
        <translation>Dec.</translation>
    </message>
    <message>
        <source>January</source>
        <comment>month inside a spoken date</comment>
        <translation>januari</translation>
    </message>
    <message>
        <source>February</source>
        <comment>month inside a spoken date</comment>
        <translation>februari</translation>
    </message>
    <message>
        <source>March</source>
        <comment>month inside a spoken date</comment>
        <translation>maart</translation>
    </message>
    <message>
        <source>April</source>
        <comment>month inside a spoken date</comment>
        <translation>april</translation>
    </message>
    <message>
        <source>May</source>
        <comment>month inside a spoken date</comment>
        <translation>mei</translation>
    </message>
    <message>
        <source>June</source>
        <comment>month inside a spoken date</comment>
        <translation>juni</translation>
    </message>
    <message>
        <source>July</source>
        <comment>month inside a spoken date</comment>
        <translation>juli</translation>
    </message>
    <message>
        <source>August</source>
        <comment>month inside a spoken date</comment>
        <translation>augustus</translation>
    </message>
    <message>
        <source>September</source>
        <comment>month inside a spoken date</comment>
        <translation>september</translation>
    </message>
    <message>
        <source>October</source>
        <comment>month inside a spoken date</comment>
        <translation>oktober</translation>
    </message>
    <message>
        <source>November</source>
        <comment>month inside a spoken date</comment>
        <translation>november</translation>
    </message>
    <message>
        <source>December</source>
        <comment>month inside a spoken date</comment>
        <translation>december</translation>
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
        <translation>MRT</translation>
    </message>
    <message>
        <source>APR</source>
        <comment>three capitals down the grid&apos;s side, unlike any other month&apos;s</comment>
        <translation>APR</translation>
    </message>
    <message>
        <source>MAY</source>
        <comment>three capitals down the grid&apos;s side, unlike any other month&apos;s</comment>
        <translation>MEI</translation>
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
        <translation>DEC</translation>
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
        <translation>Mrt</translation>
    </message>
    <message>
        <source>Apr</source>
        <comment>month in a date: the note&apos;s caption, the list</comment>
        <translation>Apr</translation>
    </message>
    <message>
        <source>May</source>
        <comment>month in a date: the note&apos;s caption, the list</comment>
        <translation>Mei</translation>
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
        <translation>Dec</translation>
    </message>
    <message>
        <source>Monday</source>
        <comment>weekday label, also how a spoken date begins</comment>
        <translation>Maandag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <comment>weekday label, also how a spoken date begins</comment>
        <translation>Dinsdag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <comment>weekday label, also how a spoken date begins</comment>
        <translation>Woensdag</translation>
    </message>
    <message>
        <source>Thursday</source>
        <comment>weekday label, also how a spoken date begins</comment>
        <translation>Donderdag</translation>
    </message>
    <message>
        <source>Friday</source>
        <comment>weekday label, also how a spoken date begins</comment>
        <translation>Vrijdag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <comment>weekday label, also how a spoken date begins</comment>
        <translation>Zaterdag</translation>
    </message>
    <message>
        <source>Sunday</source>
        <comment>weekday label, also how a spoken date begins</comment>
        <translation>Zondag</translation>
    </message>
    <message>
        <source>Mon</source>
        <comment>weekday label, shorter form</comment>
        <translation>Ma</translation>
    </message>
    <message>
        <source>Tue</source>
        <comment>weekday label, shorter form</comment>
        <translation>Di</translation>
    </message>
    <message>
        <source>Wed</source>
        <comment>weekday label, shorter form</comment>
        <translation>Wo</translation>
    </message>
    <message>
        <source>Thu</source>
        <comment>weekday label, shorter form</comment>
        <translation>Do</translation>
    </message>
    <message>
        <source>Fri</source>
        <comment>weekday label, shorter form</comment>
        <translation>Vr</translation>
    </message>
    <message>
        <source>Sat</source>
        <comment>weekday label, shorter form</comment>
        <translation>Za</translation>
    </message>
    <message>
        <source>Sun</source>
        <comment>weekday label, shorter form</comment>
        <translation>Zo</translation>
    </message>
    <message>
        <source>%1 %2 %3 %4</source>
        <comment>spoken date: %1 weekday, %2 day of the month, %3 month, %4 year</comment>
        <translation>%1 %2 %3 %4</translation>
    </message>
    <message>
        <source>, today</source>
        <comment>spoken after a date</comment>
        <translation>, vandaag</translation>
    </message>
    <message>
        <source>, no mark</source>
        <comment>spoken after a date</comment>
        <translation>, geen markering</translation>
    </message>
    <message>
        <source>, mark %1</source>
        <comment>spoken after a date: %1 is the mark&apos;s kind, 1 to 3</comment>
        <translation>, markering %1</translation>
    </message>
    <message>
        <source>, note %1</source>
        <comment>spoken after a date: %1 is the note</comment>
        <translation>, notitie %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A desktop calendar that shows thirteen weeks at a glance, with marked days and notes.</source>
        <translation>Een bureaubladkalender die dertien weken in één oogopslag toont, met gemarkeerde dagen en notities.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Deze hulp tonen en afsluiten.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>De versie tonen en afsluiten.</translation>
    </message>
    <message>
        <source>Write every marked day as an all-day event to &lt;file&gt; in iCalendar format (- for standard output) and exit, without opening a window or changing the marks.</source>
        <comment>&lt;file&gt; names the value, as the help shows it</comment>
        <translation>Elke gemarkeerde dag als afspraak van een hele dag in iCalendar-formaat naar &lt;bestand&gt; schrijven (- voor de standaarduitvoer) en afsluiten, zonder een venster te openen of de markeringen te wijzigen.</translation>
    </message>
    <message>
        <source>file</source>
        <comment>the value&apos;s name in the help</comment>
        <translation>bestand</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>onverwacht argument ‘%1’</translation>
    </message>
    <message>
        <source>--export-ical needs a file name, or - for standard output</source>
        <translation>--export-ical heeft een bestandsnaam nodig, of - voor de standaarduitvoer</translation>
    </message>
    <message>
        <source>the marks in %1 could not be read whole (%2); nothing was exported</source>
        <translation>de markeringen in %1 konden niet volledig worden gelezen (%2); er is niets geëxporteerd</translation>
    </message>
    <message>
        <source>cannot write the calendar to standard output</source>
        <translation>kan de kalender niet naar de standaarduitvoer schrijven</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>kan %1 niet schrijven: %2</translation>
    </message>
</context>
<context>
    <name>MarkLimitMessage</name>
    <message>
        <source>You have marked%1 days (max)</source>
        <comment>%1 is the number with its leading blank</comment>
        <translation>U hebt%1 dagen gemarkeerd (maximum)</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Gebruik: %1</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opties:</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opties]</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Onbekende optie ‘%1’.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Onbekende opties: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Ontbrekende waarde na ‘%1’.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Onverwachte waarde na ‘%1’.</translation>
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
        <translation>&amp;Nee</translation>
    </message>
</context>
<context>
    <name>QShortcut</name>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
</context>
<context>
    <name>SingleCopy</name>
    <message>
        <source>Tolve is already open with the marks in
%1</source>
        <translation>Tolve is al geopend met de markeringen in
%1</translation>
    </message>
</context>
<context>
    <name>tolve::CalendarWindow</name>
    <message>
        <source>Current  Month</source>
        <translation>Deze  maand</translation>
    </message>
    <message>
        <source>All  Dates</source>
        <translation>Alle  data</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Maand</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jaar</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Volgende maand</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Vorige maand</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Volgend jaar</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Vorig jaar</translation>
    </message>
    <message>
        <source>Opens the list of marked dates (%1)</source>
        <translation>Opent de lijst met gemarkeerde data (%1)</translation>
    </message>
</context>
<context>
    <name>tolve::DayButton</name>
    <message>
        <source>Edit note</source>
        <translation>Notitie bewerken</translation>
    </message>
    <message>
        <source>Opens the note of the day</source>
        <translation>Opent de notitie van de dag</translation>
    </message>
</context>
<context>
    <name>tolve::MarkedDatesWindow</name>
    <message>
        <source>Marked Dates</source>
        <translation>Gemarkeerde data</translation>
    </message>
    <message>
        <source>Marked dates</source>
        <translation>Gemarkeerde data</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alles wissen</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Weet u het zeker?</translation>
    </message>
    <message>
        <source>Clear all dates</source>
        <translation>Alle data wissen</translation>
    </message>
</context>
<context>
    <name>tolve::NoteDialog</name>
    <message>
        <source>Save Note</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Clear Date</source>
        <translation>Datum wissen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Remove Note</source>
        <translation>Notitie wissen</translation>
    </message>
    <message>
        <source>Note of %1</source>
        <translation>Notitie van %1</translation>
    </message>
    <message>
        <source>Stores the note and closes</source>
        <translation>Slaat de notitie op en sluit</translation>
    </message>
    <message>
        <source>Closes the note</source>
        <translation>Sluit de notitie</translation>
    </message>
    <message>
        <source>Removes the mark and the note of %1</source>
        <translation>Verwijdert de markering en de notitie van %1</translation>
    </message>
</context>
</TS>
