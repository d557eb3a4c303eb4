<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>CalendarWords</name>
    <message>
        <source>January</source>
        <comment>month display</comment>
        <translation>Janeiro</translation>
    </message>
    <message>
        <source>February</source>
        <comment>month display</comment>
        <translation>Fevereiro</translation>
    </message>
    <message>
        <source>March</source>
        <comment>month display</comment>
        <translation>Março</translation>
    </message>
    <message>
        <source>April</source>
        <comment>month display</comment>
        <translation>Abril</translation>
    </message>
    <message>
        <source>May</source>
        <comment>month display</comment>
        <translation>Maio</translation>
    </message>
    <message>
        <source>June</source>
        <comment>month display</comment>
        <translation>Junho</translation>
    </message>
    <message>
        <source>July</source>
        <comment>month display</comment>
        <translation>Julho</translation>
    </message>
    <message>
        <source>August</source>
        <comment>month display</comment>
        <translation>Agosto</translation>
    </message>
    <message>
        <source>September</source>
        <comment>month display</comment>
        <translation>Setembro</translation>
    </message>
    <message>
        <source>October</source>
        <comment>month display</comment>
        <translation>Outubro</translation>
    </message>
    <message>
        <source>November</source>
        <comment>month display</comment>
        <translation>Novembro</translation>
    </message>
    <message>
        <source>December</source>
        <comment>month display</comment>
        <translation>Dezembro</translation>
    </message>
    <message>
        <source>Jan</source>
        <comment>month display, shorter form</comment>
        <translation>Jan.</translation>
    </message>
    <message>
        <source>Feb</source>
        <comment>month display, shorter form</comment>
        <translation>Fev.</translation>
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
        <translation>Mai.</translation>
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
        <translation>Set.</translation>
    </message>
    <message>
        <source>Oct</source>
        <comment>month display, shorter form</comment>
        <translation>Out.</translation>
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
        <translation>janeiro</translation>
    </message>
    <message>
        <source>February</source>
        <comment>month inside a spoken date</comment>
        <translation>fevereiro</translation>
    </message>
    <message>
        <source>March</source>
        <comment>month inside a spoken date</comment>
        <translation>março</translation>
    </message>
    <message>
        <source>April</source>
        <comment>month inside a spoken date</comment>
        <translation>abril</translation>
    </message>
    <message>
        <source>May</source>
        <comment>month inside a spoken date</comment>
        <translation>maio</translation>
    </message>
    <message>
        <source>June</source>
        <comment>month inside a spoken date</comment>
        <translation>junho</translation>
    </message>
    <message>
        <source>July</source>
        <comment>month inside a spoken date</comment>
        <translation>julho</translation>
    </message>
    <message>
        <source>August</source>
        <comment>month inside a spoken date</comment>
        <translation>agosto</translation>
    </message>
    <message>
        <source>September</source>
        <comment>month inside a spoken date</comment>
        <translation>setembro</translation>
    </message>
    <message>
        <source>October</source>
        <comment>month inside a spoken date</comment>
        <translation>outubro</translation>
    </message>
    <message>
        <source>November</source>
        <comment>month inside a spoken date</comment>
        <translation>novembro</translation>
    </message>
    <message>
        <source>December</source>
        <comment>month inside a spoken date</comment>
        <translation>dezembro</translation>
    </message>
    <message>
        <source>JAN</source>
        <comment>three capitals down the grid&apos;s side, unlike any other month&apos;s</comment>
        <translation>JAN</translation>
    </message>
    <message>
        <source>FEB</source>
        <comment>three capitals down the grid&apos;s side, unlike any other month&apos;s</comment>
        <translation>FEV</translation>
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
        <translation>OUT</translation>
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
        <translation>Fev</translation>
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
        <translation>Out</translation>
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
        <translation>Segunda</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <comment>weekday label, also how a spoken date begins</comment>
        <translation>Terça</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <comment>weekday label, also how a spoken date begins</comment>
        <translation>Quarta</translation>
    </message>
    <message>
        <source>Thursday</source>
        <comment>weekday label, also how a spoken date begins</comment>
        <translation>Quinta</translation>
    </message>
    <message>
        <source>Friday</source>
        <comment>weekday label, also how a spoken date begins</comment>
        <translation>Sexta</translation>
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
        <translation>Seg.</translation>
    </message>
    <message>
        <source>Tue</source>
        <comment>weekday label, shorter form</comment>
        <translation>Ter.</translation>
    </message>
    <message>
        <source>Wed</source>
        <comment>weekday label, shorter form</comment>
        <translation>Qua.</translation>
    </message>
    <message>
        <source>Thu</source>
        <comment>weekday label, shorter form</comment>
        <translation>Qui.</translation>
    </message>
    <message>
        <source>Fri</source>
        <comment>weekday label, shorter form</comment>
        <translation>Sex.</translation>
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
        <translation>, hoje</translation>
    </message>
    <message>
        <source>, no mark</source>
        <comment>spoken after a date</comment>
        <translation>, sem marca</translation>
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
        <translation>Um calendário de área de trabalho que mostra treze semanas de uma só vez, com dias marcados e notas.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostrar esta ajuda e sair.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostrar a versão e sair.</translation>
    </message>
    <message>
        <source>Write every marked day as an all-day event to &lt;file&gt; in iCalendar format (- for standard output) and exit, without opening a window or changing the marks.</source>
        <comment>&lt;file&gt; names the value, as the help shows it</comment>
        <translation>Gravar cada dia marcado como um evento de dia inteiro em &lt;arquivo&gt; no formato iCalendar (- para a saída padrão) e sair, sem abrir nenhuma janela nem alterar as marcas.</translation>
    </message>
    <message>
        <source>file</source>
        <comment>the value&apos;s name in the help</comment>
        <translation>arquivo</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado “%1”</translation>
    </message>
    <message>
        <source>--export-ical needs a file name, or - for standard output</source>
        <translation>--export-ical precisa de um nome de arquivo, ou - para a saída padrão</translation>
    </message>
    <message>
        <source>the marks in %1 could not be read whole (%2); nothing was exported</source>
        <translation>não foi possível ler por inteiro as marcas em %1 (%2); nada foi exportado</translation>
    </message>
    <message>
        <source>cannot write the calendar to standard output</source>
        <translation>não é possível gravar o calendário na saída padrão</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>não é possível gravar %1: %2</translation>
    </message>
</context>
<context>
    <name>MarkLimitMessage</name>
    <message>
        <source>You have marked%1 days (max)</source>
        <comment>%1 is the number with its leading blank</comment>
        <translation>Você marcou%1 dias (máximo)</translation>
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
        <translation>Opções:</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opções]</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opção desconhecida “%1”.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Opções desconhecidas: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Falta um valor depois de “%1”.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Valor inesperado depois de “%1”.</translation>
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
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Não</translation>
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
        <translation>O Tolve já está aberto com as marcas em
%1</translation>
    </message>
</context>
<context>
    <name>tolve::CalendarWindow</name>
    <message>
        <source>Current  Month</source>
        <translation>Mês  atual</translation>
    </message>
    <message>
        <source>All  Dates</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mês</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Próximo mês</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mês anterior</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Próximo ano</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Ano anterior</translation>
    </message>
    <message>
        <source>Opens the list of marked dates (%1)</source>
        <translation>Abre a lista de datas marcadas (%1)</translation>
    </message>
</context>
<context>
    <name>tolve::DayButton</name>
    <message>
        <source>Edit note</source>
        <translation>Editar nota</translation>
    </message>
    <message>
        <source>Opens the note of the day</source>
        <translation>Abre a nota do dia</translation>
    </message>
</context>
<context>
    <name>tolve::MarkedDatesWindow</name>
    <message>
        <source>Marked Dates</source>
        <translation>Datas marcadas</translation>
    </message>
    <message>
        <source>Marked dates</source>
        <translation>Datas marcadas</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Limpar tudo</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Tem certeza?</translation>
    </message>
    <message>
        <source>Clear all dates</source>
        <translation>Limpar todas as datas</translation>
    </message>
</context>
<context>
    <name>tolve::NoteDialog</name>
    <message>
        <source>Save Note</source>
        <translation>Salvar nota</translation>
    </message>
    <message>
        <source>Clear Date</source>
        <translation>Limpar data</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Remove Note</source>
        <translation>Remover nota</translation>
    </message>
    <message>
        <source>Note of %1</source>
        <translation>Nota de %1</translation>
    </message>
    <message>
        <source>Stores the note and closes</source>
        <translation>Salva a nota e fecha</translation>
    </message>
    <message>
        <source>Closes the note</source>
        <translation>Fecha a nota</translation>
    </message>
    <message>
        <source>Removes the mark and the note of %1</source>
        <translation>Remove a marca e a nota de %1</translation>
    </message>
</context>
</TS>
