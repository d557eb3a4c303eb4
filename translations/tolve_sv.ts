<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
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
        <translation>Mars</translation>
    </message>
    <message>
        <source>April</source>
        <comment>month display</comment>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <comment>month display</comment>
        <translation>Maj</translation>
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
        <translation>Augusti</translation>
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
        <translation>Mars</translation>
    </message>
    <message>
        <source>Apr</source>
        <comment>month display, shorter form</comment>
        <translation>Apr.</translation>
    </message>
    <message>
        <source>May</source>
        <comment>month display, shorter form</comment>
        <translation>Maj</translation>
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
        <translation>mars</translation>
    </message>
    <message>
        <source>April</source>
        <comment>month inside a spoken date</comment>
        <translation>april</translation>
    </message>
    <message>
        <source>May</source>
        <comment>month inside a spoken date</comment>
        <translation>maj</translation>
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
        <translation>augusti</translation>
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
        <translation>MAR</translation>
    </message>
    <message>
        <source>APR</source>
        <comment>three capitals down the grid&apos;s side, unlike any other month&apos;s</comment>
        <translation>APR</translation>
    </message>
    <message>
        <source>MAY</source>
        <comment>three capitals down the grid&apos;s side, unlike any other month&apos;s</comment>
        <translation>MAJ</translation>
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
        <translation>Mar</translation>
    </message>
    <message>
        <source>Apr</source>
        <comment>month in a date: the note&apos;s caption, the list</comment>
        <translation>Apr</translation>
    </message>
    <message>
        <source>May</source>
        <comment>month in a date: the note&apos;s caption, the list</comment>
        <translation>Maj</translation>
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
        <translation>Måndag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <comment>weekday label, also how a spoken date begins</comment>
        <translation>Tisdag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <comment>weekday label, also how a spoken date begins</comment>
        <translation>Onsdag</translation>
    </message>
    <message>
        <source>Thursday</source>
        <comment>weekday label, also how a spoken date begins</comment>
        <translation>Torsdag</translation>
    </message>
    <message>
        <source>Friday</source>
        <comment>weekday label, also how a spoken date begins</comment>
        <translation>Fredag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <comment>weekday label, also how a spoken date begins</comment>
        <translation>Lördag</translation>
    </message>
    <message>
        <source>Sunday</source>
        <comment>weekday label, also how a spoken date begins</comment>
        <translation>Söndag</translation>
    </message>
    <message>
        <source>Mon</source>
        <comment>weekday label, shorter form</comment>
        <translation>Mån</translation>
    </message>
    <message>
        <source>Tue</source>
        <comment>weekday label, shorter form</comment>
        <translation>Tis</translation>
    </message>
    <message>
        <source>Wed</source>
        <comment>weekday label, shorter form</comment>
        <translation>Ons</translation>
    </message>
    <message>
        <source>Thu</source>
        <comment>weekday label, shorter form</comment>
        <translation>Tor</translation>
    </message>
    <message>
        <source>Fri</source>
        <comment>weekday label, shorter form</comment>
        <translation>Fre</translation>
    </message>
    <message>
        <source>Sat</source>
        <comment>weekday label, shorter form</comment>
        <translation>Lör</translation>
    </message>
    <message>
        <source>Sun</source>
        <comment>weekday label, shorter form</comment>
        <translation>Sön</translation>
    </message>
    <message>
        <source>%1 %2 %3 %4</source>
        <comment>spoken date: %1 weekday, %2 day of the month, %3 month, %4 year</comment>
        <translation>%1 %2 %3 %4</translation>
    </message>
    <message>
        <source>, today</source>
        <comment>spoken after a date</comment>
        <translation>, i dag</translation>
    </message>
    <message>
        <source>, no mark</source>
        <comment>spoken after a date</comment>
        <translation>, ingen markering</translation>
    </message>
    <message>
        <source>, mark %1</source>
        <comment>spoken after a date: %1 is the mark&apos;s kind, 1 to 3</comment>
        <translation>, markering %1</translation>
    </message>
    <message>
        <source>, note %1</source>
        <comment>spoken after a date: %1 is the note</comment>
        <translation>, anteckning %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A desktop calendar that shows thirteen weeks at a glance, with marked days and notes.</source>
        <translation>En skrivbordskalender som visar tretton veckor i en överblick, med markerade dagar och anteckningar.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Visa den här hjälpen och avsluta.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Visa versionen och avsluta.</translation>
    </message>
    <message>
        <source>Write every marked day as an all-day event to &lt;file&gt; in iCalendar format (- for standard output) and exit, without opening a window or changing the marks.</source>
        <comment>&lt;file&gt; names the value, as the help shows it</comment>
        <translation>Skriv varje markerad dag som en heldagshändelse till &lt;fil&gt; i iCalendar-format (- för standard ut) och avsluta, utan att öppna något fönster eller ändra markeringarna.</translation>
    </message>
    <message>
        <source>file</source>
        <comment>the value&apos;s name in the help</comment>
        <translation>fil</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>oväntat argument ”%1”</translation>
    </message>
    <message>
        <source>--export-ical needs a file name, or - for standard output</source>
        <translation>--export-ical behöver ett filnamn, eller - för standard ut</translation>
    </message>
    <message>
        <source>the marks in %1 could not be read whole (%2); nothing was exported</source>
        <translation>markeringarna i %1 kunde inte läsas i sin helhet (%2); ingenting exporterades</translation>
    </message>
    <message>
        <source>cannot write the calendar to standard output</source>
        <translation>kan inte skriva kalendern till standard ut</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>kan inte skriva %1: %2</translation>
    </message>
    <message>
        <source>Print the marked days from today for the next 7 days, or as many days as the number after it says (--agenda 1: today alone), one line each: weekday, date, kind and the note&apos;s first line, parted by tabs; and exit, without opening a window or changing the marks.</source>
        <comment>keep --agenda 1 as it is</comment>
        <translation>Skriv ut de markerade dagarna från i dag för de kommande 7 dagarna, eller för så många dagar som talet efter säger (--agenda 1: bara i dag), en rad var: veckodag, datum, sort och anteckningens första rad, åtskilda med tabbar; och avsluta, utan att öppna något fönster eller ändra markeringarna.</translation>
    </message>
    <message>
        <source>--agenda and --export-ical cannot be given together</source>
        <translation>--agenda och --export-ical kan inte anges tillsammans</translation>
    </message>
    <message>
        <source>--agenda and --import-ical cannot be given together</source>
        <translation>--agenda och --import-ical kan inte anges tillsammans</translation>
    </message>
    <message>
        <source>--agenda takes a whole number of days from 1 to %1, not &apos;%2&apos;</source>
        <translation>--agenda tar ett heltal dagar från 1 till %1, inte ”%2”</translation>
    </message>
    <message>
        <source>the marks in %1 could not be read whole (%2); no agenda was printed</source>
        <translation>markeringarna i %1 kunde inte läsas i sin helhet (%2); ingen agenda skrevs ut</translation>
    </message>
    <message>
        <source>mark %1</source>
        <comment>the kind of a marked day in the agenda; %1 is 1, 2 or 3</comment>
        <translation>markering %1</translation>
    </message>
    <message>
        <source>cannot write the agenda to standard output</source>
        <translation>kan inte skriva agendan till standard ut</translation>
    </message>
    <message>
        <source>Mark the days of the events in the iCalendar file &lt;file&gt; (- for standard input), print what was taken and what was not, and exit, without opening a window. May be given more than once.</source>
        <comment>&lt;file&gt; names the value, as the help shows it</comment>
        <translation>Markera dagarna för händelserna i iCalendar-filen &lt;fil&gt; (- för standard in), skriv ut vad som togs och vad som inte togs, och avsluta, utan att öppna något fönster. Får ges mer än en gång.</translation>
    </message>
    <message>
        <source>With --import-ical: the occurrences of recurring events from &lt;date&gt; (YYYY-MM-DD); today when not given.</source>
        <comment>&lt;date&gt; names the value, as the help shows it</comment>
        <translation>Med --import-ical: förekomsterna av återkommande händelser från &lt;datum&gt; (ÅÅÅÅ-MM-DD); i dag om inget anges.</translation>
    </message>
    <message>
        <source>date</source>
        <comment>the value&apos;s name in the help</comment>
        <translation>datum</translation>
    </message>
    <message>
        <source>With --import-ical: the occurrences of recurring events up to &lt;date&gt; (YYYY-MM-DD), included; a year after the start when not given.</source>
        <comment>&lt;date&gt; names the value, as the help shows it</comment>
        <translation>Med --import-ical: förekomsterna av återkommande händelser till och med &lt;datum&gt; (ÅÅÅÅ-MM-DD); ett år efter början om inget anges.</translation>
    </message>
    <message>
        <source>With --import-ical: give every imported day the mark &lt;n&gt; (1, 2 or 3) instead of its event&apos;s.</source>
        <comment>&lt;n&gt; names the value, as the help shows it</comment>
        <translation>Med --import-ical: ge varje importerad dag markeringen &lt;n&gt; (1, 2 eller 3) i stället för dess händelses.</translation>
    </message>
    <message>
        <source>n</source>
        <comment>the value&apos;s name in the help</comment>
        <translation>n</translation>
    </message>
    <message>
        <source>With --import-ical: print what the import would do, and change nothing.</source>
        <translation>Med --import-ical: skriv ut vad importen skulle göra, och ändra ingenting.</translation>
    </message>
    <message>
        <source>--export-ical and --import-ical cannot be given together</source>
        <translation>--export-ical och --import-ical kan inte ges tillsammans</translation>
    </message>
    <message>
        <source>--import-ical needs a file name, or - for standard input</source>
        <translation>--import-ical behöver ett filnamn, eller - för standard in</translation>
    </message>
    <message>
        <source>standard input can be imported only once</source>
        <translation>standard in kan bara importeras en gång</translation>
    </message>
    <message>
        <source>--%1 goes with --import-ical</source>
        <translation>--%1 hör till --import-ical</translation>
    </message>
    <message>
        <source>--from needs one date, YYYY-MM-DD, from 0100-01-01 to 9999-12-31</source>
        <translation>--from behöver ett datum, ÅÅÅÅ-MM-DD, från 0100-01-01 till 9999-12-31</translation>
    </message>
    <message>
        <source>--to needs one date, YYYY-MM-DD, from 0100-01-01 to 9999-12-31</source>
        <translation>--to behöver ett datum, ÅÅÅÅ-MM-DD, från 0100-01-01 till 9999-12-31</translation>
    </message>
    <message>
        <source>--to is before --from</source>
        <translation>--to ligger före --from</translation>
    </message>
    <message>
        <source>--kind needs one mark: 1, 2 or 3</source>
        <translation>--kind behöver en markering: 1, 2 eller 3</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>standard in</translation>
    </message>
    <message>
        <source>Tolve is open on these marks; close it and import again. Nothing was imported.</source>
        <translation>Tolve är öppet med de här markeringarna; stäng det och importera igen. Ingenting importerades.</translation>
    </message>
    <message>
        <source>--to %1 is before the start of the import, %2</source>
        <translation>--to %1 ligger före importens början, %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2; nothing was imported</source>
        <translation>%1 kan inte läsas: %2; ingenting importerades</translation>
    </message>
    <message>
        <source>%1 is not an iCalendar file: %2; nothing was imported</source>
        <translation>%1 är ingen iCalendar-fil: %2; ingenting importerades</translation>
    </message>
    <message>
        <source>the marks in %1 could not be read whole (%2); the dry run starts from what could be read</source>
        <translation>markeringarna i %1 kunde inte läsas i sin helhet (%2); provkörningen utgår från det som kunde läsas</translation>
    </message>
    <message>
        <source>the imported marks could not be saved in %1</source>
        <translation>de importerade markeringarna kunde inte sparas i %1</translation>
    </message>
</context>
<context>
    <name>DisplayOpening</name>
    <message>
        <source>Tolve needs a graphical display (X11 or Wayland), and none could be opened</source>
        <translation>Tolve behöver en grafisk skärm (X11 eller Wayland), och ingen kunde öppnas</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>to-dos</source>
        <translation>uppgifter</translation>
    </message>
    <message>
        <source>journal entries</source>
        <translation>journalanteckningar</translation>
    </message>
    <message>
        <source>events outside the years 100 to 9999</source>
        <translation>händelser utanför åren 100 till 9999</translation>
    </message>
    <message>
        <source>events without a start</source>
        <translation>händelser utan början</translation>
    </message>
    <message>
        <source>cancelled events and occurrences</source>
        <translation>inställda händelser och förekomster</translation>
    </message>
    <message>
        <source>occurrences beyond what one import works out</source>
        <translation>förekomster utöver vad en import räknar fram</translation>
    </message>
    <message>
        <source>events beyond the 100000 one import reads</source>
        <translation>händelser utöver de 100000 som en import läser</translation>
    </message>
    <message>
        <source>recurrence rules libical cannot follow</source>
        <translation>upprepningsregler som libical inte kan följa</translation>
    </message>
    <message>
        <source>it is larger than 64 MiB</source>
        <translation>den är större än 64 MiB</translation>
    </message>
    <message>
        <source>it holds binary data, not iCalendar text</source>
        <translation>den innehåller binära data, inte iCalendar-text</translation>
    </message>
    <message>
        <source>it holds no iCalendar calendar (VCALENDAR)</source>
        <translation>den innehåller ingen iCalendar-kalender (VCALENDAR)</translation>
    </message>
    <message>
        <source>Nothing was imported: %1</source>
        <translation>Ingenting importerades: %1</translation>
    </message>
    <message>
        <source>A dry run: nothing was changed. The import would do this:</source>
        <translation>En provkörning: ingenting ändrades. Importen skulle göra så här:</translation>
    </message>
    <message>
        <source>Days taken: %1</source>
        <translation>Tagna dagar: %1</translation>
    </message>
    <message>
        <source>Days updated: %1</source>
        <translation>Uppdaterade dagar: %1</translation>
    </message>
    <message>
        <source>Days already marked, left as they were: %1</source>
        <translation>Redan markerade dagar, lämnade som de var: %1</translation>
    </message>
    <message>
        <source>Days not taken because the table is full: %1</source>
        <translation>Dagar som inte togs eftersom tabellen är full: %1</translation>
    </message>
    <message>
        <source>Notes cut to 200 characters: %1</source>
        <translation>Anteckningar kapade vid 200 tecken: %1</translation>
    </message>
    <message>
        <source>Days outside the years 100 to 9999, left out: %1</source>
        <translation>Dagar utanför åren 100 till 9999, utelämnade: %1</translation>
    </message>
    <message>
        <source>Skipped:</source>
        <translation>Överhoppat:</translation>
    </message>
    <message>
        <source>Nothing can be imported: %1</source>
        <translation>Ingenting kan importeras: %1</translation>
    </message>
    <message>
        <source>Days to take: %1</source>
        <translation>Dagar att ta: %1</translation>
    </message>
    <message>
        <source>Days to update: %1</source>
        <translation>Dagar att uppdatera: %1</translation>
    </message>
    <message>
        <source>Days already marked, left as they are: %1</source>
        <translation>Redan markerade dagar, som lämnas som de är: %1</translation>
    </message>
    <message>
        <source>Events and days skipped: %1</source>
        <translation>Överhoppade händelser och dagar: %1</translation>
    </message>
    <message>
        <source>recurring events after the year 2582, where libical stops</source>
        <translation>återkommande händelser efter år 2582, där libical slutar</translation>
    </message>
</context>
<context>
    <name>MarkFile</name>
    <message>
        <source>Tolve took in no marked day from the conflict copy
%1
that %2 left beside the mark file, but could not write the mark file, so the copy is left as it is.</source>
        <translation>Tolve tog inte in någon markerad dag från konfliktkopian
%1
som %2 lämnade bredvid markeringsfilen, men kunde inte skriva markeringsfilen, så kopian lämnas som den är.</translation>
    </message>
    <message numerus="yes">
        <source>Tolve took in %n marked days from the conflict copy
%1
that %2 left beside the mark file, but could not write the mark file, so the copy is left as it is.</source>
        <translation>
            <numerusform>Tolve tog in %n markerad dag från konfliktkopian
%1
som %2 lämnade bredvid markeringsfilen, men kunde inte skriva markeringsfilen, så kopian lämnas som den är.</numerusform>
            <numerusform>Tolve tog in %n markerade dagar från konfliktkopian
%1
som %2 lämnade bredvid markeringsfilen, men kunde inte skriva markeringsfilen, så kopian lämnas som den är.</numerusform>
        </translation>
    </message>
    <message>
        <source>Tolve took in no marked day from the conflict copy
%1
that %2 left beside the mark file, but could not remove the copy, so it is left as it is.</source>
        <translation>Tolve tog inte in någon markerad dag från konfliktkopian
%1
som %2 lämnade bredvid markeringsfilen, men kunde inte ta bort kopian, så den lämnas som den är.</translation>
    </message>
    <message numerus="yes">
        <source>Tolve took in %n marked days from the conflict copy
%1
that %2 left beside the mark file, but could not remove the copy, so it is left as it is.</source>
        <translation>
            <numerusform>Tolve tog in %n markerad dag från konfliktkopian
%1
som %2 lämnade bredvid markeringsfilen, men kunde inte ta bort kopian, så den lämnas som den är.</numerusform>
            <numerusform>Tolve tog in %n markerade dagar från konfliktkopian
%1
som %2 lämnade bredvid markeringsfilen, men kunde inte ta bort kopian, så den lämnas som den är.</numerusform>
        </translation>
    </message>
    <message>
        <source>Tolve took in no marked day from the conflict copy
%1
that %2 left beside the mark file, and removed the copy.</source>
        <translation>Tolve tog inte in någon markerad dag från konfliktkopian
%1
som %2 lämnade bredvid markeringsfilen, och tog bort kopian.</translation>
    </message>
    <message numerus="yes">
        <source>Tolve took in %n marked days from the conflict copy
%1
that %2 left beside the mark file, and removed the copy.</source>
        <translation>
            <numerusform>Tolve tog in %n markerad dag från konfliktkopian
%1
som %2 lämnade bredvid markeringsfilen, och tog bort kopian.</numerusform>
            <numerusform>Tolve tog in %n markerade dagar från konfliktkopian
%1
som %2 lämnade bredvid markeringsfilen, och tog bort kopian.</numerusform>
        </translation>
    </message>
    <message>
        <source>it is not a plain file of yours</source>
        <translation>det är ingen vanlig fil som tillhör dig</translation>
    </message>
    <message>
        <source>it holds lines that are not marks as Tolve writes them, or more than 100 of them</source>
        <translation>den innehåller rader som inte är markeringar så som Tolve skriver dem, eller fler än 100 av dem</translation>
    </message>
    <message>
        <source>Tolve could not read the conflict copy
%1
that %2 left beside the mark file whole as marks (%3), so it is left as it is.</source>
        <translation>Tolve kunde inte läsa konfliktkopian
%1
som %2 lämnade bredvid markeringsfilen i sin helhet som markeringar (%3), så den lämnas som den är.</translation>
    </message>
    <message>
        <source>Tolve could not merge the conflict copy
%1
that %2 left beside the mark file: its marks that differ from Tolve&apos;s could not be kept aside (%3), so it is left as it is.</source>
        <translation>Tolve kunde inte slå samman konfliktkopian
%1
som %2 lämnade bredvid markeringsfilen: dess markeringar som skiljer sig från Tolves kunde inte sparas undan (%3), så den lämnas som den är.</translation>
    </message>
    <message>
        <source>Its marks that Tolve could not take in (days Tolve marks otherwise, or past the hundredth mark) are kept as
%1</source>
        <translation>Dess markeringar som Tolve inte kunde ta in (dagar som Tolve markerar annorlunda, eller bortom den hundrade markeringen) sparas som
%1</translation>
    </message>
    <message numerus="yes">
        <source>- %n lines past the hundredth mark (at most 100 days can be marked)</source>
        <translation>
            <numerusform>- %n rad bortom den hundrade markeringen (högst 100 dagar kan markeras)</numerusform>
            <numerusform>- %n rader bortom den hundrade markeringen (högst 100 dagar kan markeras)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>- %n lines repeating a day read before</source>
        <translation>
            <numerusform>- %n rad som upprepar en dag som redan lästs</numerusform>
            <numerusform>- %n rader som upprepar en dag som redan lästs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>- %n lines with a date that is no real day of the years 100 to 9999</source>
        <translation>
            <numerusform>- %n rad med ett datum som inte är någon verklig dag under åren 100 till 9999</numerusform>
            <numerusform>- %n rader med ett datum som inte är någon verklig dag under åren 100 till 9999</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>- %n lines with a date too large to be read</source>
        <translation>
            <numerusform>- %n rad med ett datum som är för stort för att läsas</numerusform>
            <numerusform>- %n rader med ett datum som är för stort för att läsas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>- %n lines with a kind of mark other than 1, 2 or 3</source>
        <translation>
            <numerusform>- %n rad med en annan sorts markering än 1, 2 eller 3</numerusform>
            <numerusform>- %n rader med en annan sorts markering än 1, 2 eller 3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>- %n lines that are not marks</source>
        <translation>
            <numerusform>- %n rad som inte är en markering</numerusform>
            <numerusform>- %n rader som inte är markeringar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>- %n lines not in UTF-8, read as Windows-1252 and written in UTF-8 from now on</source>
        <translation>
            <numerusform>- %n rad som inte är i UTF-8, läst som Windows-1252 och skrivs i UTF-8 från och med nu</numerusform>
            <numerusform>- %n rader som inte är i UTF-8, lästa som Windows-1252 och skrivs i UTF-8 från och med nu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>- %n lines that will be written differently</source>
        <translation>
            <numerusform>- %n rad som kommer att skrivas annorlunda</numerusform>
            <numerusform>- %n rader som kommer att skrivas annorlunda</numerusform>
        </translation>
    </message>
    <message>
        <source>its folder could not be flushed to disk: %1</source>
        <translation>mappen kunde inte skrivas till disken: %1</translation>
    </message>
    <message>
        <source>A save of the mark file
%1
was interrupted and left beside it a version that may hold marks Tolve did not write. It could not be renamed, so it is left as
%2</source>
        <translation>En sparning av markeringsfilen
%1
avbröts och lämnade bredvid den en version som kan innehålla markeringar som Tolve inte skrev. Den kunde inte byta namn, så den ligger kvar som
%2</translation>
    </message>
    <message>
        <source>A save of the mark file
%1
was interrupted and left beside it a version that may hold marks Tolve did not write. That version is kept as
%2</source>
        <translation>En sparning av markeringsfilen
%1
avbröts och lämnade bredvid den en version som kan innehålla markeringar som Tolve inte skrev. Den versionen sparas som
%2</translation>
    </message>
    <message>
        <source>The marks in
%1
are newer than those in
%2
(Tolve could not write that file when it last saved there). Tolve shows the newer marks and saves them in that file again.</source>
        <translation>Markeringarna i
%1
är nyare än de i
%2
(Tolve kunde inte skriva den filen när det senast sparade där). Tolve visar de nyare markeringarna och sparar dem i den filen igen.</translation>
    </message>
    <message numerus="yes">
        <source>Tolve could not read all of the mark file
%1
(%2).

It shows the %n marks it could read.</source>
        <translation>
            <numerusform>Tolve kunde inte läsa hela markeringsfilen
%1
(%2).

Det visar den %n markering som det kunde läsa.</numerusform>
            <numerusform>Tolve kunde inte läsa hela markeringsfilen
%1
(%2).

Det visar de %n markeringar som det kunde läsa.</numerusform>
        </translation>
    </message>
    <message>
        <source>So that none of the others is lost, that file will not be overwritten: when Tolve saves, it is kept beside the new one as %1.</source>
        <translation>För att ingen av de andra ska gå förlorad skrivs den filen inte över: när Tolve sparar behålls den bredvid den nya som %1.</translation>
    </message>
    <message>
        <source>That file is left as it is.</source>
        <translation>Den filen lämnas som den är.</translation>
    </message>
    <message numerus="yes">
        <source>Tolve skipped or changed %n lines of the mark file
%1
when it read it:
%2</source>
        <translation>
            <numerusform>Tolve hoppade över eller ändrade %n rad i markeringsfilen
%1
när det läste den:
%2</numerusform>
            <numerusform>Tolve hoppade över eller ändrade %n rader i markeringsfilen
%1
när det läste den:
%2</numerusform>
        </translation>
    </message>
    <message>
        <source>So that nothing of it is lost, the file as it was is kept as
%1</source>
        <translation>För att inget av den ska gå förlorat sparas filen som den var som
%1</translation>
    </message>
    <message>
        <source>It could not be copied aside now (%1), so when Tolve saves, the file as it was is kept beside the new one as %2.</source>
        <translation>Den kunde inte kopieras undan nu (%1), så när Tolve sparar behålls filen som den var bredvid den nya som %2.</translation>
    </message>
    <message>
        <source>Tolve can write its marks neither beside the program in
%1
nor in your own folder
%2

The marks you make in this session cannot be saved.</source>
        <translation>Tolve kan skriva sina markeringar varken bredvid programmet i
%1
eller i din egen mapp
%2

Markeringarna du gör under den här sessionen kan inte sparas.</translation>
    </message>
    <message>
        <source>The mark file
%1
was changed by another program while Tolve was open. That version is kept as
%2</source>
        <translation>Markeringsfilen
%1
ändrades av ett annat program medan Tolve var öppet. Den versionen sparas som
%2</translation>
    </message>
    <message>
        <source>Tolve could not read all of the mark file
%1
when it started. That file is kept as
%2</source>
        <translation>Tolve kunde inte läsa hela markeringsfilen
%1
när det startade. Den filen sparas som
%2</translation>
    </message>
    <message>
        <source>The mark file
%1
as it was before Tolve first wrote it is kept as
%2</source>
        <translation>Markeringsfilen
%1
som den var innan Tolve skrev den första gången sparas som
%2</translation>
    </message>
    <message>
        <source>its earlier contents, kept aside, could not be flushed to disk: %1</source>
        <translation>dess tidigare innehåll, som sparats undan, kunde inte skrivas till disken: %1</translation>
    </message>
    <message>
        <source>its earlier contents could not be kept aside</source>
        <translation>dess tidigare innehåll kunde inte sparas undan</translation>
    </message>
    <message>
        <source>it could not be renamed to %1</source>
        <translation>den kunde inte byta namn till %1</translation>
    </message>
    <message>
        <source>its earlier contents could not be kept aside: %1</source>
        <translation>dess tidigare innehåll kunde inte sparas undan: %1</translation>
    </message>
    <message numerus="yes">
        <source>The mark file
%1
was changed by another program while Tolve was open, and no longer holds %n marked days that Tolve showed. That version is kept as it is; the days it lacks are kept as
%2</source>
        <translation>
            <numerusform>Markeringsfilen
%1
ändrades av ett annat program medan Tolve var öppet och innehåller inte längre %n markerad dag som Tolve visade. Den versionen lämnas som den är; dagen den saknar sparas som
%2</numerusform>
            <numerusform>Markeringsfilen
%1
ändrades av ett annat program medan Tolve var öppet och innehåller inte längre %n markerade dagar som Tolve visade. Den versionen lämnas som den är; dagarna den saknar sparas som
%2</numerusform>
        </translation>
    </message>
    <message>
        <source>The mark file
%1
was changed by another program while Tolve was open. Tolve has merged that version&apos;s marks with its own.</source>
        <translation>Markeringsfilen
%1
ändrades av ett annat program medan Tolve var öppet. Tolve har slagit samman den versionens markeringar med sina egna.</translation>
    </message>
    <message numerus="yes">
        <source>Both changed %1: Tolve kept its own marks of those days.</source>
        <translation>
            <numerusform>Båda ändrade %1: Tolve behöll sina egna markeringar för den dagen.</numerusform>
            <numerusform>Båda ändrade %1: Tolve behöll sina egna markeringar för de dagarna.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 did not fit beside the other marks (at most 100 days can be marked).</source>
        <translation>
            <numerusform>%1 fick inte plats bredvid de andra markeringarna (högst 100 dagar kan markeras).</numerusform>
            <numerusform>%1 fick inte plats bredvid de andra markeringarna (högst 100 dagar kan markeras).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>That version holds no mark at all, not even %1.</source>
        <translation>
            <numerusform>Den versionen innehåller ingen markering alls, inte ens för %1.</numerusform>
            <numerusform>Den versionen innehåller ingen markering alls, inte ens för %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>So that nothing is lost, the marks of the days that are not in the file now are kept as
%1</source>
        <translation>
            <numerusform>För att inget ska gå förlorat sparas markeringarna för dagen som inte finns i filen nu som
%1</numerusform>
            <numerusform>För att inget ska gå förlorat sparas markeringarna för dagarna som inte finns i filen nu som
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Tolve could not write the mark file
%1
(%2).

The marks were saved instead in
%3</source>
        <translation>Tolve kunde inte skriva markeringsfilen
%1
(%2).

Markeringarna sparades i stället i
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
        <translation>Tolve kunde inte skriva markeringsfilen
%1
(%2)
och inte heller spara markeringarna i stället i
%3
(%4).

Markeringarna från den här sessionen kunde inte sparas.</translation>
    </message>
    <message>
        <source>Tolve has written its marks in
%1
again. The marks it had saved instead in
%2
may hold some it does not show; they are kept as
%3</source>
        <translation>Tolve har skrivit sina markeringar i
%1
igen. Markeringarna som det hade sparat i stället i
%2
kan innehålla några som det inte visar; de sparas som
%3</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>det är en mapp</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>det är ingen vanlig fil</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>den är större än %1 MiB</translation>
    </message>
    <message>
        <source>no unused temporary name was found</source>
        <translation>inget oanvänt tillfälligt namn hittades</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>fel %1</translation>
    </message>
</context>
<context>
    <name>MarkLimitMessage</name>
    <message>
        <source>You have marked%1 days (max)</source>
        <comment>%1 is the number with its leading blank</comment>
        <translation>Du har markerat%1 dagar (högst)</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Användning: %1</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Flaggor:</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[flaggor]</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Okänd flagga ”%1”.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Okända flaggor: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Värde saknas efter ”%1”.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Oväntat värde efter ”%1”.</translation>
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
        <translation>&amp;Nej</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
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
        <translation>Tolve är redan öppet med markeringarna i
%1</translation>
    </message>
    <message>
        <source>Tolve is open on these marks with a box or the note dialog open; close it and import again. Nothing was imported.</source>
        <translation>Tolve är öppet med de här markeringarna och har en meddelanderuta eller anteckningsfönstret öppet; stäng det och importera igen. Inget importerades.</translation>
    </message>
    <message>
        <source>the open Tolve takes at most 16 MiB of iCalendar at a time; nothing was imported</source>
        <translation>det öppna Tolve tar emot högst 16 MiB iCalendar åt gången; inget importerades</translation>
    </message>
    <message>
        <source>Tolve is open on these marks and did not answer; close it and import again. Nothing was imported.</source>
        <translation>Tolve är öppet med de här markeringarna och svarade inte; stäng det och importera igen. Inget importerades.</translation>
    </message>
</context>
<context>
    <name>CalendarImport</name>
    <message>
        <source>The file %1 could not be read: %2</source>
        <translation>Filen %1 kunde inte läsas: %2</translation>
    </message>
    <message>
        <source>The file %1 is too big for a calendar.</source>
        <translation>Filen %1 är för stor för en kalender.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importera</translation>
    </message>
</context>
<context>
    <name>tolve::CalendarWindow</name>
    <message>
        <source>Current  Month</source>
        <translation>Denna  månad</translation>
    </message>
    <message>
        <source>All  Dates</source>
        <translation>Alla  datum</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Månad</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>År</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Nästa månad</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Föregående månad</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Nästa år</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Föregående år</translation>
    </message>
    <message>
        <source>Opens the list of marked dates (%1)</source>
        <translation>Öppnar listan över markerade datum (%1)</translation>
    </message>
</context>
<context>
    <name>tolve::DayButton</name>
    <message>
        <source>Edit note</source>
        <translation>Redigera anteckning</translation>
    </message>
    <message>
        <source>Opens the note of the day</source>
        <translation>Öppnar dagens anteckning</translation>
    </message>
</context>
<context>
    <name>tolve::MarkedDatesWindow</name>
    <message>
        <source>Marked Dates</source>
        <translation>Markerade datum</translation>
    </message>
    <message>
        <source>Marked dates</source>
        <translation>Markerade datum</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Rensa alla</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Är du säker?</translation>
    </message>
    <message>
        <source>Clear all dates</source>
        <translation>Rensa alla datum</translation>
    </message>
</context>
<context>
    <name>tolve::NoteDialog</name>
    <message>
        <source>Save Note</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Clear Date</source>
        <translation>Rensa datum</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Remove Note</source>
        <translation>Ta bort anteckning</translation>
    </message>
    <message>
        <source>Note of %1</source>
        <translation>Anteckning för %1</translation>
    </message>
    <message>
        <source>Stores the note and closes</source>
        <translation>Sparar anteckningen och stänger</translation>
    </message>
    <message>
        <source>Closes the note</source>
        <translation>Stänger anteckningen</translation>
    </message>
    <message>
        <source>Removes the mark and the note of %1</source>
        <translation>Tar bort markeringen och anteckningen för %1</translation>
    </message>
</context>
</TS>
