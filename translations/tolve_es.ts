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
