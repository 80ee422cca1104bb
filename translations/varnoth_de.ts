<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Cli</name>
    <message>
        <source>varnoth: %1; to run the engine without a window, use &quot;varnoth -s&quot; (see &quot;varnoth --help&quot;)
</source>
        <translation>varnoth: %1; um die Engine ohne Fenster zu starten, „varnoth -s“ verwenden (siehe „varnoth --help“)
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
        <translation>Aufruf:
  varnoth            das Fenster: startet die Engine, bleibt im Infobereich
  varnoth --hidden   ebenso, mit geschlossenem Fenster, solange der Infobereich
                     das Symbol zeigt (für den Start bei der Anmeldung)
  varnoth -s PIN     startet die Engine ohne Fenster, mit dieser Kopplungs-PIN
                     (sechs Ziffern von 0 bis 9)
  varnoth -s -       ebenso, die PIN wird von der Standardeingabe gelesen (dies
                     nutzen, wo andere den Rechner teilen: sie können Befehlszeilen lesen)
  varnoth -s         ebenso, mit der Einstellung config.fallbackPin oder der gespeicherten PIN
  varnoth -c         beendet alle laufenden Kopien des Programms dieses Benutzers
  varnoth --version  gibt die Version aus
  varnoth --help     gibt diese Hilfe aus (auch -h, /?)
</translation>
    </message>
    <message>
        <source> (process %1)</source>
        <translation> (Prozess %1)</translation>
    </message>
    <message>
        <source>another copy of the program runs the engine without a window (started with -s)%1; end it with &quot;varnoth -c&quot; first</source>
        <translation>eine andere Kopie des Programms führt die Engine ohne Fenster aus (mit -s gestartet)%1; zuerst mit „varnoth -c“ beenden</translation>
    </message>
    <message>
        <source>another copy of the program is running%1; its window comes forward</source>
        <translation>eine andere Kopie des Programms läuft bereits%1; ihr Fenster wird nach vorn geholt</translation>
    </message>
    <message>
        <source>the program runs already with its window%1, which runs the engine; quit it, or end it with &quot;varnoth -c&quot;, first</source>
        <translation>das Programm läuft bereits mit seinem Fenster%1, das die Engine ausführt; zuerst beenden, oder mit „varnoth -c“ beenden</translation>
    </message>
    <message>
        <source>the engine did not start (code %1)</source>
        <translation>die Engine wurde nicht gestartet (Code %1)</translation>
    </message>
    <message>
        <source>varnoth: the engine is running
</source>
        <translation>varnoth: Die Engine läuft
</translation>
    </message>
    <message>
        <source>varnoth: asked to end; the engine is shut down
</source>
        <translation>varnoth: Zum Beenden aufgefordert; die Engine ist heruntergefahren
</translation>
    </message>
    <message>
        <source>Pairing PIN (six digits, not shown): </source>
        <translation>Kopplungs-PIN (sechs Ziffern, wird nicht angezeigt): </translation>
    </message>
    <message>
        <source>the pairing PIN after -s must be six digits from 0 to 9</source>
        <translation>die Kopplungs-PIN nach -s muss aus sechs Ziffern von 0 bis 9 bestehen</translation>
    </message>
    <message>
        <source>the setting &quot;%1&quot; in %2 is not six digits from 0 to 9</source>
        <translation>die Einstellung „%1“ in %2 besteht nicht aus sechs Ziffern von 0 bis 9</translation>
    </message>
    <message>
        <source>the pairing PIN is empty; give six digits after -s, or &quot;-s -&quot; and the digits on standard input</source>
        <translation>die Kopplungs-PIN ist leer; sechs Ziffern nach -s angeben, oder „-s -“ und die Ziffern über die Standardeingabe</translation>
    </message>
    <message>
        <source>varnoth: the engine&apos;s status cannot be read: %1
</source>
        <translation>varnoth: Der Status der Engine kann nicht gelesen werden: %1
</translation>
    </message>
    <message>
        <source>varnoth: ended 1 copy of the program
</source>
        <translation>varnoth: 1 Kopie des Programms beendet
</translation>
    </message>
    <message>
        <source>varnoth: ended %1 copies of the program
</source>
        <translation>varnoth: %1 Kopien des Programms beendet
</translation>
    </message>
    <message>
        <source>varnoth: unknown argument &quot;%1&quot;; see &quot;varnoth --help&quot;
</source>
        <translation>varnoth: unbekanntes Argument „%1“; siehe „varnoth --help“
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
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>cannot load the engine library %1: %2</source>
        <translation>die Engine-Bibliothek %1 kann nicht geladen werden: %2</translation>
    </message>
    <message>
        <source>the engine library %1 lacks the export %2</source>
        <translation>der Engine-Bibliothek %1 fehlt der Export %2</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>no display was found (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>keine Anzeige gefunden (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt)</translation>
    </message>
    <message>
        <source>no folder of this user&apos;s own can be had for the lock that keeps one copy of the program running</source>
        <translation>für die Sperre, die nur eine Kopie des Programms laufen lässt, ist kein eigener Ordner dieses Benutzers verfügbar</translation>
    </message>
    <message>
        <source>the lock file %1 cannot be opened: %2</source>
        <translation>die Sperrdatei %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>the lock file %1 is not a regular file</source>
        <translation>die Sperrdatei %1 ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>the lock file %1 cannot be locked: %2</source>
        <translation>die Sperrdatei %1 kann nicht gesperrt werden: %2</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>this user&apos;s identity cannot be read</source>
        <translation>die Identität dieses Benutzers kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>the lock that keeps one copy running cannot be made (error %1)</source>
        <translation>die Sperre, die nur eine Kopie laufen lässt, kann nicht angelegt werden (Fehler %1)</translation>
    </message>
    <message>
        <source>the table of running programs cannot be read (error %1)</source>
        <translation>die Liste der laufenden Programme kann nicht gelesen werden (Fehler %1)</translation>
    </message>
    <message>
        <source>the engine refused the admin key (HTTP status 401)</source>
        <translation>die Engine hat den Admin-Schlüssel abgelehnt (HTTP-Status 401)</translation>
    </message>
    <message>
        <source>the engine does not listen on a loopback address at port %1, so its admin key is not sent</source>
        <translation>die Engine lauscht nicht an einer Loopback-Adresse auf Port %1, daher wird ihr Admin-Schlüssel nicht gesendet</translation>
    </message>
    <message>
        <source>the admin endpoint answered from %1 port %2, not %3 port %4</source>
        <translation>der Admin-Endpunkt antwortete von %1 Port %2, nicht von %3 Port %4</translation>
    </message>
    <message>
        <source>the engine&apos;s admin endpoint did not answer within %1 seconds</source>
        <translation>der Admin-Endpunkt der Engine hat nicht innerhalb von %1 Sekunden geantwortet</translation>
    </message>
    <message>
        <source>the engine closed its admin channel</source>
        <translation>die Engine hat ihren Admin-Kanal geschlossen</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation>sein Ordner kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>its template is missing</source>
        <translation>seine Vorlage fehlt</translation>
    </message>
    <message>
        <source>varnoth: the log cannot be written: %1
</source>
        <translation>varnoth: Das Protokoll kann nicht geschrieben werden: %1
</translation>
    </message>
    <message>
        <source>only part of it was written</source>
        <translation>es wurde nur teilweise geschrieben</translation>
    </message>
    <message>
        <source>the stored preference &quot;%1&quot; is not %2</source>
        <translation>die gespeicherte Einstellung „%1“ ist nicht %2</translation>
    </message>
    <message>
        <source>a text</source>
        <translation>ein Text</translation>
    </message>
    <message>
        <source>a list of texts</source>
        <translation>eine Liste von Texten</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>eine Zahl</translation>
    </message>
    <message>
        <source>%1 cannot be used: %2; every setting takes its default</source>
        <translation>%1 kann nicht verwendet werden: %2; alle Einstellungen erhalten ihren Standardwert</translation>
    </message>
    <message>
        <source>%1 was not in a form that can be read; what could be read is kept and the rest takes its defaults (%2)</source>
        <translation>%1 war nicht lesbar; das Lesbare bleibt erhalten, der Rest erhält die Standardwerte (%2)</translation>
    </message>
    <message>
        <source>no copy of it could be made</source>
        <translation>es konnte keine Kopie davon angelegt werden</translation>
    </message>
    <message>
        <source>the original is kept in %1</source>
        <translation>das Original ist in %1 gesichert</translation>
    </message>
    <message>
        <source>the stored preference &quot;%1&quot; is not six digits from 0 to 9</source>
        <translation>die gespeicherte Einstellung „%1“ besteht nicht aus sechs Ziffern von 0 bis 9</translation>
    </message>
    <message>
        <source>%1: %2; its default is used (%3)</source>
        <translation>%1: %2; der Standardwert wird verwendet (%3)</translation>
    </message>
    <message>
        <source>no copy of the store could be made</source>
        <translation>es konnte keine Kopie des Speichers angelegt werden</translation>
    </message>
    <message>
        <source>it cannot be written</source>
        <translation>es kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>it is not in a form that can be read</source>
        <translation>es ist nicht lesbar</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>Engine</translation>
    </message>
    <message>
        <source>Shared programs</source>
        <comment>The list&apos;s name, for screen readers</comment>
        <translation>Freigegebene Programme</translation>
    </message>
    <message>
        <source>Closed</source>
        <comment>a connection&apos;s state</comment>
        <translation>Geschlossen</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>a connection&apos;s state</comment>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Connecting</source>
        <comment>a connection&apos;s state</comment>
        <translation>Verbindung wird aufgebaut</translation>
    </message>
    <message>
        <source>Established</source>
        <comment>a connection&apos;s state</comment>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>%1, client %2, %3</source>
        <comment>What a screen reader says of a list entry: program, client, state</comment>
        <translation>%1, Client %2, %3</translation>
    </message>
    <message>
        <source>PIN digit %1 of %2</source>
        <translation>PIN-Ziffer %1 von %2</translation>
    </message>
    <message>
        <source>Monitoring</source>
        <translation>Überwachung</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Bitrate Limit</source>
        <translation>Bitratenlimit</translation>
    </message>
    <message>
        <source>Enter Name</source>
        <translation>Namen eingeben</translation>
    </message>
    <message>
        <source>The name already exists.</source>
        <translation>Der Name ist bereits vergeben.</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Please run the program 
 you&apos;d like to share.</source>
        <translation>Bitte das Programm starten,
das freigegeben werden soll.</translation>
    </message>
    <message>
        <source>system tray</source>
        <translation>Infobereich</translation>
    </message>
    <message>
        <source>Varnoth Desktop</source>
        <translation>Varnoth Desktop</translation>
    </message>
    <message>
        <source>Do you want to apply the changes you&apos;ve made in this page?</source>
        <translation>Sollen die Änderungen auf dieser Seite übernommen werden?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Varnoth Desktop New Released!!</source>
        <translation>Neue Version von Varnoth Desktop verfügbar!</translation>
    </message>
    <message>
        <source>Would do you like to update a Latest version?</source>
        <translation>Möchten Sie auf die neueste Version aktualisieren?</translation>
    </message>
    <message>
        <source>Download now</source>
        <translation>Jetzt herunterladen</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>Download completed!</source>
        <translation>Download abgeschlossen!</translation>
    </message>
    <message>
        <source>Download failed.</source>
        <translation>Download fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Some features might not be availagble.</source>
        <translation>Einige Funktionen sind möglicherweise nicht verfügbar.</translation>
    </message>
    <message>
        <source>Install now</source>
        <translation>Jetzt installieren</translation>
    </message>
    <message>
        <source>undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Wird heruntergeladen …</translation>
    </message>
    <message>
        <source>The engine is running</source>
        <translation>Die Engine läuft</translation>
    </message>
    <message>
        <source>The engine is stopped</source>
        <translation>Die Engine ist gestoppt</translation>
    </message>
    <message>
        <source>The engine is running, but its status cannot be read: %1</source>
        <translation>Die Engine läuft, aber ihr Status kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>The engine could not start (result code %1).</source>
        <translation>Die Engine konnte nicht starten (Ergebniscode %1).</translation>
    </message>
    <message>
        <source>The engine stopped unexpectedly.</source>
        <translation>Die Engine wurde unerwartet beendet.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2. Nothing was applied; your edits are kept.</source>
        <translation>Die Einstellungen konnten nicht in %1 gespeichert werden: %2. Nichts wurde übernommen; Ihre Änderungen bleiben erhalten.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2.</source>
        <translation>Die Einstellungen konnten nicht in %1 gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>Some stored settings could not be read:
%1</source>
        <translation>Einige gespeicherte Einstellungen konnten nicht gelesen werden:
%1</translation>
    </message>
    <message>
        <source>The log cannot be written: %1</source>
        <translation>Das Protokoll kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>The engine did not take the settings: %1</source>
        <translation>Die Engine hat die Einstellungen nicht übernommen: %1</translation>
    </message>
    <message>
        <source>Connection is not smooth.</source>
        <translation>Die Verbindung ist nicht stabil.</translation>
    </message>
    <message>
        <source>%1 is connected to %2</source>
        <translation>%1 ist mit %2 verbunden</translation>
    </message>
    <message>
        <source>%1 clients connected</source>
        <translation>%1 Clients verbunden</translation>
    </message>
    <message>
        <source>Start or stop the engine</source>
        <translation>Engine starten oder stoppen</translation>
    </message>
    <message>
        <source>Varnoth Desktop %1</source>
        <translation>Varnoth Desktop %1</translation>
    </message>
    <message>
        <source>Varnoth Desktop menu</source>
        <translation>Varnoth Desktop-Menü</translation>
    </message>
    <message>
        <source>Quick controls</source>
        <translation>Schnellzugriff</translation>
    </message>
    <message>
        <source>New PIN</source>
        <translation>Neue PIN</translation>
    </message>
    <message>
        <source>Varnoth Desktop cannot start: %1</source>
        <translation>Varnoth Desktop kann nicht starten: %1</translation>
    </message>
    <message>
        <source>The engine is stopped.
Turn it on with the switch at the top right.</source>
        <translation>Die Engine ist gestoppt.
Mit dem Schalter oben rechts einschalten.</translation>
    </message>
    <message>
        <source>The engine could not run (see below).
Try again with the switch at the top right.</source>
        <translation>Die Engine konnte nicht laufen (siehe unten).
Mit dem Schalter oben rechts erneut versuchen.</translation>
    </message>
    <message>
        <source>%1 left %2</source>
        <translation>%1 hat %2 verlassen</translation>
    </message>
    <message>
        <source>A client</source>
        <translation>Ein Client</translation>
    </message>
    <message>
        <source>%1 clients left</source>
        <translation>%1 Clients getrennt</translation>
    </message>
    <message>
        <source>%1 on</source>
        <translation>%1 ein</translation>
    </message>
    <message>
        <source>%1 off</source>
        <translation>%1 aus</translation>
    </message>
    <message>
        <source>PIN %1</source>
        <translation>PIN %1</translation>
    </message>
    <message>
        <source>New PIN: %1</source>
        <translation>Neue PIN: %1</translation>
    </message>
    <message>
        <source>%1 Mbps</source>
        <translation>%1 Mbit/s</translation>
    </message>
    <message>
        <source>%1 in Mbps</source>
        <translation>%1 in Mbit/s</translation>
    </message>
    <message>
        <source>Settings applied</source>
        <translation>Einstellungen übernommen</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>%1 cannot be removed</source>
        <translation>%1 kann nicht entfernt werden</translation>
    </message>
    <message>
        <source>Start at sign-in</source>
        <translation>Bei der Anmeldung starten</translation>
    </message>
    <message>
        <source>Set for every user of this computer; the installer can change it.</source>
        <translation>Für alle Benutzer dieses Computers eingestellt; das Installationsprogramm kann es ändern.</translation>
    </message>
    <message>
        <source>The start at sign-in could not be changed: %1.</source>
        <translation>Der Start bei der Anmeldung konnte nicht geändert werden: %1.</translation>
    </message>
    <message>
        <source>%1, no client, %2</source>
        <comment>What a screen reader says of a list entry without a client: program, state</comment>
        <translation>%1, kein Client, %2</translation>
    </message>
</context>
</TS>
