<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Cli</name>
    <message>
        <source>varnoth: %1; to run the engine without a window, use &quot;varnoth -s&quot; (see &quot;varnoth --help&quot;)
</source>
        <translation>varnoth : %1 ; pour lancer le moteur sans fenêtre, utilisez « varnoth -s » (voir « varnoth --help »)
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
        <translation>Utilisation :
  varnoth            la fenêtre : démarre le moteur, reste dans la zone de notification
  varnoth --hidden   de même, fenêtre fermée tant que la zone de notification
                     affiche l’icône (pour un démarrage à l’ouverture de session)
  varnoth -s PIN     démarre le moteur sans fenêtre, avec ce code PIN d’appairage
                     (six chiffres de 0 à 9)
  varnoth -s -       de même, le code PIN lu sur l’entrée standard (à utiliser si
                     d’autres partagent la machine : ils peuvent lire une ligne de commande)
  varnoth -s         de même, avec le paramètre config.fallbackPin ou le code PIN enregistré
  varnoth -c         arrête toutes les copies du programme de cet utilisateur
  varnoth --version  affiche la version
  varnoth --help     affiche cette aide (aussi -h, /?)
</translation>
    </message>
    <message>
        <source> (process %1)</source>
        <translation> (processus %1)</translation>
    </message>
    <message>
        <source>another copy of the program runs the engine without a window (started with -s)%1; end it with &quot;varnoth -c&quot; first</source>
        <translation>une autre copie du programme exécute le moteur sans fenêtre (lancée avec -s)%1 ; arrêtez-la d’abord avec « varnoth -c »</translation>
    </message>
    <message>
        <source>another copy of the program is running%1; its window comes forward</source>
        <translation>une autre copie du programme est déjà en cours d’exécution%1 ; sa fenêtre passe au premier plan</translation>
    </message>
    <message>
        <source>the program runs already with its window%1, which runs the engine; quit it, or end it with &quot;varnoth -c&quot;, first</source>
        <translation>le programme est déjà ouvert avec sa fenêtre%1, qui exécute le moteur ; quittez-le, ou arrêtez-le avec « varnoth -c », d’abord</translation>
    </message>
    <message>
        <source>the engine did not start (code %1)</source>
        <translation>le moteur n’a pas démarré (code %1)</translation>
    </message>
    <message>
        <source>varnoth: the engine is running
</source>
        <translation>varnoth : le moteur est en marche
</translation>
    </message>
    <message>
        <source>varnoth: asked to end; the engine is shut down
</source>
        <translation>varnoth : arrêt demandé ; le moteur est arrêté
</translation>
    </message>
    <message>
        <source>Pairing PIN (six digits, not shown): </source>
        <translation>Code PIN d’appairage (six chiffres, masqués) : </translation>
    </message>
    <message>
        <source>the pairing PIN after -s must be six digits from 0 to 9</source>
        <translation>le code PIN d’appairage après -s doit comporter six chiffres de 0 à 9</translation>
    </message>
    <message>
        <source>the setting &quot;%1&quot; in %2 is not six digits from 0 to 9</source>
        <translation>le paramètre « %1 » dans %2 ne comporte pas six chiffres de 0 à 9</translation>
    </message>
    <message>
        <source>the pairing PIN is empty; give six digits after -s, or &quot;-s -&quot; and the digits on standard input</source>
        <translation>le code PIN d’appairage est vide ; donnez six chiffres après -s, ou « -s - » et les chiffres sur l’entrée standard</translation>
    </message>
    <message>
        <source>varnoth: the engine&apos;s status cannot be read: %1
</source>
        <translation>varnoth : l’état du moteur ne peut pas être lu : %1
</translation>
    </message>
    <message>
        <source>varnoth: ended 1 copy of the program
</source>
        <translation>varnoth : 1 copie du programme arrêtée
</translation>
    </message>
    <message>
        <source>varnoth: ended %1 copies of the program
</source>
        <translation>varnoth : %1 copies du programme arrêtées
</translation>
    </message>
    <message>
        <source>varnoth: unknown argument &quot;%1&quot;; see &quot;varnoth --help&quot;
</source>
        <translation>varnoth : argument inconnu « %1 » ; voir « varnoth --help »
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
        <translation>Copier</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>cannot load the engine library %1: %2</source>
        <translation>impossible de charger la bibliothèque du moteur %1 : %2</translation>
    </message>
    <message>
        <source>the engine library %1 lacks the export %2</source>
        <translation>la bibliothèque du moteur %1 n’exporte pas %2</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>no display was found (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>aucun affichage trouvé (ni DISPLAY ni WAYLAND_DISPLAY n’est défini)</translation>
    </message>
    <message>
        <source>no folder of this user&apos;s own can be had for the lock that keeps one copy of the program running</source>
        <translation>aucun dossier propre à cet utilisateur n’est disponible pour le verrou qui garantit une seule copie du programme</translation>
    </message>
    <message>
        <source>the lock file %1 cannot be opened: %2</source>
        <translation>le fichier de verrou %1 ne peut pas être ouvert : %2</translation>
    </message>
    <message>
        <source>the lock file %1 is not a regular file</source>
        <translation>le fichier de verrou %1 n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the lock file %1 cannot be locked: %2</source>
        <translation>le fichier de verrou %1 ne peut pas être verrouillé : %2</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>c’est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>this user&apos;s identity cannot be read</source>
        <translation>l’identité de cet utilisateur ne peut pas être lue</translation>
    </message>
    <message>
        <source>the lock that keeps one copy running cannot be made (error %1)</source>
        <translation>le verrou qui garantit une seule copie ne peut pas être créé (erreur %1)</translation>
    </message>
    <message>
        <source>the table of running programs cannot be read (error %1)</source>
        <translation>la liste des programmes en cours ne peut pas être lue (erreur %1)</translation>
    </message>
    <message>
        <source>the engine refused the admin key (HTTP status 401)</source>
        <translation>le moteur a refusé la clé d’administration (statut HTTP 401)</translation>
    </message>
    <message>
        <source>the engine does not listen on a loopback address at port %1, so its admin key is not sent</source>
        <translation>le moteur n’écoute pas sur une adresse de bouclage au port %1 ; sa clé d’administration n’est donc pas envoyée</translation>
    </message>
    <message>
        <source>the admin endpoint answered from %1 port %2, not %3 port %4</source>
        <translation>le point d’administration a répondu depuis %1 port %2, et non %3 port %4</translation>
    </message>
    <message>
        <source>the engine&apos;s admin endpoint did not answer within %1 seconds</source>
        <translation>le point d’administration du moteur n’a pas répondu en %1 secondes</translation>
    </message>
    <message>
        <source>the engine closed its admin channel</source>
        <translation>le moteur a fermé son canal d’administration</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation>son dossier ne peut pas être créé</translation>
    </message>
    <message>
        <source>its template is missing</source>
        <translation>son modèle est manquant</translation>
    </message>
    <message>
        <source>varnoth: the log cannot be written: %1
</source>
        <translation>varnoth : le journal ne peut pas être écrit : %1
</translation>
    </message>
    <message>
        <source>only part of it was written</source>
        <translation>il n’a été écrit qu’en partie</translation>
    </message>
    <message>
        <source>the stored preference &quot;%1&quot; is not %2</source>
        <translation>la préférence enregistrée « %1 » n’est pas %2</translation>
    </message>
    <message>
        <source>a text</source>
        <translation>un texte</translation>
    </message>
    <message>
        <source>a list of texts</source>
        <translation>une liste de textes</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>un nombre</translation>
    </message>
    <message>
        <source>%1 cannot be used: %2; every setting takes its default</source>
        <translation>%1 ne peut pas être utilisé : %2 ; chaque paramètre prend sa valeur par défaut</translation>
    </message>
    <message>
        <source>%1 was not in a form that can be read; what could be read is kept and the rest takes its defaults (%2)</source>
        <translation>%1 n’était pas lisible ; ce qui a pu être lu est conservé et le reste prend les valeurs par défaut (%2)</translation>
    </message>
    <message>
        <source>no copy of it could be made</source>
        <translation>aucune copie n’a pu en être faite</translation>
    </message>
    <message>
        <source>the original is kept in %1</source>
        <translation>l’original est conservé dans %1</translation>
    </message>
    <message>
        <source>the stored preference &quot;%1&quot; is not six digits from 0 to 9</source>
        <translation>la préférence enregistrée « %1 » ne comporte pas six chiffres de 0 à 9</translation>
    </message>
    <message>
        <source>%1: %2; its default is used (%3)</source>
        <translation>%1 : %2 ; la valeur par défaut est utilisée (%3)</translation>
    </message>
    <message>
        <source>no copy of the store could be made</source>
        <translation>aucune copie des paramètres n’a pu être faite</translation>
    </message>
    <message>
        <source>it cannot be written</source>
        <translation>il ne peut pas être écrit</translation>
    </message>
    <message>
        <source>it is not in a form that can be read</source>
        <translation>il n’est pas lisible</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>Moteur</translation>
    </message>
    <message>
        <source>Shared programs</source>
        <comment>The list&apos;s name, for screen readers</comment>
        <translation>Programmes partagés</translation>
    </message>
    <message>
        <source>Closed</source>
        <comment>a connection&apos;s state</comment>
        <translation>Fermée</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>a connection&apos;s state</comment>
        <translation>Prête</translation>
    </message>
    <message>
        <source>Connecting</source>
        <comment>a connection&apos;s state</comment>
        <translation>Connexion en cours</translation>
    </message>
    <message>
        <source>Established</source>
        <comment>a connection&apos;s state</comment>
        <translation>Établie</translation>
    </message>
    <message>
        <source>%1, client %2, %3</source>
        <comment>What a screen reader says of a list entry: program, client, state</comment>
        <translation>%1, client %2, %3</translation>
    </message>
    <message>
        <source>PIN digit %1 of %2</source>
        <translation>Chiffre %1 sur %2 du code PIN</translation>
    </message>
    <message>
        <source>Monitoring</source>
        <translation>Surveillance</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>Code PIN</translation>
    </message>
    <message>
        <source>Bitrate Limit</source>
        <translation>Limite de débit</translation>
    </message>
    <message>
        <source>Enter Name</source>
        <translation>Saisissez un nom</translation>
    </message>
    <message>
        <source>The name already exists.</source>
        <translation>Ce nom existe déjà.</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Please run the program 
 you&apos;d like to share.</source>
        <translation>Lancez le programme
que vous souhaitez partager.</translation>
    </message>
    <message>
        <source>system tray</source>
        <translation>zone de notification</translation>
    </message>
    <message>
        <source>Varnoth Desktop</source>
        <translation>Varnoth Desktop</translation>
    </message>
    <message>
        <source>Do you want to apply the changes you&apos;ve made in this page?</source>
        <translation>Voulez-vous appliquer les modifications apportées à cette page ?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Varnoth Desktop New Released!!</source>
        <translation>Nouvelle version de Varnoth Desktop disponible !</translation>
    </message>
    <message>
        <source>Would do you like to update a Latest version?</source>
        <translation>Voulez-vous passer à la dernière version ?</translation>
    </message>
    <message>
        <source>Download now</source>
        <translation>Télécharger maintenant</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Download completed!</source>
        <translation>Téléchargement terminé !</translation>
    </message>
    <message>
        <source>Download failed.</source>
        <translation>Échec du téléchargement.</translation>
    </message>
    <message>
        <source>Some features might not be availagble.</source>
        <translation>Certaines fonctionnalités peuvent être indisponibles.</translation>
    </message>
    <message>
        <source>Install now</source>
        <translation>Installer maintenant</translation>
    </message>
    <message>
        <source>undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Téléchargement…</translation>
    </message>
    <message>
        <source>The engine is running</source>
        <translation>Le moteur est en marche</translation>
    </message>
    <message>
        <source>The engine is stopped</source>
        <translation>Le moteur est arrêté</translation>
    </message>
    <message>
        <source>The engine is running, but its status cannot be read: %1</source>
        <translation>Le moteur est en marche, mais son état ne peut pas être lu : %1</translation>
    </message>
    <message>
        <source>The engine could not start (result code %1).</source>
        <translation>Le moteur n’a pas pu démarrer (code de résultat %1).</translation>
    </message>
    <message>
        <source>The engine stopped unexpectedly.</source>
        <translation>Le moteur s’est arrêté de façon inattendue.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2. Nothing was applied; your edits are kept.</source>
        <translation>Les paramètres n’ont pas pu être enregistrés dans %1 : %2. Rien n’a été appliqué ; vos modifications sont conservées.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2.</source>
        <translation>Les paramètres n’ont pas pu être enregistrés dans %1 : %2.</translation>
    </message>
    <message>
        <source>Some stored settings could not be read:
%1</source>
        <translation>Certains paramètres enregistrés n’ont pas pu être lus :
%1</translation>
    </message>
    <message>
        <source>The log cannot be written: %1</source>
        <translation>Le journal ne peut pas être écrit : %1</translation>
    </message>
    <message>
        <source>The engine did not take the settings: %1</source>
        <translation>Le moteur n’a pas accepté les paramètres : %1</translation>
    </message>
    <message>
        <source>Connection is not smooth.</source>
        <translation>La connexion n’est pas fluide.</translation>
    </message>
    <message>
        <source>%1 is connected to %2</source>
        <translation>%1 est connecté à %2</translation>
    </message>
    <message>
        <source>%1 clients connected</source>
        <translation>%1 clients connectés</translation>
    </message>
    <message>
        <source>Start or stop the engine</source>
        <translation>Démarrer ou arrêter le moteur</translation>
    </message>
    <message>
        <source>Varnoth Desktop %1</source>
        <translation>Varnoth Desktop %1</translation>
    </message>
    <message>
        <source>Varnoth Desktop menu</source>
        <translation>Menu de Varnoth Desktop</translation>
    </message>
    <message>
        <source>Quick controls</source>
        <translation>Commandes rapides</translation>
    </message>
    <message>
        <source>New PIN</source>
        <translation>Nouveau code PIN</translation>
    </message>
    <message>
        <source>Varnoth Desktop cannot start: %1</source>
        <translation>Varnoth Desktop ne peut pas démarrer : %1</translation>
    </message>
    <message>
        <source>The engine is stopped.
Turn it on with the switch at the top right.</source>
        <translation>Le moteur est arrêté.
Activez-le avec l’interrupteur en haut à droite.</translation>
    </message>
    <message>
        <source>The engine could not run (see below).
Try again with the switch at the top right.</source>
        <translation>Le moteur n’a pas pu fonctionner (voir ci-dessous).
Réessayez avec l’interrupteur en haut à droite.</translation>
    </message>
    <message>
        <source>%1 left %2</source>
        <translation>%1 a quitté %2</translation>
    </message>
    <message>
        <source>A client</source>
        <translation>Un client</translation>
    </message>
    <message>
        <source>%1 clients left</source>
        <translation>%1 clients partis</translation>
    </message>
    <message>
        <source>%1 on</source>
        <translation>%1 activé</translation>
    </message>
    <message>
        <source>%1 off</source>
        <translation>%1 désactivé</translation>
    </message>
    <message>
        <source>PIN %1</source>
        <translation>Code PIN %1</translation>
    </message>
    <message>
        <source>New PIN: %1</source>
        <translation>Nouveau code PIN : %1</translation>
    </message>
    <message>
        <source>%1 Mbps</source>
        <translation>%1 Mbit/s</translation>
    </message>
    <message>
        <source>%1 in Mbps</source>
        <translation>%1 en Mbit/s</translation>
    </message>
    <message>
        <source>Settings applied</source>
        <translation>Paramètres appliqués</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <translation>%1 ne peut pas être écrit</translation>
    </message>
    <message>
        <source>%1 cannot be removed</source>
        <translation>%1 ne peut pas être supprimé</translation>
    </message>
    <message>
        <source>Start at sign-in</source>
        <translation>Démarrer à l’ouverture de session</translation>
    </message>
    <message>
        <source>Set for every user of this computer; the installer can change it.</source>
        <translation>Réglé pour tous les utilisateurs de cet ordinateur ; le programme d’installation peut le modifier.</translation>
    </message>
    <message>
        <source>The start at sign-in could not be changed: %1.</source>
        <translation>Le démarrage à l’ouverture de session n’a pas pu être modifié : %1.</translation>
    </message>
    <message>
        <source>%1, no client, %2</source>
        <comment>What a screen reader says of a list entry without a client: program, state</comment>
        <translation>%1, aucun client, %2</translation>
    </message>
</context>
</TS>
