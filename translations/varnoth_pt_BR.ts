<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Cli</name>
    <message>
        <source>varnoth: %1; to run the engine without a window, use &quot;varnoth -s&quot; (see &quot;varnoth --help&quot;)
</source>
        <translation>varnoth: %1; para executar o mecanismo sem janela, use &quot;varnoth -s&quot; (veja &quot;varnoth --help&quot;)
</translation>
    </message>
    <message>
        <source>Usage:
  varnoth            the window: starts the engine, stays in the notification area
  varnoth --hidden   the same with the window closed while the notification area
                     shows the icon (for a start at sign-in)
  varnoth -s PIN     starts the engine without a window, with this pairing PIN
                     (six digits from 0 to 9)
  varnoth -s -       the same, the PIN read from standard input (use this where
                     others share the machine: a command line is theirs to read)
  varnoth -s         the same, with the setting config.fallbackPin or the stored PIN
  varnoth -c         ends every running copy of the program of this user
  varnoth --version  prints the version
  varnoth --help     prints this (also -h, /?)
</source>
        <comment>--help: keep the command column and its width; align the explanations</comment>
        <translation>Uso:
  varnoth            a janela: inicia o mecanismo e fica na área de notificação
  varnoth --hidden   o mesmo, com a janela fechada enquanto a área de notificação
                     mostra o ícone (para iniciar ao entrar na sessão)
  varnoth -s PIN     inicia o mecanismo sem janela, com este PIN de pareamento
                     (seis dígitos de 0 a 9)
  varnoth -s -       o mesmo, com o PIN lido da entrada padrão (use isto quando
                     outros compartilham a máquina: eles podem ler a linha de comando)
  varnoth -s         o mesmo, com a configuração config.fallbackPin ou o PIN salvo
  varnoth -c         encerra todas as cópias do programa deste usuário
  varnoth --version  mostra a versão
  varnoth --help     mostra esta ajuda (também -h, /?)
</translation>
    </message>
    <message>
        <source> (process %1)</source>
        <translation> (processo %1)</translation>
    </message>
    <message>
        <source>another copy of the program runs the engine without a window (started with -s)%1; end it with &quot;varnoth -c&quot; first</source>
        <translation>outra cópia do programa executa o mecanismo sem janela (iniciada com -s)%1; encerre-a primeiro com &quot;varnoth -c&quot;</translation>
    </message>
    <message>
        <source>another copy of the program is running%1; its window comes forward</source>
        <translation>outra cópia do programa já está em execução%1; a janela dela vem para a frente</translation>
    </message>
    <message>
        <source>the program runs already with its window%1, which runs the engine; quit it, or end it with &quot;varnoth -c&quot;, first</source>
        <translation>o programa já está em execução com a janela%1, que executa o mecanismo; saia dele, ou encerre-o com &quot;varnoth -c&quot;, primeiro</translation>
    </message>
    <message>
        <source>the engine did not start (code %1)</source>
        <translation>o mecanismo não foi iniciado (código %1)</translation>
    </message>
    <message>
        <source>varnoth: the engine is running
</source>
        <translation>varnoth: o mecanismo está em execução
</translation>
    </message>
    <message>
        <source>varnoth: asked to end; the engine is shut down
</source>
        <translation>varnoth: encerramento solicitado; o mecanismo foi desligado
</translation>
    </message>
    <message>
        <source>Pairing PIN (six digits, not shown): </source>
        <translation>PIN de pareamento (seis dígitos, não exibidos): </translation>
    </message>
    <message>
        <source>the pairing PIN after -s must be six digits from 0 to 9</source>
        <translation>o PIN de pareamento depois de -s deve ter seis dígitos de 0 a 9</translation>
    </message>
    <message>
        <source>the setting &quot;%1&quot; in %2 is not six digits from 0 to 9</source>
        <translation>a configuração &quot;%1&quot; em %2 não tem seis dígitos de 0 a 9</translation>
    </message>
    <message>
        <source>the pairing PIN is empty; give six digits after -s, or &quot;-s -&quot; and the digits on standard input</source>
        <translation>o PIN de pareamento está vazio; informe seis dígitos depois de -s, ou &quot;-s -&quot; e os dígitos na entrada padrão</translation>
    </message>
    <message>
        <source>varnoth: the engine&apos;s status cannot be read: %1
</source>
        <translation>varnoth: não é possível ler o status do mecanismo: %1
</translation>
    </message>
    <message>
        <source>varnoth: ended 1 copy of the program
</source>
        <translation>varnoth: 1 cópia do programa encerrada
</translation>
    </message>
    <message>
        <source>varnoth: ended %1 copies of the program
</source>
        <translation>varnoth: %1 cópias do programa encerradas
</translation>
    </message>
    <message>
        <source>varnoth: unknown argument &quot;%1&quot;; see &quot;varnoth --help&quot;
</source>
        <translation>varnoth: argumento desconhecido &quot;%1&quot;; veja &quot;varnoth --help&quot;
</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>LTR for a language written left to right, RTL for one written right to left</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>SelectableText</name>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>cannot load the engine library %1: %2</source>
        <translation>não é possível carregar a biblioteca do mecanismo %1: %2</translation>
    </message>
    <message>
        <source>the engine library %1 lacks the export %2</source>
        <translation>a biblioteca do mecanismo %1 não exporta %2</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>no display was found (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>nenhuma tela encontrada (nem DISPLAY nem WAYLAND_DISPLAY está definida)</translation>
    </message>
    <message>
        <source>no folder of this user&apos;s own can be had for the lock that keeps one copy of the program running</source>
        <translation>não há uma pasta própria deste usuário para a trava que mantém uma única cópia do programa em execução</translation>
    </message>
    <message>
        <source>the lock file %1 cannot be opened: %2</source>
        <translation>não é possível abrir o arquivo de trava %1: %2</translation>
    </message>
    <message>
        <source>the lock file %1 is not a regular file</source>
        <translation>o arquivo de trava %1 não é um arquivo comum</translation>
    </message>
    <message>
        <source>the lock file %1 cannot be locked: %2</source>
        <translation>não é possível travar o arquivo de trava %1: %2</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>é uma pasta, não um arquivo</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>this user&apos;s identity cannot be read</source>
        <translation>não é possível ler a identidade deste usuário</translation>
    </message>
    <message>
        <source>the lock that keeps one copy running cannot be made (error %1)</source>
        <translation>não é possível criar a trava que mantém uma única cópia (erro %1)</translation>
    </message>
    <message>
        <source>the table of running programs cannot be read (error %1)</source>
        <translation>não é possível ler a lista de programas em execução (erro %1)</translation>
    </message>
    <message>
        <source>the engine refused the admin key (HTTP status 401)</source>
        <translation>o mecanismo recusou a chave de administração (status HTTP 401)</translation>
    </message>
    <message>
        <source>the engine does not listen on a loopback address at port %1, so its admin key is not sent</source>
        <translation>o mecanismo não escuta em um endereço de loopback na porta %1, por isso a chave de administração não é enviada</translation>
    </message>
    <message>
        <source>the admin endpoint answered from %1 port %2, not %3 port %4</source>
        <translation>o ponto de administração respondeu de %1 porta %2, não de %3 porta %4</translation>
    </message>
    <message>
        <source>the engine&apos;s admin endpoint did not answer within %1 seconds</source>
        <translation>o ponto de administração do mecanismo não respondeu em %1 segundos</translation>
    </message>
    <message>
        <source>the engine closed its admin channel</source>
        <translation>o mecanismo fechou o canal de administração</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation>não é possível criar a pasta dele</translation>
    </message>
    <message>
        <source>its template is missing</source>
        <translation>o modelo dele está faltando</translation>
    </message>
    <message>
        <source>varnoth: the log cannot be written: %1
</source>
        <translation>varnoth: não é possível gravar o registro: %1
</translation>
    </message>
    <message>
        <source>only part of it was written</source>
        <translation>só uma parte foi gravada</translation>
    </message>
    <message>
        <source>the stored preference &quot;%1&quot; is not %2</source>
        <translation>a preferência salva &quot;%1&quot; não é %2</translation>
    </message>
    <message>
        <source>a text</source>
        <translation>um texto</translation>
    </message>
    <message>
        <source>a list of texts</source>
        <translation>uma lista de textos</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>um número</translation>
    </message>
    <message>
        <source>%1 cannot be used: %2; every setting takes its default</source>
        <translation>%1 não pode ser usado: %2; todas as configurações usam o valor padrão</translation>
    </message>
    <message>
        <source>%1 was not in a form that can be read; what could be read is kept and the rest takes its defaults (%2)</source>
        <translation>%1 não estava em um formato legível; o que pôde ser lido foi mantido e o restante usa os valores padrão (%2)</translation>
    </message>
    <message>
        <source>no copy of it could be made</source>
        <translation>não foi possível fazer uma cópia</translation>
    </message>
    <message>
        <source>the original is kept in %1</source>
        <translation>o original foi mantido em %1</translation>
    </message>
    <message>
        <source>the stored preference &quot;%1&quot; is not six digits from 0 to 9</source>
        <translation>a preferência salva &quot;%1&quot; não tem seis dígitos de 0 a 9</translation>
    </message>
    <message>
        <source>%1: %2; its default is used (%3)</source>
        <translation>%1: %2; o valor padrão é usado (%3)</translation>
    </message>
    <message>
        <source>no copy of the store could be made</source>
        <translation>não foi possível fazer uma cópia das configurações</translation>
    </message>
    <message>
        <source>it cannot be written</source>
        <translation>não é possível gravá-lo</translation>
    </message>
    <message>
        <source>it is not in a form that can be read</source>
        <translation>não está em um formato legível</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>Mecanismo</translation>
    </message>
    <message>
        <source>Shared programs</source>
        <comment>The list&apos;s name, for screen readers</comment>
        <translation>Programas compartilhados</translation>
    </message>
    <message>
        <source>Closed</source>
        <comment>a connection&apos;s state</comment>
        <translation>Fechada</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>a connection&apos;s state</comment>
        <translation>Pronta</translation>
    </message>
    <message>
        <source>Connecting</source>
        <comment>a connection&apos;s state</comment>
        <translation>Conectando</translation>
    </message>
    <message>
        <source>Established</source>
        <comment>a connection&apos;s state</comment>
        <translation>Estabelecida</translation>
    </message>
    <message>
        <source>%1, client %2, %3</source>
        <comment>What a screen reader says of a list entry: program, client, state</comment>
        <translation>%1, cliente %2, %3</translation>
    </message>
    <message>
        <source>PIN digit %1 of %2</source>
        <translation>Dígito %1 de %2 do PIN</translation>
    </message>
    <message>
        <source>Monitoring</source>
        <translation>Monitoramento</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Bitrate Limit</source>
        <translation>Limite de taxa de bits</translation>
    </message>
    <message>
        <source>Enter Name</source>
        <translation>Digite um nome</translation>
    </message>
    <message>
        <source>The name already exists.</source>
        <translation>O nome já existe.</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Please run the program 
 you&apos;d like to share.</source>
        <translation>Execute o programa
que você quer compartilhar.</translation>
    </message>
    <message>
        <source>system tray</source>
        <translation>área de notificação</translation>
    </message>
    <message>
        <source>Varnoth Desktop</source>
        <translation>Varnoth Desktop</translation>
    </message>
    <message>
        <source>Do you want to apply the changes you&apos;ve made in this page?</source>
        <translation>Deseja aplicar as alterações feitas nesta página?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Varnoth Desktop New Released!!</source>
        <translation>Nova versão do Varnoth Desktop disponível!</translation>
    </message>
    <message>
        <source>Would do you like to update a Latest version?</source>
        <translation>Deseja atualizar para a versão mais recente?</translation>
    </message>
    <message>
        <source>Download now</source>
        <translation>Baixar agora</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Mais tarde</translation>
    </message>
    <message>
        <source>Download completed!</source>
        <translation>Download concluído!</translation>
    </message>
    <message>
        <source>Download failed.</source>
        <translation>Falha no download.</translation>
    </message>
    <message>
        <source>Some features might not be availagble.</source>
        <translation>Alguns recursos podem não estar disponíveis.</translation>
    </message>
    <message>
        <source>Install now</source>
        <translation>Instalar agora</translation>
    </message>
    <message>
        <source>undo</source>
        <translation>desfazer</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Baixando…</translation>
    </message>
    <message>
        <source>The engine is running</source>
        <translation>O mecanismo está em execução</translation>
    </message>
    <message>
        <source>The engine is stopped</source>
        <translation>O mecanismo está parado</translation>
    </message>
    <message>
        <source>The engine is running, but its status cannot be read: %1</source>
        <translation>O mecanismo está em execução, mas não é possível ler o status: %1</translation>
    </message>
    <message>
        <source>The engine could not start (result code %1).</source>
        <translation>O mecanismo não pôde iniciar (código de resultado %1).</translation>
    </message>
    <message>
        <source>The engine stopped unexpectedly.</source>
        <translation>O mecanismo parou inesperadamente.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2. Nothing was applied; your edits are kept.</source>
        <translation>Não foi possível salvar as configurações em %1: %2. Nada foi aplicado; suas alterações foram mantidas.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2.</source>
        <translation>Não foi possível salvar as configurações em %1: %2.</translation>
    </message>
    <message>
        <source>Some stored settings could not be read:
%1</source>
        <translation>Algumas configurações salvas não puderam ser lidas:
%1</translation>
    </message>
    <message>
        <source>The log cannot be written: %1</source>
        <translation>Não é possível gravar o registro: %1</translation>
    </message>
    <message>
        <source>The engine did not take the settings: %1</source>
        <translation>O mecanismo não aceitou as configurações: %1</translation>
    </message>
    <message>
        <source>Connection is not smooth.</source>
        <translation>A conexão está instável.</translation>
    </message>
    <message>
        <source>%1 is connected to %2</source>
        <translation>%1 está conectado a %2</translation>
    </message>
    <message>
        <source>%1 clients connected</source>
        <translation>%1 clientes conectados</translation>
    </message>
    <message>
        <source>Start or stop the engine</source>
        <translation>Iniciar ou parar o mecanismo</translation>
    </message>
    <message>
        <source>Varnoth Desktop %1</source>
        <translation>Varnoth Desktop %1</translation>
    </message>
    <message>
        <source>Varnoth Desktop menu</source>
        <translation>Menu do Varnoth Desktop</translation>
    </message>
    <message>
        <source>Quick controls</source>
        <translation>Controles rápidos</translation>
    </message>
    <message>
        <source>New PIN</source>
        <translation>Novo PIN</translation>
    </message>
    <message>
        <source>Varnoth Desktop cannot start: %1</source>
        <translation>O Varnoth Desktop não pode iniciar: %1</translation>
    </message>
    <message>
        <source>The engine is stopped.
Turn it on with the switch at the top right.</source>
        <translation>O mecanismo está parado.
Ligue-o com o botão no canto superior direito.</translation>
    </message>
    <message>
        <source>The engine could not run (see below).
Try again with the switch at the top right.</source>
        <translation>O mecanismo não pôde funcionar (veja abaixo).
Tente novamente com o botão no canto superior direito.</translation>
    </message>
    <message>
        <source>%1 left %2</source>
        <translation>%1 saiu de %2</translation>
    </message>
    <message>
        <source>A client</source>
        <translation>Um cliente</translation>
    </message>
    <message>
        <source>%1 clients left</source>
        <translation>%1 clientes saíram</translation>
    </message>
    <message>
        <source>%1 on</source>
        <translation>%1 ligado</translation>
    </message>
    <message>
        <source>%1 off</source>
        <translation>%1 desligado</translation>
    </message>
    <message>
        <source>PIN %1</source>
        <translation>PIN %1</translation>
    </message>
    <message>
        <source>New PIN: %1</source>
        <translation>Novo PIN: %1</translation>
    </message>
    <message>
        <source>%1 Mbps</source>
        <translation>%1 Mbps</translation>
    </message>
    <message>
        <source>%1 in Mbps</source>
        <translation>%1 em Mbps</translation>
    </message>
    <message>
        <source>Settings applied</source>
        <translation>Configurações aplicadas</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <translation>não é possível gravar %1</translation>
    </message>
    <message>
        <source>%1 cannot be removed</source>
        <translation>não é possível remover %1</translation>
    </message>
    <message>
        <source>Start at sign-in</source>
        <translation>Iniciar ao entrar</translation>
    </message>
    <message>
        <source>Set for every user of this computer; the installer can change it.</source>
        <translation>Definido para todos os usuários deste computador; o instalador pode alterá-lo.</translation>
    </message>
    <message>
        <source>The start at sign-in could not be changed: %1.</source>
        <translation>Não foi possível alterar o início ao entrar: %1.</translation>
    </message>
    <message>
        <source>%1, no client, %2</source>
        <comment>What a screen reader says of a list entry without a client: program, state</comment>
        <translation>%1, sem cliente, %2</translation>
    </message>
</context>
</TS>
