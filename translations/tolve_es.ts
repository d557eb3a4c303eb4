<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CalendarWords</name>
    <message>
        <source>January</source>
        <comment>month display</comment>
        <translation>Enero</translation>
    </message>
    <message>
        <source>February</source>
        <comment>month display</comment>
        <translation>Febrero</translation>
    </message>
    <message>
        <source>March</source>
        <comment>month display</comment>
        <translation>Marzo</translation>
    </message>
    <message>
        <source>April</source>
        <comment>month display</comment>
        <translation>Abril</translation>
    </message>
    <message>
        <source>May</source>
        <comment>month display</comment>
        <translation>Mayo</translation>
    </message>
    <message>
        <source>June</source>
        <comment>month display</comment>
        <translation>Junio</translation>
    </message>
    <message>
        <source>July</source>
        <comment>month display</comment>
        <translation>Julio</translation>
    </message>
    <message>
        <source>August</source>
        <comment>month display</comment>
        <translation>Agosto</translation>
    </message>
    <message>
        <source>September</source>
        <comment>month display</comment>
        <translation>Septiembre</translation>
    </message>
    <message>
        <source>October</source>
        <comment>month display</comment>
        <translation>Octubre</translation>
    </message>
    <message>
        <source>November</source>
        <comment>month display</comment>
        <translation>Noviembre</translation>
    </message>
    <message>
        <source>December</source>
        <comment>month display</comment>
        <translation>Diciembre</translation>
    </message>
    <message>
        <source>Jan</source>
        <comment>month display, shorter form</comment>
        <translation>Ene.</translation>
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
        <translation>Abr.</translation>
    </message>
    <message>
        <source>May</source>
        <comment>month display, shorter form</comment>
        <translation>May.</translation>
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
        <translation>Ago.</translation>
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
        <translation>Dic.</translation>
    </message>
    <message>
        <source>January</source>
        <comment>month inside a spoken date</comment>
        <translation>enero</translation>
    </message>
    <message>
        <source>February</source>
        <comment>month inside a spoken date</comment>
        <translation>febrero</translation>
    </message>
    <message>
        <source>March</source>
        <comment>month inside a spoken date</comment>
        <translation>marzo</translation>
    </message>
    <message>
        <source>April</source>
        <comment>month inside a spoken date</comment>
        <translation>abril</translation>
    </message>
    <message>
        <source>May</source>
        <comment>month inside a spoken date</comment>
        <translation>mayo</translation>
    </message>
    <message>
        <source>June</source>
        <comment>month inside a spoken date</comment>
        <translation>junio</translation>
    </message>
    <message>
        <source>July</source>
        <comment>month inside a spoken date</comment>
        <translation>julio</translation>
    </message>
    <message>
        <source>August</source>
        <comment>month inside a spoken date</comment>
        <translation>agosto</translation>
    </message>
    <message>
        <source>September</source>
        <comment>month inside a spoken date</comment>
        <translation>septiembre</translation>
    </message>
    <message>
        <source>October</source>
        <comment>month inside a spoken date</comment>
        <translation>octubre</translation>
    </message>
    <message>
        <source>November</source>
        <comment>month inside a spoken date</comment>
        <translation>noviembre</translation>
    </message>
    <message>
        <source>December</source>
        <comment>month inside a spoken date</comment>
        <translation>diciembre</translation>
    </message>
    <message>
        <source>JAN</source>
        <comment>three capitals down the grid&apos;s side, unlike any other month&apos;s</comment>
        <translation>ENE</translation>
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
        <translation>ABR</translation>
    </message>
    <message>
        <source>MAY</source>
        <comment>three capitals down the grid&apos;s side, unlike any other month&apos;s</comment>
        <translation>MAY</translation>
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
        <translation>AGO</translation>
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
        <translation>DIC</translation>
    </message>
    <message>
        <source>Jan</source>
        <comment>month in a date: the note&apos;s caption, the list</comment>
        <translation>Ene</translation>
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
        <translation>Abr</translation>
    </message>
    <message>
        <source>May</source>
        <comment>month in a date: the note&apos;s caption, the list</comment>
        <translation>May</translation>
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
        <translation>Ago</translation>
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
        <translation>Dic</translation>
    </message>
    <message>
        <source>Monday</source>
        <comment>weekday label, also how a spoken date begins</comment>
        <translation>Lunes</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <comment>weekday label, also how a spoken date begins</comment>
        <translation>Martes</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <comment>weekday label, also how a spoken date begins</comment>
        <translation>Miércoles</translation>
    </message>
    <message>
        <source>Thursday</source>
        <comment>weekday label, also how a spoken date begins</comment>
        <translation>Jueves</translation>
    </message>
    <message>
        <source>Friday</source>
        <comment>weekday label, also how a spoken date begins</comment>
        <translation>Viernes</translation>
    </message>
    <message>
        <source>Saturday</source>
        <comment>weekday label, also how a spoken date begins</comment>
        <translation>Sábado</translation>
    </message>
    <message>
        <source>Sunday</source>
        <comment>weekday label, also how a spoken date begins</comment>
        <translation>Domingo</translation>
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
        <translation>Mié.</translation>
    </message>
    <message>
        <source>Thu</source>
        <comment>weekday label, shorter form</comment>
        <translation>Jue.</translation>
    </message>
    <message>
        <source>Fri</source>
        <comment>weekday label, shorter form</comment>
        <translation>Vie.</translation>
    </message>
    <message>
        <source>Sat</source>
        <comment>weekday label, shorter form</comment>
        <translation>Sáb.</translation>
    </message>
    <message>
        <source>Sun</source>
        <comment>weekday label, shorter form</comment>
        <translation>Dom.</translation>
    </message>
    <message>
        <source>%1 %2 %3 %4</source>
        <comment>spoken date: %1 weekday, %2 day of the month, %3 month, %4 year</comment>
        <translation>%1, %2 de %3 de %4</translation>
    </message>
    <message>
        <source>, today</source>
        <comment>spoken after a date</comment>
        <translation>, hoy</translation>
    </message>
    <message>
        <source>, no mark</source>
        <comment>spoken after a date</comment>
        <translation>, sin marca</translation>
    </message>
    <message>
        <source>, mark %1</source>
        <comment>spoken after a date: %1 is the mark&apos;s kind, 1 to 3</comment>
        <translation>, marca %1</translation>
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
        <translation>Un calendario de escritorio que muestra trece semanas de un vistazo, con días marcados y notas.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostrar esta ayuda y salir.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostrar la versión y salir.</translation>
    </message>
    <message>
        <source>Write every marked day as an all-day event to &lt;file&gt; in iCalendar format (- for standard output) and exit, without opening a window or changing the marks.</source>
        <comment>&lt;file&gt; names the value, as the help shows it</comment>
        <translation>Escribir cada día marcado como un evento de día completo en &lt;archivo&gt; en formato iCalendar (- para la salida estándar) y salir, sin abrir ninguna ventana ni cambiar las marcas.</translation>
    </message>
    <message>
        <source>file</source>
        <comment>the value&apos;s name in the help</comment>
        <translation>archivo</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado «%1»</translation>
    </message>
    <message>
        <source>--export-ical needs a file name, or - for standard output</source>
        <translation>--export-ical necesita un nombre de archivo, o - para la salida estándar</translation>
    </message>
    <message>
        <source>the marks in %1 could not be read whole (%2); nothing was exported</source>
        <translation>no se pudieron leer completas las marcas de %1 (%2); no se exportó nada</translation>
    </message>
    <message>
        <source>cannot write the calendar to standard output</source>
        <translation>no se puede escribir el calendario en la salida estándar</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>Print the marked days from today for the next 7 days, or as many days as the number after it says (--agenda 1: today alone), one line each: weekday, date, kind and the note&apos;s first line, parted by tabs; and exit, without opening a window or changing the marks.</source>
        <comment>keep --agenda 1 as it is</comment>
        <translation>Mostrar los días marcados desde hoy durante los próximos 7 días, o tantos días como diga el número que lo sigue (--agenda 1: solo hoy), una línea por día: día de la semana, fecha, tipo y la primera línea de la nota, separados por tabuladores; y salir, sin abrir ninguna ventana ni cambiar las marcas.</translation>
    </message>
    <message>
        <source>--agenda and --export-ical cannot be given together</source>
        <translation>--agenda y --export-ical no se pueden indicar juntos</translation>
    </message>
    <message>
        <source>--agenda and --import-ical cannot be given together</source>
        <translation>--agenda y --import-ical no se pueden indicar juntos</translation>
    </message>
    <message>
        <source>--agenda takes a whole number of days from 1 to %1, not &apos;%2&apos;</source>
        <translation>--agenda admite un número entero de días de 1 a %1, no «%2»</translation>
    </message>
    <message>
        <source>the marks in %1 could not be read whole (%2); no agenda was printed</source>
        <translation>no se pudieron leer completas las marcas de %1 (%2); no se mostró ninguna agenda</translation>
    </message>
    <message>
        <source>mark %1</source>
        <comment>the kind of a marked day in the agenda; %1 is 1, 2 or 3</comment>
        <translation>marca %1</translation>
    </message>
    <message>
        <source>cannot write the agenda to standard output</source>
        <translation>no se puede escribir la agenda en la salida estándar</translation>
    </message>
    <message>
        <source>Mark the days of the events in the iCalendar file &lt;file&gt; (- for standard input), print what was taken and what was not, and exit, without opening a window. May be given more than once.</source>
        <comment>&lt;file&gt; names the value, as the help shows it</comment>
        <translation>Marcar los días de los eventos del archivo iCalendar &lt;archivo&gt; (- para la entrada estándar), mostrar lo que se tomó y lo que no, y salir, sin abrir ninguna ventana. Puede darse más de una vez.</translation>
    </message>
    <message>
        <source>With --import-ical: the occurrences of recurring events from &lt;date&gt; (YYYY-MM-DD); today when not given.</source>
        <comment>&lt;date&gt; names the value, as the help shows it</comment>
        <translation>Con --import-ical: las repeticiones de los eventos periódicos desde &lt;fecha&gt; (AAAA-MM-DD); hoy si no se indica.</translation>
    </message>
    <message>
        <source>date</source>
        <comment>the value&apos;s name in the help</comment>
        <translation>fecha</translation>
    </message>
    <message>
        <source>With --import-ical: the occurrences of recurring events up to &lt;date&gt; (YYYY-MM-DD), included; a year after the start when not given.</source>
        <comment>&lt;date&gt; names the value, as the help shows it</comment>
        <translation>Con --import-ical: las repeticiones de los eventos periódicos hasta &lt;fecha&gt; (AAAA-MM-DD), incluida; un año después del inicio si no se indica.</translation>
    </message>
    <message>
        <source>With --import-ical: give every imported day the mark &lt;n&gt; (1, 2 or 3) instead of its event&apos;s.</source>
        <comment>&lt;n&gt; names the value, as the help shows it</comment>
        <translation>Con --import-ical: dar a cada día importado la marca &lt;n&gt; (1, 2 o 3) en lugar de la de su evento.</translation>
    </message>
    <message>
        <source>n</source>
        <comment>the value&apos;s name in the help</comment>
        <translation>n</translation>
    </message>
    <message>
        <source>With --import-ical: print what the import would do, and change nothing.</source>
        <translation>Con --import-ical: mostrar lo que haría la importación, sin cambiar nada.</translation>
    </message>
    <message>
        <source>--export-ical and --import-ical cannot be given together</source>
        <translation>--export-ical y --import-ical no pueden darse juntas</translation>
    </message>
    <message>
        <source>--import-ical needs a file name, or - for standard input</source>
        <translation>--import-ical necesita un nombre de archivo, o - para la entrada estándar</translation>
    </message>
    <message>
        <source>standard input can be imported only once</source>
        <translation>la entrada estándar solo puede importarse una vez</translation>
    </message>
    <message>
        <source>--%1 goes with --import-ical</source>
        <translation>--%1 va con --import-ical</translation>
    </message>
    <message>
        <source>--from needs one date, YYYY-MM-DD, from 0100-01-01 to 9999-12-31</source>
        <translation>--from necesita una fecha, AAAA-MM-DD, de 0100-01-01 a 9999-12-31</translation>
    </message>
    <message>
        <source>--to needs one date, YYYY-MM-DD, from 0100-01-01 to 9999-12-31</source>
        <translation>--to necesita una fecha, AAAA-MM-DD, de 0100-01-01 a 9999-12-31</translation>
    </message>
    <message>
        <source>--to is before --from</source>
        <translation>--to es anterior a --from</translation>
    </message>
    <message>
        <source>--kind needs one mark: 1, 2 or 3</source>
        <translation>--kind necesita una marca: 1, 2 o 3</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>la entrada estándar</translation>
    </message>
    <message>
        <source>Tolve is open on these marks; close it and import again. Nothing was imported.</source>
        <translation>Tolve está abierto con estas marcas; ciérrelo e importe de nuevo. No se importó nada.</translation>
    </message>
    <message>
        <source>--to %1 is before the start of the import, %2</source>
        <translation>--to %1 es anterior al inicio de la importación, %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2; nothing was imported</source>
        <translation>no se puede leer %1: %2; no se importó nada</translation>
    </message>
    <message>
        <source>%1 is not an iCalendar file: %2; nothing was imported</source>
        <translation>%1 no es un archivo iCalendar: %2; no se importó nada</translation>
    </message>
    <message>
        <source>the marks in %1 could not be read whole (%2); the dry run starts from what could be read</source>
        <translation>no se pudieron leer completas las marcas de %1 (%2); la prueba parte de lo que se pudo leer</translation>
    </message>
    <message>
        <source>the imported marks could not be saved in %1</source>
        <translation>no se pudieron guardar las marcas importadas en %1</translation>
    </message>
</context>
<context>
    <name>DisplayOpening</name>
    <message>
        <source>Tolve needs a graphical display (X11 or Wayland), and none could be opened</source>
        <translation>Tolve necesita una pantalla gráfica (X11 o Wayland), y no se pudo abrir ninguna</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>to-dos</source>
        <translation>tareas</translation>
    </message>
    <message>
        <source>journal entries</source>
        <translation>entradas de diario</translation>
    </message>
    <message>
        <source>events outside the years 100 to 9999</source>
        <translation>eventos fuera de los años 100 a 9999</translation>
    </message>
    <message>
        <source>events without a start</source>
        <translation>eventos sin inicio</translation>
    </message>
    <message>
        <source>cancelled events and occurrences</source>
        <translation>eventos y repeticiones cancelados</translation>
    </message>
    <message>
        <source>occurrences beyond what one import works out</source>
        <translation>repeticiones más allá de lo que calcula una importación</translation>
    </message>
    <message>
        <source>events beyond the 100000 one import reads</source>
        <translation>eventos más allá de los 100000 que lee una importación</translation>
    </message>
    <message>
        <source>recurrence rules libical cannot follow</source>
        <translation>reglas de repetición que libical no puede seguir</translation>
    </message>
    <message>
        <source>it is larger than 64 MiB</source>
        <translation>ocupa más de 64 MiB</translation>
    </message>
    <message>
        <source>it holds binary data, not iCalendar text</source>
        <translation>contiene datos binarios, no texto iCalendar</translation>
    </message>
    <message>
        <source>it holds no iCalendar calendar (VCALENDAR)</source>
        <translation>no contiene ningún calendario iCalendar (VCALENDAR)</translation>
    </message>
    <message>
        <source>Nothing was imported: %1</source>
        <translation>No se importó nada: %1</translation>
    </message>
    <message>
        <source>A dry run: nothing was changed. The import would do this:</source>
        <translation>Una prueba: no se cambió nada. La importación haría esto:</translation>
    </message>
    <message>
        <source>Days taken: %1</source>
        <translation>Días tomados: %1</translation>
    </message>
    <message>
        <source>Days updated: %1</source>
        <translation>Días actualizados: %1</translation>
    </message>
    <message>
        <source>Days already marked, left as they were: %1</source>
        <translation>Días ya marcados, dejados como estaban: %1</translation>
    </message>
    <message>
        <source>Days not taken because the table is full: %1</source>
        <translation>Días no tomados porque la tabla está llena: %1</translation>
    </message>
    <message>
        <source>Notes cut to 200 characters: %1</source>
        <translation>Notas cortadas a 200 caracteres: %1</translation>
    </message>
    <message>
        <source>Days outside the years 100 to 9999, left out: %1</source>
        <translation>Días fuera de los años 100 a 9999, omitidos: %1</translation>
    </message>
    <message>
        <source>Skipped:</source>
        <translation>Omitido:</translation>
    </message>
    <message>
        <source>Nothing can be imported: %1</source>
        <translation>No se puede importar nada: %1</translation>
    </message>
    <message>
        <source>Days to take: %1</source>
        <translation>Días por tomar: %1</translation>
    </message>
    <message>
        <source>Days to update: %1</source>
        <translation>Días por actualizar: %1</translation>
    </message>
    <message>
        <source>Days already marked, left as they are: %1</source>
        <translation>Días ya marcados, que se dejan como están: %1</translation>
    </message>
    <message>
        <source>Events and days skipped: %1</source>
        <translation>Eventos y días omitidos: %1</translation>
    </message>
    <message>
        <source>recurring events after the year 2582, where libical stops</source>
        <translation>eventos periódicos después del año 2582, donde libical se detiene</translation>
    </message>
</context>
<context>
    <name>MarkFile</name>
    <message>
        <source>Tolve took in no marked day from the conflict copy
%1
that %2 left beside the mark file, but could not write the mark file, so the copy is left as it is.</source>
        <translation>Tolve no tomó ningún día marcado de la copia en conflicto
%1
que %2 dejó junto al archivo de marcas, pero no pudo escribir el archivo de marcas, así que la copia se deja como está.</translation>
    </message>
    <message numerus="yes">
        <source>Tolve took in %n marked days from the conflict copy
%1
that %2 left beside the mark file, but could not write the mark file, so the copy is left as it is.</source>
        <translation>
            <numerusform>Tolve tomó %n día marcado de la copia en conflicto
%1
que %2 dejó junto al archivo de marcas, pero no pudo escribir el archivo de marcas, así que la copia se deja como está.</numerusform>
            <numerusform>Tolve tomó %n días marcados de la copia en conflicto
%1
que %2 dejó junto al archivo de marcas, pero no pudo escribir el archivo de marcas, así que la copia se deja como está.</numerusform>
        </translation>
    </message>
    <message>
        <source>Tolve took in no marked day from the conflict copy
%1
that %2 left beside the mark file, but could not remove the copy, so it is left as it is.</source>
        <translation>Tolve no tomó ningún día marcado de la copia en conflicto
%1
que %2 dejó junto al archivo de marcas, pero no pudo eliminar la copia, así que se deja como está.</translation>
    </message>
    <message numerus="yes">
        <source>Tolve took in %n marked days from the conflict copy
%1
that %2 left beside the mark file, but could not remove the copy, so it is left as it is.</source>
        <translation>
            <numerusform>Tolve tomó %n día marcado de la copia en conflicto
%1
que %2 dejó junto al archivo de marcas, pero no pudo eliminar la copia, así que se deja como está.</numerusform>
            <numerusform>Tolve tomó %n días marcados de la copia en conflicto
%1
que %2 dejó junto al archivo de marcas, pero no pudo eliminar la copia, así que se deja como está.</numerusform>
        </translation>
    </message>
    <message>
        <source>Tolve took in no marked day from the conflict copy
%1
that %2 left beside the mark file, and removed the copy.</source>
        <translation>Tolve no tomó ningún día marcado de la copia en conflicto
%1
que %2 dejó junto al archivo de marcas, y eliminó la copia.</translation>
    </message>
    <message numerus="yes">
        <source>Tolve took in %n marked days from the conflict copy
%1
that %2 left beside the mark file, and removed the copy.</source>
        <translation>
            <numerusform>Tolve tomó %n día marcado de la copia en conflicto
%1
que %2 dejó junto al archivo de marcas, y eliminó la copia.</numerusform>
            <numerusform>Tolve tomó %n días marcados de la copia en conflicto
%1
que %2 dejó junto al archivo de marcas, y eliminó la copia.</numerusform>
        </translation>
    </message>
    <message>
        <source>it is not a plain file of yours</source>
        <translation>no es un archivo normal suyo</translation>
    </message>
    <message>
        <source>it holds lines that are not marks as Tolve writes them, or more than 100 of them</source>
        <translation>contiene líneas que no son marcas tal como Tolve las escribe, o más de 100</translation>
    </message>
    <message>
        <source>Tolve could not read the conflict copy
%1
that %2 left beside the mark file whole as marks (%3), so it is left as it is.</source>
        <translation>Tolve no pudo leer completa como marcas la copia en conflicto
%1
que %2 dejó junto al archivo de marcas (%3), así que se deja como está.</translation>
    </message>
    <message>
        <source>Tolve could not merge the conflict copy
%1
that %2 left beside the mark file: its marks that differ from Tolve&apos;s could not be kept aside (%3), so it is left as it is.</source>
        <translation>Tolve no pudo combinar la copia en conflicto
%1
que %2 dejó junto al archivo de marcas: sus marcas que difieren de las de Tolve no se pudieron guardar aparte (%3), así que se deja como está.</translation>
    </message>
    <message>
        <source>Its marks that Tolve could not take in (days Tolve marks otherwise, or past the hundredth mark) are kept as
%1</source>
        <translation>Sus marcas que Tolve no pudo tomar (días que Tolve marca de otro modo, o más allá de la marca número cien) se guardan como
%1</translation>
    </message>
    <message numerus="yes">
        <source>- %n lines past the hundredth mark (at most 100 days can be marked)</source>
        <translation>
            <numerusform>- %n línea más allá de la marca número cien (se pueden marcar como máximo 100 días)</numerusform>
            <numerusform>- %n líneas más allá de la marca número cien (se pueden marcar como máximo 100 días)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>- %n lines repeating a day read before</source>
        <translation>
            <numerusform>- %n línea que repite un día ya leído</numerusform>
            <numerusform>- %n líneas que repiten un día ya leído</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>- %n lines with a date that is no real day of the years 100 to 9999</source>
        <translation>
            <numerusform>- %n línea con una fecha que no es un día real de los años 100 a 9999</numerusform>
            <numerusform>- %n líneas con una fecha que no es un día real de los años 100 a 9999</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>- %n lines with a date too large to be read</source>
        <translation>
            <numerusform>- %n línea con una fecha demasiado grande para leerla</numerusform>
            <numerusform>- %n líneas con una fecha demasiado grande para leerla</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>- %n lines with a kind of mark other than 1, 2 or 3</source>
        <translation>
            <numerusform>- %n línea con un tipo de marca distinto de 1, 2 o 3</numerusform>
            <numerusform>- %n líneas con un tipo de marca distinto de 1, 2 o 3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>- %n lines that are not marks</source>
        <translation>
            <numerusform>- %n línea que no es una marca</numerusform>
            <numerusform>- %n líneas que no son marcas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>- %n lines not in UTF-8, read as Windows-1252 and written in UTF-8 from now on</source>
        <translation>
            <numerusform>- %n línea que no está en UTF-8, leída como Windows-1252 y escrita en UTF-8 a partir de ahora</numerusform>
            <numerusform>- %n líneas que no están en UTF-8, leídas como Windows-1252 y escritas en UTF-8 a partir de ahora</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>- %n lines that will be written differently</source>
        <translation>
            <numerusform>- %n línea que se escribirá de otra forma</numerusform>
            <numerusform>- %n líneas que se escribirán de otra forma</numerusform>
        </translation>
    </message>
    <message>
        <source>its folder could not be flushed to disk: %1</source>
        <translation>su carpeta no se pudo volcar al disco: %1</translation>
    </message>
    <message>
        <source>A save of the mark file
%1
was interrupted and left beside it a version that may hold marks Tolve did not write. It could not be renamed, so it is left as
%2</source>
        <translation>Un guardado del archivo de marcas
%1
se interrumpió y dejó junto a él una versión que puede contener marcas que Tolve no escribió. No se pudo renombrar, así que se queda como
%2</translation>
    </message>
    <message>
        <source>A save of the mark file
%1
was interrupted and left beside it a version that may hold marks Tolve did not write. That version is kept as
%2</source>
        <translation>Un guardado del archivo de marcas
%1
se interrumpió y dejó junto a él una versión que puede contener marcas que Tolve no escribió. Esa versión se guarda como
%2</translation>
    </message>
    <message>
        <source>The marks in
%1
are newer than those in
%2
(Tolve could not write that file when it last saved there). Tolve shows the newer marks and saves them in that file again.</source>
        <translation>Las marcas de
%1
son más recientes que las de
%2
(Tolve no pudo escribir ese archivo la última vez que guardó allí). Tolve muestra las marcas más recientes y vuelve a guardarlas en ese archivo.</translation>
    </message>
    <message numerus="yes">
        <source>Tolve could not read all of the mark file
%1
(%2).

It shows the %n marks it could read.</source>
        <translation>
            <numerusform>Tolve no pudo leer todo el archivo de marcas
%1
(%2).

Muestra %n marca que pudo leer.</numerusform>
            <numerusform>Tolve no pudo leer todo el archivo de marcas
%1
(%2).

Muestra las %n marcas que pudo leer.</numerusform>
        </translation>
    </message>
    <message>
        <source>So that none of the others is lost, that file will not be overwritten: when Tolve saves, it is kept beside the new one as %1.</source>
        <translation>Para que no se pierda ninguna de las demás, ese archivo no se sobrescribirá: al guardar, Tolve lo conserva junto al nuevo como %1.</translation>
    </message>
    <message>
        <source>That file is left as it is.</source>
        <translation>Ese archivo se deja como está.</translation>
    </message>
    <message numerus="yes">
        <source>Tolve skipped or changed %n lines of the mark file
%1
when it read it:
%2</source>
        <translation>
            <numerusform>Tolve omitió o cambió %n línea del archivo de marcas
%1
al leerlo:
%2</numerusform>
            <numerusform>Tolve omitió o cambió %n líneas del archivo de marcas
%1
al leerlo:
%2</numerusform>
        </translation>
    </message>
    <message>
        <source>So that nothing of it is lost, the file as it was is kept as
%1</source>
        <translation>Para que no se pierda nada de él, el archivo tal como estaba se guarda como
%1</translation>
    </message>
    <message>
        <source>It could not be copied aside now (%1), so when Tolve saves, the file as it was is kept beside the new one as %2.</source>
        <translation>No se pudo copiar aparte ahora (%1), así que al guardar, Tolve conservará el archivo tal como estaba junto al nuevo como %2.</translation>
    </message>
    <message>
        <source>Tolve can write its marks neither beside the program in
%1
nor in your own folder
%2

The marks you make in this session cannot be saved.</source>
        <translation>Tolve no puede escribir sus marcas ni junto al programa en
%1
ni en su propia carpeta
%2

Las marcas que haga en esta sesión no se pueden guardar.</translation>
    </message>
    <message>
        <source>The mark file
%1
was changed by another program while Tolve was open. That version is kept as
%2</source>
        <translation>El archivo de marcas
%1
fue cambiado por otro programa mientras Tolve estaba abierto. Esa versión se guarda como
%2</translation>
    </message>
    <message>
        <source>Tolve could not read all of the mark file
%1
when it started. That file is kept as
%2</source>
        <translation>Tolve no pudo leer todo el archivo de marcas
%1
al iniciarse. Ese archivo se guarda como
%2</translation>
    </message>
    <message>
        <source>The mark file
%1
as it was before Tolve first wrote it is kept as
%2</source>
        <translation>El archivo de marcas
%1
tal como estaba antes de que Tolve lo escribiera por primera vez se guarda como
%2</translation>
    </message>
    <message>
        <source>its earlier contents, kept aside, could not be flushed to disk: %1</source>
        <translation>su contenido anterior, guardado aparte, no se pudo volcar al disco: %1</translation>
    </message>
    <message>
        <source>its earlier contents could not be kept aside</source>
        <translation>su contenido anterior no se pudo guardar aparte</translation>
    </message>
    <message>
        <source>it could not be renamed to %1</source>
        <translation>no se pudo renombrar a %1</translation>
    </message>
    <message>
        <source>its earlier contents could not be kept aside: %1</source>
        <translation>su contenido anterior no se pudo guardar aparte: %1</translation>
    </message>
    <message numerus="yes">
        <source>The mark file
%1
was changed by another program while Tolve was open, and no longer holds %n marked days that Tolve showed. That version is kept as it is; the days it lacks are kept as
%2</source>
        <translation>
            <numerusform>El archivo de marcas
%1
fue cambiado por otro programa mientras Tolve estaba abierto y ya no contiene %n día marcado que Tolve mostraba. Esa versión se deja como está; el día que le falta se guarda como
%2</numerusform>
            <numerusform>El archivo de marcas
%1
fue cambiado por otro programa mientras Tolve estaba abierto y ya no contiene %n días marcados que Tolve mostraba. Esa versión se deja como está; los días que le faltan se guardan como
%2</numerusform>
        </translation>
    </message>
    <message>
        <source>The mark file
%1
was changed by another program while Tolve was open. Tolve has merged that version&apos;s marks with its own.</source>
        <translation>El archivo de marcas
%1
fue cambiado por otro programa mientras Tolve estaba abierto. Tolve ha combinado las marcas de esa versión con las suyas.</translation>
    </message>
    <message numerus="yes">
        <source>Both changed %1: Tolve kept its own marks of those days.</source>
        <translation>
            <numerusform>Ambos cambiaron %1: Tolve conservó sus propias marcas de ese día.</numerusform>
            <numerusform>Ambos cambiaron %1: Tolve conservó sus propias marcas de esos días.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 did not fit beside the other marks (at most 100 days can be marked).</source>
        <translation>
            <numerusform>%1 no cupo junto a las demás marcas (se pueden marcar como máximo 100 días).</numerusform>
            <numerusform>%1 no cupieron junto a las demás marcas (se pueden marcar como máximo 100 días).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>That version holds no mark at all, not even %1.</source>
        <translation>
            <numerusform>Esa versión no contiene ninguna marca, ni siquiera la de %1.</numerusform>
            <numerusform>Esa versión no contiene ninguna marca, ni siquiera las de %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>So that nothing is lost, the marks of the days that are not in the file now are kept as
%1</source>
        <translation>
            <numerusform>Para que no se pierda nada, las marcas del día que no están ahora en el archivo se guardan como
%1</numerusform>
            <numerusform>Para que no se pierda nada, las marcas de los días que no están ahora en el archivo se guardan como
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Tolve could not write the mark file
%1
(%2).

The marks were saved instead in
%3</source>
        <translation>Tolve no pudo escribir el archivo de marcas
%1
(%2).

Las marcas se guardaron en su lugar en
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
        <translation>Tolve no pudo escribir el archivo de marcas
%1
(%2),
ni guardar las marcas en su lugar en
%3
(%4).

No se pudieron guardar las marcas de esta sesión.</translation>
    </message>
    <message>
        <source>Tolve has written its marks in
%1
again. The marks it had saved instead in
%2
may hold some it does not show; they are kept as
%3</source>
        <translation>Tolve ha escrito sus marcas en
%1
de nuevo. Las marcas que había guardado en su lugar en
%2
pueden contener algunas que no muestra; se guardan como
%3</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>ocupa más de %1 MiB</translation>
    </message>
    <message>
        <source>no unused temporary name was found</source>
        <translation>no se encontró ningún nombre temporal libre</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>error %1</translation>
    </message>
</context>
<context>
    <name>MarkLimitMessage</name>
    <message>
        <source>You have marked%1 days (max)</source>
        <comment>%1 is the number with its leading blank</comment>
        <translation>Ha marcado%1 días (máximo)</translation>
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
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opciones]</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opción desconocida «%1».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Opciones desconocidas: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Falta un valor después de «%1».</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Valor inesperado después de «%1».</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Tolve ya está abierto con las marcas de
%1</translation>
    </message>
    <message>
        <source>Tolve is open on these marks with a box or the note dialog open; close it and import again. Nothing was imported.</source>
        <translation>Tolve está abierto con estas marcas y tiene abierto un cuadro de mensaje o el diálogo de nota; ciérrelo e importe de nuevo. No se importó nada.</translation>
    </message>
    <message>
        <source>the open Tolve takes at most 16 MiB of iCalendar at a time; nothing was imported</source>
        <translation>el Tolve abierto admite como mucho 16 MiB de iCalendar a la vez; no se importó nada</translation>
    </message>
    <message>
        <source>Tolve is open on these marks and did not answer; close it and import again. Nothing was imported.</source>
        <translation>Tolve está abierto con estas marcas y no ha respondido; ciérrelo e importe de nuevo. No se importó nada.</translation>
    </message>
</context>
<context>
    <name>CalendarImport</name>
    <message>
        <source>The file %1 could not be read: %2</source>
        <translation>No se pudo leer el archivo %1: %2</translation>
    </message>
    <message>
        <source>The file %1 is too big for a calendar.</source>
        <translation>El archivo %1 es demasiado grande para un calendario.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
</context>
<context>
    <name>tolve::CalendarWindow</name>
    <message>
        <source>Current  Month</source>
        <translation>Mes  actual</translation>
    </message>
    <message>
        <source>All  Dates</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mes siguiente</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mes anterior</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Año siguiente</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Año anterior</translation>
    </message>
    <message>
        <source>Opens the list of marked dates (%1)</source>
        <translation>Abre la lista de fechas marcadas (%1)</translation>
    </message>
</context>
<context>
    <name>tolve::DayButton</name>
    <message>
        <source>Edit note</source>
        <translation>Editar la nota</translation>
    </message>
    <message>
        <source>Opens the note of the day</source>
        <translation>Abre la nota del día</translation>
    </message>
</context>
<context>
    <name>tolve::MarkedDatesWindow</name>
    <message>
        <source>Marked Dates</source>
        <translation>Fechas marcadas</translation>
    </message>
    <message>
        <source>Marked dates</source>
        <translation>Fechas marcadas</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Borrar todas</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>¿Está seguro?</translation>
    </message>
    <message>
        <source>Clear all dates</source>
        <translation>Borrar todas las fechas</translation>
    </message>
</context>
<context>
    <name>tolve::NoteDialog</name>
    <message>
        <source>Save Note</source>
        <translation>Guardar nota</translation>
    </message>
    <message>
        <source>Clear Date</source>
        <translation>Borrar fecha</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Remove Note</source>
        <translation>Quitar nota</translation>
    </message>
    <message>
        <source>Note of %1</source>
        <translation>Nota del %1</translation>
    </message>
    <message>
        <source>Stores the note and closes</source>
        <translation>Guarda la nota y cierra</translation>
    </message>
    <message>
        <source>Closes the note</source>
        <translation>Cierra la nota</translation>
    </message>
    <message>
        <source>Removes the mark and the note of %1</source>
        <translation>Quita la marca y la nota del %1</translation>
    </message>
</context>
</TS>
