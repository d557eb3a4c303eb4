<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>CalendarWords</name>
    <message>
        <source>January</source>
        <comment>month display</comment>
        <translation>Styczeń</translation>
    </message>
    <message>
        <source>February</source>
        <comment>month display</comment>
        <translation>Luty</translation>
    </message>
    <message>
        <source>March</source>
        <comment>month display</comment>
        <translation>Marzec</translation>
    </message>
    <message>
        <source>April</source>
        <comment>month display</comment>
        <translation>Kwiecień</translation>
    </message>
    <message>
        <source>May</source>
        <comment>month display</comment>
        <translation>Maj</translation>
    </message>
    <message>
        <source>June</source>
        <comment>month display</comment>
        <translation>Czerwiec</translation>
    </message>
    <message>
        <source>July</source>
        <comment>month display</comment>
        <translation>Lipiec</translation>
    </message>
    <message>
        <source>August</source>
        <comment>month display</comment>
        <translation>Sierpień</translation>
    </message>
    <message>
        <source>September</source>
        <comment>month display</comment>
        <translation>Wrzesień</translation>
    </message>
    <message>
        <source>October</source>
        <comment>month display</comment>
        <translation>Październik</translation>
    </message>
    <message>
        <source>November</source>
        <comment>month display</comment>
        <translation>Listopad</translation>
    </message>
    <message>
        <source>December</source>
        <comment>month display</comment>
        <translation>Grudzień</translation>
    </message>
    <message>
        <source>Jan</source>
        <comment>month display, shorter form</comment>
        <translation>Sty</translation>
    </message>
    <message>
        <source>Feb</source>
        <comment>month display, shorter form</comment>
        <translation>Lut</translation>
    </message>
    <message>
        <source>Mar</source>
        <comment>month display, shorter form</comment>
        <translation>Mar</translation>
    </message>
    <message>
        <source>Apr</source>
        <comment>month display, shorter form</comment>
        <translation>Kwi</translation>
    </message>
    <message>
        <source>May</source>
        <comment>month display, shorter form</comment>
        <translation>Maj</translation>
    </message>
    <message>
        <source>Jun</source>
        <comment>month display, shorter form</comment>
        <translation>Cze</translation>
    </message>
    <message>
        <source>Jul</source>
        <comment>month display, shorter form</comment>
        <translation>Lip</translation>
    </message>
    <message>
        <source>Aug</source>
        <comment>month display, shorter form</comment>
        <translation>Sie</translation>
    </message>
    <message>
        <source>Sep</source>
        <comment>month display, shorter form</comment>
        <translation>Wrz</translation>
    </message>
    <message>
        <source>Oct</source>
        <comment>month display, shorter form</comment>
        <translation>Paź</translation>
    </message>
    <message>
        <source>Nov</source>
        <comment>month display, shorter form</comment>
        <translation>Lis</translation>
    </message>
    <message>
        <source>Dec</source>
        <comment>month display, shorter form</comment>
        <translation>Gru</translation>
    </message>
    <message>
        <source>January</source>
        <comment>month inside a spoken date</comment>
        <translation>stycznia</translation>
    </message>
    <message>
        <source>February</source>
        <comment>month inside a spoken date</comment>
        <translation>lutego</translation>
    </message>
    <message>
        <source>March</source>
        <comment>month inside a spoken date</comment>
        <translation>marca</translation>
    </message>
    <message>
        <source>April</source>
        <comment>month inside a spoken date</comment>
        <translation>kwietnia</translation>
    </message>
    <message>
        <source>May</source>
        <comment>month inside a spoken date</comment>
        <translation>maja</translation>
    </message>
    <message>
        <source>June</source>
        <comment>month inside a spoken date</comment>
        <translation>czerwca</translation>
    </message>
    <message>
        <source>July</source>
        <comment>month inside a spoken date</comment>
        <translation>lipca</translation>
    </message>
    <message>
        <source>August</source>
        <comment>month inside a spoken date</comment>
        <translation>sierpnia</translation>
    </message>
    <message>
        <source>September</source>
        <comment>month inside a spoken date</comment>
        <translation>września</translation>
    </message>
    <message>
        <source>October</source>
        <comment>month inside a spoken date</comment>
        <translation>października</translation>
    </message>
    <message>
        <source>November</source>
        <comment>month inside a spoken date</comment>
        <translation>listopada</translation>
    </message>
    <message>
        <source>December</source>
        <comment>month inside a spoken date</comment>
        <translation>grudnia</translation>
    </message>
    <message>
        <source>JAN</source>
        <comment>three capitals down the grid&apos;s side, unlike any other month&apos;s</comment>
        <translation>STY</translation>
    </message>
    <message>
        <source>FEB</source>
        <comment>three capitals down the grid&apos;s side, unlike any other month&apos;s</comment>
        <translation>LUT</translation>
    </message>
    <message>
        <source>MAR</source>
        <comment>three capitals down the grid&apos;s side, unlike any other month&apos;s</comment>
        <translation>MAR</translation>
    </message>
    <message>
        <source>APR</source>
        <comment>three capitals down the grid&apos;s side, unlike any other month&apos;s</comment>
        <translation>KWI</translation>
    </message>
    <message>
        <source>MAY</source>
        <comment>three capitals down the grid&apos;s side, unlike any other month&apos;s</comment>
        <translation>MAJ</translation>
    </message>
    <message>
        <source>JUN</source>
        <comment>three capitals down the grid&apos;s side, unlike any other month&apos;s</comment>
        <translation>CZE</translation>
    </message>
    <message>
        <source>JUL</source>
        <comment>three capitals down the grid&apos;s side, unlike any other month&apos;s</comment>
        <translation>LIP</translation>
    </message>
    <message>
        <source>AUG</source>
        <comment>three capitals down the grid&apos;s side, unlike any other month&apos;s</comment>
        <translation>SIE</translation>
    </message>
    <message>
        <source>SEP</source>
        <comment>three capitals down the grid&apos;s side, unlike any other month&apos;s</comment>
        <translation>WRZ</translation>
    </message>
    <message>
        <source>OCT</source>
        <comment>three capitals down the grid&apos;s side, unlike any other month&apos;s</comment>
        <translation>PAŹ</translation>
    </message>
    <message>
        <source>NOV</source>
        <comment>three capitals down the grid&apos;s side, unlike any other month&apos;s</comment>
        <translation>LIS</translation>
    </message>
    <message>
        <source>DEC</source>
        <comment>three capitals down the grid&apos;s side, unlike any other month&apos;s</comment>
        <translation>GRU</translation>
    </message>
    <message>
        <source>Jan</source>
        <comment>month in a date: the note&apos;s caption, the list</comment>
        <translation>Sty</translation>
    </message>
    <message>
        <source>Feb</source>
        <comment>month in a date: the note&apos;s caption, the list</comment>
        <translation>Lut</translation>
    </message>
    <message>
        <source>Mar</source>
        <comment>month in a date: the note&apos;s caption, the list</comment>
        <translation>Mar</translation>
    </message>
    <message>
        <source>Apr</source>
        <comment>month in a date: the note&apos;s caption, the list</comment>
        <translation>Kwi</translation>
    </message>
    <message>
        <source>May</source>
        <comment>month in a date: the note&apos;s caption, the list</comment>
        <translation>Maj</translation>
    </message>
    <message>
        <source>Jun</source>
        <comment>month in a date: the note&apos;s caption, the list</comment>
        <translation>Cze</translation>
    </message>
    <message>
        <source>Jul</source>
        <comment>month in a date: the note&apos;s caption, the list</comment>
        <translation>Lip</translation>
    </message>
    <message>
        <source>Aug</source>
        <comment>month in a date: the note&apos;s caption, the list</comment>
        <translation>Sie</translation>
    </message>
    <message>
        <source>Sep</source>
        <comment>month in a date: the note&apos;s caption, the list</comment>
        <translation>Wrz</translation>
    </message>
    <message>
        <source>Oct</source>
        <comment>month in a date: the note&apos;s caption, the list</comment>
        <translation>Paź</translation>
    </message>
    <message>
        <source>Nov</source>
        <comment>month in a date: the note&apos;s caption, the list</comment>
        <translation>Lis</translation>
    </message>
    <message>
        <source>Dec</source>
        <comment>month in a date: the note&apos;s caption, the list</comment>
        <translation>Gru</translation>
    </message>
    <message>
        <source>Monday</source>
        <comment>weekday label, also how a spoken date begins</comment>
        <translation>Poniedziałek</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <comment>weekday label, also how a spoken date begins</comment>
        <translation>Wtorek</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <comment>weekday label, also how a spoken date begins</comment>
        <translation>Środa</translation>
    </message>
    <message>
        <source>Thursday</source>
        <comment>weekday label, also how a spoken date begins</comment>
        <translation>Czwartek</translation>
    </message>
    <message>
        <source>Friday</source>
        <comment>weekday label, also how a spoken date begins</comment>
        <translation>Piątek</translation>
    </message>
    <message>
        <source>Saturday</source>
        <comment>weekday label, also how a spoken date begins</comment>
        <translation>Sobota</translation>
    </message>
    <message>
        <source>Sunday</source>
        <comment>weekday label, also how a spoken date begins</comment>
        <translation>Niedziela</translation>
    </message>
    <message>
        <source>Mon</source>
        <comment>weekday label, shorter form</comment>
        <translation>Pon.</translation>
    </message>
    <message>
        <source>Tue</source>
        <comment>weekday label, shorter form</comment>
        <translation>Wt.</translation>
    </message>
    <message>
        <source>Wed</source>
        <comment>weekday label, shorter form</comment>
        <translation>Śr.</translation>
    </message>
    <message>
        <source>Thu</source>
        <comment>weekday label, shorter form</comment>
        <translation>Czw.</translation>
    </message>
    <message>
        <source>Fri</source>
        <comment>weekday label, shorter form</comment>
        <translation>Pt.</translation>
    </message>
    <message>
        <source>Sat</source>
        <comment>weekday label, shorter form</comment>
        <translation>Sob.</translation>
    </message>
    <message>
        <source>Sun</source>
        <comment>weekday label, shorter form</comment>
        <translation>Niedz.</translation>
    </message>
    <message>
        <source>%1 %2 %3 %4</source>
        <comment>spoken date: %1 weekday, %2 day of the month, %3 month, %4 year</comment>
        <translation>%1, %2 %3 %4</translation>
    </message>
    <message>
        <source>, today</source>
        <comment>spoken after a date</comment>
        <translation>, dzisiaj</translation>
    </message>
    <message>
        <source>, no mark</source>
        <comment>spoken after a date</comment>
        <translation>, bez znaku</translation>
    </message>
    <message>
        <source>, mark %1</source>
        <comment>spoken after a date: %1 is the mark&apos;s kind, 1 to 3</comment>
        <translation>, znak %1</translation>
    </message>
    <message>
        <source>, note %1</source>
        <comment>spoken after a date: %1 is the note</comment>
        <translation>, notatka %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A desktop calendar that shows thirteen weeks at a glance, with marked days and notes.</source>
        <translation>Kalendarz na pulpit, który pokazuje trzynaście tygodni naraz, z zaznaczonymi dniami i notatkami.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Pokaż tę pomoc i zakończ.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Pokaż wersję i zakończ.</translation>
    </message>
    <message>
        <source>Write every marked day as an all-day event to &lt;file&gt; in iCalendar format (- for standard output) and exit, without opening a window or changing the marks.</source>
        <comment>&lt;file&gt; names the value, as the help shows it</comment>
        <translation>Zapisz każdy zaznaczony dzień jako wydarzenie całodniowe do &lt;plik&gt; w formacie iCalendar (- dla standardowego wyjścia) i zakończ, bez otwierania okna i bez zmiany znaków.</translation>
    </message>
    <message>
        <source>file</source>
        <comment>the value&apos;s name in the help</comment>
        <translation>plik</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>nieoczekiwany argument „%1”</translation>
    </message>
    <message>
        <source>--export-ical needs a file name, or - for standard output</source>
        <translation>--export-ical wymaga nazwy pliku albo - dla standardowego wyjścia</translation>
    </message>
    <message>
        <source>the marks in %1 could not be read whole (%2); nothing was exported</source>
        <translation>nie udało się w całości odczytać znaków z %1 (%2); niczego nie wyeksportowano</translation>
    </message>
    <message>
        <source>cannot write the calendar to standard output</source>
        <translation>nie można zapisać kalendarza na standardowe wyjście</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>Print the marked days from today for the next 7 days, or as many days as the number after it says (--agenda 1: today alone), one line each: weekday, date, kind and the note&apos;s first line, parted by tabs; and exit, without opening a window or changing the marks.</source>
        <comment>keep --agenda 1 as it is</comment>
        <translation>Wypisać oznaczone dni od dziś na najbliższe 7 dni albo na tyle dni, ile mówi liczba po opcji (--agenda 1: tylko dziś), po jednym wierszu: dzień tygodnia, data, rodzaj i pierwszy wiersz notatki, rozdzielone tabulatorami; i zakończyć, nie otwierając okna ani nie zmieniając znaków.</translation>
    </message>
    <message>
        <source>--agenda and --export-ical cannot be given together</source>
        <translation>--agenda i --export-ical nie mogą być podane razem</translation>
    </message>
    <message>
        <source>--agenda and --import-ical cannot be given together</source>
        <translation>--agenda i --import-ical nie mogą być podane razem</translation>
    </message>
    <message>
        <source>--agenda takes a whole number of days from 1 to %1, not &apos;%2&apos;</source>
        <translation>--agenda przyjmuje całkowitą liczbę dni od 1 do %1, a nie „%2”</translation>
    </message>
    <message>
        <source>the marks in %1 could not be read whole (%2); no agenda was printed</source>
        <translation>nie udało się w całości odczytać znaków z %1 (%2); nie wypisano żadnej agendy</translation>
    </message>
    <message>
        <source>mark %1</source>
        <comment>the kind of a marked day in the agenda; %1 is 1, 2 or 3</comment>
        <translation>znak %1</translation>
    </message>
    <message>
        <source>cannot write the agenda to standard output</source>
        <translation>nie można zapisać agendy na standardowe wyjście</translation>
    </message>
    <message>
        <source>Mark the days of the events in the iCalendar file &lt;file&gt; (- for standard input), print what was taken and what was not, and exit, without opening a window. May be given more than once.</source>
        <comment>&lt;file&gt; names the value, as the help shows it</comment>
        <translation>Zaznacz dni wydarzeń z pliku iCalendar &lt;plik&gt; (- dla standardowego wejścia), wypisz, co zostało wzięte, a co nie, i zakończ, bez otwierania okna. Można podać więcej niż raz.</translation>
    </message>
    <message>
        <source>With --import-ical: the occurrences of recurring events from &lt;date&gt; (YYYY-MM-DD); today when not given.</source>
        <comment>&lt;date&gt; names the value, as the help shows it</comment>
        <translation>Z --import-ical: powtórzenia wydarzeń cyklicznych od &lt;data&gt; (RRRR-MM-DD); domyślnie dzisiaj.</translation>
    </message>
    <message>
        <source>date</source>
        <comment>the value&apos;s name in the help</comment>
        <translation>data</translation>
    </message>
    <message>
        <source>With --import-ical: the occurrences of recurring events up to &lt;date&gt; (YYYY-MM-DD), included; a year after the start when not given.</source>
        <comment>&lt;date&gt; names the value, as the help shows it</comment>
        <translation>Z --import-ical: powtórzenia wydarzeń cyklicznych do &lt;data&gt; (RRRR-MM-DD) włącznie; domyślnie rok po początku.</translation>
    </message>
    <message>
        <source>With --import-ical: give every imported day the mark &lt;n&gt; (1, 2 or 3) instead of its event&apos;s.</source>
        <comment>&lt;n&gt; names the value, as the help shows it</comment>
        <translation>Z --import-ical: nadaj każdemu importowanemu dniowi znak &lt;n&gt; (1, 2 lub 3) zamiast znaku jego wydarzenia.</translation>
    </message>
    <message>
        <source>n</source>
        <comment>the value&apos;s name in the help</comment>
        <translation>n</translation>
    </message>
    <message>
        <source>With --import-ical: print what the import would do, and change nothing.</source>
        <translation>Z --import-ical: wypisz, co zrobiłby import, i niczego nie zmieniaj.</translation>
    </message>
    <message>
        <source>--export-ical and --import-ical cannot be given together</source>
        <translation>--export-ical i --import-ical nie mogą być podane razem</translation>
    </message>
    <message>
        <source>--import-ical needs a file name, or - for standard input</source>
        <translation>--import-ical wymaga nazwy pliku albo - dla standardowego wejścia</translation>
    </message>
    <message>
        <source>standard input can be imported only once</source>
        <translation>standardowe wejście można zaimportować tylko raz</translation>
    </message>
    <message>
        <source>--%1 goes with --import-ical</source>
        <translation>--%1 działa tylko z --import-ical</translation>
    </message>
    <message>
        <source>--from needs one date, YYYY-MM-DD, from 0100-01-01 to 9999-12-31</source>
        <translation>--from wymaga jednej daty, RRRR-MM-DD, od 0100-01-01 do 9999-12-31</translation>
    </message>
    <message>
        <source>--to needs one date, YYYY-MM-DD, from 0100-01-01 to 9999-12-31</source>
        <translation>--to wymaga jednej daty, RRRR-MM-DD, od 0100-01-01 do 9999-12-31</translation>
    </message>
    <message>
        <source>--to is before --from</source>
        <translation>--to jest przed --from</translation>
    </message>
    <message>
        <source>--kind needs one mark: 1, 2 or 3</source>
        <translation>--kind wymaga jednego znaku: 1, 2 lub 3</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>standardowe wejście</translation>
    </message>
    <message>
        <source>Tolve is open on these marks; close it and import again. Nothing was imported.</source>
        <translation>Tolve jest otwarty na tych znakach; zamknij go i zaimportuj ponownie. Niczego nie zaimportowano.</translation>
    </message>
    <message>
        <source>--to %1 is before the start of the import, %2</source>
        <translation>--to %1 jest przed początkiem importu, %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2; nothing was imported</source>
        <translation>nie można odczytać %1: %2; niczego nie zaimportowano</translation>
    </message>
    <message>
        <source>%1 is not an iCalendar file: %2; nothing was imported</source>
        <translation>%1 nie jest plikiem iCalendar: %2; niczego nie zaimportowano</translation>
    </message>
    <message>
        <source>the marks in %1 could not be read whole (%2); the dry run starts from what could be read</source>
        <translation>nie udało się w całości odczytać znaków z %1 (%2); próba zaczyna od tego, co dało się odczytać</translation>
    </message>
    <message>
        <source>the imported marks could not be saved in %1</source>
        <translation>nie udało się zapisać zaimportowanych znaków w %1</translation>
    </message>
</context>
<context>
    <name>DisplayOpening</name>
    <message>
        <source>Tolve needs a graphical display (X11 or Wayland), and none could be opened</source>
        <translation>Tolve potrzebuje ekranu graficznego (X11 lub Wayland), a nie udało się otworzyć żadnego</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>to-dos</source>
        <translation>zadania</translation>
    </message>
    <message>
        <source>journal entries</source>
        <translation>wpisy dziennika</translation>
    </message>
    <message>
        <source>events outside the years 100 to 9999</source>
        <translation>wydarzenia spoza lat 100–9999</translation>
    </message>
    <message>
        <source>events without a start</source>
        <translation>wydarzenia bez początku</translation>
    </message>
    <message>
        <source>cancelled events and occurrences</source>
        <translation>odwołane wydarzenia i powtórzenia</translation>
    </message>
    <message>
        <source>occurrences beyond what one import works out</source>
        <translation>powtórzenia ponad to, co oblicza jeden import</translation>
    </message>
    <message>
        <source>events beyond the 100000 one import reads</source>
        <translation>wydarzenia ponad 100000, które czyta jeden import</translation>
    </message>
    <message>
        <source>recurrence rules libical cannot follow</source>
        <translation>reguły powtarzania, których libical nie potrafi śledzić</translation>
    </message>
    <message>
        <source>it is larger than 64 MiB</source>
        <translation>jest większy niż 64 MiB</translation>
    </message>
    <message>
        <source>it holds binary data, not iCalendar text</source>
        <translation>zawiera dane binarne, a nie tekst iCalendar</translation>
    </message>
    <message>
        <source>it holds no iCalendar calendar (VCALENDAR)</source>
        <translation>nie zawiera kalendarza iCalendar (VCALENDAR)</translation>
    </message>
    <message>
        <source>Nothing was imported: %1</source>
        <translation>Niczego nie zaimportowano: %1</translation>
    </message>
    <message>
        <source>A dry run: nothing was changed. The import would do this:</source>
        <translation>Próba: niczego nie zmieniono. Import zrobiłby to:</translation>
    </message>
    <message>
        <source>Days taken: %1</source>
        <translation>Wzięte dni: %1</translation>
    </message>
    <message>
        <source>Days updated: %1</source>
        <translation>Zaktualizowane dni: %1</translation>
    </message>
    <message>
        <source>Days already marked, left as they were: %1</source>
        <translation>Dni już zaznaczone, pozostawione bez zmian: %1</translation>
    </message>
    <message>
        <source>Days not taken because the table is full: %1</source>
        <translation>Dni niewzięte, bo tabela jest pełna: %1</translation>
    </message>
    <message>
        <source>Notes cut to 200 characters: %1</source>
        <translation>Notatki przycięte do 200 znaków: %1</translation>
    </message>
    <message>
        <source>Days outside the years 100 to 9999, left out: %1</source>
        <translation>Dni spoza lat 100–9999, pominięte: %1</translation>
    </message>
    <message>
        <source>Skipped:</source>
        <translation>Pominięto:</translation>
    </message>
    <message>
        <source>Nothing can be imported: %1</source>
        <translation>Niczego nie można zaimportować: %1</translation>
    </message>
    <message>
        <source>Days to take: %1</source>
        <translation>Dni do wzięcia: %1</translation>
    </message>
    <message>
        <source>Days to update: %1</source>
        <translation>Dni do zaktualizowania: %1</translation>
    </message>
    <message>
        <source>Days already marked, left as they are: %1</source>
        <translation>Dni już zaznaczone, pozostawione bez zmian: %1</translation>
    </message>
    <message>
        <source>Events and days skipped: %1</source>
        <translation>Pominięte wydarzenia i dni: %1</translation>
    </message>
    <message>
        <source>recurring events after the year 2582, where libical stops</source>
        <translation>wydarzenia cykliczne po roku 2582, na którym libical się zatrzymuje</translation>
    </message>
</context>
<context>
    <name>MarkFile</name>
    <message>
        <source>Tolve took in no marked day from the conflict copy
%1
that %2 left beside the mark file, but could not write the mark file, so the copy is left as it is.</source>
        <translation>Tolve nie przejął żadnego zaznaczonego dnia z kopii konfliktowej
%1
pozostawionej przez %2 obok pliku znaków, ale nie mógł zapisać pliku znaków, więc kopia zostaje bez zmian.</translation>
    </message>
    <message numerus="yes">
        <source>Tolve took in %n marked days from the conflict copy
%1
that %2 left beside the mark file, but could not write the mark file, so the copy is left as it is.</source>
        <translation>
            <numerusform>Tolve przejął %n zaznaczony dzień z kopii konfliktowej
%1
pozostawionej przez %2 obok pliku znaków, ale nie mógł zapisać pliku znaków, więc kopia zostaje bez zmian.</numerusform>
            <numerusform>Tolve przejął %n zaznaczone dni z kopii konfliktowej
%1
pozostawionej przez %2 obok pliku znaków, ale nie mógł zapisać pliku znaków, więc kopia zostaje bez zmian.</numerusform>
            <numerusform>Tolve przejął %n zaznaczonych dni z kopii konfliktowej
%1
pozostawionej przez %2 obok pliku znaków, ale nie mógł zapisać pliku znaków, więc kopia zostaje bez zmian.</numerusform>
        </translation>
    </message>
    <message>
        <source>Tolve took in no marked day from the conflict copy
%1
that %2 left beside the mark file, but could not remove the copy, so it is left as it is.</source>
        <translation>Tolve nie przejął żadnego zaznaczonego dnia z kopii konfliktowej
%1
pozostawionej przez %2 obok pliku znaków, ale nie mógł usunąć kopii, więc zostaje ona bez zmian.</translation>
    </message>
    <message numerus="yes">
        <source>Tolve took in %n marked days from the conflict copy
%1
that %2 left beside the mark file, but could not remove the copy, so it is left as it is.</source>
        <translation>
            <numerusform>Tolve przejął %n zaznaczony dzień z kopii konfliktowej
%1
pozostawionej przez %2 obok pliku znaków, ale nie mógł usunąć kopii, więc zostaje ona bez zmian.</numerusform>
            <numerusform>Tolve przejął %n zaznaczone dni z kopii konfliktowej
%1
pozostawionej przez %2 obok pliku znaków, ale nie mógł usunąć kopii, więc zostaje ona bez zmian.</numerusform>
            <numerusform>Tolve przejął %n zaznaczonych dni z kopii konfliktowej
%1
pozostawionej przez %2 obok pliku znaków, ale nie mógł usunąć kopii, więc zostaje ona bez zmian.</numerusform>
        </translation>
    </message>
    <message>
        <source>Tolve took in no marked day from the conflict copy
%1
that %2 left beside the mark file, and removed the copy.</source>
        <translation>Tolve nie przejął żadnego zaznaczonego dnia z kopii konfliktowej
%1
pozostawionej przez %2 obok pliku znaków i usunął kopię.</translation>
    </message>
    <message numerus="yes">
        <source>Tolve took in %n marked days from the conflict copy
%1
that %2 left beside the mark file, and removed the copy.</source>
        <translation>
            <numerusform>Tolve przejął %n zaznaczony dzień z kopii konfliktowej
%1
pozostawionej przez %2 obok pliku znaków i usunął kopię.</numerusform>
            <numerusform>Tolve przejął %n zaznaczone dni z kopii konfliktowej
%1
pozostawionej przez %2 obok pliku znaków i usunął kopię.</numerusform>
            <numerusform>Tolve przejął %n zaznaczonych dni z kopii konfliktowej
%1
pozostawionej przez %2 obok pliku znaków i usunął kopię.</numerusform>
        </translation>
    </message>
    <message>
        <source>it is not a plain file of yours</source>
        <translation>to nie jest zwykły plik należący do bieżącego użytkownika</translation>
    </message>
    <message>
        <source>it holds lines that are not marks as Tolve writes them, or more than 100 of them</source>
        <translation>zawiera wiersze, które nie są znakami w postaci zapisywanej przez Tolve, albo ponad 100 znaków</translation>
    </message>
    <message>
        <source>Tolve could not read the conflict copy
%1
that %2 left beside the mark file whole as marks (%3), so it is left as it is.</source>
        <translation>Tolve nie mógł w całości odczytać jako znaków kopii konfliktowej
%1
pozostawionej przez %2 obok pliku znaków (%3), więc zostaje ona bez zmian.</translation>
    </message>
    <message>
        <source>Tolve could not merge the conflict copy
%1
that %2 left beside the mark file: its marks that differ from Tolve&apos;s could not be kept aside (%3), so it is left as it is.</source>
        <translation>Tolve nie mógł scalić kopii konfliktowej
%1
pozostawionej przez %2 obok pliku znaków: jej znaków różniących się od znaków Tolve nie udało się odłożyć (%3), więc zostaje ona bez zmian.</translation>
    </message>
    <message>
        <source>Its marks that Tolve could not take in (days Tolve marks otherwise, or past the hundredth mark) are kept as
%1</source>
        <translation>Jej znaki, których Tolve nie mógł przejąć (dni, które Tolve zaznacza inaczej, lub wykraczające poza setny znak), są zachowane jako
%1</translation>
    </message>
    <message numerus="yes">
        <source>- %n lines past the hundredth mark (at most 100 days can be marked)</source>
        <translation>
            <numerusform>- %n wiersz poza setnym znakiem (można zaznaczyć najwyżej 100 dni)</numerusform>
            <numerusform>- %n wiersze poza setnym znakiem (można zaznaczyć najwyżej 100 dni)</numerusform>
            <numerusform>- %n wierszy poza setnym znakiem (można zaznaczyć najwyżej 100 dni)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>- %n lines repeating a day read before</source>
        <translation>
            <numerusform>- %n wiersz powtarzający dzień odczytany wcześniej</numerusform>
            <numerusform>- %n wiersze powtarzające dzień odczytany wcześniej</numerusform>
            <numerusform>- %n wierszy powtarzających dzień odczytany wcześniej</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>- %n lines with a date that is no real day of the years 100 to 9999</source>
        <translation>
            <numerusform>- %n wiersz z datą, która nie jest prawdziwym dniem lat od 100 do 9999</numerusform>
            <numerusform>- %n wiersze z datą, która nie jest prawdziwym dniem lat od 100 do 9999</numerusform>
            <numerusform>- %n wierszy z datą, która nie jest prawdziwym dniem lat od 100 do 9999</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>- %n lines with a date too large to be read</source>
        <translation>
            <numerusform>- %n wiersz z datą zbyt dużą, by ją odczytać</numerusform>
            <numerusform>- %n wiersze z datą zbyt dużą, by ją odczytać</numerusform>
            <numerusform>- %n wierszy z datą zbyt dużą, by ją odczytać</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>- %n lines with a kind of mark other than 1, 2 or 3</source>
        <translation>
            <numerusform>- %n wiersz z rodzajem znaku innym niż 1, 2 lub 3</numerusform>
            <numerusform>- %n wiersze z rodzajem znaku innym niż 1, 2 lub 3</numerusform>
            <numerusform>- %n wierszy z rodzajem znaku innym niż 1, 2 lub 3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>- %n lines that are not marks</source>
        <translation>
            <numerusform>- %n wiersz, który nie jest znakiem</numerusform>
            <numerusform>- %n wiersze, które nie są znakami</numerusform>
            <numerusform>- %n wierszy, które nie są znakami</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>- %n lines not in UTF-8, read as Windows-1252 and written in UTF-8 from now on</source>
        <translation>
            <numerusform>- %n wiersz nie w UTF-8, odczytany jako Windows-1252 i odtąd zapisywany w UTF-8</numerusform>
            <numerusform>- %n wiersze nie w UTF-8, odczytane jako Windows-1252 i odtąd zapisywane w UTF-8</numerusform>
            <numerusform>- %n wierszy nie w UTF-8, odczytanych jako Windows-1252 i odtąd zapisywanych w UTF-8</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>- %n lines that will be written differently</source>
        <translation>
            <numerusform>- %n wiersz, który zostanie zapisany inaczej</numerusform>
            <numerusform>- %n wiersze, które zostaną zapisane inaczej</numerusform>
            <numerusform>- %n wierszy, które zostaną zapisane inaczej</numerusform>
        </translation>
    </message>
    <message>
        <source>its folder could not be flushed to disk: %1</source>
        <translation>nie udało się zrzucić folderu na dysk: %1</translation>
    </message>
    <message>
        <source>A save of the mark file
%1
was interrupted and left beside it a version that may hold marks Tolve did not write. It could not be renamed, so it is left as
%2</source>
        <translation>Zapis pliku znaków
%1
został przerwany i pozostawił obok niego wersję, która może zawierać znaki niezapisane przez Tolve. Nie udało się zmienić jej nazwy, więc pozostaje jako
%2</translation>
    </message>
    <message>
        <source>A save of the mark file
%1
was interrupted and left beside it a version that may hold marks Tolve did not write. That version is kept as
%2</source>
        <translation>Zapis pliku znaków
%1
został przerwany i pozostawił obok niego wersję, która może zawierać znaki niezapisane przez Tolve. Ta wersja jest zachowana jako
%2</translation>
    </message>
    <message>
        <source>The marks in
%1
are newer than those in
%2
(Tolve could not write that file when it last saved there). Tolve shows the newer marks and saves them in that file again.</source>
        <translation>Znaki w
%1
są nowsze niż te w
%2
(Tolve nie mógł zapisać tamtego pliku, gdy ostatnio w nim zapisywał). Tolve pokazuje nowsze znaki i zapisuje je znowu w tamtym pliku.</translation>
    </message>
    <message numerus="yes">
        <source>Tolve could not read all of the mark file
%1
(%2).

It shows the %n marks it could read.</source>
        <translation>
            <numerusform>Tolve nie mógł odczytać całego pliku znaków
%1
(%2).

Pokazuje %n znak, który udało się odczytać.</numerusform>
            <numerusform>Tolve nie mógł odczytać całego pliku znaków
%1
(%2).

Pokazuje %n znaki, które udało się odczytać.</numerusform>
            <numerusform>Tolve nie mógł odczytać całego pliku znaków
%1
(%2).

Pokazuje %n znaków, które udało się odczytać.</numerusform>
        </translation>
    </message>
    <message>
        <source>So that none of the others is lost, that file will not be overwritten: when Tolve saves, it is kept beside the new one as %1.</source>
        <translation>Aby żaden z pozostałych nie przepadł, ten plik nie zostanie nadpisany: przy zapisie Tolve zachowa go obok nowego jako %1.</translation>
    </message>
    <message>
        <source>That file is left as it is.</source>
        <translation>Ten plik pozostaje bez zmian.</translation>
    </message>
    <message numerus="yes">
        <source>Tolve skipped or changed %n lines of the mark file
%1
when it read it:
%2</source>
        <translation>
            <numerusform>Podczas odczytu pliku znaków
%1
Tolve pominął lub zmienił %n wiersz:
%2</numerusform>
            <numerusform>Podczas odczytu pliku znaków
%1
Tolve pominął lub zmienił %n wiersze:
%2</numerusform>
            <numerusform>Podczas odczytu pliku znaków
%1
Tolve pominął lub zmienił %n wierszy:
%2</numerusform>
        </translation>
    </message>
    <message>
        <source>So that nothing of it is lost, the file as it was is kept as
%1</source>
        <translation>Aby nic z niego nie przepadło, plik w dotychczasowej postaci jest zachowany jako
%1</translation>
    </message>
    <message>
        <source>It could not be copied aside now (%1), so when Tolve saves, the file as it was is kept beside the new one as %2.</source>
        <translation>Nie udało się go teraz skopiować (%1), więc przy zapisie Tolve zachowa plik w dotychczasowej postaci obok nowego jako %2.</translation>
    </message>
    <message>
        <source>Tolve can write its marks neither beside the program in
%1
nor in your own folder
%2

The marks you make in this session cannot be saved.</source>
        <translation>Tolve nie może zapisywać swoich znaków ani obok programu w
%1
ani we własnym folderze użytkownika
%2

Znaków zaznaczonych w tej sesji nie można zapisać.</translation>
    </message>
    <message>
        <source>The mark file
%1
was changed by another program while Tolve was open. That version is kept as
%2</source>
        <translation>Plik znaków
%1
został zmieniony przez inny program, gdy Tolve był otwarty. Ta wersja jest zachowana jako
%2</translation>
    </message>
    <message>
        <source>Tolve could not read all of the mark file
%1
when it started. That file is kept as
%2</source>
        <translation>Tolve nie mógł odczytać całego pliku znaków
%1
przy uruchomieniu. Ten plik jest zachowany jako
%2</translation>
    </message>
    <message>
        <source>The mark file
%1
as it was before Tolve first wrote it is kept as
%2</source>
        <translation>Plik znaków
%1
w postaci sprzed pierwszego zapisu przez Tolve jest zachowany jako
%2</translation>
    </message>
    <message>
        <source>its earlier contents, kept aside, could not be flushed to disk: %1</source>
        <translation>nie udało się zrzucić na dysk jego odłożonej wcześniejszej zawartości: %1</translation>
    </message>
    <message>
        <source>its earlier contents could not be kept aside</source>
        <translation>nie udało się odłożyć jego wcześniejszej zawartości</translation>
    </message>
    <message>
        <source>it could not be renamed to %1</source>
        <translation>nie udało się zmienić jego nazwy na %1</translation>
    </message>
    <message>
        <source>its earlier contents could not be kept aside: %1</source>
        <translation>nie udało się odłożyć jego wcześniejszej zawartości: %1</translation>
    </message>
    <message numerus="yes">
        <source>The mark file
%1
was changed by another program while Tolve was open, and no longer holds %n marked days that Tolve showed. That version is kept as it is; the days it lacks are kept as
%2</source>
        <translation>
            <numerusform>Plik znaków
%1
został zmieniony przez inny program, gdy Tolve był otwarty, i nie zawiera już %n zaznaczonego dnia, który Tolve pokazywał. Ta wersja pozostaje bez zmian; brakujący dzień jest zachowany jako
%2</numerusform>
            <numerusform>Plik znaków
%1
został zmieniony przez inny program, gdy Tolve był otwarty, i nie zawiera już %n zaznaczonych dni, które Tolve pokazywał. Ta wersja pozostaje bez zmian; brakujące dni są zachowane jako
%2</numerusform>
            <numerusform>Plik znaków
%1
został zmieniony przez inny program, gdy Tolve był otwarty, i nie zawiera już %n zaznaczonych dni, które Tolve pokazywał. Ta wersja pozostaje bez zmian; brakujące dni są zachowane jako
%2</numerusform>
        </translation>
    </message>
    <message>
        <source>The mark file
%1
was changed by another program while Tolve was open. Tolve has merged that version&apos;s marks with its own.</source>
        <translation>Plik znaków
%1
został zmieniony przez inny program, gdy Tolve był otwarty. Tolve scalił znaki tej wersji ze swoimi.</translation>
    </message>
    <message numerus="yes">
        <source>Both changed %1: Tolve kept its own marks of those days.</source>
        <translation>
            <numerusform>Obie strony zmieniły %1: Tolve zachował własne znaki tego dnia.</numerusform>
            <numerusform>Obie strony zmieniły %1: Tolve zachował własne znaki tych dni.</numerusform>
            <numerusform>Obie strony zmieniły %1: Tolve zachował własne znaki tych dni.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 did not fit beside the other marks (at most 100 days can be marked).</source>
        <translation>
            <numerusform>%1 nie zmieścił się obok pozostałych znaków (można zaznaczyć najwyżej 100 dni).</numerusform>
            <numerusform>%1 nie zmieściły się obok pozostałych znaków (można zaznaczyć najwyżej 100 dni).</numerusform>
            <numerusform>%1 nie zmieściły się obok pozostałych znaków (można zaznaczyć najwyżej 100 dni).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>That version holds no mark at all, not even %1.</source>
        <translation>
            <numerusform>Ta wersja nie zawiera żadnego znaku, nawet dla %1.</numerusform>
            <numerusform>Ta wersja nie zawiera żadnego znaku, nawet dla %1.</numerusform>
            <numerusform>Ta wersja nie zawiera żadnego znaku, nawet dla %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>So that nothing is lost, the marks of the days that are not in the file now are kept as
%1</source>
        <translation>
            <numerusform>Aby nic nie przepadło, znaki tego dnia, których nie ma teraz w pliku, są zachowane jako
%1</numerusform>
            <numerusform>Aby nic nie przepadło, znaki tych dni, których nie ma teraz w pliku, są zachowane jako
%1</numerusform>
            <numerusform>Aby nic nie przepadło, znaki tych dni, których nie ma teraz w pliku, są zachowane jako
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Tolve could not write the mark file
%1
(%2).

The marks were saved instead in
%3</source>
        <translation>Tolve nie mógł zapisać pliku znaków
%1
(%2).

Znaki zostały zamiast tego zapisane w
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
        <translation>Tolve nie mógł zapisać pliku znaków
%1
(%2)
ani zapisać znaków zamiast tego w
%3
(%4).

Znaków z tej sesji nie udało się zapisać.</translation>
    </message>
    <message>
        <source>Tolve has written its marks in
%1
again. The marks it had saved instead in
%2
may hold some it does not show; they are kept as
%3</source>
        <translation>Tolve zapisał swoje znaki w
%1
ponownie. Znaki zapisane zamiast tego w
%2
mogą zawierać niektóre, których nie pokazuje; są zachowane jako
%3</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>to jest folder</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>jest większy niż %1 MiB</translation>
    </message>
    <message>
        <source>no unused temporary name was found</source>
        <translation>nie znaleziono wolnej nazwy tymczasowej</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>błąd %1</translation>
    </message>
</context>
<context>
    <name>MarkLimitMessage</name>
    <message>
        <source>You have marked%1 days (max)</source>
        <comment>%1 is the number with its leading blank</comment>
        <translation>Zaznaczono już%1 dni (maksimum)</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Użycie: %1</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opcje:</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opcje]</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Nieznana opcja „%1”.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Nieznane opcje: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Brak wartości po „%1”.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Nieoczekiwana wartość po „%1”.</translation>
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
        <translation>&amp;Tak</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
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
        <translation>Tolve jest już otwarty ze znakami z
%1</translation>
    </message>
    <message>
        <source>Tolve is open on these marks with a box or the note dialog open; close it and import again. Nothing was imported.</source>
        <translation>Tolve jest otwarty z tymi znakami i ma otwarte okno komunikatu lub okno notatki; zamknij je i zaimportuj ponownie. Nic nie zaimportowano.</translation>
    </message>
    <message>
        <source>the open Tolve takes at most 16 MiB of iCalendar at a time; nothing was imported</source>
        <translation>otwarty Tolve przyjmuje naraz najwyżej 16 MiB danych iCalendar; nic nie zaimportowano</translation>
    </message>
    <message>
        <source>Tolve is open on these marks and did not answer; close it and import again. Nothing was imported.</source>
        <translation>Tolve jest otwarty z tymi znakami i nie odpowiedział; zamknij go i zaimportuj ponownie. Nic nie zaimportowano.</translation>
    </message>
</context>
<context>
    <name>CalendarImport</name>
    <message>
        <source>The file %1 could not be read: %2</source>
        <translation>Nie można odczytać pliku %1: %2</translation>
    </message>
    <message>
        <source>The file %1 is too big for a calendar.</source>
        <translation>Plik %1 jest za duży na kalendarz.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importuj</translation>
    </message>
</context>
<context>
    <name>tolve::CalendarWindow</name>
    <message>
        <source>Current  Month</source>
        <translation>Bieżący  miesiąc</translation>
    </message>
    <message>
        <source>All  Dates</source>
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Miesiąc</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Rok</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Następny miesiąc</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Poprzedni miesiąc</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Następny rok</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Poprzedni rok</translation>
    </message>
    <message>
        <source>Opens the list of marked dates (%1)</source>
        <translation>Otwiera listę zaznaczonych dni (%1)</translation>
    </message>
</context>
<context>
    <name>tolve::DayButton</name>
    <message>
        <source>Edit note</source>
        <translation>Edytuj notatkę</translation>
    </message>
    <message>
        <source>Opens the note of the day</source>
        <translation>Otwiera notatkę dnia</translation>
    </message>
</context>
<context>
    <name>tolve::MarkedDatesWindow</name>
    <message>
        <source>Marked Dates</source>
        <translation>Zaznaczone dni</translation>
    </message>
    <message>
        <source>Marked dates</source>
        <translation>Zaznaczone dni</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Czy na pewno?</translation>
    </message>
    <message>
        <source>Clear all dates</source>
        <translation>Wyczyść wszystkie dni</translation>
    </message>
</context>
<context>
    <name>tolve::NoteDialog</name>
    <message>
        <source>Save Note</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Clear Date</source>
        <translation>Usuń dzień</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Remove Note</source>
        <translation>Usuń notatkę</translation>
    </message>
    <message>
        <source>Note of %1</source>
        <translation>Notatka: %1</translation>
    </message>
    <message>
        <source>Stores the note and closes</source>
        <translation>Zapisuje notatkę i zamyka</translation>
    </message>
    <message>
        <source>Closes the note</source>
        <translation>Zamyka notatkę</translation>
    </message>
    <message>
        <source>Removes the mark and the note of %1</source>
        <translation>Usuwa znak i notatkę: %1</translation>
    </message>
</context>
</TS>
