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
    <message>
        <source>Print the marked days from today for the next 7 days, or as many days as the number after it says (--agenda 1: today alone), one line each: weekday, date, kind and the note&apos;s first line, parted by tabs; and exit, without opening a window or changing the marks.</source>
        <comment>keep --agenda 1 as it is</comment>
        <translation>Mostrar os dias marcados a partir de hoje pelos próximos 7 dias, ou por tantos dias quanto disser o número que vem depois (--agenda 1: só hoje), uma linha por dia: dia da semana, data, tipo e a primeira linha da nota, separados por tabulações; e sair, sem abrir janela nem alterar as marcas.</translation>
    </message>
    <message>
        <source>--agenda and --export-ical cannot be given together</source>
        <translation>--agenda e --export-ical não podem ser informados juntos</translation>
    </message>
    <message>
        <source>--agenda and --import-ical cannot be given together</source>
        <translation>--agenda e --import-ical não podem ser informados juntos</translation>
    </message>
    <message>
        <source>--agenda takes a whole number of days from 1 to %1, not &apos;%2&apos;</source>
        <translation>--agenda aceita um número inteiro de dias de 1 a %1, não “%2”</translation>
    </message>
    <message>
        <source>the marks in %1 could not be read whole (%2); no agenda was printed</source>
        <translation>não foi possível ler por inteiro as marcas em %1 (%2); nenhuma agenda foi mostrada</translation>
    </message>
    <message>
        <source>mark %1</source>
        <comment>the kind of a marked day in the agenda; %1 is 1, 2 or 3</comment>
        <translation>marca %1</translation>
    </message>
    <message>
        <source>cannot write the agenda to standard output</source>
        <translation>não é possível gravar a agenda na saída padrão</translation>
    </message>
    <message>
        <source>Mark the days of the events in the iCalendar file &lt;file&gt; (- for standard input), print what was taken and what was not, and exit, without opening a window. May be given more than once.</source>
        <comment>&lt;file&gt; names the value, as the help shows it</comment>
        <translation>Marcar os dias dos eventos do arquivo iCalendar &lt;arquivo&gt; (- para a entrada padrão), mostrar o que foi tomado e o que não foi, e sair, sem abrir nenhuma janela. Pode ser dado mais de uma vez.</translation>
    </message>
    <message>
        <source>With --import-ical: the occurrences of recurring events from &lt;date&gt; (YYYY-MM-DD); today when not given.</source>
        <comment>&lt;date&gt; names the value, as the help shows it</comment>
        <translation>Com --import-ical: as ocorrências de eventos recorrentes a partir de &lt;data&gt; (AAAA-MM-DD); hoje quando não for dada.</translation>
    </message>
    <message>
        <source>date</source>
        <comment>the value&apos;s name in the help</comment>
        <translation>data</translation>
    </message>
    <message>
        <source>With --import-ical: the occurrences of recurring events up to &lt;date&gt; (YYYY-MM-DD), included; a year after the start when not given.</source>
        <comment>&lt;date&gt; names the value, as the help shows it</comment>
        <translation>Com --import-ical: as ocorrências de eventos recorrentes até &lt;data&gt; (AAAA-MM-DD), incluída; um ano depois do início quando não for dada.</translation>
    </message>
    <message>
        <source>With --import-ical: give every imported day the mark &lt;n&gt; (1, 2 or 3) instead of its event&apos;s.</source>
        <comment>&lt;n&gt; names the value, as the help shows it</comment>
        <translation>Com --import-ical: dar a cada dia importado a marca &lt;n&gt; (1, 2 ou 3) em vez da do seu evento.</translation>
    </message>
    <message>
        <source>n</source>
        <comment>the value&apos;s name in the help</comment>
        <translation>n</translation>
    </message>
    <message>
        <source>With --import-ical: print what the import would do, and change nothing.</source>
        <translation>Com --import-ical: mostrar o que a importação faria, sem mudar nada.</translation>
    </message>
    <message>
        <source>--export-ical and --import-ical cannot be given together</source>
        <translation>--export-ical e --import-ical não podem ser dados juntos</translation>
    </message>
    <message>
        <source>--import-ical needs a file name, or - for standard input</source>
        <translation>--import-ical precisa de um nome de arquivo, ou - para a entrada padrão</translation>
    </message>
    <message>
        <source>standard input can be imported only once</source>
        <translation>a entrada padrão só pode ser importada uma vez</translation>
    </message>
    <message>
        <source>--%1 goes with --import-ical</source>
        <translation>--%1 vai com --import-ical</translation>
    </message>
    <message>
        <source>--from needs one date, YYYY-MM-DD, from 0100-01-01 to 9999-12-31</source>
        <translation>--from precisa de uma data, AAAA-MM-DD, de 0100-01-01 a 9999-12-31</translation>
    </message>
    <message>
        <source>--to needs one date, YYYY-MM-DD, from 0100-01-01 to 9999-12-31</source>
        <translation>--to precisa de uma data, AAAA-MM-DD, de 0100-01-01 a 9999-12-31</translation>
    </message>
    <message>
        <source>--to is before --from</source>
        <translation>--to é anterior a --from</translation>
    </message>
    <message>
        <source>--kind needs one mark: 1, 2 or 3</source>
        <translation>--kind precisa de uma marca: 1, 2 ou 3</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>a entrada padrão</translation>
    </message>
    <message>
        <source>Tolve is open on these marks; close it and import again. Nothing was imported.</source>
        <translation>O Tolve está aberto com estas marcas; feche-o e importe de novo. Nada foi importado.</translation>
    </message>
    <message>
        <source>--to %1 is before the start of the import, %2</source>
        <translation>--to %1 é anterior ao início da importação, %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2; nothing was imported</source>
        <translation>não é possível ler %1: %2; nada foi importado</translation>
    </message>
    <message>
        <source>%1 is not an iCalendar file: %2; nothing was imported</source>
        <translation>%1 não é um arquivo iCalendar: %2; nada foi importado</translation>
    </message>
    <message>
        <source>the marks in %1 could not be read whole (%2); the dry run starts from what could be read</source>
        <translation>não foi possível ler por inteiro as marcas em %1 (%2); o ensaio parte do que pôde ser lido</translation>
    </message>
    <message>
        <source>the imported marks could not be saved in %1</source>
        <translation>não foi possível salvar as marcas importadas em %1</translation>
    </message>
</context>
<context>
    <name>DisplayOpening</name>
    <message>
        <source>Tolve needs a graphical display (X11 or Wayland), and none could be opened</source>
        <translation>O Tolve precisa de uma tela gráfica (X11 ou Wayland), e nenhuma pôde ser aberta</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>to-dos</source>
        <translation>tarefas</translation>
    </message>
    <message>
        <source>journal entries</source>
        <translation>entradas de diário</translation>
    </message>
    <message>
        <source>events outside the years 100 to 9999</source>
        <translation>eventos fora dos anos 100 a 9999</translation>
    </message>
    <message>
        <source>events without a start</source>
        <translation>eventos sem início</translation>
    </message>
    <message>
        <source>cancelled events and occurrences</source>
        <translation>eventos e ocorrências cancelados</translation>
    </message>
    <message>
        <source>occurrences beyond what one import works out</source>
        <translation>ocorrências além do que uma importação calcula</translation>
    </message>
    <message>
        <source>events beyond the 100000 one import reads</source>
        <translation>eventos além dos 100000 que uma importação lê</translation>
    </message>
    <message>
        <source>recurrence rules libical cannot follow</source>
        <translation>regras de recorrência que a libical não consegue seguir</translation>
    </message>
    <message>
        <source>it is larger than 64 MiB</source>
        <translation>tem mais de 64 MiB</translation>
    </message>
    <message>
        <source>it holds binary data, not iCalendar text</source>
        <translation>contém dados binários, não texto iCalendar</translation>
    </message>
    <message>
        <source>it holds no iCalendar calendar (VCALENDAR)</source>
        <translation>não contém nenhum calendário iCalendar (VCALENDAR)</translation>
    </message>
    <message>
        <source>Nothing was imported: %1</source>
        <translation>Nada foi importado: %1</translation>
    </message>
    <message>
        <source>A dry run: nothing was changed. The import would do this:</source>
        <translation>Um ensaio: nada foi mudado. A importação faria isto:</translation>
    </message>
    <message>
        <source>Days taken: %1</source>
        <translation>Dias tomados: %1</translation>
    </message>
    <message>
        <source>Days updated: %1</source>
        <translation>Dias atualizados: %1</translation>
    </message>
    <message>
        <source>Days already marked, left as they were: %1</source>
        <translation>Dias já marcados, deixados como estavam: %1</translation>
    </message>
    <message>
        <source>Days not taken because the table is full: %1</source>
        <translation>Dias não tomados porque a tabela está cheia: %1</translation>
    </message>
    <message>
        <source>Notes cut to 200 characters: %1</source>
        <translation>Notas cortadas em 200 caracteres: %1</translation>
    </message>
    <message>
        <source>Days outside the years 100 to 9999, left out: %1</source>
        <translation>Dias fora dos anos 100 a 9999, deixados de fora: %1</translation>
    </message>
    <message>
        <source>Skipped:</source>
        <translation>Pulado:</translation>
    </message>
    <message>
        <source>Nothing can be imported: %1</source>
        <translation>Nada pode ser importado: %1</translation>
    </message>
    <message>
        <source>Days to take: %1</source>
        <translation>Dias a tomar: %1</translation>
    </message>
    <message>
        <source>Days to update: %1</source>
        <translation>Dias a atualizar: %1</translation>
    </message>
    <message>
        <source>Days already marked, left as they are: %1</source>
        <translation>Dias já marcados, deixados como estão: %1</translation>
    </message>
    <message>
        <source>Events and days skipped: %1</source>
        <translation>Eventos e dias pulados: %1</translation>
    </message>
    <message>
        <source>recurring events after the year 2582, where libical stops</source>
        <translation>eventos recorrentes depois do ano 2582, onde a libical para</translation>
    </message>
</context>
<context>
    <name>MarkFile</name>
    <message>
        <source>Tolve took in no marked day from the conflict copy
%1
that %2 left beside the mark file, but could not write the mark file, so the copy is left as it is.</source>
        <translation>O Tolve não incorporou nenhum dia marcado da cópia de conflito
%1
que %2 deixou ao lado do arquivo de marcas, mas não conseguiu gravar o arquivo de marcas, então a cópia fica como está.</translation>
    </message>
    <message numerus="yes">
        <source>Tolve took in %n marked days from the conflict copy
%1
that %2 left beside the mark file, but could not write the mark file, so the copy is left as it is.</source>
        <translation>
            <numerusform>O Tolve incorporou %n dia marcado da cópia de conflito
%1
que %2 deixou ao lado do arquivo de marcas, mas não conseguiu gravar o arquivo de marcas, então a cópia fica como está.</numerusform>
            <numerusform>O Tolve incorporou %n dias marcados da cópia de conflito
%1
que %2 deixou ao lado do arquivo de marcas, mas não conseguiu gravar o arquivo de marcas, então a cópia fica como está.</numerusform>
        </translation>
    </message>
    <message>
        <source>Tolve took in no marked day from the conflict copy
%1
that %2 left beside the mark file, but could not remove the copy, so it is left as it is.</source>
        <translation>O Tolve não incorporou nenhum dia marcado da cópia de conflito
%1
que %2 deixou ao lado do arquivo de marcas, mas não conseguiu remover a cópia, então ela fica como está.</translation>
    </message>
    <message numerus="yes">
        <source>Tolve took in %n marked days from the conflict copy
%1
that %2 left beside the mark file, but could not remove the copy, so it is left as it is.</source>
        <translation>
            <numerusform>O Tolve incorporou %n dia marcado da cópia de conflito
%1
que %2 deixou ao lado do arquivo de marcas, mas não conseguiu remover a cópia, então ela fica como está.</numerusform>
            <numerusform>O Tolve incorporou %n dias marcados da cópia de conflito
%1
que %2 deixou ao lado do arquivo de marcas, mas não conseguiu remover a cópia, então ela fica como está.</numerusform>
        </translation>
    </message>
    <message>
        <source>Tolve took in no marked day from the conflict copy
%1
that %2 left beside the mark file, and removed the copy.</source>
        <translation>O Tolve não incorporou nenhum dia marcado da cópia de conflito
%1
que %2 deixou ao lado do arquivo de marcas, e removeu a cópia.</translation>
    </message>
    <message numerus="yes">
        <source>Tolve took in %n marked days from the conflict copy
%1
that %2 left beside the mark file, and removed the copy.</source>
        <translation>
            <numerusform>O Tolve incorporou %n dia marcado da cópia de conflito
%1
que %2 deixou ao lado do arquivo de marcas, e removeu a cópia.</numerusform>
            <numerusform>O Tolve incorporou %n dias marcados da cópia de conflito
%1
que %2 deixou ao lado do arquivo de marcas, e removeu a cópia.</numerusform>
        </translation>
    </message>
    <message>
        <source>it is not a plain file of yours</source>
        <translation>não é um arquivo comum seu</translation>
    </message>
    <message>
        <source>it holds lines that are not marks as Tolve writes them, or more than 100 of them</source>
        <translation>contém linhas que não são marcas como o Tolve as grava, ou mais de 100 delas</translation>
    </message>
    <message>
        <source>Tolve could not read the conflict copy
%1
that %2 left beside the mark file whole as marks (%3), so it is left as it is.</source>
        <translation>O Tolve não conseguiu ler por inteiro como marcas a cópia de conflito
%1
que %2 deixou ao lado do arquivo de marcas (%3), então ela fica como está.</translation>
    </message>
    <message>
        <source>Tolve could not merge the conflict copy
%1
that %2 left beside the mark file: its marks that differ from Tolve&apos;s could not be kept aside (%3), so it is left as it is.</source>
        <translation>O Tolve não conseguiu mesclar a cópia de conflito
%1
que %2 deixou ao lado do arquivo de marcas: as marcas dela que diferem das do Tolve não puderam ser guardadas à parte (%3), então ela fica como está.</translation>
    </message>
    <message>
        <source>Its marks that Tolve could not take in (days Tolve marks otherwise, or past the hundredth mark) are kept as
%1</source>
        <translation>As marcas dela que o Tolve não conseguiu incorporar (dias que o Tolve marca de outra forma, ou além da centésima marca) estão guardadas como
%1</translation>
    </message>
    <message numerus="yes">
        <source>- %n lines past the hundredth mark (at most 100 days can be marked)</source>
        <translation>
            <numerusform>- %n linha além da centésima marca (no máximo 100 dias podem ser marcados)</numerusform>
            <numerusform>- %n linhas além da centésima marca (no máximo 100 dias podem ser marcados)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>- %n lines repeating a day read before</source>
        <translation>
            <numerusform>- %n linha que repete um dia já lido</numerusform>
            <numerusform>- %n linhas que repetem um dia já lido</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>- %n lines with a date that is no real day of the years 100 to 9999</source>
        <translation>
            <numerusform>- %n linha com uma data que não é um dia real dos anos 100 a 9999</numerusform>
            <numerusform>- %n linhas com uma data que não é um dia real dos anos 100 a 9999</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>- %n lines with a date too large to be read</source>
        <translation>
            <numerusform>- %n linha com uma data grande demais para ser lida</numerusform>
            <numerusform>- %n linhas com uma data grande demais para ser lida</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>- %n lines with a kind of mark other than 1, 2 or 3</source>
        <translation>
            <numerusform>- %n linha com um tipo de marca diferente de 1, 2 ou 3</numerusform>
            <numerusform>- %n linhas com um tipo de marca diferente de 1, 2 ou 3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>- %n lines that are not marks</source>
        <translation>
            <numerusform>- %n linha que não é uma marca</numerusform>
            <numerusform>- %n linhas que não são marcas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>- %n lines not in UTF-8, read as Windows-1252 and written in UTF-8 from now on</source>
        <translation>
            <numerusform>- %n linha fora de UTF-8, lida como Windows-1252 e gravada em UTF-8 daqui em diante</numerusform>
            <numerusform>- %n linhas fora de UTF-8, lidas como Windows-1252 e gravadas em UTF-8 daqui em diante</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>- %n lines that will be written differently</source>
        <translation>
            <numerusform>- %n linha que será gravada de outra forma</numerusform>
            <numerusform>- %n linhas que serão gravadas de outra forma</numerusform>
        </translation>
    </message>
    <message>
        <source>its folder could not be flushed to disk: %1</source>
        <translation>não foi possível descarregar a pasta no disco: %1</translation>
    </message>
    <message>
        <source>A save of the mark file
%1
was interrupted and left beside it a version that may hold marks Tolve did not write. It could not be renamed, so it is left as
%2</source>
        <translation>Uma gravação do arquivo de marcas
%1
foi interrompida e deixou ao lado dele uma versão que pode conter marcas que o Tolve não gravou. Não foi possível renomeá-la, então ela fica como
%2</translation>
    </message>
    <message>
        <source>A save of the mark file
%1
was interrupted and left beside it a version that may hold marks Tolve did not write. That version is kept as
%2</source>
        <translation>Uma gravação do arquivo de marcas
%1
foi interrompida e deixou ao lado dele uma versão que pode conter marcas que o Tolve não gravou. Essa versão está guardada como
%2</translation>
    </message>
    <message>
        <source>The marks in
%1
are newer than those in
%2
(Tolve could not write that file when it last saved there). Tolve shows the newer marks and saves them in that file again.</source>
        <translation>As marcas em
%1
são mais recentes que as de
%2
(o Tolve não conseguiu gravar esse arquivo da última vez que salvou lá). O Tolve mostra as marcas mais recentes e as salva de novo nesse arquivo.</translation>
    </message>
    <message numerus="yes">
        <source>Tolve could not read all of the mark file
%1
(%2).

It shows the %n marks it could read.</source>
        <translation>
            <numerusform>O Tolve não conseguiu ler todo o arquivo de marcas
%1
(%2).

Ele mostra %n marca que conseguiu ler.</numerusform>
            <numerusform>O Tolve não conseguiu ler todo o arquivo de marcas
%1
(%2).

Ele mostra as %n marcas que conseguiu ler.</numerusform>
        </translation>
    </message>
    <message>
        <source>So that none of the others is lost, that file will not be overwritten: when Tolve saves, it is kept beside the new one as %1.</source>
        <translation>Para que nenhuma das outras se perca, esse arquivo não será sobrescrito: ao salvar, o Tolve o guarda ao lado do novo como %1.</translation>
    </message>
    <message>
        <source>That file is left as it is.</source>
        <translation>Esse arquivo fica como está.</translation>
    </message>
    <message numerus="yes">
        <source>Tolve skipped or changed %n lines of the mark file
%1
when it read it:
%2</source>
        <translation>
            <numerusform>O Tolve ignorou ou alterou %n linha do arquivo de marcas
%1
ao lê-lo:
%2</numerusform>
            <numerusform>O Tolve ignorou ou alterou %n linhas do arquivo de marcas
%1
ao lê-lo:
%2</numerusform>
        </translation>
    </message>
    <message>
        <source>So that nothing of it is lost, the file as it was is kept as
%1</source>
        <translation>Para que nada dele se perca, o arquivo como estava está guardado como
%1</translation>
    </message>
    <message>
        <source>It could not be copied aside now (%1), so when Tolve saves, the file as it was is kept beside the new one as %2.</source>
        <translation>Não foi possível copiá-lo à parte agora (%1), então, ao salvar, o Tolve guardará o arquivo como estava ao lado do novo como %2.</translation>
    </message>
    <message>
        <source>Tolve can write its marks neither beside the program in
%1
nor in your own folder
%2

The marks you make in this session cannot be saved.</source>
        <translation>O Tolve não consegue gravar suas marcas nem ao lado do programa em
%1
nem na sua própria pasta
%2

As marcas que você fizer nesta sessão não podem ser salvas.</translation>
    </message>
    <message>
        <source>The mark file
%1
was changed by another program while Tolve was open. That version is kept as
%2</source>
        <translation>O arquivo de marcas
%1
foi alterado por outro programa enquanto o Tolve estava aberto. Essa versão está guardada como
%2</translation>
    </message>
    <message>
        <source>Tolve could not read all of the mark file
%1
when it started. That file is kept as
%2</source>
        <translation>O Tolve não conseguiu ler todo o arquivo de marcas
%1
ao iniciar. Esse arquivo está guardado como
%2</translation>
    </message>
    <message>
        <source>The mark file
%1
as it was before Tolve first wrote it is kept as
%2</source>
        <translation>O arquivo de marcas
%1
como estava antes de o Tolve gravá-lo pela primeira vez está guardado como
%2</translation>
    </message>
    <message>
        <source>its earlier contents, kept aside, could not be flushed to disk: %1</source>
        <translation>o conteúdo anterior, guardado à parte, não pôde ser descarregado no disco: %1</translation>
    </message>
    <message>
        <source>its earlier contents could not be kept aside</source>
        <translation>o conteúdo anterior não pôde ser guardado à parte</translation>
    </message>
    <message>
        <source>it could not be renamed to %1</source>
        <translation>não foi possível renomeá-lo para %1</translation>
    </message>
    <message>
        <source>its earlier contents could not be kept aside: %1</source>
        <translation>o conteúdo anterior não pôde ser guardado à parte: %1</translation>
    </message>
    <message numerus="yes">
        <source>The mark file
%1
was changed by another program while Tolve was open, and no longer holds %n marked days that Tolve showed. That version is kept as it is; the days it lacks are kept as
%2</source>
        <translation>
            <numerusform>O arquivo de marcas
%1
foi alterado por outro programa enquanto o Tolve estava aberto e não contém mais %n dia marcado que o Tolve mostrava. Essa versão fica como está; o dia que falta nela está guardado como
%2</numerusform>
            <numerusform>O arquivo de marcas
%1
foi alterado por outro programa enquanto o Tolve estava aberto e não contém mais %n dias marcados que o Tolve mostrava. Essa versão fica como está; os dias que faltam nela estão guardados como
%2</numerusform>
        </translation>
    </message>
    <message>
        <source>The mark file
%1
was changed by another program while Tolve was open. Tolve has merged that version&apos;s marks with its own.</source>
        <translation>O arquivo de marcas
%1
foi alterado por outro programa enquanto o Tolve estava aberto. O Tolve mesclou as marcas dessa versão com as suas.</translation>
    </message>
    <message numerus="yes">
        <source>Both changed %1: Tolve kept its own marks of those days.</source>
        <translation>
            <numerusform>Ambos alteraram %1: o Tolve manteve suas próprias marcas desse dia.</numerusform>
            <numerusform>Ambos alteraram %1: o Tolve manteve suas próprias marcas desses dias.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 did not fit beside the other marks (at most 100 days can be marked).</source>
        <translation>
            <numerusform>%1 não coube ao lado das outras marcas (no máximo 100 dias podem ser marcados).</numerusform>
            <numerusform>%1 não couberam ao lado das outras marcas (no máximo 100 dias podem ser marcados).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>That version holds no mark at all, not even %1.</source>
        <translation>
            <numerusform>Essa versão não contém marca nenhuma, nem mesmo para %1.</numerusform>
            <numerusform>Essa versão não contém marca nenhuma, nem mesmo para %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>So that nothing is lost, the marks of the days that are not in the file now are kept as
%1</source>
        <translation>
            <numerusform>Para que nada se perca, as marcas do dia que não estão no arquivo agora estão guardadas como
%1</numerusform>
            <numerusform>Para que nada se perca, as marcas dos dias que não estão no arquivo agora estão guardadas como
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Tolve could not write the mark file
%1
(%2).

The marks were saved instead in
%3</source>
        <translation>O Tolve não conseguiu gravar o arquivo de marcas
%1
(%2).

As marcas foram salvas em vez disso em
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
        <translation>O Tolve não conseguiu gravar o arquivo de marcas
%1
(%2),
nem salvar as marcas em vez disso em
%3
(%4).

As marcas desta sessão não puderam ser salvas.</translation>
    </message>
    <message>
        <source>Tolve has written its marks in
%1
again. The marks it had saved instead in
%2
may hold some it does not show; they are kept as
%3</source>
        <translation>O Tolve gravou suas marcas em
%1
de novo. As marcas que ele tinha salvado em vez disso em
%2
podem conter algumas que ele não mostra; elas estão guardadas como
%3</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>é uma pasta</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>é maior que %1 MiB</translation>
    </message>
    <message>
        <source>no unused temporary name was found</source>
        <translation>nenhum nome temporário livre foi encontrado</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>erro %1</translation>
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
        <translation>O Tolve já está aberto com as marcas em
%1</translation>
    </message>
    <message>
        <source>Tolve is open on these marks with a box or the note dialog open; close it and import again. Nothing was imported.</source>
        <translation>O Tolve está aberto com estas marcas e tem uma caixa de mensagem ou o diálogo de nota aberto; feche-o e importe de novo. Nada foi importado.</translation>
    </message>
    <message>
        <source>the open Tolve takes at most 16 MiB of iCalendar at a time; nothing was imported</source>
        <translation>o Tolve aberto aceita no máximo 16 MiB de iCalendar de uma vez; nada foi importado</translation>
    </message>
    <message>
        <source>Tolve is open on these marks and did not answer; close it and import again. Nothing was imported.</source>
        <translation>O Tolve está aberto com estas marcas e não respondeu; feche-o e importe de novo. Nada foi importado.</translation>
    </message>
</context>
<context>
    <name>CalendarImport</name>
    <message>
        <source>The file %1 could not be read: %2</source>
        <translation>Não foi possível ler o arquivo %1: %2</translation>
    </message>
    <message>
        <source>The file %1 is too big for a calendar.</source>
        <translation>O arquivo %1 é grande demais para um calendário.</translation>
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
