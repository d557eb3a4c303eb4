<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>CalendarWords</name>
    <message>
        <source>January</source>
        <comment>month display</comment>
        <translation>Gennaio</translation>
    </message>
    <message>
        <source>February</source>
        <comment>month display</comment>
        <translation>Febbraio</translation>
    </message>
    <message>
        <source>March</source>
        <comment>month display</comment>
        <translation>Marzo</translation>
    </message>
    <message>
        <source>April</source>
        <comment>month display</comment>
        <translation>Aprile</translation>
    </message>
    <message>
        <source>May</source>
        <comment>month display</comment>
        <translation>Maggio</translation>
    </message>
    <message>
        <source>June</source>
        <comment>month display</comment>
        <translation>Giugno</translation>
    </message>
    <message>
        <source>July</source>
        <comment>month display</comment>
        <translation>Luglio</translation>
    </message>
    <message>
        <source>August</source>
        <comment>month display</comment>
        <translation>Agosto</translation>
    </message>
    <message>
        <source>September</source>
        <comment>month display</comment>
        <translation>Settembre</translation>
    </message>
    <message>
        <source>October</source>
        <comment>month display</comment>
        <translation>Ottobre</translation>
    </message>
    <message>
        <source>November</source>
        <comment>month display</comment>
        <translation>Novembre</translation>
    </message>
    <message>
        <source>December</source>
        <comment>month display</comment>
        <translation>Dicembre</translation>
    </message>
    <message>
        <source>Jan</source>
        <comment>month display, shorter form</comment>
        <translation>Gen.</translation>
    </message>
    <message>
        <source>Feb</source>
        <comment>month display, shorter form</comment>
        <translation>Feb.</translation>
    </message>
    <message>
        <source>Mar</source>
        <comment>month display, shorter form</comment>
        <translation>Mar.</translation>
    </message>
    <message>
        <source>Apr</source>
        <comment>month display, shorter form</comment>
        <translation>Apr.</translation>
    </message>
    <message>
        <source>May</source>
        <comment>month display, shorter form</comment>
        <translation>Mag.</translation>
    </message>
    <message>
        <source>Jun</source>
        <comment>month display, shorter form</comment>
        <translation>Giu.</translation>
    </message>
    <message>
        <source>Jul</source>
        <comment>month display, shorter form</comment>
        <translation>Lug.</translation>
    </message>
    <message>
        <source>Aug</source>
        <comment>month display, shorter form</comment>
        <translation>Ago.</translation>
    </message>
    <message>
        <source>Sep</source>
        <comment>month display, shorter form</comment>
        <translation>Set.</translation>
    </message>
    <message>
        <source>Oct</source>
        <comment>month display, shorter form</comment>
        <translation>Ott.</translation>
    </message>
    <message>
        <source>Nov</source>
        <comment>month display, shorter form</comment>
        <translation>Nov.</translation>
    </message>
    <message>
        <source>Dec</source>
        <comment>month display, shorter form</comment>
        <translation>Dic.</translation>
    </message>
    <message>
        <source>January</source>
        <comment>month inside a spoken date</comment>
        <translation>gennaio</translation>
    </message>
    <message>
        <source>February</source>
        <comment>month inside a spoken date</comment>
        <translation>febbraio</translation>
    </message>
    <message>
        <source>March</source>
        <comment>month inside a spoken date</comment>
        <translation>marzo</translation>
    </message>
    <message>
        <source>April</source>
        <comment>month inside a spoken date</comment>
        <translation>aprile</translation>
    </message>
    <message>
        <source>May</source>
        <comment>month inside a spoken date</comment>
        <translation>maggio</translation>
    </message>
    <message>
        <source>June</source>
        <comment>month inside a spoken date</comment>
        <translation>giugno</translation>
    </message>
    <message>
        <source>July</source>
        <comment>month inside a spoken date</comment>
        <translation>luglio</translation>
    </message>
    <message>
        <source>August</source>
        <comment>month inside a spoken date</comment>
        <translation>agosto</translation>
    </message>
    <message>
        <source>September</source>
        <comment>month inside a spoken date</comment>
        <translation>settembre</translation>
    </message>
    <message>
        <source>October</source>
        <comment>month inside a spoken date</comment>
        <translation>ottobre</translation>
    </message>
    <message>
        <source>November</source>
        <comment>month inside a spoken date</comment>
        <translation>novembre</translation>
    </message>
    <message>
        <source>December</source>
        <comment>month inside a spoken date</comment>
        <translation>dicembre</translation>
    </message>
    <message>
        <source>JAN</source>
        <comment>three capitals down the grid&apos;s side, unlike any other month&apos;s</comment>
        <translation>GEN</translation>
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
        <translation>MAG</translation>
    </message>
    <message>
        <source>JUN</source>
        <comment>three capitals down the grid&apos;s side, unlike any other month&apos;s</comment>
        <translation>GIU</translation>
    </message>
    <message>
        <source>JUL</source>
        <comment>three capitals down the grid&apos;s side, unlike any other month&apos;s</comment>
        <translation>LUG</translation>
    </message>
    <message>
        <source>AUG</source>
        <comment>three capitals down the grid&apos;s side, unlike any other month&apos;s</comment>
        <translation>AGO</translation>
    </message>
    <message>
        <source>SEP</source>
        <comment>three capitals down the grid&apos;s side, unlike any other month&apos;s</comment>
        <translation>SET</translation>
    </message>
    <message>
        <source>OCT</source>
        <comment>three capitals down the grid&apos;s side, unlike any other month&apos;s</comment>
        <translation>OTT</translation>
    </message>
    <message>
        <source>NOV</source>
        <comment>three capitals down the grid&apos;s side, unlike any other month&apos;s</comment>
        <translation>NOV</translation>
    </message>
    <message>
        <source>DEC</source>
        <comment>three capitals down the grid&apos;s side, unlike any other month&apos;s</comment>
        <translation>DIC</translation>
    </message>
    <message>
        <source>Jan</source>
        <comment>month in a date: the note&apos;s caption, the list</comment>
        <translation>Gen</translation>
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
        <translation>Mag</translation>
    </message>
    <message>
        <source>Jun</source>
        <comment>month in a date: the note&apos;s caption, the list</comment>
        <translation>Giu</translation>
    </message>
    <message>
        <source>Jul</source>
        <comment>month in a date: the note&apos;s caption, the list</comment>
        <translation>Lug</translation>
    </message>
    <message>
        <source>Aug</source>
        <comment>month in a date: the note&apos;s caption, the list</comment>
        <translation>Ago</translation>
    </message>
    <message>
        <source>Sep</source>
        <comment>month in a date: the note&apos;s caption, the list</comment>
        <translation>Set</translation>
    </message>
    <message>
        <source>Oct</source>
        <comment>month in a date: the note&apos;s caption, the list</comment>
        <translation>Ott</translation>
    </message>
    <message>
        <source>Nov</source>
        <comment>month in a date: the note&apos;s caption, the list</comment>
        <translation>Nov</translation>
    </message>
    <message>
        <source>Dec</source>
        <comment>month in a date: the note&apos;s caption, the list</comment>
        <translation>Dic</translation>
    </message>
    <message>
        <source>Monday</source>
        <comment>weekday label, also how a spoken date begins</comment>
        <translation>Lunedì</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <comment>weekday label, also how a spoken date begins</comment>
        <translation>Martedì</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <comment>weekday label, also how a spoken date begins</comment>
        <translation>Mercoledì</translation>
    </message>
    <message>
        <source>Thursday</source>
        <comment>weekday label, also how a spoken date begins</comment>
        <translation>Giovedì</translation>
    </message>
    <message>
        <source>Friday</source>
        <comment>weekday label, also how a spoken date begins</comment>
        <translation>Venerdì</translation>
    </message>
    <message>
        <source>Saturday</source>
        <comment>weekday label, also how a spoken date begins</comment>
        <translation>Sabato</translation>
    </message>
    <message>
        <source>Sunday</source>
        <comment>weekday label, also how a spoken date begins</comment>
        <translation>Domenica</translation>
    </message>
    <message>
        <source>Mon</source>
        <comment>weekday label, shorter form</comment>
        <translation>Lun</translation>
    </message>
    <message>
        <source>Tue</source>
        <comment>weekday label, shorter form</comment>
        <translation>Mar</translation>
    </message>
    <message>
        <source>Wed</source>
        <comment>weekday label, shorter form</comment>
        <translation>Mer</translation>
    </message>
    <message>
        <source>Thu</source>
        <comment>weekday label, shorter form</comment>
        <translation>Gio</translation>
    </message>
    <message>
        <source>Fri</source>
        <comment>weekday label, shorter form</comment>
        <translation>Ven</translation>
    </message>
    <message>
        <source>Sat</source>
        <comment>weekday label, shorter form</comment>
        <translation>Sab</translation>
    </message>
    <message>
        <source>Sun</source>
        <comment>weekday label, shorter form</comment>
        <translation>Dom</translation>
    </message>
    <message>
        <source>%1 %2 %3 %4</source>
        <comment>spoken date: %1 weekday, %2 day of the month, %3 month, %4 year</comment>
        <translation>%1 %2 %3 %4</translation>
    </message>
    <message>
        <source>, today</source>
        <comment>spoken after a date</comment>
        <translation>, oggi</translation>
    </message>
    <message>
        <source>, no mark</source>
        <comment>spoken after a date</comment>
        <translation>, nessun segno</translation>
    </message>
    <message>
        <source>, mark %1</source>
        <comment>spoken after a date: %1 is the mark&apos;s kind, 1 to 3</comment>
        <translation>, segno %1</translation>
    </message>
    <message>
        <source>, note %1</source>
        <comment>spoken after a date: %1 is the note</comment>
        <translation>, nota %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A desktop calendar that shows thirteen weeks at a glance, with marked days and notes.</source>
        <translation>Un calendario da scrivania che mostra tredici settimane a colpo d’occhio, con giorni segnati e note.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostra questo aiuto ed esce.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostra la versione ed esce.</translation>
    </message>
    <message>
        <source>Write every marked day as an all-day event to &lt;file&gt; in iCalendar format (- for standard output) and exit, without opening a window or changing the marks.</source>
        <comment>&lt;file&gt; names the value, as the help shows it</comment>
        <translation>Scrive ogni giorno segnato come evento di un’intera giornata in &lt;file&gt; nel formato iCalendar (- per lo standard output) ed esce, senza aprire finestre né cambiare i segni.</translation>
    </message>
    <message>
        <source>file</source>
        <comment>the value&apos;s name in the help</comment>
        <translation>file</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argomento inatteso «%1»</translation>
    </message>
    <message>
        <source>--export-ical needs a file name, or - for standard output</source>
        <translation>--export-ical richiede un nome di file, o - per lo standard output</translation>
    </message>
    <message>
        <source>the marks in %1 could not be read whole (%2); nothing was exported</source>
        <translation>non è stato possibile leggere per intero i segni in %1 (%2); non è stato esportato nulla</translation>
    </message>
    <message>
        <source>cannot write the calendar to standard output</source>
        <translation>impossibile scrivere il calendario sullo standard output</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>Print the marked days from today for the next 7 days, or as many days as the number after it says (--agenda 1: today alone), one line each: weekday, date, kind and the note&apos;s first line, parted by tabs; and exit, without opening a window or changing the marks.</source>
        <comment>keep --agenda 1 as it is</comment>
        <translation>Stampare i giorni segnati da oggi per i prossimi 7 giorni, o per tanti giorni quanti ne dice il numero che segue (--agenda 1: solo oggi), una riga ciascuno: giorno della settimana, data, tipo e prima riga della nota, separati da tabulazioni; e uscire, senza aprire finestre né modificare i segni.</translation>
    </message>
    <message>
        <source>--agenda and --export-ical cannot be given together</source>
        <translation>--agenda e --export-ical non possono essere indicati insieme</translation>
    </message>
    <message>
        <source>--agenda and --import-ical cannot be given together</source>
        <translation>--agenda e --import-ical non possono essere indicati insieme</translation>
    </message>
    <message>
        <source>--agenda takes a whole number of days from 1 to %1, not &apos;%2&apos;</source>
        <translation>--agenda accetta un numero intero di giorni da 1 a %1, non «%2»</translation>
    </message>
    <message>
        <source>the marks in %1 could not be read whole (%2); no agenda was printed</source>
        <translation>non è stato possibile leggere per intero i segni in %1 (%2); non è stata stampata alcuna agenda</translation>
    </message>
    <message>
        <source>mark %1</source>
        <comment>the kind of a marked day in the agenda; %1 is 1, 2 or 3</comment>
        <translation>segno %1</translation>
    </message>
    <message>
        <source>cannot write the agenda to standard output</source>
        <translation>impossibile scrivere l’agenda sullo standard output</translation>
    </message>
    <message>
        <source>Mark the days of the events in the iCalendar file &lt;file&gt; (- for standard input), print what was taken and what was not, and exit, without opening a window. May be given more than once.</source>
        <comment>&lt;file&gt; names the value, as the help shows it</comment>
        <translation>Segna i giorni degli eventi del file iCalendar &lt;file&gt; (- per lo standard input), stampa ciò che è stato preso e ciò che non lo è stato ed esce, senza aprire finestre. Può essere dato più volte.</translation>
    </message>
    <message>
        <source>With --import-ical: the occurrences of recurring events from &lt;date&gt; (YYYY-MM-DD); today when not given.</source>
        <comment>&lt;date&gt; names the value, as the help shows it</comment>
        <translation>Con --import-ical: le ripetizioni degli eventi ricorrenti da &lt;data&gt; (AAAA-MM-GG); oggi se non è data.</translation>
    </message>
    <message>
        <source>date</source>
        <comment>the value&apos;s name in the help</comment>
        <translation>data</translation>
    </message>
    <message>
        <source>With --import-ical: the occurrences of recurring events up to &lt;date&gt; (YYYY-MM-DD), included; a year after the start when not given.</source>
        <comment>&lt;date&gt; names the value, as the help shows it</comment>
        <translation>Con --import-ical: le ripetizioni degli eventi ricorrenti fino a &lt;data&gt; (AAAA-MM-GG) compresa; un anno dopo l’inizio se non è data.</translation>
    </message>
    <message>
        <source>With --import-ical: give every imported day the mark &lt;n&gt; (1, 2 or 3) instead of its event&apos;s.</source>
        <comment>&lt;n&gt; names the value, as the help shows it</comment>
        <translation>Con --import-ical: dà a ogni giorno importato il segno &lt;n&gt; (1, 2 o 3) invece di quello del suo evento.</translation>
    </message>
    <message>
        <source>n</source>
        <comment>the value&apos;s name in the help</comment>
        <translation>n</translation>
    </message>
    <message>
        <source>With --import-ical: print what the import would do, and change nothing.</source>
        <translation>Con --import-ical: stampa ciò che farebbe l’importazione, senza cambiare nulla.</translation>
    </message>
    <message>
        <source>--export-ical and --import-ical cannot be given together</source>
        <translation>--export-ical e --import-ical non possono essere dati insieme</translation>
    </message>
    <message>
        <source>--import-ical needs a file name, or - for standard input</source>
        <translation>--import-ical richiede un nome di file, o - per lo standard input</translation>
    </message>
    <message>
        <source>standard input can be imported only once</source>
        <translation>lo standard input può essere importato una volta sola</translation>
    </message>
    <message>
        <source>--%1 goes with --import-ical</source>
        <translation>--%1 va usato con --import-ical</translation>
    </message>
    <message>
        <source>--from needs one date, YYYY-MM-DD, from 0100-01-01 to 9999-12-31</source>
        <translation>--from richiede una data, AAAA-MM-GG, da 0100-01-01 a 9999-12-31</translation>
    </message>
    <message>
        <source>--to needs one date, YYYY-MM-DD, from 0100-01-01 to 9999-12-31</source>
        <translation>--to richiede una data, AAAA-MM-GG, da 0100-01-01 a 9999-12-31</translation>
    </message>
    <message>
        <source>--to is before --from</source>
        <translation>--to viene prima di --from</translation>
    </message>
    <message>
        <source>--kind needs one mark: 1, 2 or 3</source>
        <translation>--kind richiede un segno: 1, 2 o 3</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>lo standard input</translation>
    </message>
    <message>
        <source>Tolve is open on these marks; close it and import again. Nothing was imported.</source>
        <translation>Tolve è aperto su questi segni; chiudilo e importa di nuovo. Non è stato importato nulla.</translation>
    </message>
    <message>
        <source>--to %1 is before the start of the import, %2</source>
        <translation>--to %1 viene prima dell’inizio dell’importazione, %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2; nothing was imported</source>
        <translation>impossibile leggere %1: %2; non è stato importato nulla</translation>
    </message>
    <message>
        <source>%1 is not an iCalendar file: %2; nothing was imported</source>
        <translation>%1 non è un file iCalendar: %2; non è stato importato nulla</translation>
    </message>
    <message>
        <source>the marks in %1 could not be read whole (%2); the dry run starts from what could be read</source>
        <translation>non è stato possibile leggere per intero i segni in %1 (%2); la prova parte da ciò che si è potuto leggere</translation>
    </message>
    <message>
        <source>the imported marks could not be saved in %1</source>
        <translation>non è stato possibile salvare i segni importati in %1</translation>
    </message>
</context>
<context>
    <name>DisplayOpening</name>
    <message>
        <source>Tolve needs a graphical display (X11 or Wayland), and none could be opened</source>
        <translation>Tolve ha bisogno di un display grafico (X11 o Wayland), e non è stato possibile aprirne nessuno</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>to-dos</source>
        <translation>attività</translation>
    </message>
    <message>
        <source>journal entries</source>
        <translation>voci di diario</translation>
    </message>
    <message>
        <source>events outside the years 100 to 9999</source>
        <translation>eventi fuori dagli anni da 100 a 9999</translation>
    </message>
    <message>
        <source>events without a start</source>
        <translation>eventi senza inizio</translation>
    </message>
    <message>
        <source>cancelled events and occurrences</source>
        <translation>eventi e ripetizioni annullati</translation>
    </message>
    <message>
        <source>occurrences beyond what one import works out</source>
        <translation>ripetizioni oltre quelle che un’importazione calcola</translation>
    </message>
    <message>
        <source>events beyond the 100000 one import reads</source>
        <translation>eventi oltre i 100000 che un’importazione legge</translation>
    </message>
    <message>
        <source>recurrence rules libical cannot follow</source>
        <translation>regole di ripetizione che libical non sa seguire</translation>
    </message>
    <message>
        <source>it is larger than 64 MiB</source>
        <translation>supera i 64 MiB</translation>
    </message>
    <message>
        <source>it holds binary data, not iCalendar text</source>
        <translation>contiene dati binari, non testo iCalendar</translation>
    </message>
    <message>
        <source>it holds no iCalendar calendar (VCALENDAR)</source>
        <translation>non contiene alcun calendario iCalendar (VCALENDAR)</translation>
    </message>
    <message>
        <source>Nothing was imported: %1</source>
        <translation>Non è stato importato nulla: %1</translation>
    </message>
    <message>
        <source>A dry run: nothing was changed. The import would do this:</source>
        <translation>Una prova: non è stato cambiato nulla. L’importazione farebbe questo:</translation>
    </message>
    <message>
        <source>Days taken: %1</source>
        <translation>Giorni presi: %1</translation>
    </message>
    <message>
        <source>Days updated: %1</source>
        <translation>Giorni aggiornati: %1</translation>
    </message>
    <message>
        <source>Days already marked, left as they were: %1</source>
        <translation>Giorni già segnati, lasciati come erano: %1</translation>
    </message>
    <message>
        <source>Days not taken because the table is full: %1</source>
        <translation>Giorni non presi perché la tabella è piena: %1</translation>
    </message>
    <message>
        <source>Notes cut to 200 characters: %1</source>
        <translation>Note tagliate a 200 caratteri: %1</translation>
    </message>
    <message>
        <source>Days outside the years 100 to 9999, left out: %1</source>
        <translation>Giorni fuori dagli anni da 100 a 9999, tralasciati: %1</translation>
    </message>
    <message>
        <source>Skipped:</source>
        <translation>Saltato:</translation>
    </message>
    <message>
        <source>Nothing can be imported: %1</source>
        <translation>Non si può importare nulla: %1</translation>
    </message>
    <message>
        <source>Days to take: %1</source>
        <translation>Giorni da prendere: %1</translation>
    </message>
    <message>
        <source>Days to update: %1</source>
        <translation>Giorni da aggiornare: %1</translation>
    </message>
    <message>
        <source>Days already marked, left as they are: %1</source>
        <translation>Giorni già segnati, lasciati come sono: %1</translation>
    </message>
    <message>
        <source>Events and days skipped: %1</source>
        <translation>Eventi e giorni saltati: %1</translation>
    </message>
    <message>
        <source>recurring events after the year 2582, where libical stops</source>
        <translation>eventi ricorrenti dopo l’anno 2582, dove libical si ferma</translation>
    </message>
</context>
<context>
    <name>MarkFile</name>
    <message>
        <source>Tolve took in no marked day from the conflict copy
%1
that %2 left beside the mark file, but could not write the mark file, so the copy is left as it is.</source>
        <translation>Tolve non ha preso nessun giorno segnato dalla copia in conflitto
%1
che %2 ha lasciato accanto al file dei segni, ma non ha potuto scrivere il file dei segni, quindi la copia resta com’è.</translation>
    </message>
    <message numerus="yes">
        <source>Tolve took in %n marked days from the conflict copy
%1
that %2 left beside the mark file, but could not write the mark file, so the copy is left as it is.</source>
        <translation>
            <numerusform>Tolve ha preso %n giorno segnato dalla copia in conflitto
%1
che %2 ha lasciato accanto al file dei segni, ma non ha potuto scrivere il file dei segni, quindi la copia resta com’è.</numerusform>
            <numerusform>Tolve ha preso %n giorni segnati dalla copia in conflitto
%1
che %2 ha lasciato accanto al file dei segni, ma non ha potuto scrivere il file dei segni, quindi la copia resta com’è.</numerusform>
        </translation>
    </message>
    <message>
        <source>Tolve took in no marked day from the conflict copy
%1
that %2 left beside the mark file, but could not remove the copy, so it is left as it is.</source>
        <translation>Tolve non ha preso nessun giorno segnato dalla copia in conflitto
%1
che %2 ha lasciato accanto al file dei segni, ma non ha potuto rimuovere la copia, quindi resta com’è.</translation>
    </message>
    <message numerus="yes">
        <source>Tolve took in %n marked days from the conflict copy
%1
that %2 left beside the mark file, but could not remove the copy, so it is left as it is.</source>
        <translation>
            <numerusform>Tolve ha preso %n giorno segnato dalla copia in conflitto
%1
che %2 ha lasciato accanto al file dei segni, ma non ha potuto rimuovere la copia, quindi resta com’è.</numerusform>
            <numerusform>Tolve ha preso %n giorni segnati dalla copia in conflitto
%1
che %2 ha lasciato accanto al file dei segni, ma non ha potuto rimuovere la copia, quindi resta com’è.</numerusform>
        </translation>
    </message>
    <message>
        <source>Tolve took in no marked day from the conflict copy
%1
that %2 left beside the mark file, and removed the copy.</source>
        <translation>Tolve non ha preso nessun giorno segnato dalla copia in conflitto
%1
che %2 ha lasciato accanto al file dei segni, e ha rimosso la copia.</translation>
    </message>
    <message numerus="yes">
        <source>Tolve took in %n marked days from the conflict copy
%1
that %2 left beside the mark file, and removed the copy.</source>
        <translation>
            <numerusform>Tolve ha preso %n giorno segnato dalla copia in conflitto
%1
che %2 ha lasciato accanto al file dei segni, e ha rimosso la copia.</numerusform>
            <numerusform>Tolve ha preso %n giorni segnati dalla copia in conflitto
%1
che %2 ha lasciato accanto al file dei segni, e ha rimosso la copia.</numerusform>
        </translation>
    </message>
    <message>
        <source>it is not a plain file of yours</source>
        <translation>non è un file normale dell’utente</translation>
    </message>
    <message>
        <source>it holds lines that are not marks as Tolve writes them, or more than 100 of them</source>
        <translation>contiene righe che non sono segni come li scrive Tolve, o più di 100 segni</translation>
    </message>
    <message>
        <source>Tolve could not read the conflict copy
%1
that %2 left beside the mark file whole as marks (%3), so it is left as it is.</source>
        <translation>Tolve non ha potuto leggere per intero come segni la copia in conflitto
%1
che %2 ha lasciato accanto al file dei segni (%3), quindi resta com’è.</translation>
    </message>
    <message>
        <source>Tolve could not merge the conflict copy
%1
that %2 left beside the mark file: its marks that differ from Tolve&apos;s could not be kept aside (%3), so it is left as it is.</source>
        <translation>Tolve non ha potuto unire la copia in conflitto
%1
che %2 ha lasciato accanto al file dei segni: i suoi segni diversi da quelli di Tolve non hanno potuto essere messi da parte (%3), quindi resta com’è.</translation>
    </message>
    <message>
        <source>Its marks that Tolve could not take in (days Tolve marks otherwise, or past the hundredth mark) are kept as
%1</source>
        <translation>I suoi segni che Tolve non ha potuto prendere (giorni che Tolve segna diversamente, o oltre il centesimo segno) sono conservati come
%1</translation>
    </message>
    <message numerus="yes">
        <source>- %n lines past the hundredth mark (at most 100 days can be marked)</source>
        <translation>
            <numerusform>- %n riga oltre il centesimo segno (si possono segnare al massimo 100 giorni)</numerusform>
            <numerusform>- %n righe oltre il centesimo segno (si possono segnare al massimo 100 giorni)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>- %n lines repeating a day read before</source>
        <translation>
            <numerusform>- %n riga che ripete un giorno già letto</numerusform>
            <numerusform>- %n righe che ripetono un giorno già letto</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>- %n lines with a date that is no real day of the years 100 to 9999</source>
        <translation>
            <numerusform>- %n riga con una data che non è un giorno reale degli anni da 100 a 9999</numerusform>
            <numerusform>- %n righe con una data che non è un giorno reale degli anni da 100 a 9999</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>- %n lines with a date too large to be read</source>
        <translation>
            <numerusform>- %n riga con una data troppo grande per essere letta</numerusform>
            <numerusform>- %n righe con una data troppo grande per essere letta</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>- %n lines with a kind of mark other than 1, 2 or 3</source>
        <translation>
            <numerusform>- %n riga con un tipo di segno diverso da 1, 2 o 3</numerusform>
            <numerusform>- %n righe con un tipo di segno diverso da 1, 2 o 3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>- %n lines that are not marks</source>
        <translation>
            <numerusform>- %n riga che non è un segno</numerusform>
            <numerusform>- %n righe che non sono segni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>- %n lines not in UTF-8, read as Windows-1252 and written in UTF-8 from now on</source>
        <translation>
            <numerusform>- %n riga non in UTF-8, letta come Windows-1252 e d’ora in poi scritta in UTF-8</numerusform>
            <numerusform>- %n righe non in UTF-8, lette come Windows-1252 e d’ora in poi scritte in UTF-8</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>- %n lines that will be written differently</source>
        <translation>
            <numerusform>- %n riga che sarà scritta in modo diverso</numerusform>
            <numerusform>- %n righe che saranno scritte in modo diverso</numerusform>
        </translation>
    </message>
    <message>
        <source>its folder could not be flushed to disk: %1</source>
        <translation>non è stato possibile scrivere su disco la sua cartella: %1</translation>
    </message>
    <message>
        <source>A save of the mark file
%1
was interrupted and left beside it a version that may hold marks Tolve did not write. It could not be renamed, so it is left as
%2</source>
        <translation>Un salvataggio del file dei segni
%1
è stato interrotto e ha lasciato accanto una versione che può contenere segni non scritti da Tolve. Non è stato possibile rinominarla, quindi resta come
%2</translation>
    </message>
    <message>
        <source>A save of the mark file
%1
was interrupted and left beside it a version that may hold marks Tolve did not write. That version is kept as
%2</source>
        <translation>Un salvataggio del file dei segni
%1
è stato interrotto e ha lasciato accanto una versione che può contenere segni non scritti da Tolve. Quella versione è conservata come
%2</translation>
    </message>
    <message>
        <source>The marks in
%1
are newer than those in
%2
(Tolve could not write that file when it last saved there). Tolve shows the newer marks and saves them in that file again.</source>
        <translation>I segni in
%1
sono più recenti di quelli in
%2
(Tolve non ha potuto scrivere quel file l’ultima volta che vi ha salvato). Tolve mostra i segni più recenti e li salva di nuovo in quel file.</translation>
    </message>
    <message numerus="yes">
        <source>Tolve could not read all of the mark file
%1
(%2).

It shows the %n marks it could read.</source>
        <translation>
            <numerusform>Tolve non ha potuto leggere tutto il file dei segni
%1
(%2).

Mostra %n segno che ha potuto leggere.</numerusform>
            <numerusform>Tolve non ha potuto leggere tutto il file dei segni
%1
(%2).

Mostra %n segni che ha potuto leggere.</numerusform>
        </translation>
    </message>
    <message>
        <source>So that none of the others is lost, that file will not be overwritten: when Tolve saves, it is kept beside the new one as %1.</source>
        <translation>Perché nessuno degli altri vada perso, quel file non sarà sovrascritto: al salvataggio, Tolve lo conserva accanto al nuovo come %1.</translation>
    </message>
    <message>
        <source>That file is left as it is.</source>
        <translation>Quel file resta com’è.</translation>
    </message>
    <message numerus="yes">
        <source>Tolve skipped or changed %n lines of the mark file
%1
when it read it:
%2</source>
        <translation>
            <numerusform>Tolve ha saltato o cambiato %n riga del file dei segni
%1
leggendolo:
%2</numerusform>
            <numerusform>Tolve ha saltato o cambiato %n righe del file dei segni
%1
leggendolo:
%2</numerusform>
        </translation>
    </message>
    <message>
        <source>So that nothing of it is lost, the file as it was is kept as
%1</source>
        <translation>Perché nulla ne vada perso, il file com’era è conservato come
%1</translation>
    </message>
    <message>
        <source>It could not be copied aside now (%1), so when Tolve saves, the file as it was is kept beside the new one as %2.</source>
        <translation>Non è stato possibile copiarlo da parte ora (%1), quindi al salvataggio Tolve conserverà il file com’era accanto al nuovo come %2.</translation>
    </message>
    <message>
        <source>Tolve can write its marks neither beside the program in
%1
nor in your own folder
%2

The marks you make in this session cannot be saved.</source>
        <translation>Tolve non può scrivere i suoi segni né accanto al programma in
%1
né nella cartella personale
%2

I segni fatti in questa sessione non possono essere salvati.</translation>
    </message>
    <message>
        <source>The mark file
%1
was changed by another program while Tolve was open. That version is kept as
%2</source>
        <translation>Il file dei segni
%1
è stato cambiato da un altro programma mentre Tolve era aperto. Quella versione è conservata come
%2</translation>
    </message>
    <message>
        <source>Tolve could not read all of the mark file
%1
when it started. That file is kept as
%2</source>
        <translation>Tolve non ha potuto leggere tutto il file dei segni
%1
all’avvio. Quel file è conservato come
%2</translation>
    </message>
    <message>
        <source>The mark file
%1
as it was before Tolve first wrote it is kept as
%2</source>
        <translation>Il file dei segni
%1
com’era prima che Tolve lo scrivesse per la prima volta è conservato come
%2</translation>
    </message>
    <message>
        <source>its earlier contents, kept aside, could not be flushed to disk: %1</source>
        <translation>il suo contenuto precedente, messo da parte, non ha potuto essere scritto su disco: %1</translation>
    </message>
    <message>
        <source>its earlier contents could not be kept aside</source>
        <translation>il suo contenuto precedente non ha potuto essere messo da parte</translation>
    </message>
    <message>
        <source>it could not be renamed to %1</source>
        <translation>non è stato possibile rinominarlo in %1</translation>
    </message>
    <message>
        <source>its earlier contents could not be kept aside: %1</source>
        <translation>il suo contenuto precedente non ha potuto essere messo da parte: %1</translation>
    </message>
    <message numerus="yes">
        <source>The mark file
%1
was changed by another program while Tolve was open, and no longer holds %n marked days that Tolve showed. That version is kept as it is; the days it lacks are kept as
%2</source>
        <translation>
            <numerusform>Il file dei segni
%1
è stato cambiato da un altro programma mentre Tolve era aperto e non contiene più %n giorno segnato che Tolve mostrava. Quella versione resta com’è; il giorno che le manca è conservato come
%2</numerusform>
            <numerusform>Il file dei segni
%1
è stato cambiato da un altro programma mentre Tolve era aperto e non contiene più %n giorni segnati che Tolve mostrava. Quella versione resta com’è; i giorni che le mancano sono conservati come
%2</numerusform>
        </translation>
    </message>
    <message>
        <source>The mark file
%1
was changed by another program while Tolve was open. Tolve has merged that version&apos;s marks with its own.</source>
        <translation>Il file dei segni
%1
è stato cambiato da un altro programma mentre Tolve era aperto. Tolve ha unito i segni di quella versione ai propri.</translation>
    </message>
    <message numerus="yes">
        <source>Both changed %1: Tolve kept its own marks of those days.</source>
        <translation>
            <numerusform>Entrambi hanno cambiato %1: Tolve ha tenuto i propri segni di quel giorno.</numerusform>
            <numerusform>Entrambi hanno cambiato %1: Tolve ha tenuto i propri segni di quei giorni.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 did not fit beside the other marks (at most 100 days can be marked).</source>
        <translation>
            <numerusform>%1 non è entrato accanto agli altri segni (si possono segnare al massimo 100 giorni).</numerusform>
            <numerusform>%1 non sono entrati accanto agli altri segni (si possono segnare al massimo 100 giorni).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>That version holds no mark at all, not even %1.</source>
        <translation>
            <numerusform>Quella versione non contiene nessun segno, nemmeno per %1.</numerusform>
            <numerusform>Quella versione non contiene nessun segno, nemmeno per %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>So that nothing is lost, the marks of the days that are not in the file now are kept as
%1</source>
        <translation>
            <numerusform>Perché nulla vada perso, i segni del giorno che ora non sono nel file sono conservati come
%1</numerusform>
            <numerusform>Perché nulla vada perso, i segni dei giorni che ora non sono nel file sono conservati come
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Tolve could not write the mark file
%1
(%2).

The marks were saved instead in
%3</source>
        <translation>Tolve non ha potuto scrivere il file dei segni
%1
(%2).

I segni sono stati salvati invece in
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
        <translation>Tolve non ha potuto scrivere il file dei segni
%1
(%2),
né salvare i segni invece in
%3
(%4).

I segni di questa sessione non hanno potuto essere salvati.</translation>
    </message>
    <message>
        <source>Tolve has written its marks in
%1
again. The marks it had saved instead in
%2
may hold some it does not show; they are kept as
%3</source>
        <translation>Tolve ha scritto i suoi segni in
%1
di nuovo. I segni che aveva salvato invece in
%2
possono contenerne alcuni che non mostra; sono conservati come
%3</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>è una cartella</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>supera %1 MiB</translation>
    </message>
    <message>
        <source>no unused temporary name was found</source>
        <translation>non è stato trovato nessun nome temporaneo libero</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>errore %1</translation>
    </message>
</context>
<context>
    <name>MarkLimitMessage</name>
    <message>
        <source>You have marked%1 days (max)</source>
        <comment>%1 is the number with its leading blank</comment>
        <translation>Hai segnato%1 giorni (massimo)</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Uso: %1</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opzioni:</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opzioni]</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opzione sconosciuta «%1».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Opzioni sconosciute: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Manca un valore dopo «%1».</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Valore inatteso dopo «%1».</translation>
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
        <translation>&amp;Sì</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <translation>Tolve è già aperto con i segni in
%1</translation>
    </message>
    <message>
        <source>Tolve is open on these marks with a box or the note dialog open; close it and import again. Nothing was imported.</source>
        <translation>Tolve è aperto con questi segni e ha aperto un messaggio o la finestra della nota; chiudila e importa di nuovo. Non è stato importato nulla.</translation>
    </message>
    <message>
        <source>the open Tolve takes at most 16 MiB of iCalendar at a time; nothing was imported</source>
        <translation>il Tolve aperto accetta al massimo 16 MiB di iCalendar alla volta; non è stato importato nulla</translation>
    </message>
    <message>
        <source>Tolve is open on these marks and did not answer; close it and import again. Nothing was imported.</source>
        <translation>Tolve è aperto con questi segni e non ha risposto; chiudilo e importa di nuovo. Non è stato importato nulla.</translation>
    </message>
</context>
<context>
    <name>CalendarImport</name>
    <message>
        <source>The file %1 could not be read: %2</source>
        <translation>Impossibile leggere il file %1: %2</translation>
    </message>
    <message>
        <source>The file %1 is too big for a calendar.</source>
        <translation>Il file %1 è troppo grande per un calendario.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
</context>
<context>
    <name>tolve::CalendarWindow</name>
    <message>
        <source>Current  Month</source>
        <translation>Mese  corrente</translation>
    </message>
    <message>
        <source>All  Dates</source>
        <translation>Tutte</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mese</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Anno</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mese successivo</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mese precedente</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Anno successivo</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Anno precedente</translation>
    </message>
    <message>
        <source>Opens the list of marked dates (%1)</source>
        <translation>Apre l’elenco delle date segnate (%1)</translation>
    </message>
</context>
<context>
    <name>tolve::DayButton</name>
    <message>
        <source>Edit note</source>
        <translation>Modifica la nota</translation>
    </message>
    <message>
        <source>Opens the note of the day</source>
        <translation>Apre la nota del giorno</translation>
    </message>
</context>
<context>
    <name>tolve::MarkedDatesWindow</name>
    <message>
        <source>Marked Dates</source>
        <translation>Date segnate</translation>
    </message>
    <message>
        <source>Marked dates</source>
        <translation>Date segnate</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Cancella tutte</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Sei sicuro?</translation>
    </message>
    <message>
        <source>Clear all dates</source>
        <translation>Cancella tutte le date</translation>
    </message>
</context>
<context>
    <name>tolve::NoteDialog</name>
    <message>
        <source>Save Note</source>
        <translation>Salva nota</translation>
    </message>
    <message>
        <source>Clear Date</source>
        <translation>Cancella data</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Remove Note</source>
        <translation>Rimuovi nota</translation>
    </message>
    <message>
        <source>Note of %1</source>
        <translation>Nota di %1</translation>
    </message>
    <message>
        <source>Stores the note and closes</source>
        <translation>Salva la nota e chiude</translation>
    </message>
    <message>
        <source>Closes the note</source>
        <translation>Chiude la nota</translation>
    </message>
    <message>
        <source>Removes the mark and the note of %1</source>
        <translation>Rimuove il segno e la nota di %1</translation>
    </message>
</context>
</TS>
