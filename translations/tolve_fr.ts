<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CalendarWords</name>
    <message>
        <source>January</source>
        <comment>month display</comment>
        <translation>Janvier</translation>
    </message>
    <message>
        <source>February</source>
        <comment>month display</comment>
        <translation>Février</translation>
    </message>
    <message>
        <source>March</source>
        <comment>month display</comment>
        <translation>Mars</translation>
    </message>
    <message>
        <source>April</source>
        <comment>month display</comment>
        <translation>Avril</translation>
    </message>
    <message>
        <source>May</source>
        <comment>month display</comment>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <comment>month display</comment>
        <translation>Juin</translation>
    </message>
    <message>
        <source>July</source>
        <comment>month display</comment>
        <translation>Juillet</translation>
    </message>
    <message>
        <source>August</source>
        <comment>month display</comment>
        <translation>Août</translation>
    </message>
    <message>
        <source>September</source>
        <comment>month display</comment>
        <translation>Septembre</translation>
    </message>
    <message>
        <source>October</source>
        <comment>month display</comment>
        <translation>Octobre</translation>
    </message>
    <message>
        <source>November</source>
        <comment>month display</comment>
        <translation>Novembre</translation>
    </message>
    <message>
        <source>December</source>
        <comment>month display</comment>
        <translation>Décembre</translation>
    </message>
    <message>
        <source>Jan</source>
        <comment>month display, shorter form</comment>
        <translation>Janv.</translation>
    </message>
    <message>
        <source>Feb</source>
        <comment>month display, shorter form</comment>
        <translation>Févr.</translation>
    </message>
    <message>
        <source>Mar</source>
        <comment>month display, shorter form</comment>
        <translation>Mars</translation>
    </message>
    <message>
        <source>Apr</source>
        <comment>month display, shorter form</comment>
        <translation>Avr.</translation>
    </message>
    <message>
        <source>May</source>
        <comment>month display, shorter form</comment>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Jun</source>
        <comment>month display, shorter form</comment>
        <translation>Juin</translation>
    </message>
    <message>
        <source>Jul</source>
        <comment>month display, shorter form</comment>
        <translation>Juil.</translation>
    </message>
    <message>
        <source>Aug</source>
        <comment>month display, shorter form</comment>
        <translation>Août</translation>
    </message>
    <message>
        <source>Sep</source>
        <comment>month display, shorter form</comment>
        <translation>Sept.</translation>
    </message>
    <message>
        <source>Oct</source>
        <comment>month display, shorter form</comment>
        <translation>Oct.</translation>
    </message>
    <message>
        <source>Nov</source>
        <comment>month display, shorter form</comment>
        <translation>Nov.</translation>
    </message>
    <message>
        <source>Dec</source>
        <comment>month display, shorter form</comment>
        <translation>Déc.</translation>
    </message>
    <message>
        <source>January</source>
        <comment>month inside a spoken date</comment>
        <translation>janvier</translation>
    </message>
    <message>
        <source>February</source>
        <comment>month inside a spoken date</comment>
        <translation>février</translation>
    </message>
    <message>
        <source>March</source>
        <comment>month inside a spoken date</comment>
        <translation>mars</translation>
    </message>
    <message>
        <source>April</source>
        <comment>month inside a spoken date</comment>
        <translation>avril</translation>
    </message>
    <message>
        <source>May</source>
        <comment>month inside a spoken date</comment>
        <translation>mai</translation>
    </message>
    <message>
        <source>June</source>
        <comment>month inside a spoken date</comment>
        <translation>juin</translation>
    </message>
    <message>
        <source>July</source>
        <comment>month inside a spoken date</comment>
        <translation>juillet</translation>
    </message>
    <message>
        <source>August</source>
        <comment>month inside a spoken date</comment>
        <translation>août</translation>
    </message>
    <message>
        <source>September</source>
        <comment>month inside a spoken date</comment>
        <translation>septembre</translation>
    </message>
    <message>
        <source>October</source>
        <comment>month inside a spoken date</comment>
        <translation>octobre</translation>
    </message>
    <message>
        <source>November</source>
        <comment>month inside a spoken date</comment>
        <translation>novembre</translation>
    </message>
    <message>
        <source>December</source>
        <comment>month inside a spoken date</comment>
        <translation>décembre</translation>
    </message>
    <message>
        <source>JAN</source>
        <comment>three capitals down the grid&apos;s side, unlike any other month&apos;s</comment>
        <translation>JAN</translation>
    </message>
    <message>
        <source>FEB</source>
        <comment>three capitals down the grid&apos;s side, unlike any other month&apos;s</comment>
        <translation>FÉV</translation>
    </message>
    <message>
        <source>MAR</source>
        <comment>three capitals down the grid&apos;s side, unlike any other month&apos;s</comment>
        <translation>MAR</translation>
    </message>
    <message>
        <source>APR</source>
        <comment>three capitals down the grid&apos;s side, unlike any other month&apos;s</comment>
        <translation>AVR</translation>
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
        <translation>AOÛ</translation>
    </message>
    <message>
        <source>SEP</source>
        <comment>three capitals down the grid&apos;s side, unlike any other month&apos;s</comment>
        <translation>SEP</translation>
    </message>
    <message>
        <source>OCT</source>
        <comment>three capitals down the grid&apos;s side, unlike any other month&apos;s</comment>
        <translation>OCT</translation>
    </message>
    <message>
        <source>NOV</source>
        <comment>three capitals down the grid&apos;s side, unlike any other month&apos;s</comment>
        <translation>NOV</translation>
    </message>
    <message>
        <source>DEC</source>
        <comment>three capitals down the grid&apos;s side, unlike any other month&apos;s</comment>
        <translation>DÉC</translation>
    </message>
    <message>
        <source>Jan</source>
        <comment>month in a date: the note&apos;s caption, the list</comment>
        <translation>Jan</translation>
    </message>
    <message>
        <source>Feb</source>
        <comment>month in a date: the note&apos;s caption, the list</comment>
        <translation>Fév</translation>
    </message>
    <message>
        <source>Mar</source>
        <comment>month in a date: the note&apos;s caption, the list</comment>
        <translation>Mar</translation>
    </message>
    <message>
        <source>Apr</source>
        <comment>month in a date: the note&apos;s caption, the list</comment>
        <translation>Avr</translation>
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
        <translation>Aoû</translation>
    </message>
    <message>
        <source>Sep</source>
        <comment>month in a date: the note&apos;s caption, the list</comment>
        <translation>Sep</translation>
    </message>
    <message>
        <source>Oct</source>
        <comment>month in a date: the note&apos;s caption, the list</comment>
        <translation>Oct</translation>
    </message>
    <message>
        <source>Nov</source>
        <comment>month in a date: the note&apos;s caption, the list</comment>
        <translation>Nov</translation>
    </message>
    <message>
        <source>Dec</source>
        <comment>month in a date: the note&apos;s caption, the list</comment>
        <translation>Déc</translation>
    </message>
    <message>
        <source>Monday</source>
        <comment>weekday label, also how a spoken date begins</comment>
        <translation>Lundi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <comment>weekday label, also how a spoken date begins</comment>
        <translation>Mardi</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <comment>weekday label, also how a spoken date begins</comment>
        <translation>Mercredi</translation>
    </message>
    <message>
        <source>Thursday</source>
        <comment>weekday label, also how a spoken date begins</comment>
        <translation>Jeudi</translation>
    </message>
    <message>
        <source>Friday</source>
        <comment>weekday label, also how a spoken date begins</comment>
        <translation>Vendredi</translation>
    </message>
    <message>
        <source>Saturday</source>
        <comment>weekday label, also how a spoken date begins</comment>
        <translation>Samedi</translation>
    </message>
    <message>
        <source>Sunday</source>
        <comment>weekday label, also how a spoken date begins</comment>
        <translation>Dimanche</translation>
    </message>
    <message>
        <source>Mon</source>
        <comment>weekday label, shorter form</comment>
        <translation>Lun.</translation>
    </message>
    <message>
        <source>Tue</source>
        <comment>weekday label, shorter form</comment>
        <translation>Mar.</translation>
    </message>
    <message>
        <source>Wed</source>
        <comment>weekday label, shorter form</comment>
        <translation>Mer.</translation>
    </message>
    <message>
        <source>Thu</source>
        <comment>weekday label, shorter form</comment>
        <translation>Jeu.</translation>
    </message>
    <message>
        <source>Fri</source>
        <comment>weekday label, shorter form</comment>
        <translation>Ven.</translation>
    </message>
    <message>
        <source>Sat</source>
        <comment>weekday label, shorter form</comment>
        <translation>Sam.</translation>
    </message>
    <message>
        <source>Sun</source>
        <comment>weekday label, shorter form</comment>
        <translation>Dim.</translation>
    </message>
    <message>
        <source>%1 %2 %3 %4</source>
        <comment>spoken date: %1 weekday, %2 day of the month, %3 month, %4 year</comment>
        <translation>%1 %2 %3 %4</translation>
    </message>
    <message>
        <source>, today</source>
        <comment>spoken after a date</comment>
        <translation>, aujourd’hui</translation>
    </message>
    <message>
        <source>, no mark</source>
        <comment>spoken after a date</comment>
        <translation>, sans marque</translation>
    </message>
    <message>
        <source>, mark %1</source>
        <comment>spoken after a date: %1 is the mark&apos;s kind, 1 to 3</comment>
        <translation>, marque %1</translation>
    </message>
    <message>
        <source>, note %1</source>
        <comment>spoken after a date: %1 is the note</comment>
        <translation>, note %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A desktop calendar that shows thirteen weeks at a glance, with marked days and notes.</source>
        <translation>Un calendrier de bureau qui montre treize semaines d’un coup d’œil, avec des jours marqués et des notes.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Afficher la version et quitter.</translation>
    </message>
    <message>
        <source>Write every marked day as an all-day event to &lt;file&gt; in iCalendar format (- for standard output) and exit, without opening a window or changing the marks.</source>
        <comment>&lt;file&gt; names the value, as the help shows it</comment>
        <translation>Écrire chaque jour marqué comme un événement d’une journée entière dans &lt;fichier&gt; au format iCalendar (- pour la sortie standard) et quitter, sans ouvrir de fenêtre ni modifier les marques.</translation>
    </message>
    <message>
        <source>file</source>
        <comment>the value&apos;s name in the help</comment>
        <translation>fichier</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument inattendu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>--export-ical needs a file name, or - for standard output</source>
        <translation>--export-ical demande un nom de fichier, ou - pour la sortie standard</translation>
    </message>
    <message>
        <source>the marks in %1 could not be read whole (%2); nothing was exported</source>
        <translation>les marques de %1 n’ont pas pu être lues entièrement (%2)&#xa0;; rien n’a été exporté</translation>
    </message>
    <message>
        <source>cannot write the calendar to standard output</source>
        <translation>impossible d’écrire le calendrier sur la sortie standard</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d’écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Print the marked days from today for the next 7 days, or as many days as the number after it says (--agenda 1: today alone), one line each: weekday, date, kind and the note&apos;s first line, parted by tabs; and exit, without opening a window or changing the marks.</source>
        <comment>keep --agenda 1 as it is</comment>
        <translation>Afficher les jours marqués à partir d’aujourd’hui pour les 7 prochains jours, ou pour autant de jours que le nombre qui suit l’indique (--agenda 1&#xa0;: aujourd’hui seul), une ligne chacun&#xa0;: jour de la semaine, date, type et première ligne de la note, séparés par des tabulations&#xa0;; puis quitter, sans ouvrir de fenêtre ni modifier les marques.</translation>
    </message>
    <message>
        <source>--agenda and --export-ical cannot be given together</source>
        <translation>--agenda et --export-ical ne peuvent pas être donnés ensemble</translation>
    </message>
    <message>
        <source>--agenda and --import-ical cannot be given together</source>
        <translation>--agenda et --import-ical ne peuvent pas être donnés ensemble</translation>
    </message>
    <message>
        <source>--agenda takes a whole number of days from 1 to %1, not &apos;%2&apos;</source>
        <translation>--agenda prend un nombre entier de jours de 1 à %1, et non «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>the marks in %1 could not be read whole (%2); no agenda was printed</source>
        <translation>les marques de %1 n’ont pas pu être lues entièrement (%2)&#xa0;; aucun agenda n’a été affiché</translation>
    </message>
    <message>
        <source>mark %1</source>
        <comment>the kind of a marked day in the agenda; %1 is 1, 2 or 3</comment>
        <translation>marque %1</translation>
    </message>
    <message>
        <source>cannot write the agenda to standard output</source>
        <translation>impossible d’écrire l’agenda sur la sortie standard</translation>
    </message>
    <message>
        <source>Mark the days of the events in the iCalendar file &lt;file&gt; (- for standard input), print what was taken and what was not, and exit, without opening a window. May be given more than once.</source>
        <comment>&lt;file&gt; names the value, as the help shows it</comment>
        <translation>Marquer les jours des événements du fichier iCalendar &lt;fichier&gt; (- pour l’entrée standard), afficher ce qui a été pris et ce qui ne l’a pas été, et quitter, sans ouvrir de fenêtre. Peut être donné plusieurs fois.</translation>
    </message>
    <message>
        <source>With --import-ical: the occurrences of recurring events from &lt;date&gt; (YYYY-MM-DD); today when not given.</source>
        <comment>&lt;date&gt; names the value, as the help shows it</comment>
        <translation>Avec --import-ical : les occurrences des événements récurrents à partir de &lt;date&gt; (AAAA-MM-JJ) ; aujourd’hui par défaut.</translation>
    </message>
    <message>
        <source>date</source>
        <comment>the value&apos;s name in the help</comment>
        <translation>date</translation>
    </message>
    <message>
        <source>With --import-ical: the occurrences of recurring events up to &lt;date&gt; (YYYY-MM-DD), included; a year after the start when not given.</source>
        <comment>&lt;date&gt; names the value, as the help shows it</comment>
        <translation>Avec --import-ical : les occurrences des événements récurrents jusqu’à &lt;date&gt; (AAAA-MM-JJ) incluse ; un an après le début par défaut.</translation>
    </message>
    <message>
        <source>With --import-ical: give every imported day the mark &lt;n&gt; (1, 2 or 3) instead of its event&apos;s.</source>
        <comment>&lt;n&gt; names the value, as the help shows it</comment>
        <translation>Avec --import-ical : donner à chaque jour importé la marque &lt;n&gt; (1, 2 ou 3) au lieu de celle de son événement.</translation>
    </message>
    <message>
        <source>n</source>
        <comment>the value&apos;s name in the help</comment>
        <translation>n</translation>
    </message>
    <message>
        <source>With --import-ical: print what the import would do, and change nothing.</source>
        <translation>Avec --import-ical : afficher ce que ferait l’import, sans rien changer.</translation>
    </message>
    <message>
        <source>--export-ical and --import-ical cannot be given together</source>
        <translation>--export-ical et --import-ical ne peuvent pas être donnés ensemble</translation>
    </message>
    <message>
        <source>--import-ical needs a file name, or - for standard input</source>
        <translation>--import-ical demande un nom de fichier, ou - pour l’entrée standard</translation>
    </message>
    <message>
        <source>standard input can be imported only once</source>
        <translation>l’entrée standard ne peut être importée qu’une fois</translation>
    </message>
    <message>
        <source>--%1 goes with --import-ical</source>
        <translation>--%1 va avec --import-ical</translation>
    </message>
    <message>
        <source>--from needs one date, YYYY-MM-DD, from 0100-01-01 to 9999-12-31</source>
        <translation>--from demande une date, AAAA-MM-JJ, de 0100-01-01 à 9999-12-31</translation>
    </message>
    <message>
        <source>--to needs one date, YYYY-MM-DD, from 0100-01-01 to 9999-12-31</source>
        <translation>--to demande une date, AAAA-MM-JJ, de 0100-01-01 à 9999-12-31</translation>
    </message>
    <message>
        <source>--to is before --from</source>
        <translation>--to est avant --from</translation>
    </message>
    <message>
        <source>--kind needs one mark: 1, 2 or 3</source>
        <translation>--kind demande une marque : 1, 2 ou 3</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>l’entrée standard</translation>
    </message>
    <message>
        <source>Tolve is open on these marks; close it and import again. Nothing was imported.</source>
        <translation>Tolve est ouvert sur ces marques ; fermez-le et importez à nouveau. Rien n’a été importé.</translation>
    </message>
    <message>
        <source>--to %1 is before the start of the import, %2</source>
        <translation>--to %1 est avant le début de l’import, %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2; nothing was imported</source>
        <translation>impossible de lire %1 : %2 ; rien n’a été importé</translation>
    </message>
    <message>
        <source>%1 is not an iCalendar file: %2; nothing was imported</source>
        <translation>%1 n’est pas un fichier iCalendar : %2 ; rien n’a été importé</translation>
    </message>
    <message>
        <source>the marks in %1 could not be read whole (%2); the dry run starts from what could be read</source>
        <translation>les marques de %1 n’ont pas pu être lues entièrement (%2) ; l’essai part de ce qui a pu être lu</translation>
    </message>
    <message>
        <source>the imported marks could not be saved in %1</source>
        <translation>les marques importées n’ont pas pu être enregistrées dans %1</translation>
    </message>
</context>
<context>
    <name>DisplayOpening</name>
    <message>
        <source>Tolve needs a graphical display (X11 or Wayland), and none could be opened</source>
        <translation>Tolve a besoin d’un affichage graphique (X11 ou Wayland), et aucun n’a pu être ouvert</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>to-dos</source>
        <translation>tâches</translation>
    </message>
    <message>
        <source>journal entries</source>
        <translation>entrées de journal</translation>
    </message>
    <message>
        <source>events outside the years 100 to 9999</source>
        <translation>événements hors des années 100 à 9999</translation>
    </message>
    <message>
        <source>events without a start</source>
        <translation>événements sans début</translation>
    </message>
    <message>
        <source>cancelled events and occurrences</source>
        <translation>événements et occurrences annulés</translation>
    </message>
    <message>
        <source>occurrences beyond what one import works out</source>
        <translation>occurrences au-delà de ce qu’un import calcule</translation>
    </message>
    <message>
        <source>events beyond the 100000 one import reads</source>
        <translation>événements au-delà des 100000 qu’un import lit</translation>
    </message>
    <message>
        <source>recurrence rules libical cannot follow</source>
        <translation>règles de récurrence que libical ne peut pas suivre</translation>
    </message>
    <message>
        <source>it is larger than 64 MiB</source>
        <translation>il dépasse 64 Mio</translation>
    </message>
    <message>
        <source>it holds binary data, not iCalendar text</source>
        <translation>il contient des données binaires, pas du texte iCalendar</translation>
    </message>
    <message>
        <source>it holds no iCalendar calendar (VCALENDAR)</source>
        <translation>il ne contient aucun calendrier iCalendar (VCALENDAR)</translation>
    </message>
    <message>
        <source>Nothing was imported: %1</source>
        <translation>Rien n’a été importé : %1</translation>
    </message>
    <message>
        <source>A dry run: nothing was changed. The import would do this:</source>
        <translation>Un essai : rien n’a été modifié. L’import ferait ceci :</translation>
    </message>
    <message>
        <source>Days taken: %1</source>
        <translation>Jours pris : %1</translation>
    </message>
    <message>
        <source>Days updated: %1</source>
        <translation>Jours mis à jour : %1</translation>
    </message>
    <message>
        <source>Days already marked, left as they were: %1</source>
        <translation>Jours déjà marqués, laissés tels quels : %1</translation>
    </message>
    <message>
        <source>Days not taken because the table is full: %1</source>
        <translation>Jours non pris parce que la table est pleine : %1</translation>
    </message>
    <message>
        <source>Notes cut to 200 characters: %1</source>
        <translation>Notes coupées à 200 caractères : %1</translation>
    </message>
    <message>
        <source>Days outside the years 100 to 9999, left out: %1</source>
        <translation>Jours hors des années 100 à 9999, laissés de côté : %1</translation>
    </message>
    <message>
        <source>Skipped:</source>
        <translation>Ignoré :</translation>
    </message>
    <message>
        <source>Nothing can be imported: %1</source>
        <translation>Rien ne peut être importé : %1</translation>
    </message>
    <message>
        <source>Days to take: %1</source>
        <translation>Jours à prendre : %1</translation>
    </message>
    <message>
        <source>Days to update: %1</source>
        <translation>Jours à mettre à jour : %1</translation>
    </message>
    <message>
        <source>Days already marked, left as they are: %1</source>
        <translation>Jours déjà marqués, laissés tels quels : %1</translation>
    </message>
    <message>
        <source>Events and days skipped: %1</source>
        <translation>Événements et jours ignorés : %1</translation>
    </message>
    <message>
        <source>recurring events after the year 2582, where libical stops</source>
        <translation>événements récurrents après l’année 2582, où libical s’arrête</translation>
    </message>
</context>
<context>
    <name>MarkFile</name>
    <message>
        <source>Tolve took in no marked day from the conflict copy
%1
that %2 left beside the mark file, but could not write the mark file, so the copy is left as it is.</source>
        <translation>Tolve n’a repris aucun jour marqué de la copie de conflit
%1
que %2 a laissée à côté du fichier des marques, mais n’a pas pu écrire le fichier des marques&#xa0;; la copie est donc laissée telle quelle.</translation>
    </message>
    <message numerus="yes">
        <source>Tolve took in %n marked days from the conflict copy
%1
that %2 left beside the mark file, but could not write the mark file, so the copy is left as it is.</source>
        <translation>
            <numerusform>Tolve a repris %n jour marqué de la copie de conflit
%1
que %2 a laissée à côté du fichier des marques, mais n’a pas pu écrire le fichier des marques&#xa0;; la copie est donc laissée telle quelle.</numerusform>
            <numerusform>Tolve a repris %n jours marqués de la copie de conflit
%1
que %2 a laissée à côté du fichier des marques, mais n’a pas pu écrire le fichier des marques&#xa0;; la copie est donc laissée telle quelle.</numerusform>
        </translation>
    </message>
    <message>
        <source>Tolve took in no marked day from the conflict copy
%1
that %2 left beside the mark file, but could not remove the copy, so it is left as it is.</source>
        <translation>Tolve n’a repris aucun jour marqué de la copie de conflit
%1
que %2 a laissée à côté du fichier des marques, mais n’a pas pu supprimer la copie&#xa0;; elle est donc laissée telle quelle.</translation>
    </message>
    <message numerus="yes">
        <source>Tolve took in %n marked days from the conflict copy
%1
that %2 left beside the mark file, but could not remove the copy, so it is left as it is.</source>
        <translation>
            <numerusform>Tolve a repris %n jour marqué de la copie de conflit
%1
que %2 a laissée à côté du fichier des marques, mais n’a pas pu supprimer la copie&#xa0;; elle est donc laissée telle quelle.</numerusform>
            <numerusform>Tolve a repris %n jours marqués de la copie de conflit
%1
que %2 a laissée à côté du fichier des marques, mais n’a pas pu supprimer la copie&#xa0;; elle est donc laissée telle quelle.</numerusform>
        </translation>
    </message>
    <message>
        <source>Tolve took in no marked day from the conflict copy
%1
that %2 left beside the mark file, and removed the copy.</source>
        <translation>Tolve n’a repris aucun jour marqué de la copie de conflit
%1
que %2 a laissée à côté du fichier des marques, et a supprimé la copie.</translation>
    </message>
    <message numerus="yes">
        <source>Tolve took in %n marked days from the conflict copy
%1
that %2 left beside the mark file, and removed the copy.</source>
        <translation>
            <numerusform>Tolve a repris %n jour marqué de la copie de conflit
%1
que %2 a laissée à côté du fichier des marques, et a supprimé la copie.</numerusform>
            <numerusform>Tolve a repris %n jours marqués de la copie de conflit
%1
que %2 a laissée à côté du fichier des marques, et a supprimé la copie.</numerusform>
        </translation>
    </message>
    <message>
        <source>it is not a plain file of yours</source>
        <translation>ce n’est pas un fichier ordinaire qui vous appartient</translation>
    </message>
    <message>
        <source>it holds lines that are not marks as Tolve writes them, or more than 100 of them</source>
        <translation>elle contient des lignes qui ne sont pas des marques telles que Tolve les écrit, ou plus de 100 marques</translation>
    </message>
    <message>
        <source>Tolve could not read the conflict copy
%1
that %2 left beside the mark file whole as marks (%3), so it is left as it is.</source>
        <translation>Tolve n’a pas pu lire entièrement comme des marques la copie de conflit
%1
que %2 a laissée à côté du fichier des marques (%3)&#xa0;; elle est donc laissée telle quelle.</translation>
    </message>
    <message>
        <source>Tolve could not merge the conflict copy
%1
that %2 left beside the mark file: its marks that differ from Tolve&apos;s could not be kept aside (%3), so it is left as it is.</source>
        <translation>Tolve n’a pas pu fusionner la copie de conflit
%1
que %2 a laissée à côté du fichier des marques&#xa0;: ses marques qui diffèrent de celles de Tolve n’ont pas pu être mises de côté (%3)&#xa0;; elle est donc laissée telle quelle.</translation>
    </message>
    <message>
        <source>Its marks that Tolve could not take in (days Tolve marks otherwise, or past the hundredth mark) are kept as
%1</source>
        <translation>Ses marques que Tolve n’a pas pu reprendre (des jours que Tolve marque autrement, ou au-delà de la centième marque) sont conservées sous
%1</translation>
    </message>
    <message numerus="yes">
        <source>- %n lines past the hundredth mark (at most 100 days can be marked)</source>
        <translation>
            <numerusform>- %n ligne au-delà de la centième marque (100 jours au plus peuvent être marqués)</numerusform>
            <numerusform>- %n lignes au-delà de la centième marque (100 jours au plus peuvent être marqués)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>- %n lines repeating a day read before</source>
        <translation>
            <numerusform>- %n ligne répétant un jour déjà lu</numerusform>
            <numerusform>- %n lignes répétant un jour déjà lu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>- %n lines with a date that is no real day of the years 100 to 9999</source>
        <translation>
            <numerusform>- %n ligne avec une date qui n’est pas un vrai jour des années 100 à 9999</numerusform>
            <numerusform>- %n lignes avec une date qui n’est pas un vrai jour des années 100 à 9999</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>- %n lines with a date too large to be read</source>
        <translation>
            <numerusform>- %n ligne avec une date trop grande pour être lue</numerusform>
            <numerusform>- %n lignes avec une date trop grande pour être lue</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>- %n lines with a kind of mark other than 1, 2 or 3</source>
        <translation>
            <numerusform>- %n ligne avec un type de marque autre que 1, 2 ou 3</numerusform>
            <numerusform>- %n lignes avec un type de marque autre que 1, 2 ou 3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>- %n lines that are not marks</source>
        <translation>
            <numerusform>- %n ligne qui n’est pas une marque</numerusform>
            <numerusform>- %n lignes qui ne sont pas des marques</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>- %n lines not in UTF-8, read as Windows-1252 and written in UTF-8 from now on</source>
        <translation>
            <numerusform>- %n ligne hors UTF-8, lue comme Windows-1252 et désormais écrite en UTF-8</numerusform>
            <numerusform>- %n lignes hors UTF-8, lues comme Windows-1252 et désormais écrites en UTF-8</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>- %n lines that will be written differently</source>
        <translation>
            <numerusform>- %n ligne qui sera écrite autrement</numerusform>
            <numerusform>- %n lignes qui seront écrites autrement</numerusform>
        </translation>
    </message>
    <message>
        <source>its folder could not be flushed to disk: %1</source>
        <translation>son dossier n’a pas pu être écrit sur le disque&#xa0;: %1</translation>
    </message>
    <message>
        <source>A save of the mark file
%1
was interrupted and left beside it a version that may hold marks Tolve did not write. It could not be renamed, so it is left as
%2</source>
        <translation>Un enregistrement du fichier des marques
%1
a été interrompu et a laissé à côté une version qui peut contenir des marques que Tolve n’a pas écrites. Elle n’a pas pu être renommée&#xa0;; elle reste donc sous
%2</translation>
    </message>
    <message>
        <source>A save of the mark file
%1
was interrupted and left beside it a version that may hold marks Tolve did not write. That version is kept as
%2</source>
        <translation>Un enregistrement du fichier des marques
%1
a été interrompu et a laissé à côté une version qui peut contenir des marques que Tolve n’a pas écrites. Cette version est conservée sous
%2</translation>
    </message>
    <message>
        <source>The marks in
%1
are newer than those in
%2
(Tolve could not write that file when it last saved there). Tolve shows the newer marks and saves them in that file again.</source>
        <translation>Les marques de
%1
sont plus récentes que celles de
%2
(Tolve n’a pas pu écrire ce fichier lors de son dernier enregistrement). Tolve affiche les marques plus récentes et les enregistre de nouveau dans ce fichier.</translation>
    </message>
    <message numerus="yes">
        <source>Tolve could not read all of the mark file
%1
(%2).

It shows the %n marks it could read.</source>
        <translation>
            <numerusform>Tolve n’a pas pu lire tout le fichier des marques
%1
(%2).

Il affiche %n marque qu’il a pu lire.</numerusform>
            <numerusform>Tolve n’a pas pu lire tout le fichier des marques
%1
(%2).

Il affiche les %n marques qu’il a pu lire.</numerusform>
        </translation>
    </message>
    <message>
        <source>So that none of the others is lost, that file will not be overwritten: when Tolve saves, it is kept beside the new one as %1.</source>
        <translation>Pour qu’aucune des autres ne soit perdue, ce fichier ne sera pas écrasé&#xa0;: à l’enregistrement, Tolve le conserve à côté du nouveau sous le nom %1.</translation>
    </message>
    <message>
        <source>That file is left as it is.</source>
        <translation>Ce fichier est laissé tel quel.</translation>
    </message>
    <message numerus="yes">
        <source>Tolve skipped or changed %n lines of the mark file
%1
when it read it:
%2</source>
        <translation>
            <numerusform>Tolve a ignoré ou modifié %n ligne du fichier des marques
%1
en le lisant&#xa0;:
%2</numerusform>
            <numerusform>Tolve a ignoré ou modifié %n lignes du fichier des marques
%1
en le lisant&#xa0;:
%2</numerusform>
        </translation>
    </message>
    <message>
        <source>So that nothing of it is lost, the file as it was is kept as
%1</source>
        <translation>Pour que rien n’en soit perdu, le fichier tel qu’il était est conservé sous
%1</translation>
    </message>
    <message>
        <source>It could not be copied aside now (%1), so when Tolve saves, the file as it was is kept beside the new one as %2.</source>
        <translation>Il n’a pas pu être copié de côté maintenant (%1)&#xa0;; à l’enregistrement, Tolve conservera donc le fichier tel qu’il était à côté du nouveau sous le nom %2.</translation>
    </message>
    <message>
        <source>Tolve can write its marks neither beside the program in
%1
nor in your own folder
%2

The marks you make in this session cannot be saved.</source>
        <translation>Tolve ne peut écrire ses marques ni à côté du programme dans
%1
ni dans votre propre dossier
%2

Les marques que vous faites pendant cette session ne peuvent pas être enregistrées.</translation>
    </message>
    <message>
        <source>The mark file
%1
was changed by another program while Tolve was open. That version is kept as
%2</source>
        <translation>Le fichier des marques
%1
a été modifié par un autre programme pendant que Tolve était ouvert. Cette version est conservée sous
%2</translation>
    </message>
    <message>
        <source>Tolve could not read all of the mark file
%1
when it started. That file is kept as
%2</source>
        <translation>Tolve n’a pas pu lire tout le fichier des marques
%1
au démarrage. Ce fichier est conservé sous
%2</translation>
    </message>
    <message>
        <source>The mark file
%1
as it was before Tolve first wrote it is kept as
%2</source>
        <translation>Le fichier des marques
%1
tel qu’il était avant que Tolve l’écrive pour la première fois est conservé sous
%2</translation>
    </message>
    <message>
        <source>its earlier contents, kept aside, could not be flushed to disk: %1</source>
        <translation>son ancien contenu, mis de côté, n’a pas pu être écrit sur le disque&#xa0;: %1</translation>
    </message>
    <message>
        <source>its earlier contents could not be kept aside</source>
        <translation>son ancien contenu n’a pas pu être mis de côté</translation>
    </message>
    <message>
        <source>it could not be renamed to %1</source>
        <translation>il n’a pas pu être renommé en %1</translation>
    </message>
    <message>
        <source>its earlier contents could not be kept aside: %1</source>
        <translation>son ancien contenu n’a pas pu être mis de côté&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>The mark file
%1
was changed by another program while Tolve was open, and no longer holds %n marked days that Tolve showed. That version is kept as it is; the days it lacks are kept as
%2</source>
        <translation>
            <numerusform>Le fichier des marques
%1
a été modifié par un autre programme pendant que Tolve était ouvert et ne contient plus %n jour marqué que Tolve affichait. Cette version est laissée telle quelle&#xa0;; le jour qui lui manque est conservé sous
%2</numerusform>
            <numerusform>Le fichier des marques
%1
a été modifié par un autre programme pendant que Tolve était ouvert et ne contient plus %n jours marqués que Tolve affichait. Cette version est laissée telle quelle&#xa0;; les jours qui lui manquent sont conservés sous
%2</numerusform>
        </translation>
    </message>
    <message>
        <source>The mark file
%1
was changed by another program while Tolve was open. Tolve has merged that version&apos;s marks with its own.</source>
        <translation>Le fichier des marques
%1
a été modifié par un autre programme pendant que Tolve était ouvert. Tolve a fusionné les marques de cette version avec les siennes.</translation>
    </message>
    <message numerus="yes">
        <source>Both changed %1: Tolve kept its own marks of those days.</source>
        <translation>
            <numerusform>Les deux ont modifié %1&#xa0;: Tolve a gardé ses propres marques de ce jour.</numerusform>
            <numerusform>Les deux ont modifié %1&#xa0;: Tolve a gardé ses propres marques de ces jours.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 did not fit beside the other marks (at most 100 days can be marked).</source>
        <translation>
            <numerusform>%1 n’a pas trouvé place à côté des autres marques (100 jours au plus peuvent être marqués).</numerusform>
            <numerusform>%1 n’ont pas trouvé place à côté des autres marques (100 jours au plus peuvent être marqués).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>That version holds no mark at all, not even %1.</source>
        <translation>
            <numerusform>Cette version ne contient aucune marque, pas même pour %1.</numerusform>
            <numerusform>Cette version ne contient aucune marque, pas même pour %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>So that nothing is lost, the marks of the days that are not in the file now are kept as
%1</source>
        <translation>
            <numerusform>Pour que rien ne soit perdu, les marques du jour qui ne sont pas dans le fichier maintenant sont conservées sous
%1</numerusform>
            <numerusform>Pour que rien ne soit perdu, les marques des jours qui ne sont pas dans le fichier maintenant sont conservées sous
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Tolve could not write the mark file
%1
(%2).

The marks were saved instead in
%3</source>
        <translation>Tolve n’a pas pu écrire le fichier des marques
%1
(%2).

Les marques ont été enregistrées à la place dans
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
        <translation>Tolve n’a pas pu écrire le fichier des marques
%1
(%2),
ni enregistrer les marques à la place dans
%3
(%4).

Les marques de cette session n’ont pas pu être enregistrées.</translation>
    </message>
    <message>
        <source>Tolve has written its marks in
%1
again. The marks it had saved instead in
%2
may hold some it does not show; they are kept as
%3</source>
        <translation>Tolve a écrit ses marques dans
%1
à nouveau. Les marques qu’il avait enregistrées à la place dans
%2
peuvent en contenir qu’il n’affiche pas&#xa0;; elles sont conservées sous
%3</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c’est un dossier</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>il dépasse %1&#xa0;Mio</translation>
    </message>
    <message>
        <source>no unused temporary name was found</source>
        <translation>aucun nom temporaire libre n’a été trouvé</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>erreur %1</translation>
    </message>
</context>
<context>
    <name>MarkLimitMessage</name>
    <message>
        <source>You have marked%1 days (max)</source>
        <comment>%1 is the number with its leading blank</comment>
        <translation>Vous avez marqué%1 jours (maximum)</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Utilisation&#xa0;: %1</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options&#xa0;:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Option inconnue «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Options inconnues&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Valeur manquante après «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Valeur inattendue après «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[options]</translation>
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
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Tolve est déjà ouvert avec les marques de
%1</translation>
    </message>
    <message>
        <source>Tolve is open on these marks with a box or the note dialog open; close it and import again. Nothing was imported.</source>
        <translation>Tolve est ouvert avec ces marques, et une boîte de message ou la fenêtre de note est ouverte&#xa0;; fermez-la et importez à nouveau. Rien n’a été importé.</translation>
    </message>
    <message>
        <source>the open Tolve takes at most 16 MiB of iCalendar at a time; nothing was imported</source>
        <translation>le Tolve ouvert accepte au plus 16 Mio d’iCalendar à la fois&#xa0;; rien n’a été importé</translation>
    </message>
    <message>
        <source>Tolve is open on these marks and did not answer; close it and import again. Nothing was imported.</source>
        <translation>Tolve est ouvert avec ces marques et n’a pas répondu&#xa0;; fermez-le et importez à nouveau. Rien n’a été importé.</translation>
    </message>
</context>
<context>
    <name>CalendarImport</name>
    <message>
        <source>The file %1 could not be read: %2</source>
        <translation>Le fichier %1 n’a pas pu être lu&#xa0;: %2</translation>
    </message>
    <message>
        <source>The file %1 is too big for a calendar.</source>
        <translation>Le fichier %1 est trop gros pour un calendrier.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
</context>
<context>
    <name>tolve::CalendarWindow</name>
    <message>
        <source>Current  Month</source>
        <translation>Mois  actuel</translation>
    </message>
    <message>
        <source>All  Dates</source>
        <translation>Les  dates</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mois suivant</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mois précédent</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Année suivante</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Année précédente</translation>
    </message>
    <message>
        <source>Opens the list of marked dates (%1)</source>
        <translation>Ouvre la liste des dates marquées (%1)</translation>
    </message>
</context>
<context>
    <name>tolve::DayButton</name>
    <message>
        <source>Edit note</source>
        <translation>Modifier la note</translation>
    </message>
    <message>
        <source>Opens the note of the day</source>
        <translation>Ouvre la note du jour</translation>
    </message>
</context>
<context>
    <name>tolve::MarkedDatesWindow</name>
    <message>
        <source>Marked Dates</source>
        <translation>Dates marquées</translation>
    </message>
    <message>
        <source>Marked dates</source>
        <translation>Dates marquées</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Êtes-vous sûr&#xa0;?</translation>
    </message>
    <message>
        <source>Clear all dates</source>
        <translation>Effacer toutes les dates</translation>
    </message>
</context>
<context>
    <name>tolve::NoteDialog</name>
    <message>
        <source>Save Note</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Clear Date</source>
        <translation>Effacer la date</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Remove Note</source>
        <translation>Retirer la note</translation>
    </message>
    <message>
        <source>Note of %1</source>
        <translation>Note du %1</translation>
    </message>
    <message>
        <source>Stores the note and closes</source>
        <translation>Enregistre la note et ferme</translation>
    </message>
    <message>
        <source>Closes the note</source>
        <translation>Ferme la note</translation>
    </message>
    <message>
        <source>Removes the mark and the note of %1</source>
        <translation>Retire la marque et la note du %1</translation>
    </message>
</context>
</TS>
