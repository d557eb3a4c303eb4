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
    <message>
        <source>Print the marked days from today for the next 7 days, or as many days as the number after it says (--agenda 1: today alone), one line each: weekday, date, kind and the note&apos;s first line, parted by tabs; and exit, without opening a window or changing the marks.</source>
        <comment>keep --agenda 1 as it is</comment>
        <translation>De gemarkeerde dagen vanaf vandaag voor de komende 7 dagen tonen, of voor zoveel dagen als het getal erna zegt (--agenda 1: alleen vandaag), één regel per dag: weekdag, datum, soort en de eerste regel van de notitie, gescheiden door tabs; en afsluiten, zonder een venster te openen of de markeringen te wijzigen.</translation>
    </message>
    <message>
        <source>--agenda and --export-ical cannot be given together</source>
        <translation>--agenda en --export-ical kunnen niet samen worden opgegeven</translation>
    </message>
    <message>
        <source>--agenda and --import-ical cannot be given together</source>
        <translation>--agenda en --import-ical kunnen niet samen worden opgegeven</translation>
    </message>
    <message>
        <source>--agenda takes a whole number of days from 1 to %1, not &apos;%2&apos;</source>
        <translation>--agenda neemt een geheel aantal dagen van 1 tot en met %1, niet ‘%2’</translation>
    </message>
    <message>
        <source>the marks in %1 could not be read whole (%2); no agenda was printed</source>
        <translation>de markeringen in %1 konden niet volledig worden gelezen (%2); er is geen agenda getoond</translation>
    </message>
    <message>
        <source>mark %1</source>
        <comment>the kind of a marked day in the agenda; %1 is 1, 2 or 3</comment>
        <translation>markering %1</translation>
    </message>
    <message>
        <source>cannot write the agenda to standard output</source>
        <translation>kan de agenda niet naar de standaarduitvoer schrijven</translation>
    </message>
    <message>
        <source>Mark the days of the events in the iCalendar file &lt;file&gt; (- for standard input), print what was taken and what was not, and exit, without opening a window. May be given more than once.</source>
        <comment>&lt;file&gt; names the value, as the help shows it</comment>
        <translation>De dagen van de afspraken in het iCalendar-bestand &lt;bestand&gt; markeren (- voor de standaardinvoer), tonen wat genomen is en wat niet, en afsluiten, zonder een venster te openen. Mag meer dan eens gegeven worden.</translation>
    </message>
    <message>
        <source>With --import-ical: the occurrences of recurring events from &lt;date&gt; (YYYY-MM-DD); today when not given.</source>
        <comment>&lt;date&gt; names the value, as the help shows it</comment>
        <translation>Met --import-ical: de herhalingen van terugkerende afspraken vanaf &lt;datum&gt; (JJJJ-MM-DD); zonder opgave vandaag.</translation>
    </message>
    <message>
        <source>date</source>
        <comment>the value&apos;s name in the help</comment>
        <translation>datum</translation>
    </message>
    <message>
        <source>With --import-ical: the occurrences of recurring events up to &lt;date&gt; (YYYY-MM-DD), included; a year after the start when not given.</source>
        <comment>&lt;date&gt; names the value, as the help shows it</comment>
        <translation>Met --import-ical: de herhalingen van terugkerende afspraken tot en met &lt;datum&gt; (JJJJ-MM-DD); zonder opgave een jaar na het begin.</translation>
    </message>
    <message>
        <source>With --import-ical: give every imported day the mark &lt;n&gt; (1, 2 or 3) instead of its event&apos;s.</source>
        <comment>&lt;n&gt; names the value, as the help shows it</comment>
        <translation>Met --import-ical: elke geïmporteerde dag de markering &lt;n&gt; (1, 2 of 3) geven in plaats van die van zijn afspraak.</translation>
    </message>
    <message>
        <source>n</source>
        <comment>the value&apos;s name in the help</comment>
        <translation>n</translation>
    </message>
    <message>
        <source>With --import-ical: print what the import would do, and change nothing.</source>
        <translation>Met --import-ical: tonen wat de import zou doen, en niets veranderen.</translation>
    </message>
    <message>
        <source>--export-ical and --import-ical cannot be given together</source>
        <translation>--export-ical en --import-ical kunnen niet samen gegeven worden</translation>
    </message>
    <message>
        <source>--import-ical needs a file name, or - for standard input</source>
        <translation>--import-ical heeft een bestandsnaam nodig, of - voor de standaardinvoer</translation>
    </message>
    <message>
        <source>standard input can be imported only once</source>
        <translation>de standaardinvoer kan maar één keer geïmporteerd worden</translation>
    </message>
    <message>
        <source>--%1 goes with --import-ical</source>
        <translation>--%1 hoort bij --import-ical</translation>
    </message>
    <message>
        <source>--from needs one date, YYYY-MM-DD, from 0100-01-01 to 9999-12-31</source>
        <translation>--from heeft één datum nodig, JJJJ-MM-DD, van 0100-01-01 tot 9999-12-31</translation>
    </message>
    <message>
        <source>--to needs one date, YYYY-MM-DD, from 0100-01-01 to 9999-12-31</source>
        <translation>--to heeft één datum nodig, JJJJ-MM-DD, van 0100-01-01 tot 9999-12-31</translation>
    </message>
    <message>
        <source>--to is before --from</source>
        <translation>--to ligt vóór --from</translation>
    </message>
    <message>
        <source>--kind needs one mark: 1, 2 or 3</source>
        <translation>--kind heeft één markering nodig: 1, 2 of 3</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>de standaardinvoer</translation>
    </message>
    <message>
        <source>Tolve is open on these marks; close it and import again. Nothing was imported.</source>
        <translation>Tolve is geopend met deze markeringen; sluit het en importeer opnieuw. Er is niets geïmporteerd.</translation>
    </message>
    <message>
        <source>--to %1 is before the start of the import, %2</source>
        <translation>--to %1 ligt vóór het begin van de import, %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2; nothing was imported</source>
        <translation>%1 kan niet gelezen worden: %2; er is niets geïmporteerd</translation>
    </message>
    <message>
        <source>%1 is not an iCalendar file: %2; nothing was imported</source>
        <translation>%1 is geen iCalendar-bestand: %2; er is niets geïmporteerd</translation>
    </message>
    <message>
        <source>the marks in %1 could not be read whole (%2); the dry run starts from what could be read</source>
        <translation>de markeringen in %1 konden niet volledig worden gelezen (%2); de proef gaat uit van wat gelezen kon worden</translation>
    </message>
    <message>
        <source>the imported marks could not be saved in %1</source>
        <translation>de geïmporteerde markeringen konden niet in %1 worden opgeslagen</translation>
    </message>
</context>
<context>
    <name>DisplayOpening</name>
    <message>
        <source>Tolve needs a graphical display (X11 or Wayland), and none could be opened</source>
        <translation>Tolve heeft een grafisch scherm nodig (X11 of Wayland), en er kon er geen worden geopend</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>to-dos</source>
        <translation>taken</translation>
    </message>
    <message>
        <source>journal entries</source>
        <translation>journaalitems</translation>
    </message>
    <message>
        <source>events outside the years 100 to 9999</source>
        <translation>afspraken buiten de jaren 100 tot 9999</translation>
    </message>
    <message>
        <source>events without a start</source>
        <translation>afspraken zonder begin</translation>
    </message>
    <message>
        <source>cancelled events and occurrences</source>
        <translation>afgezegde afspraken en herhalingen</translation>
    </message>
    <message>
        <source>occurrences beyond what one import works out</source>
        <translation>herhalingen voorbij wat één import uitrekent</translation>
    </message>
    <message>
        <source>events beyond the 100000 one import reads</source>
        <translation>afspraken voorbij de 100000 die één import leest</translation>
    </message>
    <message>
        <source>recurrence rules libical cannot follow</source>
        <translation>herhalingsregels die libical niet kan volgen</translation>
    </message>
    <message>
        <source>it is larger than 64 MiB</source>
        <translation>het is groter dan 64 MiB</translation>
    </message>
    <message>
        <source>it holds binary data, not iCalendar text</source>
        <translation>het bevat binaire gegevens, geen iCalendar-tekst</translation>
    </message>
    <message>
        <source>it holds no iCalendar calendar (VCALENDAR)</source>
        <translation>het bevat geen iCalendar-kalender (VCALENDAR)</translation>
    </message>
    <message>
        <source>Nothing was imported: %1</source>
        <translation>Er is niets geïmporteerd: %1</translation>
    </message>
    <message>
        <source>A dry run: nothing was changed. The import would do this:</source>
        <translation>Een proef: er is niets veranderd. De import zou dit doen:</translation>
    </message>
    <message>
        <source>Days taken: %1</source>
        <translation>Genomen dagen: %1</translation>
    </message>
    <message>
        <source>Days updated: %1</source>
        <translation>Bijgewerkte dagen: %1</translation>
    </message>
    <message>
        <source>Days already marked, left as they were: %1</source>
        <translation>Al gemarkeerde dagen, gelaten zoals ze waren: %1</translation>
    </message>
    <message>
        <source>Days not taken because the table is full: %1</source>
        <translation>Niet genomen dagen omdat de tabel vol is: %1</translation>
    </message>
    <message>
        <source>Notes cut to 200 characters: %1</source>
        <translation>Tot 200 tekens ingekorte notities: %1</translation>
    </message>
    <message>
        <source>Days outside the years 100 to 9999, left out: %1</source>
        <translation>Dagen buiten de jaren 100 tot 9999, weggelaten: %1</translation>
    </message>
    <message>
        <source>Skipped:</source>
        <translation>Overgeslagen:</translation>
    </message>
    <message>
        <source>Nothing can be imported: %1</source>
        <translation>Er kan niets geïmporteerd worden: %1</translation>
    </message>
    <message>
        <source>Days to take: %1</source>
        <translation>Te nemen dagen: %1</translation>
    </message>
    <message>
        <source>Days to update: %1</source>
        <translation>Bij te werken dagen: %1</translation>
    </message>
    <message>
        <source>Days already marked, left as they are: %1</source>
        <translation>Al gemarkeerde dagen, die blijven zoals ze zijn: %1</translation>
    </message>
    <message>
        <source>Events and days skipped: %1</source>
        <translation>Overgeslagen afspraken en dagen: %1</translation>
    </message>
    <message>
        <source>recurring events after the year 2582, where libical stops</source>
        <translation>terugkerende afspraken na het jaar 2582, waar libical stopt</translation>
    </message>
</context>
<context>
    <name>MarkFile</name>
    <message>
        <source>Tolve took in no marked day from the conflict copy
%1
that %2 left beside the mark file, but could not write the mark file, so the copy is left as it is.</source>
        <translation>Tolve heeft geen gemarkeerde dag overgenomen uit de conflictkopie
%1
die %2 naast het markeringsbestand heeft achtergelaten, maar kon het markeringsbestand niet schrijven, dus de kopie blijft zoals ze is.</translation>
    </message>
    <message numerus="yes">
        <source>Tolve took in %n marked days from the conflict copy
%1
that %2 left beside the mark file, but could not write the mark file, so the copy is left as it is.</source>
        <translation>
            <numerusform>Tolve heeft %n gemarkeerde dag overgenomen uit de conflictkopie
%1
die %2 naast het markeringsbestand heeft achtergelaten, maar kon het markeringsbestand niet schrijven, dus de kopie blijft zoals ze is.</numerusform>
            <numerusform>Tolve heeft %n gemarkeerde dagen overgenomen uit de conflictkopie
%1
die %2 naast het markeringsbestand heeft achtergelaten, maar kon het markeringsbestand niet schrijven, dus de kopie blijft zoals ze is.</numerusform>
        </translation>
    </message>
    <message>
        <source>Tolve took in no marked day from the conflict copy
%1
that %2 left beside the mark file, but could not remove the copy, so it is left as it is.</source>
        <translation>Tolve heeft geen gemarkeerde dag overgenomen uit de conflictkopie
%1
die %2 naast het markeringsbestand heeft achtergelaten, maar kon de kopie niet verwijderen, dus ze blijft zoals ze is.</translation>
    </message>
    <message numerus="yes">
        <source>Tolve took in %n marked days from the conflict copy
%1
that %2 left beside the mark file, but could not remove the copy, so it is left as it is.</source>
        <translation>
            <numerusform>Tolve heeft %n gemarkeerde dag overgenomen uit de conflictkopie
%1
die %2 naast het markeringsbestand heeft achtergelaten, maar kon de kopie niet verwijderen, dus ze blijft zoals ze is.</numerusform>
            <numerusform>Tolve heeft %n gemarkeerde dagen overgenomen uit de conflictkopie
%1
die %2 naast het markeringsbestand heeft achtergelaten, maar kon de kopie niet verwijderen, dus ze blijft zoals ze is.</numerusform>
        </translation>
    </message>
    <message>
        <source>Tolve took in no marked day from the conflict copy
%1
that %2 left beside the mark file, and removed the copy.</source>
        <translation>Tolve heeft geen gemarkeerde dag overgenomen uit de conflictkopie
%1
die %2 naast het markeringsbestand heeft achtergelaten, en heeft de kopie verwijderd.</translation>
    </message>
    <message numerus="yes">
        <source>Tolve took in %n marked days from the conflict copy
%1
that %2 left beside the mark file, and removed the copy.</source>
        <translation>
            <numerusform>Tolve heeft %n gemarkeerde dag overgenomen uit de conflictkopie
%1
die %2 naast het markeringsbestand heeft achtergelaten, en heeft de kopie verwijderd.</numerusform>
            <numerusform>Tolve heeft %n gemarkeerde dagen overgenomen uit de conflictkopie
%1
die %2 naast het markeringsbestand heeft achtergelaten, en heeft de kopie verwijderd.</numerusform>
        </translation>
    </message>
    <message>
        <source>it is not a plain file of yours</source>
        <translation>het is geen gewoon bestand van u</translation>
    </message>
    <message>
        <source>it holds lines that are not marks as Tolve writes them, or more than 100 of them</source>
        <translation>het bevat regels die geen markeringen zijn zoals Tolve ze schrijft, of meer dan 100 ervan</translation>
    </message>
    <message>
        <source>Tolve could not read the conflict copy
%1
that %2 left beside the mark file whole as marks (%3), so it is left as it is.</source>
        <translation>Tolve kon de conflictkopie
%1
die %2 naast het markeringsbestand heeft achtergelaten, niet volledig als markeringen lezen (%3), dus ze blijft zoals ze is.</translation>
    </message>
    <message>
        <source>Tolve could not merge the conflict copy
%1
that %2 left beside the mark file: its marks that differ from Tolve&apos;s could not be kept aside (%3), so it is left as it is.</source>
        <translation>Tolve kon de conflictkopie
%1
die %2 naast het markeringsbestand heeft achtergelaten, niet samenvoegen: de markeringen ervan die afwijken van die van Tolve konden niet apart worden bewaard (%3), dus ze blijft zoals ze is.</translation>
    </message>
    <message>
        <source>Its marks that Tolve could not take in (days Tolve marks otherwise, or past the hundredth mark) are kept as
%1</source>
        <translation>De markeringen ervan die Tolve niet kon overnemen (dagen die Tolve anders markeert, of voorbij de honderdste markering) worden bewaard als
%1</translation>
    </message>
    <message numerus="yes">
        <source>- %n lines past the hundredth mark (at most 100 days can be marked)</source>
        <translation>
            <numerusform>- %n regel voorbij de honderdste markering (er kunnen hoogstens 100 dagen worden gemarkeerd)</numerusform>
            <numerusform>- %n regels voorbij de honderdste markering (er kunnen hoogstens 100 dagen worden gemarkeerd)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>- %n lines repeating a day read before</source>
        <translation>
            <numerusform>- %n regel die een al gelezen dag herhaalt</numerusform>
            <numerusform>- %n regels die een al gelezen dag herhalen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>- %n lines with a date that is no real day of the years 100 to 9999</source>
        <translation>
            <numerusform>- %n regel met een datum die geen echte dag van de jaren 100 tot 9999 is</numerusform>
            <numerusform>- %n regels met een datum die geen echte dag van de jaren 100 tot 9999 is</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>- %n lines with a date too large to be read</source>
        <translation>
            <numerusform>- %n regel met een datum die te groot is om te lezen</numerusform>
            <numerusform>- %n regels met een datum die te groot is om te lezen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>- %n lines with a kind of mark other than 1, 2 or 3</source>
        <translation>
            <numerusform>- %n regel met een ander soort markering dan 1, 2 of 3</numerusform>
            <numerusform>- %n regels met een ander soort markering dan 1, 2 of 3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>- %n lines that are not marks</source>
        <translation>
            <numerusform>- %n regel die geen markering is</numerusform>
            <numerusform>- %n regels die geen markeringen zijn</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>- %n lines not in UTF-8, read as Windows-1252 and written in UTF-8 from now on</source>
        <translation>
            <numerusform>- %n regel niet in UTF-8, gelezen als Windows-1252 en voortaan in UTF-8 geschreven</numerusform>
            <numerusform>- %n regels niet in UTF-8, gelezen als Windows-1252 en voortaan in UTF-8 geschreven</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>- %n lines that will be written differently</source>
        <translation>
            <numerusform>- %n regel die anders zal worden geschreven</numerusform>
            <numerusform>- %n regels die anders zullen worden geschreven</numerusform>
        </translation>
    </message>
    <message>
        <source>its folder could not be flushed to disk: %1</source>
        <translation>de map kon niet naar de schijf worden weggeschreven: %1</translation>
    </message>
    <message>
        <source>A save of the mark file
%1
was interrupted and left beside it a version that may hold marks Tolve did not write. It could not be renamed, so it is left as
%2</source>
        <translation>Het opslaan van het markeringsbestand
%1
werd onderbroken en liet ernaast een versie achter die markeringen kan bevatten die Tolve niet heeft geschreven. Die kon niet worden hernoemd, dus ze blijft staan als
%2</translation>
    </message>
    <message>
        <source>A save of the mark file
%1
was interrupted and left beside it a version that may hold marks Tolve did not write. That version is kept as
%2</source>
        <translation>Het opslaan van het markeringsbestand
%1
werd onderbroken en liet ernaast een versie achter die markeringen kan bevatten die Tolve niet heeft geschreven. Die versie wordt bewaard als
%2</translation>
    </message>
    <message>
        <source>The marks in
%1
are newer than those in
%2
(Tolve could not write that file when it last saved there). Tolve shows the newer marks and saves them in that file again.</source>
        <translation>De markeringen in
%1
zijn nieuwer dan die in
%2
(Tolve kon dat bestand niet schrijven toen het daar het laatst opsloeg). Tolve toont de nieuwere markeringen en slaat ze weer in dat bestand op.</translation>
    </message>
    <message numerus="yes">
        <source>Tolve could not read all of the mark file
%1
(%2).

It shows the %n marks it could read.</source>
        <translation>
            <numerusform>Tolve kon niet het hele markeringsbestand
%1
lezen (%2).

Het toont de %n markering die het kon lezen.</numerusform>
            <numerusform>Tolve kon niet het hele markeringsbestand
%1
lezen (%2).

Het toont de %n markeringen die het kon lezen.</numerusform>
        </translation>
    </message>
    <message>
        <source>So that none of the others is lost, that file will not be overwritten: when Tolve saves, it is kept beside the new one as %1.</source>
        <translation>Zodat geen van de andere verloren gaat, wordt dat bestand niet overschreven: bij het opslaan bewaart Tolve het naast het nieuwe als %1.</translation>
    </message>
    <message>
        <source>That file is left as it is.</source>
        <translation>Dat bestand blijft zoals het is.</translation>
    </message>
    <message numerus="yes">
        <source>Tolve skipped or changed %n lines of the mark file
%1
when it read it:
%2</source>
        <translation>
            <numerusform>Tolve heeft bij het lezen van het markeringsbestand
%1
%n regel overgeslagen of gewijzigd:
%2</numerusform>
            <numerusform>Tolve heeft bij het lezen van het markeringsbestand
%1
%n regels overgeslagen of gewijzigd:
%2</numerusform>
        </translation>
    </message>
    <message>
        <source>So that nothing of it is lost, the file as it was is kept as
%1</source>
        <translation>Zodat er niets van verloren gaat, wordt het bestand zoals het was bewaard als
%1</translation>
    </message>
    <message>
        <source>It could not be copied aside now (%1), so when Tolve saves, the file as it was is kept beside the new one as %2.</source>
        <translation>Het kon nu niet apart worden gekopieerd (%1), dus bij het opslaan bewaart Tolve het bestand zoals het was naast het nieuwe als %2.</translation>
    </message>
    <message>
        <source>Tolve can write its marks neither beside the program in
%1
nor in your own folder
%2

The marks you make in this session cannot be saved.</source>
        <translation>Tolve kan zijn markeringen niet schrijven naast het programma in
%1
en ook niet in uw eigen map
%2

De markeringen die u in deze sessie maakt, kunnen niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>The mark file
%1
was changed by another program while Tolve was open. That version is kept as
%2</source>
        <translation>Het markeringsbestand
%1
is door een ander programma gewijzigd terwijl Tolve open was. Die versie wordt bewaard als
%2</translation>
    </message>
    <message>
        <source>Tolve could not read all of the mark file
%1
when it started. That file is kept as
%2</source>
        <translation>Tolve kon niet het hele markeringsbestand
%1
lezen bij het starten. Dat bestand wordt bewaard als
%2</translation>
    </message>
    <message>
        <source>The mark file
%1
as it was before Tolve first wrote it is kept as
%2</source>
        <translation>Het markeringsbestand
%1
zoals het was voordat Tolve het voor het eerst schreef, wordt bewaard als
%2</translation>
    </message>
    <message>
        <source>its earlier contents, kept aside, could not be flushed to disk: %1</source>
        <translation>de eerdere inhoud, apart bewaard, kon niet naar de schijf worden weggeschreven: %1</translation>
    </message>
    <message>
        <source>its earlier contents could not be kept aside</source>
        <translation>de eerdere inhoud kon niet apart worden bewaard</translation>
    </message>
    <message>
        <source>it could not be renamed to %1</source>
        <translation>het kon niet worden hernoemd naar %1</translation>
    </message>
    <message>
        <source>its earlier contents could not be kept aside: %1</source>
        <translation>de eerdere inhoud kon niet apart worden bewaard: %1</translation>
    </message>
    <message numerus="yes">
        <source>The mark file
%1
was changed by another program while Tolve was open, and no longer holds %n marked days that Tolve showed. That version is kept as it is; the days it lacks are kept as
%2</source>
        <translation>
            <numerusform>Het markeringsbestand
%1
is door een ander programma gewijzigd terwijl Tolve open was en bevat %n gemarkeerde dag niet meer die Tolve toonde. Die versie blijft zoals ze is; de dag die ontbreekt wordt bewaard als
%2</numerusform>
            <numerusform>Het markeringsbestand
%1
is door een ander programma gewijzigd terwijl Tolve open was en bevat %n gemarkeerde dagen niet meer die Tolve toonde. Die versie blijft zoals ze is; de dagen die ontbreken worden bewaard als
%2</numerusform>
        </translation>
    </message>
    <message>
        <source>The mark file
%1
was changed by another program while Tolve was open. Tolve has merged that version&apos;s marks with its own.</source>
        <translation>Het markeringsbestand
%1
is door een ander programma gewijzigd terwijl Tolve open was. Tolve heeft de markeringen van die versie met de eigen markeringen samengevoegd.</translation>
    </message>
    <message numerus="yes">
        <source>Both changed %1: Tolve kept its own marks of those days.</source>
        <translation>
            <numerusform>Beide hebben %1 gewijzigd: Tolve heeft zijn eigen markeringen van die dag behouden.</numerusform>
            <numerusform>Beide hebben %1 gewijzigd: Tolve heeft zijn eigen markeringen van die dagen behouden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 did not fit beside the other marks (at most 100 days can be marked).</source>
        <translation>
            <numerusform>%1 paste niet meer naast de andere markeringen (er kunnen hoogstens 100 dagen worden gemarkeerd).</numerusform>
            <numerusform>%1 pasten niet meer naast de andere markeringen (er kunnen hoogstens 100 dagen worden gemarkeerd).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>That version holds no mark at all, not even %1.</source>
        <translation>
            <numerusform>Die versie bevat helemaal geen markering, ook niet voor %1.</numerusform>
            <numerusform>Die versie bevat helemaal geen markering, ook niet voor %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>So that nothing is lost, the marks of the days that are not in the file now are kept as
%1</source>
        <translation>
            <numerusform>Zodat er niets verloren gaat, worden de markeringen van de dag die nu niet in het bestand staan bewaard als
%1</numerusform>
            <numerusform>Zodat er niets verloren gaat, worden de markeringen van de dagen die nu niet in het bestand staan bewaard als
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Tolve could not write the mark file
%1
(%2).

The marks were saved instead in
%3</source>
        <translation>Tolve kon het markeringsbestand
%1
niet schrijven (%2).

De markeringen zijn in plaats daarvan opgeslagen in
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
        <translation>Tolve kon het markeringsbestand
%1
niet schrijven (%2),
en de markeringen ook niet in plaats daarvan opslaan in
%3
(%4).

De markeringen van deze sessie konden niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>Tolve has written its marks in
%1
again. The marks it had saved instead in
%2
may hold some it does not show; they are kept as
%3</source>
        <translation>Tolve heeft zijn markeringen in
%1
opnieuw geschreven. De markeringen die het in plaats daarvan had opgeslagen in
%2
kunnen er enkele bevatten die het niet toont; ze worden bewaard als
%3</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>het is een map</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>het is geen gewoon bestand</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>het is groter dan %1 MiB</translation>
    </message>
    <message>
        <source>no unused temporary name was found</source>
        <translation>er is geen ongebruikte tijdelijke naam gevonden</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>fout %1</translation>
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
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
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
    <message>
        <source>Tolve is open on these marks with a box or the note dialog open; close it and import again. Nothing was imported.</source>
        <translation>Tolve is geopend met deze markeringen en heeft een meldingsvenster of het notitievenster open; sluit het en importeer opnieuw. Er is niets geïmporteerd.</translation>
    </message>
    <message>
        <source>the open Tolve takes at most 16 MiB of iCalendar at a time; nothing was imported</source>
        <translation>de geopende Tolve neemt hoogstens 16 MiB iCalendar tegelijk aan; er is niets geïmporteerd</translation>
    </message>
    <message>
        <source>Tolve is open on these marks and did not answer; close it and import again. Nothing was imported.</source>
        <translation>Tolve is geopend met deze markeringen en heeft niet geantwoord; sluit het en importeer opnieuw. Er is niets geïmporteerd.</translation>
    </message>
</context>
<context>
    <name>CalendarImport</name>
    <message>
        <source>The file %1 could not be read: %2</source>
        <translation>Het bestand %1 kon niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>The file %1 is too big for a calendar.</source>
        <translation>Het bestand %1 is te groot voor een kalender.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importeren</translation>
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
