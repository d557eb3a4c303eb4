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
