<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>Cli</name>
    <message>
        <source>varnoth: %1; to run the engine without a window, use &quot;varnoth -s&quot; (see &quot;varnoth --help&quot;)
</source>
        <translation>varnoth: %1; per eseguire il motore senza finestra, usare &quot;varnoth -s&quot; (vedere &quot;varnoth --help&quot;)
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
  varnoth            la finestra: avvia il motore e resta nell&apos;area di notifica
  varnoth --hidden   lo stesso, con la finestra chiusa mentre l&apos;area di notifica
                     mostra l&apos;icona (per l&apos;avvio all&apos;accesso)
  varnoth -s PIN     avvia il motore senza finestra, con questo PIN di associazione
                     (sei cifre da 0 a 9)
  varnoth -s -       lo stesso, con il PIN letto dallo standard input (usarlo dove
                     altri condividono il computer: possono leggere la riga di comando)
  varnoth -s         lo stesso, con l&apos;impostazione config.fallbackPin o il PIN salvato
  varnoth -c         termina tutte le copie del programma di questo utente
  varnoth --version  mostra la versione
  varnoth --help     mostra questo aiuto (anche -h, /?)
</translation>
    </message>
    <message>
        <source> (process %1)</source>
        <translation> (processo %1)</translation>
    </message>
    <message>
        <source>another copy of the program runs the engine without a window (started with -s)%1; end it with &quot;varnoth -c&quot; first</source>
        <translation>un&apos;altra copia del programma esegue il motore senza finestra (avviata con -s)%1; terminarla prima con &quot;varnoth -c&quot;</translation>
    </message>
    <message>
        <source>another copy of the program is running%1; its window comes forward</source>
        <translation>un&apos;altra copia del programma è già in esecuzione%1; la sua finestra viene portata in primo piano</translation>
    </message>
    <message>
        <source>the program runs already with its window%1, which runs the engine; quit it, or end it with &quot;varnoth -c&quot;, first</source>
        <translation>il programma è già in esecuzione con la sua finestra%1, che esegue il motore; chiuderlo, o terminarlo con &quot;varnoth -c&quot;, prima</translation>
    </message>
    <message>
        <source>the engine did not start (code %1)</source>
        <translation>il motore non si è avviato (codice %1)</translation>
    </message>
    <message>
        <source>varnoth: the engine is running
</source>
        <translation>varnoth: il motore è in esecuzione
</translation>
    </message>
    <message>
        <source>varnoth: asked to end; the engine is shut down
</source>
        <translation>varnoth: chiusura richiesta; il motore è stato arrestato
</translation>
    </message>
    <message>
        <source>Pairing PIN (six digits, not shown): </source>
        <translation>PIN di associazione (sei cifre, non mostrate): </translation>
    </message>
    <message>
        <source>the pairing PIN after -s must be six digits from 0 to 9</source>
        <translation>il PIN di associazione dopo -s deve essere di sei cifre da 0 a 9</translation>
    </message>
    <message>
        <source>the setting &quot;%1&quot; in %2 is not six digits from 0 to 9</source>
        <translation>l&apos;impostazione &quot;%1&quot; in %2 non è di sei cifre da 0 a 9</translation>
    </message>
    <message>
        <source>the pairing PIN is empty; give six digits after -s, or &quot;-s -&quot; and the digits on standard input</source>
        <translation>il PIN di associazione è vuoto; indicare sei cifre dopo -s, oppure &quot;-s -&quot; e le cifre sullo standard input</translation>
    </message>
    <message>
        <source>varnoth: the engine&apos;s status cannot be read: %1
</source>
        <translation>varnoth: impossibile leggere lo stato del motore: %1
</translation>
    </message>
    <message>
        <source>varnoth: ended 1 copy of the program
</source>
        <translation>varnoth: terminata 1 copia del programma
</translation>
    </message>
    <message>
        <source>varnoth: ended %1 copies of the program
</source>
        <translation>varnoth: terminate %1 copie del programma
</translation>
    </message>
    <message>
        <source>varnoth: unknown argument &quot;%1&quot;; see &quot;varnoth --help&quot;
</source>
        <translation>varnoth: argomento sconosciuto &quot;%1&quot;; vedere &quot;varnoth --help&quot;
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
        <translation>Copia</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>cannot load the engine library %1: %2</source>
        <translation>impossibile caricare la libreria del motore %1: %2</translation>
    </message>
    <message>
        <source>the engine library %1 lacks the export %2</source>
        <translation>nella libreria del motore %1 manca l&apos;esportazione %2</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>no display was found (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>nessuno schermo trovato (né DISPLAY né WAYLAND_DISPLAY sono impostate)</translation>
    </message>
    <message>
        <source>no folder of this user&apos;s own can be had for the lock that keeps one copy of the program running</source>
        <translation>non è disponibile una cartella propria di questo utente per il blocco che mantiene in esecuzione una sola copia del programma</translation>
    </message>
    <message>
        <source>the lock file %1 cannot be opened: %2</source>
        <translation>impossibile aprire il file di blocco %1: %2</translation>
    </message>
    <message>
        <source>the lock file %1 is not a regular file</source>
        <translation>il file di blocco %1 non è un file normale</translation>
    </message>
    <message>
        <source>the lock file %1 cannot be locked: %2</source>
        <translation>impossibile bloccare il file di blocco %1: %2</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>è una cartella, non un file</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>this user&apos;s identity cannot be read</source>
        <translation>impossibile leggere l&apos;identità di questo utente</translation>
    </message>
    <message>
        <source>the lock that keeps one copy running cannot be made (error %1)</source>
        <translation>impossibile creare il blocco che mantiene una sola copia (errore %1)</translation>
    </message>
    <message>
        <source>the table of running programs cannot be read (error %1)</source>
        <translation>impossibile leggere l&apos;elenco dei programmi in esecuzione (errore %1)</translation>
    </message>
    <message>
        <source>the engine refused the admin key (HTTP status 401)</source>
        <translation>il motore ha rifiutato la chiave di amministrazione (stato HTTP 401)</translation>
    </message>
    <message>
        <source>the engine does not listen on a loopback address at port %1, so its admin key is not sent</source>
        <translation>il motore non è in ascolto su un indirizzo di loopback alla porta %1, quindi la sua chiave di amministrazione non viene inviata</translation>
    </message>
    <message>
        <source>the admin endpoint answered from %1 port %2, not %3 port %4</source>
        <translation>l&apos;endpoint di amministrazione ha risposto da %1 porta %2, non da %3 porta %4</translation>
    </message>
    <message>
        <source>the engine&apos;s admin endpoint did not answer within %1 seconds</source>
        <translation>l&apos;endpoint di amministrazione del motore non ha risposto entro %1 secondi</translation>
    </message>
    <message>
        <source>the engine closed its admin channel</source>
        <translation>il motore ha chiuso il canale di amministrazione</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation>impossibile creare la sua cartella</translation>
    </message>
    <message>
        <source>its template is missing</source>
        <translation>manca il suo modello</translation>
    </message>
    <message>
        <source>varnoth: the log cannot be written: %1
</source>
        <translation>varnoth: impossibile scrivere il registro: %1
</translation>
    </message>
    <message>
        <source>only part of it was written</source>
        <translation>ne è stata scritta solo una parte</translation>
    </message>
    <message>
        <source>the stored preference &quot;%1&quot; is not %2</source>
        <translation>la preferenza salvata &quot;%1&quot; non è %2</translation>
    </message>
    <message>
        <source>a text</source>
        <translation>un testo</translation>
    </message>
    <message>
        <source>a list of texts</source>
        <translation>un elenco di testi</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>un numero</translation>
    </message>
    <message>
        <source>%1 cannot be used: %2; every setting takes its default</source>
        <translation>%1 non può essere usato: %2; ogni impostazione assume il valore predefinito</translation>
    </message>
    <message>
        <source>%1 was not in a form that can be read; what could be read is kept and the rest takes its defaults (%2)</source>
        <translation>%1 non era in un formato leggibile; ciò che è stato letto viene mantenuto e il resto assume i valori predefiniti (%2)</translation>
    </message>
    <message>
        <source>no copy of it could be made</source>
        <translation>non è stato possibile farne una copia</translation>
    </message>
    <message>
        <source>the original is kept in %1</source>
        <translation>l&apos;originale è conservato in %1</translation>
    </message>
    <message>
        <source>the stored preference &quot;%1&quot; is not six digits from 0 to 9</source>
        <translation>la preferenza salvata &quot;%1&quot; non è di sei cifre da 0 a 9</translation>
    </message>
    <message>
        <source>%1: %2; its default is used (%3)</source>
        <translation>%1: %2; viene usato il valore predefinito (%3)</translation>
    </message>
    <message>
        <source>no copy of the store could be made</source>
        <translation>non è stato possibile fare una copia delle impostazioni</translation>
    </message>
    <message>
        <source>it cannot be written</source>
        <translation>non può essere scritto</translation>
    </message>
    <message>
        <source>it is not in a form that can be read</source>
        <translation>non è in un formato leggibile</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>Motore</translation>
    </message>
    <message>
        <source>Shared programs</source>
        <comment>The list&apos;s name, for screen readers</comment>
        <translation>Programmi condivisi</translation>
    </message>
    <message>
        <source>Closed</source>
        <comment>a connection&apos;s state</comment>
        <translation>Chiusa</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>a connection&apos;s state</comment>
        <translation>Pronta</translation>
    </message>
    <message>
        <source>Connecting</source>
        <comment>a connection&apos;s state</comment>
        <translation>In connessione</translation>
    </message>
    <message>
        <source>Established</source>
        <comment>a connection&apos;s state</comment>
        <translation>Stabilita</translation>
    </message>
    <message>
        <source>%1, client %2, %3</source>
        <comment>What a screen reader says of a list entry: program, client, state</comment>
        <translation>%1, client %2, %3</translation>
    </message>
    <message>
        <source>PIN digit %1 of %2</source>
        <translation>Cifra %1 di %2 del PIN</translation>
    </message>
    <message>
        <source>Monitoring</source>
        <translation>Monitoraggio</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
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
        <translation>Limite bitrate</translation>
    </message>
    <message>
        <source>Enter Name</source>
        <translation>Inserisci un nome</translation>
    </message>
    <message>
        <source>The name already exists.</source>
        <translation>Il nome esiste già.</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Please run the program 
 you&apos;d like to share.</source>
        <translation>Avvia il programma
che vuoi condividere.</translation>
    </message>
    <message>
        <source>system tray</source>
        <translation>area di notifica</translation>
    </message>
    <message>
        <source>Varnoth Desktop</source>
        <translation>Varnoth Desktop</translation>
    </message>
    <message>
        <source>Do you want to apply the changes you&apos;ve made in this page?</source>
        <translation>Vuoi applicare le modifiche apportate in questa pagina?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arresta</translation>
    </message>
    <message>
        <source>Varnoth Desktop New Released!!</source>
        <translation>Nuova versione di Varnoth Desktop disponibile!</translation>
    </message>
    <message>
        <source>Would do you like to update a Latest version?</source>
        <translation>Vuoi aggiornare all&apos;ultima versione?</translation>
    </message>
    <message>
        <source>Download now</source>
        <translation>Scarica ora</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Più tardi</translation>
    </message>
    <message>
        <source>Download completed!</source>
        <translation>Download completato!</translation>
    </message>
    <message>
        <source>Download failed.</source>
        <translation>Download non riuscito.</translation>
    </message>
    <message>
        <source>Some features might not be availagble.</source>
        <translation>Alcune funzioni potrebbero non essere disponibili.</translation>
    </message>
    <message>
        <source>Install now</source>
        <translation>Installa ora</translation>
    </message>
    <message>
        <source>undo</source>
        <translation>annulla</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Download in corso…</translation>
    </message>
    <message>
        <source>The engine is running</source>
        <translation>Il motore è in esecuzione</translation>
    </message>
    <message>
        <source>The engine is stopped</source>
        <translation>Il motore è fermo</translation>
    </message>
    <message>
        <source>The engine is running, but its status cannot be read: %1</source>
        <translation>Il motore è in esecuzione, ma non è possibile leggerne lo stato: %1</translation>
    </message>
    <message>
        <source>The engine could not start (result code %1).</source>
        <translation>Il motore non è riuscito ad avviarsi (codice di risultato %1).</translation>
    </message>
    <message>
        <source>The engine stopped unexpectedly.</source>
        <translation>Il motore si è arrestato inaspettatamente.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2. Nothing was applied; your edits are kept.</source>
        <translation>Impossibile salvare le impostazioni in %1: %2. Non è stato applicato nulla; le modifiche sono conservate.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2.</source>
        <translation>Impossibile salvare le impostazioni in %1: %2.</translation>
    </message>
    <message>
        <source>Some stored settings could not be read:
%1</source>
        <translation>Non è stato possibile leggere alcune impostazioni salvate:
%1</translation>
    </message>
    <message>
        <source>The log cannot be written: %1</source>
        <translation>Impossibile scrivere il registro: %1</translation>
    </message>
    <message>
        <source>The engine did not take the settings: %1</source>
        <translation>Il motore non ha accettato le impostazioni: %1</translation>
    </message>
    <message>
        <source>Connection is not smooth.</source>
        <translation>La connessione non è stabile.</translation>
    </message>
    <message>
        <source>%1 is connected to %2</source>
        <translation>%1 è connesso a %2</translation>
    </message>
    <message>
        <source>%1 clients connected</source>
        <translation>%1 client connessi</translation>
    </message>
    <message>
        <source>Start or stop the engine</source>
        <translation>Avvia o arresta il motore</translation>
    </message>
    <message>
        <source>Varnoth Desktop %1</source>
        <translation>Varnoth Desktop %1</translation>
    </message>
    <message>
        <source>Varnoth Desktop menu</source>
        <translation>Menu di Varnoth Desktop</translation>
    </message>
    <message>
        <source>Quick controls</source>
        <translation>Controlli rapidi</translation>
    </message>
    <message>
        <source>New PIN</source>
        <translation>Nuovo PIN</translation>
    </message>
    <message>
        <source>Varnoth Desktop cannot start: %1</source>
        <translation>Varnoth Desktop non può avviarsi: %1</translation>
    </message>
    <message>
        <source>The engine is stopped.
Turn it on with the switch at the top right.</source>
        <translation>Il motore è fermo.
Attivalo con l&apos;interruttore in alto a destra.</translation>
    </message>
    <message>
        <source>The engine could not run (see below).
Try again with the switch at the top right.</source>
        <translation>Il motore non è riuscito a funzionare (vedi sotto).
Riprova con l&apos;interruttore in alto a destra.</translation>
    </message>
    <message>
        <source>%1 left %2</source>
        <translation>%1 ha lasciato %2</translation>
    </message>
    <message>
        <source>A client</source>
        <translation>Un client</translation>
    </message>
    <message>
        <source>%1 clients left</source>
        <translation>%1 client disconnessi</translation>
    </message>
    <message>
        <source>%1 on</source>
        <translation>%1 attivo</translation>
    </message>
    <message>
        <source>%1 off</source>
        <translation>%1 disattivato</translation>
    </message>
    <message>
        <source>PIN %1</source>
        <translation>PIN %1</translation>
    </message>
    <message>
        <source>New PIN: %1</source>
        <translation>Nuovo PIN: %1</translation>
    </message>
    <message>
        <source>%1 Mbps</source>
        <translation>%1 Mbps</translation>
    </message>
    <message>
        <source>%1 in Mbps</source>
        <translation>%1 in Mbps</translation>
    </message>
    <message>
        <source>Settings applied</source>
        <translation>Impostazioni applicate</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <translation>%1 non può essere scritto</translation>
    </message>
    <message>
        <source>%1 cannot be removed</source>
        <translation>%1 non può essere rimosso</translation>
    </message>
    <message>
        <source>Start at sign-in</source>
        <translation>Avvia all’accesso</translation>
    </message>
    <message>
        <source>Set for every user of this computer; the installer can change it.</source>
        <translation>Impostato per tutti gli utenti di questo computer; il programma di installazione può modificarlo.</translation>
    </message>
    <message>
        <source>The start at sign-in could not be changed: %1.</source>
        <translation>Non è stato possibile modificare l’avvio all’accesso: %1.</translation>
    </message>
    <message>
        <source>%1, no client, %2</source>
        <comment>What a screen reader says of a list entry without a client: program, state</comment>
        <translation>%1, nessun client, %2</translation>
    </message>
</context>
</TS>
