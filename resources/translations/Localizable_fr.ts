<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Localizable</name>
    <message id="action.continue">
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message id="action.done">
        <source>Done</source>
        <translation>OK</translation>
    </message>
    <message id="action.found">
        <source>I found it!</source>
        <translation>Je l’ai trouvé !</translation>
    </message>
    <message id="action.save">
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message id="action.select">
        <source>Select Device</source>
        <translation>Choisir un appareil</translation>
    </message>
    <message id="action.share">
        <source>Share Location</source>
        <translation>Partager la position</translation>
    </message>
    <message id="action.start">
        <source>Start Test</source>
        <translation>Lancer le test</translation>
    </message>
    <message id="action.stop">
        <source>Stop Test</source>
        <translation>Arrêter le test</translation>
    </message>
    <message id="alert.actionLeaveHere">
        <source>Leave It Here</source>
        <translation>Le laisser ici</translation>
    </message>
    <message id="alert.actionSnoozeHour">
        <source>Snooze 1 Hour</source>
        <translation>Reporter 1 h</translation>
    </message>
    <message id="alert.actionUntilBack">
        <source>Until It Is Back</source>
        <translation>Jusqu’à son retour</translation>
    </message>
    <message id="alert.bluetooth">
        <source>Bluetooth is Off</source>
        <translation>Bluetooth désactivé</translation>
    </message>
    <message id="alert.bluetoothMissing">
        <source>Bluetooth is Not Available</source>
        <translation>Bluetooth indisponible</translation>
    </message>
    <message id="alert.cancel">
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message id="alert.highVolume">
        <source>High volume warning</source>
        <translation>Attention : volume élevé</translation>
    </message>
    <message id="alert.highVolumeSubtext">
        <source>A loud sound will be played, which may cause hearing damage!</source>
        <translation>Un son fort va être émis et peut abîmer votre audition !</translation>
    </message>
    <message id="alert.leftBehind">
        <source>You left your %1 behind at %3. Its last known location is %2 away.</source>
        <translation>Vous avez oublié %1 à %3. Sa dernière position connue est à %2.</translation>
    </message>
    <message id="alert.locationPermission">
        <source>Please set location usage permission in settings for work</source>
        <translation>Autorisez l’accès à la localisation dans les Réglages pour que l’app fonctionne.</translation>
    </message>
    <message id="alert.locationTitle">
        <source>Location permission</source>
        <translation>Autoriser la localisation</translation>
    </message>
    <message id="alert.no">
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message id="alert.noBluetoothAdapter">
        <source>No Bluetooth adapter was found. Plug one in or switch it on to see the devices around you.</source>
        <translation>Aucun adaptateur Bluetooth n’a été trouvé. Branchez-en un ou allumez-le pour voir les appareils autour de vous.</translation>
    </message>
    <message id="alert.noBluetoothService">
        <source>The system's Bluetooth service (bluetoothd) is not running. Start it to see the devices around you.</source>
        <translation>Le service Bluetooth du système (bluetoothd) n’est pas lancé. Démarrez-le pour voir les appareils autour de vous.</translation>
    </message>
    <message id="alert.notificationPermission">
        <source>In order to send device loss notifications, the app needs to have a permission for that. Please go to the Settings and enable it.</source>
        <translation>Pour vous avertir quand un appareil est perdu, l’app a besoin de votre autorisation. Ouvrez les « Réglages » et activez les notifications.</translation>
    </message>
    <message id="alert.notificationTitle">
        <source>Notifications Permission</source>
        <translation>Autoriser les notifications</translation>
    </message>
    <message id="alert.ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="alert.rateUs">
        <source>Do You Like Wendlebrook?</source>
        <translation>Vous aimez Wendlebrook ?</translation>
    </message>
    <message id="alert.storeTitle">
        <source>Saved Devices Cannot Be Opened</source>
        <translation>Impossible d’ouvrir les appareils enregistrés</translation>
    </message>
    <message id="alert.storeUnavailable">
        <source>The saved devices in %1 cannot be opened: %2. Wendlebrook goes on without them, and devices cannot be saved, renamed or watched until the file can be opened again. The file is left as it is.</source>
        <translation>Les appareils enregistrés dans %1 ne peuvent pas être ouverts : %2. Wendlebrook continue sans eux, et aucun appareil ne peut être enregistré, renommé ou surveillé tant que le fichier ne peut pas être rouvert. Le fichier reste tel quel.</translation>
    </message>
    <message id="alert.toUseBluetooth">
        <source>Bluetooth must be enable to track lost devices</source>
        <translation>Le Bluetooth doit être activé pour localiser les appareils perdus.</translation>
    </message>
    <message id="alert.watchPausedAsleep">
        <source>The computer was asleep: Wendlebrook cannot tell whether you left something behind.</source>
        <translation>L’ordinateur était en veille : Wendlebrook ne peut pas savoir si vous avez oublié quelque chose.</translation>
    </message>
    <message id="alert.watchPausedBluetoothOff">
        <source>Bluetooth is off: Wendlebrook cannot tell whether you left something behind.</source>
        <translation>Le Bluetooth est désactivé : Wendlebrook ne peut pas savoir si vous avez oublié quelque chose.</translation>
    </message>
    <message id="alert.watchPausedNoAdapter">
        <source>No Bluetooth adapter was found: Wendlebrook cannot tell whether you left something behind.</source>
        <translation>Aucun adaptateur Bluetooth n’a été trouvé : Wendlebrook ne peut pas savoir si vous avez oublié quelque chose.</translation>
    </message>
    <message id="alert.watchPausedNoService">
        <source>The system's Bluetooth service (bluetoothd) is not running: Wendlebrook cannot tell whether you left something behind.</source>
        <translation>Le service Bluetooth du système (bluetoothd) n’est pas lancé : Wendlebrook ne peut pas savoir si vous avez oublié quelque chose.</translation>
    </message>
    <message id="alert.watchPausedNotPermitted">
        <source>Wendlebrook may not use Bluetooth: it cannot tell whether you left something behind.</source>
        <translation>Wendlebrook n’a pas le droit d’utiliser le Bluetooth : il ne peut pas savoir si vous avez oublié quelque chose.</translation>
    </message>
    <message id="alert.yes">
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message id="button.back">
        <extracomment>Screen reader name of the back arrow.</extracomment>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message id="button.deviceSettings">
        <extracomment>Screen reader name of the find screen's info button.</extracomment>
        <source>Device Settings</source>
        <translation>Réglages de l’appareil</translation>
    </message>
    <message id="button.higherFrequency">
        <extracomment>Screen reader name of the speaker test's plus button.</extracomment>
        <source>Higher Frequency</source>
        <translation>Fréquence plus haute</translation>
    </message>
    <message id="button.lowerFrequency">
        <extracomment>Screen reader name of the speaker test's minus button.</extracomment>
        <source>Lower Frequency</source>
        <translation>Fréquence plus basse</translation>
    </message>
    <message id="button.myLocation">
        <extracomment>Screen reader name of the map's location button.</extracomment>
        <source>Show My Location</source>
        <translation>Afficher ma position</translation>
    </message>
    <message id="button.playSound">
        <extracomment>Screen reader name of the find screen's sound button.</extracomment>
        <source>Play Sound</source>
        <translation>Émettre un son</translation>
    </message>
    <message id="button.saveDevice">
        <extracomment>Screen reader name of the star button.</extracomment>
        <source>Save Device</source>
        <translation>Enregistrer l’appareil</translation>
    </message>
    <message id="commandLine.background">
        <source>Keep scanning with no window, so that saved devices' positions stay current and a device left behind is notified. One such watcher runs per data folder.</source>
        <translation>Continuer à scanner sans fenêtre, pour que la position des appareils enregistrés reste à jour et qu’un appareil oublié soit signalé. Une seule surveillance de ce type tourne par dossier de données.</translation>
    </message>
    <message id="commandLine.backgroundWithList">
        <source>--background prints no list; use it without --list or --json.</source>
        <translation>--background n’affiche aucune liste ; utilisez-le sans --list ni --json.</translation>
    </message>
    <message id="commandLine.dataDir">
        <source>Keep the saved devices and the settings in &lt;dir&gt; instead of the standard locations.</source>
        <translation>Conserver les appareils enregistrés et les réglages dans &lt;dir&gt; au lieu des emplacements standard.</translation>
    </message>
    <message id="commandLine.demo">
        <source>Play a built-in walk with a dozen devices on a simulated radio, in a data folder of its own (unless --data-dir is given).</source>
        <translation>Lancer une promenade de démonstration intégrée avec une douzaine d’appareils sur une radio simulée, dans un dossier de données à part (sauf si --data-dir est indiqué).</translation>
    </message>
    <message id="commandLine.demoOrScenario">
        <source>Use either --demo or --scenario, not both.</source>
        <translation>Utilisez --demo ou --scenario, mais pas les deux.</translation>
    </message>
    <message id="commandLine.description">
        <source>Wendlebrook finds lost Bluetooth devices: earbuds, headphones, speakers, watches, tags and more.</source>
        <translation>Wendlebrook retrouve les appareils Bluetooth perdus : écouteurs, casques, enceintes, montres, balises et plus encore.</translation>
    </message>
    <message id="commandLine.exitNeedsScenario">
        <source>--exit-when-scenario-ends needs --scenario or --demo.</source>
        <translation>--exit-when-scenario-ends nécessite --scenario ou --demo.</translation>
    </message>
    <message id="commandLine.exitWhenScenarioEnds">
        <source>Stop once the scenario has played to its end.</source>
        <translation>Quitter une fois le scénario joué jusqu’au bout.</translation>
    </message>
    <message id="commandLine.find">
        <source>With --list or --json: follow the device with the identifier &lt;id&gt; as the find screen does, printing once a second its latest and smoothed signal and whether it grows warmer or colder, instead of the list.</source>
        <translation>Avec --list ou --json : suivre l’appareil d’identifiant &lt;id&gt; comme le fait l’écran de recherche et afficher, au lieu de la liste, une fois par seconde son dernier signal et son signal lissé, et si ça chauffe ou si ça refroidit.</translation>
    </message>
    <message id="commandLine.findNeedsId">
        <source>--find needs a device identifier, such as 0000180d-0000-1000-8000-00805f9b34fb.</source>
        <translation>--find nécessite un identifiant d’appareil, par exemple 0000180d-0000-1000-8000-00805f9b34fb.</translation>
    </message>
    <message id="commandLine.findWithList">
        <source>--find goes with --list or --json.</source>
        <translation>--find s’utilise avec --list ou --json.</translation>
    </message>
    <message id="commandLine.json">
        <source>Like --list, printing each list as one line of JSON.</source>
        <translation>Comme --list, en affichant chaque liste sur une ligne de JSON.</translation>
    </message>
    <message id="commandLine.list">
        <source>Print the device list in the terminal as it changes, at most once a second, instead of opening the window.</source>
        <translation>Afficher la liste des appareils dans le terminal à chaque changement, au plus une fois par seconde, au lieu d’ouvrir la fenêtre.</translation>
    </message>
    <message id="commandLine.map">
        <source>Open the window on the map with the saved device &lt;id&gt; chosen, as a tap on its left-behind notification does. Any other value opens the window as usual.</source>
        <translation>Ouvrir la fenêtre sur la carte avec l’appareil enregistré &lt;id&gt; choisi, comme le fait un appui sur sa notification d’oubli. Toute autre valeur ouvre la fenêtre comme d’habitude.</translation>
    </message>
    <message id="commandLine.mapInWindow">
        <source>--map opens the window; use it without --list, --json or --background.</source>
        <translation>--map ouvre la fenêtre ; utilisez-le sans --list, --json ni --background.</translation>
    </message>
    <message id="commandLine.needsFile">
        <source>%1 needs a file.</source>
        <translation>%1 nécessite un fichier.</translation>
    </message>
    <message id="commandLine.needsFolder">
        <source>%1 needs a folder.</source>
        <translation>%1 nécessite un dossier.</translation>
    </message>
    <message id="commandLine.nmea">
        <source>Take the positions from the NMEA track in &lt;file&gt;, replayed at its own pace, instead of the system's positioning service.</source>
        <translation>Prendre les positions dans la trace NMEA &lt;file&gt;, rejouée à son propre rythme, au lieu du service de localisation du système.</translation>
    </message>
    <message id="commandLine.nmeaWithScenario">
        <source>--nmea is for the real radio; a scenario brings its own positions.</source>
        <translation>--nmea sert pour la radio réelle ; un scénario fournit ses propres positions.</translation>
    </message>
    <message id="commandLine.output">
        <source>With --tone and --seconds: write the tone to the WAV file &lt;file&gt; (16-bit stereo, 44100 Hz) instead of playing it.</source>
        <translation>Avec --tone et --seconds : écrire le son dans le fichier WAV &lt;file&gt; (16 bits, stéréo, 44100 Hz) au lieu de le jouer.</translation>
    </message>
    <message id="commandLine.outputNeedsSeconds">
        <source>--output needs --seconds: how long the tone is.</source>
        <translation>--output nécessite --seconds : la durée du son.</translation>
    </message>
    <message id="commandLine.outputWithTone">
        <source>--output goes with --tone.</source>
        <translation>--output s’utilise avec --tone.</translation>
    </message>
    <message id="commandLine.scenario">
        <source>Play &lt;file&gt; on a simulated radio and positions (the format is in the README).</source>
        <translation>Lire &lt;file&gt; avec une radio et des positions simulées (le format est décrit dans le README).</translation>
    </message>
    <message id="commandLine.seconds">
        <source>Stop after &lt;n&gt; seconds.</source>
        <translation>S’arrêter au bout de &lt;n&gt; secondes.</translation>
    </message>
    <message id="commandLine.secondsNumber">
        <source>--seconds needs a number of seconds greater than 0.</source>
        <translation>--seconds nécessite un nombre de secondes supérieur à 0.</translation>
    </message>
    <message id="commandLine.tiles">
        <source>Draw the map from the MBTiles &lt;file&gt; instead of fetching tiles from the web.</source>
        <translation>Dessiner la carte à partir du fichier MBTiles &lt;file&gt; au lieu de télécharger les tuiles sur le Web.</translation>
    </message>
    <message id="commandLine.tone">
        <source>Play the speaker test's sine tone of &lt;hz&gt; hertz (0 to 25000), for --seconds or until stopped, instead of opening the window.</source>
        <translation>Jouer le son sinusoïdal du test du haut-parleur à &lt;hz&gt; hertz (de 0 à 25000), pendant --seconds ou jusqu’à l’arrêt, au lieu d’ouvrir la fenêtre.</translation>
    </message>
    <message id="commandLine.toneAlone">
        <source>--tone only plays a tone; use it with --seconds and --output alone.</source>
        <translation>--tone ne fait que jouer un son ; utilisez-le seulement avec --seconds et --output.</translation>
    </message>
    <message id="commandLine.toneFrequency">
        <source>--tone needs a frequency from 0 to 25000 hertz.</source>
        <translation>--tone nécessite une fréquence de 0 à 25000 hertz.</translation>
    </message>
    <message id="commandLine.toneLongest">
        <source>--tone plays for at most 20000 seconds.</source>
        <translation>--tone joue pendant 20000 secondes au plus.</translation>
    </message>
    <message id="commandLine.tryHelp">
        <source>Try '--help' for the options.</source>
        <translation>Essayez '--help' pour voir les options.</translation>
    </message>
    <message id="commandLine.unexpectedArgument">
        <source>Unexpected argument: %1</source>
        <translation>Argument inattendu : %1</translation>
    </message>
    <message id="details.beeps">
        <source>Beeps</source>
        <translation>Bips</translation>
    </message>
    <message id="details.colder">
        <source>Colder</source>
        <translation>Ça refroidit</translation>
    </message>
    <message id="details.connect">
        <source>Connect Bluetooth</source>
        <translation>Connecté</translation>
    </message>
    <message id="details.enterName">
        <source>Enter Name</source>
        <translation>Saisir un nom</translation>
    </message>
    <message id="details.holdStill">
        <source>Hold still</source>
        <translation>Ne bougez plus</translation>
    </message>
    <message id="details.id">
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message id="details.keepWalking">
        <source>Keep walking</source>
        <translation>Continuez à marcher</translation>
    </message>
    <message id="details.last">
        <source>Last Seen</source>
        <translation>Dernier signal</translation>
    </message>
    <message id="details.level">
        <source>Level RSSI</source>
        <translation>Niveau RSSI</translation>
    </message>
    <message id="details.levelValue">
        <source>%1 dBm</source>
        <translation>%1 dBm</translation>
    </message>
    <message id="details.noLevel">
        <source>—</source>
        <translation>—</translation>
    </message>
    <message id="details.location">
        <source>Location</source>
        <translation>Position</translation>
    </message>
    <message id="details.move">
        <source>Move around so that the 
signal increases</source>
        <translation>Déplacez-vous pour que 
le signal augmente</translation>
    </message>
    <message id="details.name">
        <source>Device Name</source>
        <translation>Nom</translation>
    </message>
    <message id="details.notification">
        <source>Notify When Lost</source>
        <translation>Avertir si perdu</translation>
    </message>
    <message id="details.signalGraph">
        <extracomment>Screen reader name of the find screen's graph of the signal.</extracomment>
        <source>Signal strength over the last minute</source>
        <translation>Force du signal sur la dernière minute</translation>
    </message>
    <message id="details.spokenSignal">
        <extracomment>Read by screen readers; %1 is the percentage in the find screen's circle ("45%").</extracomment>
        <source>Signal strength %1</source>
        <translation>Force du signal %1</translation>
    </message>
    <message id="details.walkSlowly">
        <source>Walk slowly</source>
        <translation>Marchez lentement</translation>
    </message>
    <message id="details.warmer">
        <source>Warmer</source>
        <translation>Ça chauffe</translation>
    </message>
    <message id="faq.answerHowToFind">
        <source>To find lost headphone, lock the other one in the case. Then refresh the device list. When your lost headphone appears in the list, click on it. Make sure you are using the phone your headphones are connected to.</source>
        <translation>Pour retrouver un écouteur perdu, rangez l’autre dans le boîtier et fermez-le. Actualisez ensuite la liste des appareils. Lorsque l’écouteur perdu apparaît dans la liste, touchez-le. Veillez à utiliser le téléphone auquel vos écouteurs sont connectés.</translation>
    </message>
    <message id="faq.answerHowToFindCase">
        <source>The headphones case can be found if there is one or two headphones in it. The headphones case itself doesn't send a signal.</source>
        <translation>Le boîtier peut être retrouvé s’il contient un ou deux écouteurs. Le boîtier lui-même n’émet aucun signal.</translation>
    </message>
    <message id="faq.answerHowToFindTwo">
        <source>Two headphones can be detected only if they are not in the case and connected to your Phone.</source>
        <translation>Les deux écouteurs ne sont détectés que s’ils sont hors du boîtier et connectés à votre téléphone.</translation>
    </message>
    <message id="faq.answerHowToUse">
        <source>Turn on Bluetooth in order to detect your lost device. Select the lost device from the list. A list of devices will appear after scanning. Move around slowly and follow the distance indicators on the screen.</source>
        <translation>Activez le Bluetooth pour détecter votre appareil perdu. Sélectionnez l’appareil perdu dans la liste. La liste des appareils apparaît après le scan. Déplacez-vous lentement et suivez les indications de distance à l’écran.</translation>
    </message>
    <message id="faq.answerWhyCantSee">
        <source>Devices may not be reflected in the application if they are turned off, not sending a Bluetooth signal, or are too far away from the system. Remember that your device must be on and actively broadcasting Bluetooth. Try retracing your steps to another area.</source>
        <translation>Un appareil peut ne pas apparaître dans l’app s’il est éteint, s’il n’émet pas de signal Bluetooth ou s’il est trop loin. Votre appareil doit être allumé et émettre activement en Bluetooth. Refaites le chemin parcouru et cherchez ailleurs.</translation>
    </message>
    <message id="faq.answerWhyUnstable">
        <source>The displayed signal strength is unstable due to the type of connection and possible obstacles between you and your device.</source>
        <translation>La force du signal affichée varie en raison du type de connexion et des obstacles éventuels entre vous et votre appareil.</translation>
    </message>
    <message id="faq.answerwhyMapScreen">
        <source>The Map screen displays and tracks devices added to favorites on the scan screen. Add a device to your favorites by clicking the star button. Once added, the device will appear on the screen's list and will be displayed with a tag on the map. Tap the tag for detailed device information.</source>
        <translation>L’écran Carte affiche et suit les appareils ajoutés aux favoris depuis l’écran Scan. Pour ajouter un appareil à vos favoris, touchez l’étoile. Il apparaît alors dans la liste de cet écran et sous forme de repère sur la carte. Touchez le repère pour afficher les informations détaillées de l’appareil.</translation>
    </message>
    <message id="faq.howToFind">
        <source>How to find a single headphone?</source>
        <translation>Comment retrouver un seul écouteur ?</translation>
    </message>
    <message id="faq.howToFindCase">
        <source>How to find the headphones case?</source>
        <translation>Comment retrouver le boîtier des écouteurs ?</translation>
    </message>
    <message id="faq.howToFindTwo">
        <source>How to find two headphones?</source>
        <translation>Comment retrouver les deux écouteurs ?</translation>
    </message>
    <message id="faq.howToUse">
        <source>How to use the application?</source>
        <translation>Comment utiliser l’app ?</translation>
    </message>
    <message id="faq.whyCantSee">
        <source>Why can't I see my device?</source>
        <translation>Pourquoi mon appareil n’apparaît-il pas ?</translation>
    </message>
    <message id="faq.whyMapScreen">
        <source>Why don't devices appear on the map screen?</source>
        <translation>Pourquoi aucun appareil ne s’affiche sur la carte ?</translation>
    </message>
    <message id="faq.whyUnstable">
        <source>Why are the numbers unstable?</source>
        <translation>Pourquoi les valeurs varient-elles ?</translation>
    </message>
    <message id="find.latest">
        <source>latest %1</source>
        <translation>dernier %1</translation>
    </message>
    <message id="find.smoothed">
        <source>smoothed %1</source>
        <translation>lissé %1</translation>
    </message>
    <message id="folder.cannotCreate">
        <source>Cannot create the data folder %1.</source>
        <translation>Impossible de créer le dossier de données %1.</translation>
    </message>
    <message id="folder.otherOwner">
        <source>Wendlebrook does not use %1: the folder belongs to another user, who could read or change the saved devices. Choose a folder of your own with --data-dir.</source>
        <translation>Wendlebrook n’utilise pas %1 : ce dossier appartient à un autre utilisateur, qui pourrait lire ou modifier les appareils enregistrés. Choisissez un dossier à vous avec --data-dir.</translation>
    </message>
    <message id="folder.unsafeParent">
        <source>Wendlebrook does not use %1: other users may change the folder %2 above it, and could swap it for a folder of their own. Choose a folder with --data-dir whose parent folders only you or the system can change.</source>
        <translation>Wendlebrook n’utilise pas %1 : d’autres utilisateurs peuvent modifier le dossier %2 qui le contient et le remplacer par un dossier à eux. Choisissez avec --data-dir un dossier dont seuls vous ou le système pouvez modifier les dossiers parents.</translation>
    </message>
    <message id="folder.writableByOthers">
        <source>Wendlebrook does not use %1: other users may write to the folder, and could change the saved devices. Make it yours alone (chmod 700 %1) or choose another folder with --data-dir.</source>
        <translation>Wendlebrook n’utilise pas %1 : d’autres utilisateurs peuvent écrire dans ce dossier et pourraient modifier les appareils enregistrés. Réservez-le à vous seul (chmod 700 %1) ou choisissez un autre dossier avec --data-dir.</translation>
    </message>
    <message id="launch.cannotLockWindow">
        <source>Cannot lock the data folder %1 for the window: %2</source>
        <translation>Impossible de verrouiller le dossier de données %1 pour la fenêtre : %2</translation>
    </message>
    <message id="launch.cannotOpenStore">
        <source>Cannot open the saved devices at %1: %2</source>
        <translation>Impossible d’ouvrir les appareils enregistrés dans %1 : %2</translation>
    </message>
    <message id="launch.cannotStartWindow">
        <source>Cannot start the window: %1: %2</source>
        <translation>Impossible de lancer la fenêtre : %1 : %2</translation>
    </message>
    <message id="launch.windowNotAnswering">
        <source>A Wendlebrook window is already open on %1 but does not answer. Close it, or wait until it answers, and try again.</source>
        <translation>Une fenêtre de Wendlebrook est déjà ouverte sur %1 mais ne répond pas. Fermez-la, ou attendez qu’elle réponde, puis réessayez.</translation>
    </message>
    <message id="leftBehind.allDevices">
        <extracomment>A safe place that keeps back the alerts of every watched device.</extracomment>
        <source>All devices</source>
        <translation>Tous les appareils</translation>
    </message>
    <message id="leftBehind.distance">
        <extracomment>Section title; shown in upper case.</extracomment>
        <source>Alert Distance</source>
        <translation>Distance d’alerte</translation>
    </message>
    <message id="leftBehind.distanceFooter">
        <source>An alert goes out when you are this far from where a watched device was last heard.</source>
        <translation>Une alerte est envoyée lorsque vous êtes à cette distance de l’endroit où un appareil surveillé a été détecté pour la dernière fois.</translation>
    </message>
    <message id="leftBehind.endEarlier">
        <extracomment>Read by screen readers: the button that moves the end of the quiet hours a quarter of an hour earlier.</extracomment>
        <source>End earlier</source>
        <translation>Finir plus tôt</translation>
    </message>
    <message id="leftBehind.endLater">
        <extracomment>Read by screen readers: the button that moves the end of the quiet hours a quarter of an hour later.</extracomment>
        <source>End later</source>
        <translation>Finir plus tard</translation>
    </message>
    <message id="leftBehind.feet">
        <extracomment>%1 is a number of feet.</extracomment>
        <source>%1 ft</source>
        <translation>%1 ft</translation>
    </message>
    <message id="leftBehind.forgottenDevice">
        <extracomment>A safe place for one device that is no longer saved.</extracomment>
        <source>A forgotten device</source>
        <translation>Un appareil supprimé</translation>
    </message>
    <message id="leftBehind.from">
        <extracomment>The start of the quiet hours.</extracomment>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message id="leftBehind.kilometres">
        <extracomment>%1 is a number of kilometres, with at most one decimal.</extracomment>
        <source>%1 km</source>
        <translation>%1 km</translation>
    </message>
    <message id="leftBehind.metres">
        <extracomment>%1 is a number of metres.</extracomment>
        <source>%1 m</source>
        <translation>%1 m</translation>
    </message>
    <message id="leftBehind.miles">
        <extracomment>%1 is a number of miles, with at most one decimal.</extracomment>
        <source>%1 mi</source>
        <translation>%1 mi</translation>
    </message>
    <message id="leftBehind.namePlaceholder">
        <source>Place Name</source>
        <translation>Nom du lieu</translation>
    </message>
    <message id="leftBehind.noSafePlaces">
        <extracomment>“Leave It Here” is the button of the left-behind notification (alert.actionLeaveHere).</extracomment>
        <source>No safe places. Choose “Leave It Here” on an alert to add one.</source>
        <translation>Aucun lieu sûr. Choisissez « Le laisser ici » sur une alerte pour en ajouter un.</translation>
    </message>
    <message id="leftBehind.placeDetails">
        <extracomment>%1 is the place's radius (“150 m”), %2 the devices it is for (“All devices” or a device's name).</extracomment>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message id="leftBehind.quietHours">
        <extracomment>Section title, shown in upper case, and the name of its switch.</extracomment>
        <source>Quiet Hours</source>
        <translation>Heures calmes</translation>
    </message>
    <message id="leftBehind.quietHoursFooter">
        <source>Alerts that come up in these hours wait until they end.</source>
        <translation>Les alertes qui surviennent pendant ces heures attendent leur fin.</translation>
    </message>
    <message id="leftBehind.remove">
        <extracomment>The button that confirms removing a safe place.</extracomment>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message id="leftBehind.removeMessage">
        <extracomment>%1 is the safe place's name.</extracomment>
        <source>Alerts will go out again for devices left at %1.</source>
        <translation>%1 ne sera plus un lieu sûr : les appareils oubliés à cet endroit déclencheront de nouveau une alerte.</translation>
    </message>
    <message id="leftBehind.removePlace">
        <extracomment>Read by screen readers; %1 is the safe place's name.</extracomment>
        <source>Remove %1</source>
        <translation>Supprimer %1</translation>
    </message>
    <message id="leftBehind.removeTitle">
        <source>Remove Safe Place?</source>
        <translation>Supprimer le lieu sûr ?</translation>
    </message>
    <message id="leftBehind.renamePlace">
        <extracomment>Read by screen readers; %1 is the safe place's name.</extracomment>
        <source>Rename %1</source>
        <translation>Renommer %1</translation>
    </message>
    <message id="leftBehind.renameTitle">
        <source>Rename Safe Place</source>
        <translation>Renommer le lieu sûr</translation>
    </message>
    <message id="leftBehind.safePlaces">
        <extracomment>Section title; shown in upper case.</extracomment>
        <source>Safe Places</source>
        <translation>Lieux sûrs</translation>
    </message>
    <message id="leftBehind.spokenPlace">
        <extracomment>Read by screen readers for a safe place: %1 its name, %2 its radius, %3 the devices it is for.</extracomment>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message id="leftBehind.startEarlier">
        <extracomment>Read by screen readers: the button that moves the start of the quiet hours a quarter of an hour earlier.</extracomment>
        <source>Start earlier</source>
        <translation>Commencer plus tôt</translation>
    </message>
    <message id="leftBehind.startLater">
        <extracomment>Read by screen readers: the button that moves the start of the quiet hours a quarter of an hour later.</extracomment>
        <source>Start later</source>
        <translation>Commencer plus tard</translation>
    </message>
    <message id="leftBehind.until">
        <extracomment>The end of the quiet hours.</extracomment>
        <source>Until</source>
        <translation>À</translation>
    </message>
    <message id="mail.deviceLabel">
        <source>Device:</source>
        <translation>Appareil :</translation>
    </message>
    <message id="mail.unknownMachine">
        <source>unknown</source>
        <translation>inconnu</translation>
    </message>
    <message id="mail.errorMessage">
        <source>Your device has not been configured to send e-mails</source>
        <translation>Votre appareil n’est pas configuré pour envoyer des e-mails</translation>
    </message>
    <message id="mail.errorTitle">
        <source>Mail Error</source>
        <translation>Erreur de messagerie</translation>
    </message>
    <message id="mail.subject">
        <source>Wendlebrook - User Question</source>
        <translation>Wendlebrook – Question d’un utilisateur</translation>
    </message>
    <message id="mail.systemLabel">
        <source>iOS:</source>
        <translation>iOS :</translation>
    </message>
    <message id="mail.versionLabel">
        <source>App Version:</source>
        <translation>Version de l’app :</translation>
    </message>
    <message id="map.allDevices">
        <source>All Devices</source>
        <translation>Tous les appareils</translation>
    </message>
    <message id="map.chooseDevice">
        <extracomment>Screen reader description of the button over the map that opens the device list.</extracomment>
        <source>Chooses the devices the map shows</source>
        <translation>Choisit les appareils affichés sur la carte</translation>
    </message>
    <message id="map.information">
        <extracomment>Screen reader name of the card with a device's details over the map.</extracomment>
        <source>Device Information</source>
        <translation>Informations sur l’appareil</translation>
    </message>
    <message id="map.keyboardHint">
        <extracomment>Screen reader description of the map.</extracomment>
        <source>Arrow keys move the map</source>
        <translation>Les flèches du clavier déplacent la carte</translation>
    </message>
    <message id="map.name">
        <extracomment>Screen reader name of the map.</extracomment>
        <source>Map</source>
        <translation>Carte</translation>
    </message>
    <message id="map.noTiles">
        <source>No map tiles are available</source>
        <translation>Aucune tuile de carte disponible</translation>
    </message>
    <message id="map.shareText">
        <source>Location %1
 %2</source>
        <translation>Position de %1
 %2</translation>
    </message>
    <message id="map.tutorialDetails">
        <source>Tap to see detailed information about the device</source>
        <translation>Touchez pour afficher les informations détaillées de l’appareil</translation>
    </message>
    <message id="map.tutorialDisplay">
        <source>This screen displays and tracks devices you have added to your favorites on the scan screen</source>
        <translation>Cet écran affiche et suit les appareils que vous avez ajoutés aux favoris depuis l’écran Scan</translation>
    </message>
    <message id="measurement.feet">
        <source>Feet</source>
        <translation>Pieds</translation>
    </message>
    <message id="measurement.ft">
        <source>ft</source>
        <translation>ft</translation>
    </message>
    <message id="measurement.m">
        <source>m</source>
        <translation>m</translation>
    </message>
    <message id="measurement.meter">
        <source>Meters</source>
        <translation>Mètres</translation>
    </message>
    <message id="onboarding.first">
        <source>Find your 
lost devices</source>
        <translation>Retrouvez vos 
appareils perdus</translation>
    </message>
    <message id="onboarding.second">
        <source>Detect devices 
near you</source>
        <translation>Détectez les 
appareils proches</translation>
    </message>
    <message id="onboarding.third">
        <source>Map view 
with location</source>
        <translation>Vue carte 
avec position</translation>
    </message>
    <message id="safePlace.leftHere">
        <source>Where %1 was left</source>
        <translation>Là où reste %1</translation>
    </message>
    <message id="scanner.access">
        <source>Give the App Bluetooth Access to Continue</source>
        <translation>Autorisez l’accès au Bluetooth pour continuer</translation>
    </message>
    <message id="scanner.agoDays" numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>il y a %n jour</numerusform>
            <numerusform>il y a %n jours</numerusform>
        </translation>
    </message>
    <message id="scanner.agoHours" numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>il y a %n heure</numerusform>
            <numerusform>il y a %n heures</numerusform>
        </translation>
    </message>
    <message id="scanner.agoMinutes" numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>il y a %n minute</numerusform>
            <numerusform>il y a %n minutes</numerusform>
        </translation>
    </message>
    <message id="scanner.agoMonths" numerus="yes">
        <source>%n months ago</source>
        <translation>
            <numerusform>il y a %n mois</numerusform>
            <numerusform>il y a %n mois</numerusform>
        </translation>
    </message>
    <message id="scanner.agoSeconds" numerus="yes">
        <source>%n seconds ago</source>
        <translation>
            <numerusform>il y a %n seconde</numerusform>
            <numerusform>il y a %n secondes</numerusform>
        </translation>
    </message>
    <message id="scanner.agoWeeks" numerus="yes">
        <source>%n weeks ago</source>
        <translation>
            <numerusform>il y a %n semaine</numerusform>
            <numerusform>il y a %n semaines</numerusform>
        </translation>
    </message>
    <message id="scanner.agoYears" numerus="yes">
        <source>%n years ago</source>
        <translation>
            <numerusform>il y a %n an</numerusform>
            <numerusform>il y a %n ans</numerusform>
        </translation>
    </message>
    <message id="scanner.offline">
        <source>Offline</source>
        <translation>Hors ligne</translation>
    </message>
    <message id="scanner.online">
        <source>Online</source>
        <translation>En ligne</translation>
    </message>
    <message id="scanner.otherDevices">
        <source>Other Devices</source>
        <translation>Autres appareils</translation>
    </message>
    <message id="scanner.spokenDistance">
        <extracomment>Read by screen readers; %1 is the distance as the list shows it ("2m").</extracomment>
        <source>%1 away</source>
        <translation>à %1</translation>
    </message>
    <message id="scanner.spokenNoDistance">
        <extracomment>Read by screen readers for a device without a signal.</extracomment>
        <source>distance unknown</source>
        <translation>distance inconnue</translation>
    </message>
    <message id="scanner.spokenNoName">
        <extracomment>Read by screen readers for a device that advertises no name.</extracomment>
        <source>Unnamed device</source>
        <translation>Appareil sans nom</translation>
    </message>
    <message id="scanner.spokenRow">
        <extracomment>A device row as screen readers read it: name, section, distance, last seen.</extracomment>
        <source>%1, %2, %3, %4</source>
        <translation>%1, %2, %3, %4</translation>
    </message>
    <message id="scanner.yourDevices">
        <source>Your Devices</source>
        <translation>Vos appareils</translation>
    </message>
    <message id="settings.Distance">
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message id="settings.documents">
        <source>public documents</source>
        <translation>Informations légales</translation>
    </message>
    <message id="settings.faq">
        <source>FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message id="settings.feedback">
        <source>feedback</source>
        <translation>Vos avis</translation>
    </message>
    <message id="settings.leftBehind">
        <source>Left-Behind Alerts</source>
        <translation>Alertes d’oubli</translation>
    </message>
    <message id="settings.other">
        <source>other</source>
        <translation>Autres</translation>
    </message>
    <message id="settings.privacy">
        <source>Privacy Policy</source>
        <translation>Confidentialité</translation>
    </message>
    <message id="settings.rate">
        <source>Rate Us</source>
        <translation>Notez-nous</translation>
    </message>
    <message id="settings.share">
        <source>Share With Friends</source>
        <translation>Partager avec des amis</translation>
    </message>
    <message id="settings.shareText">
        <source>This app will help you to find lost Bluetooth devices: </source>
        <translation>Cette app vous aide à retrouver vos appareils Bluetooth perdus : </translation>
    </message>
    <message id="settings.support">
        <source>Support</source>
        <translation>Assistance</translation>
    </message>
    <message id="settings.terms">
        <source>Terms of Use</source>
        <translation>Conditions d’utilisation</translation>
    </message>
    <message id="tabBar.map">
        <source>Map</source>
        <translation>Carte</translation>
    </message>
    <message id="tabBar.scanner">
        <source>Scan</source>
        <translation>Scan</translation>
    </message>
    <message id="tabBar.settings">
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message id="tabBar.test">
        <source>Test Device</source>
        <translation>Test sonore</translation>
    </message>
    <message id="test.frequency">
        <extracomment>Screen reader name of the speaker test's round slider; its value is the frequency.</extracomment>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
    <message id="test.text">
        <source>Sound will be produced at different frequencies.
 If you don’t hear any sound,
 this speaker doesn’t play the frequency or the device’s volume needs to be increased.</source>
        <translation>Des sons vont être émis à différentes fréquences.
 Si vous n’entendez rien,
 ce haut-parleur ne restitue pas cette fréquence ou le volume de l’appareil doit être augmenté.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message id="share.copy">
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message id="share.mail">
        <source>Send by Mail</source>
        <translation>Envoyer par e-mail</translation>
    </message>
    <message id="share.openLink">
        <source>Open Link</source>
        <translation>Ouvrir le lien</translation>
    </message>
    <message id="share.cannotOpenLink">
        <source>No application can open this link</source>
        <translation>Aucune app ne peut ouvrir ce lien</translation>
    </message>
    <message id="share.title">
        <extracomment>Screen reader name of the share sheet.</extracomment>
        <source>Share</source>
        <translation>Partager</translation>
    </message>
    <message id="tone.cannotWrite">
        <source>Cannot write %1: %2</source>
        <translation>Impossible d’écrire %1 : %2</translation>
    </message>
    <message id="tone.noOutputWhileWriting">
        <source>No audio output while writing a file</source>
        <translation>Aucune sortie audio pendant l’écriture d’un fichier</translation>
    </message>
    <message id="watcher.alreadyRunning">
        <source>A background watcher is already running for %1 (process %2). Only one may watch a data folder.</source>
        <translation>Une surveillance en arrière-plan tourne déjà pour %1 (processus %2). Un dossier de données ne peut être surveillé que par une seule.</translation>
    </message>
    <message id="watcher.asleep">
        <source>The computer goes to sleep: scanning stops.</source>
        <translation>L’ordinateur se met en veille : le scan s’arrête.</translation>
    </message>
    <message id="watcher.cannotLock">
        <source>Cannot lock the data folder %1 for the background watcher.</source>
        <translation>Impossible de verrouiller le dossier de données %1 pour la surveillance en arrière-plan.</translation>
    </message>
    <message id="watcher.cannotShowMap">
        <extracomment>%1 is the path of the program that was to open the window.</extracomment>
        <source>Cannot start %1 to show the map.</source>
        <translation>Impossible de lancer %1 pour afficher la carte.</translation>
    </message>
    <message id="watcher.noNotifications">
        <source>No notification service answers on the session bus: devices left behind cannot be notified.</source>
        <translation>Aucun service de notification ne répond sur le bus de session : les appareils oubliés ne peuvent pas être signalés.</translation>
    </message>
    <message id="watcher.scanningBursts">
        <source>Scanning for %1 s every %2 s.</source>
        <translation>Scan de %1 s toutes les %2 s.</translation>
    </message>
    <message id="watcher.scanningWithoutPause">
        <source>Scanning without pause.</source>
        <translation>Scan sans interruption.</translation>
    </message>
    <message id="watcher.watching">
        <source>Watching for devices left behind; saved devices are in %1</source>
        <translation>Surveillance des appareils oubliés ; les appareils enregistrés sont dans %1</translation>
    </message>
    <message id="watcher.woke">
        <source>The computer woke: scanning goes on.</source>
        <translation>L’ordinateur est sorti de veille : le scan reprend.</translation>
    </message>
    <message id="web.failedTitle">
        <source>This page could not be loaded</source>
        <translation>Impossible de charger cette page</translation>
    </message>
    <message id="web.failedMessage">
        <source>Check your internet connection and try again.</source>
        <translation>Vérifiez votre connexion Internet et réessayez.</translation>
    </message>
    <message id="web.cannotOpenLink">
        <source>No application can open this link</source>
        <translation>Aucune app ne peut ouvrir ce lien</translation>
    </message>
    <message id="web.invalidAddress">
        <source>The address of this page is not valid.</source>
        <translation>L’adresse de cette page n’est pas valide.</translation>
    </message>
    <message id="web.loading">
        <extracomment>Screen reader name of the spinner while a web page loads.</extracomment>
        <source>Loading</source>
        <translation>Chargement</translation>
    </message>
    <message id="web.retry">
        <source>Try Again</source>
        <translation>Réessayer</translation>
    </message>
</context>
</TS>
