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
    <message id="details.holdStill">
        <source>Hold still</source>
        <translation>Ne bougez plus</translation>
    </message>
    <message id="details.id">
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message id="details.last">
        <source>Last Seen</source>
        <translation>Dernier signal</translation>
    </message>
    <message id="details.level">
        <source>Level RSSI</source>
        <translation>Niveau RSSI</translation>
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
    <message id="folder.cannotCreate">
        <source>Cannot create the data folder %1.</source>
        <translation>Impossible de créer le dossier de données %1.</translation>
    </message>
    <message id="folder.otherOwner">
        <source>Wendlebrook does not use %1: the folder belongs to another user, who could read or change the saved devices. Choose a folder of your own with --data-dir.</source>
        <translation>Wendlebrook n’utilise pas %1 : ce dossier appartient à un autre utilisateur, qui pourrait lire ou modifier les appareils enregistrés. Choisissez un dossier à vous avec --data-dir.</translation>
    </message>
    <message id="folder.writableByOthers">
        <source>Wendlebrook does not use %1: other users may write to the folder, and could change the saved devices. Make it yours alone (chmod 700 %1) or choose another folder with --data-dir.</source>
        <translation>Wendlebrook n’utilise pas %1 : d’autres utilisateurs peuvent écrire dans ce dossier et pourraient modifier les appareils enregistrés. Réservez-le à vous seul (chmod 700 %1) ou choisissez un autre dossier avec --data-dir.</translation>
    </message>
    <message id="launch.cannotStartWindow">
        <source>Cannot start the window: %1: %2</source>
        <translation>Impossible de lancer la fenêtre : %1 : %2</translation>
    </message>
    <message id="map.allDevices">
        <source>All Devices</source>
        <translation>Tous les appareils</translation>
    </message>
    <message id="map.noTiles">
        <source>No map tiles are available</source>
        <translation>Aucune tuile de carte disponible</translation>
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
    <message id="scanner.dayAgo">
        <source>1 day ago</source>
        <translation>1 j</translation>
    </message>
    <message id="scanner.daysAgo">
        <source>days ago</source>
        <translation>j</translation>
    </message>
    <message id="scanner.hourAgo">
        <source>1 hour ago</source>
        <translation>1 h</translation>
    </message>
    <message id="scanner.hoursAgo">
        <source>hours ago</source>
        <translation>h</translation>
    </message>
    <message id="scanner.minuteAgo">
        <source>1 minute ago</source>
        <translation>1 min</translation>
    </message>
    <message id="scanner.minutesAgo">
        <source>minutes ago</source>
        <translation>min</translation>
    </message>
    <message id="scanner.monthAgo">
        <source>1 month ago</source>
        <translation>1 mois</translation>
    </message>
    <message id="scanner.monthsAgo">
        <source>months ago</source>
        <translation>mois</translation>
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
    <message id="scanner.secondsAgo">
        <source>seconds ago</source>
        <translation>s</translation>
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
    <message id="scanner.weekAgo">
        <source>1 week ago</source>
        <translation>1 sem.</translation>
    </message>
    <message id="scanner.weeksAgo">
        <source>weeks ago</source>
        <translation>sem.</translation>
    </message>
    <message id="scanner.yearAgo">
        <source>1 year ago</source>
        <translation>1 an</translation>
    </message>
    <message id="scanner.yearsAgo">
        <source>years ago</source>
        <translation>ans</translation>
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
    <message id="test.text">
        <source>Sound will be produced at different frequencies.
 If you don’t hear any sound,
 this speaker doesn’t play the frequency or the device’s volume needs to be increased.</source>
        <translation>Des sons vont être émis à différentes fréquences.
 Si vous n’entendez rien,
 ce haut-parleur ne restitue pas cette fréquence ou le volume de l’appareil doit être augmenté.</translation>
    </message>
</context>
<!-- The in-app share sheet and the web page viewer of the settings. -->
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
    <message id="web.retry">
        <source>Try Again</source>
        <translation>Réessayer</translation>
    </message>
</context>
</TS>
