<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Cli</name>
    <message>
        <source>varnoth: %1; to run the engine without a window, use &quot;varnoth -s&quot; (see &quot;varnoth --help&quot;)
</source>
        <translation>varnoth: %1; para ejecutar el motor sin ventana, use «varnoth -s» (consulte «varnoth --help»)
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
  varnoth            la ventana: inicia el motor y permanece en el área de notificación
  varnoth --hidden   lo mismo, con la ventana cerrada mientras el área de notificación
                     muestra el icono (para iniciar al abrir la sesión)
  varnoth -s PIN     inicia el motor sin ventana, con este PIN de emparejamiento
                     (seis dígitos del 0 al 9)
  varnoth -s -       lo mismo, leyendo el PIN de la entrada estándar (úselo si
                     otros comparten el equipo: pueden leer una línea de órdenes)
  varnoth -s         lo mismo, con el ajuste config.fallbackPin o el PIN guardado
  varnoth -c         termina todas las copias del programa de este usuario
  varnoth --version  muestra la versión
  varnoth --help     muestra esta ayuda (también -h, /?)
</translation>
    </message>
    <message>
        <source> (process %1)</source>
        <translation> (proceso %1)</translation>
    </message>
    <message>
        <source>another copy of the program runs the engine without a window (started with -s)%1; end it with &quot;varnoth -c&quot; first</source>
        <translation>otra copia del programa ejecuta el motor sin ventana (iniciada con -s)%1; termínela primero con «varnoth -c»</translation>
    </message>
    <message>
        <source>another copy of the program is running%1; its window comes forward</source>
        <translation>otra copia del programa ya está en ejecución%1; su ventana pasa al frente</translation>
    </message>
    <message>
        <source>the program runs already with its window%1, which runs the engine; quit it, or end it with &quot;varnoth -c&quot;, first</source>
        <translation>el programa ya se está ejecutando con su ventana%1, que ejecuta el motor; ciérrelo, o termínelo con «varnoth -c», primero</translation>
    </message>
    <message>
        <source>the engine did not start (code %1)</source>
        <translation>el motor no se inició (código %1)</translation>
    </message>
    <message>
        <source>varnoth: the engine is running
</source>
        <translation>varnoth: el motor está en marcha
</translation>
    </message>
    <message>
        <source>varnoth: asked to end; the engine is shut down
</source>
        <translation>varnoth: se pidió terminar; el motor está apagado
</translation>
    </message>
    <message>
        <source>Pairing PIN (six digits, not shown): </source>
        <translation>PIN de emparejamiento (seis dígitos, no se muestran): </translation>
    </message>
    <message>
        <source>the pairing PIN after -s must be six digits from 0 to 9</source>
        <translation>el PIN de emparejamiento tras -s debe tener seis dígitos del 0 al 9</translation>
    </message>
    <message>
        <source>the setting &quot;%1&quot; in %2 is not six digits from 0 to 9</source>
        <translation>el ajuste «%1» en %2 no tiene seis dígitos del 0 al 9</translation>
    </message>
    <message>
        <source>the pairing PIN is empty; give six digits after -s, or &quot;-s -&quot; and the digits on standard input</source>
        <translation>el PIN de emparejamiento está vacío; indique seis dígitos tras -s, o «-s -» y los dígitos en la entrada estándar</translation>
    </message>
    <message>
        <source>varnoth: the engine&apos;s status cannot be read: %1
</source>
        <translation>varnoth: no se puede leer el estado del motor: %1
</translation>
    </message>
    <message>
        <source>varnoth: ended 1 copy of the program
</source>
        <translation>varnoth: se terminó 1 copia del programa
</translation>
    </message>
    <message>
        <source>varnoth: ended %1 copies of the program
</source>
        <translation>varnoth: se terminaron %1 copias del programa
</translation>
    </message>
    <message>
        <source>varnoth: unknown argument &quot;%1&quot;; see &quot;varnoth --help&quot;
</source>
        <translation>varnoth: argumento desconocido «%1»; consulte «varnoth --help»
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
        <translation>Seleccionar todo</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>cannot load the engine library %1: %2</source>
        <translation>no se puede cargar la biblioteca del motor %1: %2</translation>
    </message>
    <message>
        <source>the engine library %1 lacks the export %2</source>
        <translation>a la biblioteca del motor %1 le falta la exportación %2</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>no display was found (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>no se encontró ninguna pantalla (no está definida DISPLAY ni WAYLAND_DISPLAY)</translation>
    </message>
    <message>
        <source>no folder of this user&apos;s own can be had for the lock that keeps one copy of the program running</source>
        <translation>no hay una carpeta propia de este usuario para el bloqueo que mantiene una sola copia del programa en ejecución</translation>
    </message>
    <message>
        <source>the lock file %1 cannot be opened: %2</source>
        <translation>no se puede abrir el archivo de bloqueo %1: %2</translation>
    </message>
    <message>
        <source>the lock file %1 is not a regular file</source>
        <translation>el archivo de bloqueo %1 no es un archivo normal</translation>
    </message>
    <message>
        <source>the lock file %1 cannot be locked: %2</source>
        <translation>no se puede bloquear el archivo de bloqueo %1: %2</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>this user&apos;s identity cannot be read</source>
        <translation>no se puede leer la identidad de este usuario</translation>
    </message>
    <message>
        <source>the lock that keeps one copy running cannot be made (error %1)</source>
        <translation>no se puede crear el bloqueo que mantiene una sola copia (error %1)</translation>
    </message>
    <message>
        <source>the table of running programs cannot be read (error %1)</source>
        <translation>no se puede leer la lista de programas en ejecución (error %1)</translation>
    </message>
    <message>
        <source>the engine refused the admin key (HTTP status 401)</source>
        <translation>el motor rechazó la clave de administración (estado HTTP 401)</translation>
    </message>
    <message>
        <source>the engine does not listen on a loopback address at port %1, so its admin key is not sent</source>
        <translation>el motor no escucha en una dirección de bucle local en el puerto %1, por lo que no se envía su clave de administración</translation>
    </message>
    <message>
        <source>the admin endpoint answered from %1 port %2, not %3 port %4</source>
        <translation>el punto de administración respondió desde %1 puerto %2, no desde %3 puerto %4</translation>
    </message>
    <message>
        <source>the engine&apos;s admin endpoint did not answer within %1 seconds</source>
        <translation>el punto de administración del motor no respondió en %1 segundos</translation>
    </message>
    <message>
        <source>the engine closed its admin channel</source>
        <translation>el motor cerró su canal de administración</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation>no se puede crear su carpeta</translation>
    </message>
    <message>
        <source>its template is missing</source>
        <translation>falta su plantilla</translation>
    </message>
    <message>
        <source>varnoth: the log cannot be written: %1
</source>
        <translation>varnoth: no se puede escribir el registro: %1
</translation>
    </message>
    <message>
        <source>only part of it was written</source>
        <translation>solo se escribió una parte</translation>
    </message>
    <message>
        <source>the stored preference &quot;%1&quot; is not %2</source>
        <translation>la preferencia guardada «%1» no es %2</translation>
    </message>
    <message>
        <source>a text</source>
        <translation>un texto</translation>
    </message>
    <message>
        <source>a list of texts</source>
        <translation>una lista de textos</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>un número</translation>
    </message>
    <message>
        <source>%1 cannot be used: %2; every setting takes its default</source>
        <translation>%1 no se puede usar: %2; todos los ajustes toman su valor predeterminado</translation>
    </message>
    <message>
        <source>%1 was not in a form that can be read; what could be read is kept and the rest takes its defaults (%2)</source>
        <translation>%1 no tenía un formato legible; se conserva lo que se pudo leer y el resto toma los valores predeterminados (%2)</translation>
    </message>
    <message>
        <source>no copy of it could be made</source>
        <translation>no se pudo hacer una copia</translation>
    </message>
    <message>
        <source>the original is kept in %1</source>
        <translation>el original se conserva en %1</translation>
    </message>
    <message>
        <source>the stored preference &quot;%1&quot; is not six digits from 0 to 9</source>
        <translation>la preferencia guardada «%1» no tiene seis dígitos del 0 al 9</translation>
    </message>
    <message>
        <source>%1: %2; its default is used (%3)</source>
        <translation>%1: %2; se usa el valor predeterminado (%3)</translation>
    </message>
    <message>
        <source>no copy of the store could be made</source>
        <translation>no se pudo hacer una copia de los ajustes</translation>
    </message>
    <message>
        <source>it cannot be written</source>
        <translation>no se puede escribir</translation>
    </message>
    <message>
        <source>it is not in a form that can be read</source>
        <translation>no tiene un formato legible</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>Motor</translation>
    </message>
    <message>
        <source>Shared programs</source>
        <comment>The list&apos;s name, for screen readers</comment>
        <translation>Programas compartidos</translation>
    </message>
    <message>
        <source>Closed</source>
        <comment>a connection&apos;s state</comment>
        <translation>Cerrada</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>a connection&apos;s state</comment>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Connecting</source>
        <comment>a connection&apos;s state</comment>
        <translation>Conectando</translation>
    </message>
    <message>
        <source>Established</source>
        <comment>a connection&apos;s state</comment>
        <translation>Establecida</translation>
    </message>
    <message>
        <source>%1, client %2, %3</source>
        <comment>What a screen reader says of a list entry: program, client, state</comment>
        <translation>%1, cliente %2, %3</translation>
    </message>
    <message>
        <source>PIN digit %1 of %2</source>
        <translation>Dígito %1 de %2 del PIN</translation>
    </message>
    <message>
        <source>Monitoring</source>
        <translation>Supervisión</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Bitrate Limit</source>
        <translation>Límite de velocidad</translation>
    </message>
    <message>
        <source>Enter Name</source>
        <translation>Introduzca un nombre</translation>
    </message>
    <message>
        <source>The name already exists.</source>
        <translation>El nombre ya existe.</translation>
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
        <translation>Estado</translation>
    </message>
    <message>
        <source>Please run the program 
 you&apos;d like to share.</source>
        <translation>Ejecute el programa
que quiera compartir.</translation>
    </message>
    <message>
        <source>system tray</source>
        <translation>área de notificación</translation>
    </message>
    <message>
        <source>Varnoth Desktop</source>
        <translation>Varnoth Desktop</translation>
    </message>
    <message>
        <source>Do you want to apply the changes you&apos;ve made in this page?</source>
        <translation>¿Quiere aplicar los cambios realizados en esta página?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Varnoth Desktop New Released!!</source>
        <translation>¡Nueva versión de Varnoth Desktop disponible!</translation>
    </message>
    <message>
        <source>Would do you like to update a Latest version?</source>
        <translation>¿Quiere actualizar a la última versión?</translation>
    </message>
    <message>
        <source>Download now</source>
        <translation>Descargar ahora</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>Download completed!</source>
        <translation>¡Descarga completada!</translation>
    </message>
    <message>
        <source>Download failed.</source>
        <translation>Error en la descarga.</translation>
    </message>
    <message>
        <source>Some features might not be availagble.</source>
        <translation>Es posible que algunas funciones no estén disponibles.</translation>
    </message>
    <message>
        <source>Install now</source>
        <translation>Instalar ahora</translation>
    </message>
    <message>
        <source>undo</source>
        <translation>deshacer</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Descargando…</translation>
    </message>
    <message>
        <source>The engine is running</source>
        <translation>El motor está en marcha</translation>
    </message>
    <message>
        <source>The engine is stopped</source>
        <translation>El motor está detenido</translation>
    </message>
    <message>
        <source>The engine is running, but its status cannot be read: %1</source>
        <translation>El motor está en marcha, pero no se puede leer su estado: %1</translation>
    </message>
    <message>
        <source>The engine could not start (result code %1).</source>
        <translation>El motor no pudo iniciarse (código de resultado %1).</translation>
    </message>
    <message>
        <source>The engine stopped unexpectedly.</source>
        <translation>El motor se detuvo de forma inesperada.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2. Nothing was applied; your edits are kept.</source>
        <translation>No se pudieron guardar los ajustes en %1: %2. No se aplicó nada; sus cambios se conservan.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2.</source>
        <translation>No se pudieron guardar los ajustes en %1: %2.</translation>
    </message>
    <message>
        <source>Some stored settings could not be read:
%1</source>
        <translation>No se pudieron leer algunos ajustes guardados:
%1</translation>
    </message>
    <message>
        <source>The log cannot be written: %1</source>
        <translation>No se puede escribir el registro: %1</translation>
    </message>
    <message>
        <source>The engine did not take the settings: %1</source>
        <translation>El motor no aceptó los ajustes: %1</translation>
    </message>
    <message>
        <source>Connection is not smooth.</source>
        <translation>La conexión no es fluida.</translation>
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
        <translation>Iniciar o detener el motor</translation>
    </message>
    <message>
        <source>Varnoth Desktop %1</source>
        <translation>Varnoth Desktop %1</translation>
    </message>
    <message>
        <source>Varnoth Desktop menu</source>
        <translation>Menú de Varnoth Desktop</translation>
    </message>
    <message>
        <source>Quick controls</source>
        <translation>Controles rápidos</translation>
    </message>
    <message>
        <source>New PIN</source>
        <translation>Nuevo PIN</translation>
    </message>
    <message>
        <source>Varnoth Desktop cannot start: %1</source>
        <translation>Varnoth Desktop no puede iniciarse: %1</translation>
    </message>
    <message>
        <source>The engine is stopped.
Turn it on with the switch at the top right.</source>
        <translation>El motor está detenido.
Actívelo con el interruptor de arriba a la derecha.</translation>
    </message>
    <message>
        <source>The engine could not run (see below).
Try again with the switch at the top right.</source>
        <translation>El motor no pudo funcionar (vea abajo).
Vuelva a intentarlo con el interruptor de arriba a la derecha.</translation>
    </message>
    <message>
        <source>%1 left %2</source>
        <translation>%1 salió de %2</translation>
    </message>
    <message>
        <source>A client</source>
        <translation>Un cliente</translation>
    </message>
    <message>
        <source>%1 clients left</source>
        <translation>%1 clientes se fueron</translation>
    </message>
    <message>
        <source>%1 on</source>
        <translation>%1 activado</translation>
    </message>
    <message>
        <source>%1 off</source>
        <translation>%1 desactivado</translation>
    </message>
    <message>
        <source>PIN %1</source>
        <translation>PIN %1</translation>
    </message>
    <message>
        <source>New PIN: %1</source>
        <translation>Nuevo PIN: %1</translation>
    </message>
    <message>
        <source>%1 Mbps</source>
        <translation>%1 Mbps</translation>
    </message>
    <message>
        <source>%1 in Mbps</source>
        <translation>%1 en Mbps</translation>
    </message>
    <message>
        <source>Settings applied</source>
        <translation>Ajustes aplicados</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <translation>no se puede escribir %1</translation>
    </message>
    <message>
        <source>%1 cannot be removed</source>
        <translation>no se puede eliminar %1</translation>
    </message>
    <message>
        <source>Start at sign-in</source>
        <translation>Iniciar al iniciar sesión</translation>
    </message>
    <message>
        <source>Set for every user of this computer; the installer can change it.</source>
        <translation>Configurado para todos los usuarios de este equipo; el instalador puede cambiarlo.</translation>
    </message>
    <message>
        <source>The start at sign-in could not be changed: %1.</source>
        <translation>No se pudo cambiar el inicio al iniciar sesión: %1.</translation>
    </message>
    <message>
        <source>%1, no client, %2</source>
        <comment>What a screen reader says of a list entry without a client: program, state</comment>
        <translation>%1, sin cliente, %2</translation>
    </message>
</context>
</TS>
