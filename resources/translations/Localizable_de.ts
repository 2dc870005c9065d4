<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Localizable</name>
    <message id="action.continue">
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message id="action.done">
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message id="action.found">
        <source>I found it!</source>
        <translation>Gefunden!</translation>
    </message>
    <message id="action.save">
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message id="action.select">
        <source>Select Device</source>
        <translation>Gerät wählen</translation>
    </message>
    <message id="action.share">
        <source>Share Location</source>
        <translation>Standort teilen</translation>
    </message>
    <message id="action.start">
        <source>Start Test</source>
        <translation>Test starten</translation>
    </message>
    <message id="action.stop">
        <source>Stop Test</source>
        <translation>Test beenden</translation>
    </message>
    <message id="alert.actionLeaveHere">
        <source>Leave It Here</source>
        <translation>Hier lassen</translation>
    </message>
    <message id="alert.actionSnoozeHour">
        <source>Snooze 1 Hour</source>
        <translation>1 Std. schlummern</translation>
    </message>
    <message id="alert.actionUntilBack">
        <source>Until It Is Back</source>
        <translation>Bis es zurück ist</translation>
    </message>
    <message id="alert.bluetooth">
        <source>Bluetooth is Off</source>
        <translation>Bluetooth ist aus</translation>
    </message>
    <message id="alert.bluetoothMissing">
        <source>Bluetooth is Not Available</source>
        <translation>Bluetooth nicht verfügbar</translation>
    </message>
    <message id="alert.cancel">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="alert.highVolume">
        <source>High volume warning</source>
        <translation>Warnung: hohe Lautstärke</translation>
    </message>
    <message id="alert.highVolumeSubtext">
        <source>A loud sound will be played, which may cause hearing damage!</source>
        <translation>Es wird ein lauter Ton abgespielt, der dein Gehör schädigen kann!</translation>
    </message>
    <message id="alert.leftBehind">
        <source>You left your %1 behind at %3. Its last known location is %2 away.</source>
        <translation>Du hast %1 um %3 zurückgelassen. Der letzte bekannte Standort ist %2 entfernt.</translation>
    </message>
    <message id="alert.locationPermission">
        <source>Please set location usage permission in settings for work</source>
        <translation>Erlaube in den Einstellungen den Zugriff auf deinen Standort, damit die App funktioniert.</translation>
    </message>
    <message id="alert.locationTitle">
        <source>Location permission</source>
        <translation>Standort erlauben</translation>
    </message>
    <message id="alert.no">
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message id="alert.noBluetoothAdapter">
        <source>No Bluetooth adapter was found. Plug one in or switch it on to see the devices around you.</source>
        <translation>Es wurde kein Bluetooth-Adapter gefunden. Schließ einen an oder schalte ihn ein, um die Geräte in deiner Nähe zu sehen.</translation>
    </message>
    <message id="alert.noBluetoothService">
        <source>The system's Bluetooth service (bluetoothd) is not running. Start it to see the devices around you.</source>
        <translation>Der Bluetooth-Dienst des Systems (bluetoothd) läuft nicht. Starte ihn, um die Geräte in deiner Nähe zu sehen.</translation>
    </message>
    <message id="alert.notificationPermission">
        <source>In order to send device loss notifications, the app needs to have a permission for that. Please go to the Settings and enable it.</source>
        <translation>Damit die App dich warnen kann, wenn ein Gerät verloren geht, braucht sie deine Erlaubnis. Öffne die „Einstellungen“ und erlaube dort Benachrichtigungen.</translation>
    </message>
    <message id="alert.notificationTitle">
        <source>Notifications Permission</source>
        <translation>Benachrichtigungen erlauben</translation>
    </message>
    <message id="alert.ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="alert.rateUs">
        <source>Do You Like Wendlebrook?</source>
        <translation>Gefällt dir Wendlebrook?</translation>
    </message>
    <message id="alert.storeTitle">
        <source>Saved Devices Cannot Be Opened</source>
        <translation>Gespeicherte Geräte können nicht geöffnet werden</translation>
    </message>
    <message id="alert.storeUnavailable">
        <source>The saved devices in %1 cannot be opened: %2. Wendlebrook goes on without them, and devices cannot be saved, renamed or watched until the file can be opened again. The file is left as it is.</source>
        <translation>Die gespeicherten Geräte in %1 können nicht geöffnet werden: %2. Wendlebrook läuft ohne sie weiter; bis sich die Datei wieder öffnen lässt, können keine Geräte gespeichert, umbenannt oder überwacht werden. Die Datei bleibt unverändert.</translation>
    </message>
    <message id="alert.toUseBluetooth">
        <source>Bluetooth must be enable to track lost devices</source>
        <translation>Bluetooth muss eingeschaltet sein, um verlorene Geräte zu orten.</translation>
    </message>
    <message id="alert.watchPausedAsleep">
        <source>The computer was asleep: Wendlebrook cannot tell whether you left something behind.</source>
        <translation>Der Computer war im Ruhezustand: Wendlebrook kann nicht erkennen, ob du etwas zurückgelassen hast.</translation>
    </message>
    <message id="alert.watchPausedBluetoothOff">
        <source>Bluetooth is off: Wendlebrook cannot tell whether you left something behind.</source>
        <translation>Bluetooth ist aus: Wendlebrook kann nicht erkennen, ob du etwas zurückgelassen hast.</translation>
    </message>
    <message id="alert.watchPausedNoAdapter">
        <source>No Bluetooth adapter was found: Wendlebrook cannot tell whether you left something behind.</source>
        <translation>Es wurde kein Bluetooth-Adapter gefunden: Wendlebrook kann nicht erkennen, ob du etwas zurückgelassen hast.</translation>
    </message>
    <message id="alert.watchPausedNoService">
        <source>The system's Bluetooth service (bluetoothd) is not running: Wendlebrook cannot tell whether you left something behind.</source>
        <translation>Der Bluetooth-Dienst des Systems (bluetoothd) läuft nicht: Wendlebrook kann nicht erkennen, ob du etwas zurückgelassen hast.</translation>
    </message>
    <message id="alert.watchPausedNotPermitted">
        <source>Wendlebrook may not use Bluetooth: it cannot tell whether you left something behind.</source>
        <translation>Wendlebrook darf Bluetooth nicht verwenden und kann daher nicht erkennen, ob du etwas zurückgelassen hast.</translation>
    </message>
    <message id="alert.yes">
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message id="button.back">
        <extracomment>Screen reader name of the back arrow.</extracomment>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message id="button.deviceSettings">
        <extracomment>Screen reader name of the find screen's info button.</extracomment>
        <source>Device Settings</source>
        <translation>Geräteeinstellungen</translation>
    </message>
    <message id="button.higherFrequency">
        <extracomment>Screen reader name of the speaker test's plus button.</extracomment>
        <source>Higher Frequency</source>
        <translation>Höhere Frequenz</translation>
    </message>
    <message id="button.lowerFrequency">
        <extracomment>Screen reader name of the speaker test's minus button.</extracomment>
        <source>Lower Frequency</source>
        <translation>Niedrigere Frequenz</translation>
    </message>
    <message id="button.myLocation">
        <extracomment>Screen reader name of the map's location button.</extracomment>
        <source>Show My Location</source>
        <translation>Meinen Standort zeigen</translation>
    </message>
    <message id="button.playSound">
        <extracomment>Screen reader name of the find screen's sound button.</extracomment>
        <source>Play Sound</source>
        <translation>Ton abspielen</translation>
    </message>
    <message id="button.saveDevice">
        <extracomment>Screen reader name of the star button.</extracomment>
        <source>Save Device</source>
        <translation>Gerät speichern</translation>
    </message>
    <message id="commandLine.background">
        <source>Keep scanning with no window, so that saved devices' positions stay current and a device left behind is notified. One such watcher runs per data folder.</source>
        <translation>Ohne Fenster weiter scannen, damit die Standorte der gespeicherten Geräte aktuell bleiben und du benachrichtigt wirst, wenn ein Gerät zurückgelassen wird. Pro Datenordner läuft nur eine solche Überwachung.</translation>
    </message>
    <message id="commandLine.backgroundWithList">
        <source>--background prints no list; use it without --list or --json.</source>
        <translation>--background gibt keine Liste aus; verwende es ohne --list oder --json.</translation>
    </message>
    <message id="commandLine.dataDir">
        <source>Keep the saved devices and the settings in &lt;dir&gt; instead of the standard locations.</source>
        <translation>Die gespeicherten Geräte und die Einstellungen in &lt;dir&gt; statt an den Standardorten ablegen.</translation>
    </message>
    <message id="commandLine.demo">
        <source>Play a built-in walk with a dozen devices on a simulated radio, in a data folder of its own (unless --data-dir is given).</source>
        <translation>Einen eingebauten Spaziergang mit einem Dutzend Geräten über ein simuliertes Funkmodul abspielen, in einem eigenen Datenordner (sofern --data-dir nicht angegeben ist).</translation>
    </message>
    <message id="commandLine.demoOrScenario">
        <source>Use either --demo or --scenario, not both.</source>
        <translation>Verwende entweder --demo oder --scenario, nicht beide.</translation>
    </message>
    <message id="commandLine.description">
        <source>Wendlebrook finds lost Bluetooth devices: earbuds, headphones, speakers, watches, tags and more.</source>
        <translation>Wendlebrook findet verlorene Bluetooth-Geräte: Ohrhörer, Kopfhörer, Lautsprecher, Uhren, Tracker und mehr.</translation>
    </message>
    <message id="commandLine.exitNeedsScenario">
        <source>--exit-when-scenario-ends needs --scenario or --demo.</source>
        <translation>--exit-when-scenario-ends braucht --scenario oder --demo.</translation>
    </message>
    <message id="commandLine.exitWhenScenarioEnds">
        <source>Stop once the scenario has played to its end.</source>
        <translation>Beenden, sobald das Szenario zu Ende abgespielt ist.</translation>
    </message>
    <message id="commandLine.find">
        <source>With --list or --json: follow the device with the identifier &lt;id&gt; as the find screen does, printing once a second its latest and smoothed signal and whether it grows warmer or colder, instead of the list.</source>
        <translation>Mit --list oder --json: dem Gerät mit der Kennung &lt;id&gt; folgen wie der Suchbildschirm und statt der Liste einmal pro Sekunde sein aktuelles und sein geglättetes Signal ausgeben und ob es wärmer oder kälter wird.</translation>
    </message>
    <message id="commandLine.findNeedsId">
        <source>--find needs a device identifier, such as 0000180d-0000-1000-8000-00805f9b34fb.</source>
        <translation>--find braucht eine Gerätekennung, etwa 0000180d-0000-1000-8000-00805f9b34fb.</translation>
    </message>
    <message id="commandLine.findWithList">
        <source>--find goes with --list or --json.</source>
        <translation>--find geht nur zusammen mit --list oder --json.</translation>
    </message>
    <message id="commandLine.json">
        <source>Like --list, printing each list as one line of JSON.</source>
        <translation>Wie --list, gibt aber jede Liste als eine Zeile JSON aus.</translation>
    </message>
    <message id="commandLine.list">
        <source>Print the device list in the terminal as it changes, at most once a second, instead of opening the window.</source>
        <translation>Die Geräteliste im Terminal ausgeben, sobald sie sich ändert, höchstens einmal pro Sekunde, statt das Fenster zu öffnen.</translation>
    </message>
    <message id="commandLine.map">
        <source>Open the window on the map with the saved device &lt;id&gt; chosen, as a tap on its left-behind notification does. Any other value opens the window as usual.</source>
        <translation>Das Fenster auf der Karte öffnen, mit dem gespeicherten Gerät &lt;id&gt; ausgewählt, wie es ein Tippen auf seine Zurückgelassen-Meldung tut. Jeder andere Wert öffnet das Fenster wie gewohnt.</translation>
    </message>
    <message id="commandLine.mapInWindow">
        <source>--map opens the window; use it without --list, --json or --background.</source>
        <translation>--map öffnet das Fenster; verwende es ohne --list, --json oder --background.</translation>
    </message>
    <message id="commandLine.needsFile">
        <source>%1 needs a file.</source>
        <translation>%1 braucht eine Datei.</translation>
    </message>
    <message id="commandLine.needsFolder">
        <source>%1 needs a folder.</source>
        <translation>%1 braucht einen Ordner.</translation>
    </message>
    <message id="commandLine.nmea">
        <source>Take the positions from the NMEA track in &lt;file&gt;, replayed at its own pace, instead of the system's positioning service.</source>
        <translation>Die Positionen aus dem NMEA-Track in &lt;file&gt; nehmen, in seinem eigenen Tempo abgespielt, statt vom Ortungsdienst des Systems.</translation>
    </message>
    <message id="commandLine.nmeaWithScenario">
        <source>--nmea is for the real radio; a scenario brings its own positions.</source>
        <translation>--nmea ist für das echte Funkmodul; ein Szenario bringt eigene Positionen mit.</translation>
    </message>
    <message id="commandLine.output">
        <source>With --tone and --seconds: write the tone to the WAV file &lt;file&gt; (16-bit stereo, 44100 Hz) instead of playing it.</source>
        <translation>Mit --tone und --seconds: den Ton in die WAV-Datei &lt;file&gt; schreiben (16 Bit, Stereo, 44100 Hz), statt ihn abzuspielen.</translation>
    </message>
    <message id="commandLine.outputNeedsSeconds">
        <source>--output needs --seconds: how long the tone is.</source>
        <translation>--output braucht --seconds: die Dauer des Tons.</translation>
    </message>
    <message id="commandLine.outputWithTone">
        <source>--output goes with --tone.</source>
        <translation>--output geht nur zusammen mit --tone.</translation>
    </message>
    <message id="commandLine.scenario">
        <source>Play &lt;file&gt; on a simulated radio and positions (the format is in the README).</source>
        <translation>&lt;file&gt; mit simuliertem Funkmodul und simulierten Positionen abspielen (das Format steht in der README).</translation>
    </message>
    <message id="commandLine.seconds">
        <source>Stop after &lt;n&gt; seconds.</source>
        <translation>Nach &lt;n&gt; Sekunden beenden.</translation>
    </message>
    <message id="commandLine.secondsNumber">
        <source>--seconds needs a number of seconds greater than 0.</source>
        <translation>--seconds braucht eine Anzahl Sekunden größer als 0.</translation>
    </message>
    <message id="commandLine.tiles">
        <source>Draw the map from the MBTiles &lt;file&gt; instead of fetching tiles from the web.</source>
        <translation>Die Karte aus der MBTiles-Datei &lt;file&gt; zeichnen, statt Kacheln aus dem Internet zu laden.</translation>
    </message>
    <message id="commandLine.tone">
        <source>Play the speaker test's sine tone of &lt;hz&gt; hertz (0 to 25000), for --seconds or until stopped, instead of opening the window.</source>
        <translation>Den Sinuston des Lautsprechertests mit &lt;hz&gt; Hertz (0 bis 25000) abspielen, für --seconds oder bis zum Abbruch, statt das Fenster zu öffnen.</translation>
    </message>
    <message id="commandLine.toneAlone">
        <source>--tone only plays a tone; use it with --seconds and --output alone.</source>
        <translation>--tone spielt nur einen Ton ab; verwende es allein mit --seconds und --output.</translation>
    </message>
    <message id="commandLine.toneFrequency">
        <source>--tone needs a frequency from 0 to 25000 hertz.</source>
        <translation>--tone braucht eine Frequenz von 0 bis 25000 Hertz.</translation>
    </message>
    <message id="commandLine.toneLongest">
        <source>--tone plays for at most 20000 seconds.</source>
        <translation>--tone spielt höchstens 20000 Sekunden lang.</translation>
    </message>
    <message id="commandLine.tryHelp">
        <source>Try '--help' for the options.</source>
        <translation>Mit '--help' siehst du die Optionen.</translation>
    </message>
    <message id="commandLine.unexpectedArgument">
        <source>Unexpected argument: %1</source>
        <translation>Unerwartetes Argument: %1</translation>
    </message>
    <message id="details.beeps">
        <source>Beeps</source>
        <translation>Pieptöne</translation>
    </message>
    <message id="details.colder">
        <source>Colder</source>
        <translation>Kälter</translation>
    </message>
    <message id="details.connect">
        <source>Connect Bluetooth</source>
        <translation>Verbunden</translation>
    </message>
    <message id="details.enterName">
        <source>Enter Name</source>
        <translation>Name eingeben</translation>
    </message>
    <message id="details.holdStill">
        <source>Hold still</source>
        <translation>Halt still</translation>
    </message>
    <message id="details.id">
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message id="details.keepWalking">
        <source>Keep walking</source>
        <translation>Geh weiter</translation>
    </message>
    <message id="details.last">
        <source>Last Seen</source>
        <translation>Letztes Signal</translation>
    </message>
    <message id="details.level">
        <source>Level RSSI</source>
        <translation>RSSI-Pegel</translation>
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
        <translation>Standort</translation>
    </message>
    <message id="details.move">
        <source>Move around so that the 
signal increases</source>
        <translation>Beweg dich, bis das 
Signal stärker wird</translation>
    </message>
    <message id="details.name">
        <source>Device Name</source>
        <translation>Gerätename</translation>
    </message>
    <message id="details.notification">
        <source>Notify When Lost</source>
        <translation>Bei Verlust warnen</translation>
    </message>
    <message id="details.signalGraph">
        <extracomment>Screen reader name of the find screen's graph of the signal.</extracomment>
        <source>Signal strength over the last minute</source>
        <translation>Signalstärke in der letzten Minute</translation>
    </message>
    <message id="details.spokenSignal">
        <extracomment>Read by screen readers; %1 is the percentage in the find screen's circle ("45%").</extracomment>
        <source>Signal strength %1</source>
        <translation>Signalstärke %1</translation>
    </message>
    <message id="details.walkSlowly">
        <source>Walk slowly</source>
        <translation>Geh langsam</translation>
    </message>
    <message id="details.warmer">
        <source>Warmer</source>
        <translation>Wärmer</translation>
    </message>
    <message id="faq.answerHowToFind">
        <source>To find lost headphone, lock the other one in the case. Then refresh the device list. When your lost headphone appears in the list, click on it. Make sure you are using the phone your headphones are connected to.</source>
        <translation>Um einen verlorenen Ohrhörer zu finden, leg den anderen ins Ladecase und schließ es. Aktualisiere dann die Geräteliste. Sobald der verlorene Ohrhörer in der Liste erscheint, tippe darauf. Verwende dabei das Smartphone, mit dem deine Ohrhörer verbunden sind.</translation>
    </message>
    <message id="faq.answerHowToFindCase">
        <source>The headphones case can be found if there is one or two headphones in it. The headphones case itself doesn't send a signal.</source>
        <translation>Das Ladecase lässt sich finden, wenn einer oder beide Ohrhörer darin liegen. Das Ladecase selbst sendet kein Signal.</translation>
    </message>
    <message id="faq.answerHowToFindTwo">
        <source>Two headphones can be detected only if they are not in the case and connected to your Phone.</source>
        <translation>Beide Ohrhörer werden nur erkannt, wenn sie nicht im Ladecase liegen und mit deinem Smartphone verbunden sind.</translation>
    </message>
    <message id="faq.answerHowToUse">
        <source>Turn on Bluetooth in order to detect your lost device. Select the lost device from the list. A list of devices will appear after scanning. Move around slowly and follow the distance indicators on the screen.</source>
        <translation>Schalte Bluetooth ein, um dein verlorenes Gerät zu erkennen. Wähle das verlorene Gerät aus der Liste. Die Geräteliste erscheint nach dem Scannen. Beweg dich langsam und folge den Entfernungsanzeigen auf dem Bildschirm.</translation>
    </message>
    <message id="faq.answerWhyCantSee">
        <source>Devices may not be reflected in the application if they are turned off, not sending a Bluetooth signal, or are too far away from the system. Remember that your device must be on and actively broadcasting Bluetooth. Try retracing your steps to another area.</source>
        <translation>Ein Gerät erscheint möglicherweise nicht in der App, wenn es ausgeschaltet ist, kein Bluetooth-Signal sendet oder zu weit entfernt ist. Dein Gerät muss eingeschaltet sein und aktiv über Bluetooth senden. Geh deinen Weg noch einmal zurück und versuch es an einem anderen Ort.</translation>
    </message>
    <message id="faq.answerWhyUnstable">
        <source>The displayed signal strength is unstable due to the type of connection and possible obstacles between you and your device.</source>
        <translation>Die angezeigte Signalstärke schwankt wegen der Art der Verbindung und möglicher Hindernisse zwischen dir und deinem Gerät.</translation>
    </message>
    <message id="faq.answerwhyMapScreen">
        <source>The Map screen displays and tracks devices added to favorites on the scan screen. Add a device to your favorites by clicking the star button. Once added, the device will appear on the screen's list and will be displayed with a tag on the map. Tap the tag for detailed device information.</source>
        <translation>Die Karte zeigt und verfolgt die Geräte, die du auf dem Scan-Bildschirm zu den Favoriten hinzugefügt hast. Tippe auf den Stern, um ein Gerät zu den Favoriten hinzuzufügen. Danach erscheint es in der Liste dieses Bildschirms und als Markierung auf der Karte. Tippe auf die Markierung, um Details zum Gerät zu sehen.</translation>
    </message>
    <message id="faq.howToFind">
        <source>How to find a single headphone?</source>
        <translation>Wie finde ich einen einzelnen Ohrhörer?</translation>
    </message>
    <message id="faq.howToFindCase">
        <source>How to find the headphones case?</source>
        <translation>Wie finde ich das Ladecase?</translation>
    </message>
    <message id="faq.howToFindTwo">
        <source>How to find two headphones?</source>
        <translation>Wie finde ich beide Ohrhörer?</translation>
    </message>
    <message id="faq.howToUse">
        <source>How to use the application?</source>
        <translation>Wie benutze ich die App?</translation>
    </message>
    <message id="faq.whyCantSee">
        <source>Why can't I see my device?</source>
        <translation>Warum sehe ich mein Gerät nicht?</translation>
    </message>
    <message id="faq.whyMapScreen">
        <source>Why don't devices appear on the map screen?</source>
        <translation>Warum erscheinen keine Geräte auf der Karte?</translation>
    </message>
    <message id="faq.whyUnstable">
        <source>Why are the numbers unstable?</source>
        <translation>Warum schwanken die Werte?</translation>
    </message>
    <message id="find.latest">
        <source>latest %1</source>
        <translation>aktuell %1</translation>
    </message>
    <message id="find.smoothed">
        <source>smoothed %1</source>
        <translation>geglättet %1</translation>
    </message>
    <message id="folder.cannotCreate">
        <source>Cannot create the data folder %1.</source>
        <translation>Der Datenordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message id="folder.otherOwner">
        <source>Wendlebrook does not use %1: the folder belongs to another user, who could read or change the saved devices. Choose a folder of your own with --data-dir.</source>
        <translation>Wendlebrook verwendet %1 nicht: Der Ordner gehört einem anderen Benutzer, der die gespeicherten Geräte lesen oder ändern könnte. Wähle mit --data-dir einen eigenen Ordner.</translation>
    </message>
    <message id="folder.unsafeParent">
        <source>Wendlebrook does not use %1: other users may change the folder %2 above it, and could swap it for a folder of their own. Choose a folder with --data-dir whose parent folders only you or the system can change.</source>
        <translation>Wendlebrook verwendet %1 nicht: Andere Benutzer können den darüberliegenden Ordner %2 ändern und ihn gegen einen eigenen austauschen. Wählen Sie mit --data-dir einen Ordner, dessen übergeordnete Ordner nur Sie oder das System ändern können.</translation>
    </message>
    <message id="folder.writableByOthers">
        <source>Wendlebrook does not use %1: other users may write to the folder, and could change the saved devices. Make it yours alone (chmod 700 %1) or choose another folder with --data-dir.</source>
        <translation>Wendlebrook verwendet %1 nicht: Andere Benutzer dürfen in den Ordner schreiben und könnten die gespeicherten Geräte ändern. Gib nur dir selbst Zugriff darauf (chmod 700 %1) oder wähle mit --data-dir einen anderen Ordner.</translation>
    </message>
    <message id="launch.cannotLockWindow">
        <source>Cannot lock the data folder %1 for the window: %2</source>
        <translation>Der Datenordner %1 kann für das Fenster nicht gesperrt werden: %2</translation>
    </message>
    <message id="launch.cannotOpenStore">
        <source>Cannot open the saved devices at %1: %2</source>
        <translation>Die gespeicherten Geräte in %1 können nicht geöffnet werden: %2</translation>
    </message>
    <message id="launch.cannotStartWindow">
        <source>Cannot start the window: %1: %2</source>
        <translation>Das Fenster kann nicht gestartet werden: %1: %2</translation>
    </message>
    <message id="launch.windowNotAnswering">
        <source>A Wendlebrook window is already open on %1 but does not answer. Close it, or wait until it answers, and try again.</source>
        <translation>Ein Wendlebrook-Fenster ist für %1 bereits geöffnet, antwortet aber nicht. Schließen Sie es oder warten Sie, bis es wieder antwortet, und versuchen Sie es erneut.</translation>
    </message>
    <message id="leftBehind.allDevices">
        <extracomment>A safe place that keeps back the alerts of every watched device.</extracomment>
        <source>All devices</source>
        <translation>Alle Geräte</translation>
    </message>
    <message id="leftBehind.distance">
        <extracomment>Section title; shown in upper case.</extracomment>
        <source>Alert Distance</source>
        <translation>Warnentfernung</translation>
    </message>
    <message id="leftBehind.distanceFooter">
        <source>An alert goes out when you are this far from where a watched device was last heard.</source>
        <translation>Du wirst gewarnt, sobald du so weit von dem Ort entfernt bist, an dem ein überwachtes Gerät zuletzt erkannt wurde.</translation>
    </message>
    <message id="leftBehind.endEarlier">
        <extracomment>Read by screen readers: the button that moves the end of the quiet hours a quarter of an hour earlier.</extracomment>
        <source>End earlier</source>
        <translation>Ende früher</translation>
    </message>
    <message id="leftBehind.endLater">
        <extracomment>Read by screen readers: the button that moves the end of the quiet hours a quarter of an hour later.</extracomment>
        <source>End later</source>
        <translation>Ende später</translation>
    </message>
    <message id="leftBehind.feet">
        <extracomment>%1 is a number of feet.</extracomment>
        <source>%1 ft</source>
        <translation>%1 ft</translation>
    </message>
    <message id="leftBehind.forgottenDevice">
        <extracomment>A safe place for one device that is no longer saved.</extracomment>
        <source>A forgotten device</source>
        <translation>Ein gelöschtes Gerät</translation>
    </message>
    <message id="leftBehind.from">
        <extracomment>The start of the quiet hours.</extracomment>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message id="leftBehind.kilometres">
        <extracomment>%1 is a number of kilometres, with at most one decimal.</extracomment>
        <source>%1 km</source>
        <translation>%1 km</translation>
    </message>
    <message id="leftBehind.metres">
        <extracomment>%1 is a number of metres.</extracomment>
        <source>%1 m</source>
        <translation>%1 m</translation>
    </message>
    <message id="leftBehind.miles">
        <extracomment>%1 is a number of miles, with at most one decimal.</extracomment>
        <source>%1 mi</source>
        <translation>%1 mi</translation>
    </message>
    <message id="leftBehind.namePlaceholder">
        <source>Place Name</source>
        <translation>Name des Orts</translation>
    </message>
    <message id="leftBehind.noSafePlaces">
        <extracomment>“Leave It Here” is the button of the left-behind notification (alert.actionLeaveHere).</extracomment>
        <source>No safe places. Choose “Leave It Here” on an alert to add one.</source>
        <translation>Keine sicheren Orte. Wähle bei einer Warnung „Hier lassen“, um einen hinzuzufügen.</translation>
    </message>
    <message id="leftBehind.placeDetails">
        <extracomment>%1 is the place's radius (“150 m”), %2 the devices it is for (“All devices” or a device's name).</extracomment>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message id="leftBehind.quietHours">
        <extracomment>Section title, shown in upper case, and the name of its switch.</extracomment>
        <source>Quiet Hours</source>
        <translation>Ruhezeiten</translation>
    </message>
    <message id="leftBehind.quietHoursFooter">
        <source>Alerts that come up in these hours wait until they end.</source>
        <translation>Warnungen, die in diese Zeit fallen, kommen erst, wenn sie vorbei ist.</translation>
    </message>
    <message id="leftBehind.remove">
        <extracomment>The button that confirms removing a safe place.</extracomment>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message id="leftBehind.removeMessage">
        <extracomment>%1 is the safe place's name.</extracomment>
        <source>Alerts will go out again for devices left at %1.</source>
        <translation>%1 ist dann kein sicherer Ort mehr: Dort zurückgelassene Geräte lösen wieder Warnungen aus.</translation>
    </message>
    <message id="leftBehind.removePlace">
        <extracomment>Read by screen readers; %1 is the safe place's name.</extracomment>
        <source>Remove %1</source>
        <translation>%1 entfernen</translation>
    </message>
    <message id="leftBehind.removeTitle">
        <source>Remove Safe Place?</source>
        <translation>Sicheren Ort entfernen?</translation>
    </message>
    <message id="leftBehind.renamePlace">
        <extracomment>Read by screen readers; %1 is the safe place's name.</extracomment>
        <source>Rename %1</source>
        <translation>%1 umbenennen</translation>
    </message>
    <message id="leftBehind.renameTitle">
        <source>Rename Safe Place</source>
        <translation>Sicheren Ort umbenennen</translation>
    </message>
    <message id="leftBehind.safePlaces">
        <extracomment>Section title; shown in upper case.</extracomment>
        <source>Safe Places</source>
        <translation>Sichere Orte</translation>
    </message>
    <message id="leftBehind.spokenPlace">
        <extracomment>Read by screen readers for a safe place: %1 its name, %2 its radius, %3 the devices it is for.</extracomment>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message id="leftBehind.startEarlier">
        <extracomment>Read by screen readers: the button that moves the start of the quiet hours a quarter of an hour earlier.</extracomment>
        <source>Start earlier</source>
        <translation>Beginn früher</translation>
    </message>
    <message id="leftBehind.startLater">
        <extracomment>Read by screen readers: the button that moves the start of the quiet hours a quarter of an hour later.</extracomment>
        <source>Start later</source>
        <translation>Beginn später</translation>
    </message>
    <message id="leftBehind.until">
        <extracomment>The end of the quiet hours.</extracomment>
        <source>Until</source>
        <translation>Bis</translation>
    </message>
    <message id="mail.deviceLabel">
        <source>Device:</source>
        <translation>Gerät:</translation>
    </message>
    <message id="mail.unknownMachine">
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message id="mail.errorMessage">
        <source>Your device has not been configured to send e-mails</source>
        <translation>Auf deinem Gerät ist kein E-Mail-Versand eingerichtet</translation>
    </message>
    <message id="mail.errorTitle">
        <source>Mail Error</source>
        <translation>E-Mail-Fehler</translation>
    </message>
    <message id="mail.subject">
        <source>Wendlebrook - User Question</source>
        <translation>Wendlebrook – Frage eines Nutzers</translation>
    </message>
    <message id="mail.systemLabel">
        <source>iOS:</source>
        <translation>iOS:</translation>
    </message>
    <message id="mail.versionLabel">
        <source>App Version:</source>
        <translation>App-Version:</translation>
    </message>
    <message id="map.allDevices">
        <source>All Devices</source>
        <translation>Alle Geräte</translation>
    </message>
    <message id="map.chooseDevice">
        <extracomment>Screen reader description of the button over the map that opens the device list.</extracomment>
        <source>Chooses the devices the map shows</source>
        <translation>Wählt die Geräte aus, die die Karte zeigt</translation>
    </message>
    <message id="map.information">
        <extracomment>Screen reader name of the card with a device's details over the map.</extracomment>
        <source>Device Information</source>
        <translation>Geräteinformationen</translation>
    </message>
    <message id="map.keyboardHint">
        <extracomment>Screen reader description of the map.</extracomment>
        <source>Arrow keys move the map</source>
        <translation>Pfeiltasten verschieben die Karte</translation>
    </message>
    <message id="map.name">
        <extracomment>Screen reader name of the map.</extracomment>
        <source>Map</source>
        <translation>Karte</translation>
    </message>
    <message id="map.noTiles">
        <source>No map tiles are available</source>
        <translation>Keine Kartenkacheln verfügbar</translation>
    </message>
    <message id="map.shareText">
        <source>Location %1
 %2</source>
        <translation>Standort von %1
 %2</translation>
    </message>
    <message id="map.tutorialDetails">
        <source>Tap to see detailed information about the device</source>
        <translation>Tippe hier, um Details zum Gerät zu sehen</translation>
    </message>
    <message id="map.tutorialDisplay">
        <source>This screen displays and tracks devices you have added to your favorites on the scan screen</source>
        <translation>Dieser Bildschirm zeigt und verfolgt die Geräte, die du auf dem Scan-Bildschirm zu den Favoriten hinzugefügt hast</translation>
    </message>
    <message id="measurement.feet">
        <source>Feet</source>
        <translation>Fuß</translation>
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
        <translation>Meter</translation>
    </message>
    <message id="onboarding.first">
        <source>Find your 
lost devices</source>
        <translation>Finde verlorene 
Geräte</translation>
    </message>
    <message id="onboarding.second">
        <source>Detect devices 
near you</source>
        <translation>Geräte in der 
Nähe entdecken</translation>
    </message>
    <message id="onboarding.third">
        <source>Map view 
with location</source>
        <translation>Kartenansicht 
mit Standort</translation>
    </message>
    <message id="safePlace.leftHere">
        <source>Where %1 was left</source>
        <translation>Ablageort von %1</translation>
    </message>
    <message id="scanner.access">
        <source>Give the App Bluetooth Access to Continue</source>
        <translation>Erlaube der App den Zugriff auf Bluetooth, um fortzufahren</translation>
    </message>
    <message id="scanner.agoDays" numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>vor %n Tag</numerusform>
            <numerusform>vor %n Tagen</numerusform>
        </translation>
    </message>
    <message id="scanner.agoHours" numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>vor %n Stunde</numerusform>
            <numerusform>vor %n Stunden</numerusform>
        </translation>
    </message>
    <message id="scanner.agoMinutes" numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>vor %n Minute</numerusform>
            <numerusform>vor %n Minuten</numerusform>
        </translation>
    </message>
    <message id="scanner.agoMonths" numerus="yes">
        <source>%n months ago</source>
        <translation>
            <numerusform>vor %n Monat</numerusform>
            <numerusform>vor %n Monaten</numerusform>
        </translation>
    </message>
    <message id="scanner.agoSeconds" numerus="yes">
        <source>%n seconds ago</source>
        <translation>
            <numerusform>vor %n Sekunde</numerusform>
            <numerusform>vor %n Sekunden</numerusform>
        </translation>
    </message>
    <message id="scanner.agoWeeks" numerus="yes">
        <source>%n weeks ago</source>
        <translation>
            <numerusform>vor %n Woche</numerusform>
            <numerusform>vor %n Wochen</numerusform>
        </translation>
    </message>
    <message id="scanner.agoYears" numerus="yes">
        <source>%n years ago</source>
        <translation>
            <numerusform>vor %n Jahr</numerusform>
            <numerusform>vor %n Jahren</numerusform>
        </translation>
    </message>
    <message id="scanner.offline">
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message id="scanner.online">
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message id="scanner.otherDevices">
        <source>Other Devices</source>
        <translation>Andere Geräte</translation>
    </message>
    <message id="scanner.spokenDistance">
        <extracomment>Read by screen readers; %1 is the distance as the list shows it ("2m").</extracomment>
        <source>%1 away</source>
        <translation>%1 entfernt</translation>
    </message>
    <message id="scanner.spokenNoDistance">
        <extracomment>Read by screen readers for a device without a signal.</extracomment>
        <source>distance unknown</source>
        <translation>Entfernung unbekannt</translation>
    </message>
    <message id="scanner.spokenNoName">
        <extracomment>Read by screen readers for a device that advertises no name.</extracomment>
        <source>Unnamed device</source>
        <translation>Unbenanntes Gerät</translation>
    </message>
    <message id="scanner.spokenRow">
        <extracomment>A device row as screen readers read it: name, section, distance, last seen.</extracomment>
        <source>%1, %2, %3, %4</source>
        <translation>%1, %2, %3, %4</translation>
    </message>
    <message id="scanner.yourDevices">
        <source>Your Devices</source>
        <translation>Deine Geräte</translation>
    </message>
    <message id="settings.Distance">
        <source>Distance</source>
        <translation>Entfernung</translation>
    </message>
    <message id="settings.documents">
        <source>public documents</source>
        <translation>Rechtliches</translation>
    </message>
    <message id="settings.faq">
        <source>FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message id="settings.feedback">
        <source>feedback</source>
        <translation>Feedback</translation>
    </message>
    <message id="settings.leftBehind">
        <source>Left-Behind Alerts</source>
        <translation>Vergessene Geräte</translation>
    </message>
    <message id="settings.other">
        <source>other</source>
        <translation>Sonstiges</translation>
    </message>
    <message id="settings.privacy">
        <source>Privacy Policy</source>
        <translation>Datenschutz</translation>
    </message>
    <message id="settings.rate">
        <source>Rate Us</source>
        <translation>Bewerte uns</translation>
    </message>
    <message id="settings.share">
        <source>Share With Friends</source>
        <translation>Mit Freunden teilen</translation>
    </message>
    <message id="settings.shareText">
        <source>This app will help you to find lost Bluetooth devices: </source>
        <translation>Diese App hilft dir, verlorene Bluetooth-Geräte zu finden: </translation>
    </message>
    <message id="settings.support">
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message id="settings.terms">
        <source>Terms of Use</source>
        <translation>Nutzungsbedingungen</translation>
    </message>
    <message id="tabBar.map">
        <source>Map</source>
        <translation>Karte</translation>
    </message>
    <message id="tabBar.scanner">
        <source>Scan</source>
        <translation>Scan</translation>
    </message>
    <message id="tabBar.settings">
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message id="tabBar.test">
        <source>Test Device</source>
        <translation>Gerät testen</translation>
    </message>
    <message id="test.frequency">
        <extracomment>Screen reader name of the speaker test's round slider; its value is the frequency.</extracomment>
        <source>Frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message id="test.text">
        <source>Sound will be produced at different frequencies.
 If you don’t hear any sound,
 this speaker doesn’t play the frequency or the device’s volume needs to be increased.</source>
        <translation>Es werden Töne in verschiedenen Frequenzen abgespielt.
 Wenn du nichts hörst,
 gibt dieser Lautsprecher die Frequenz nicht wieder oder die Lautstärke des Geräts muss erhöht werden.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message id="share.copy">
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message id="share.mail">
        <source>Send by Mail</source>
        <translation>Per E-Mail senden</translation>
    </message>
    <message id="share.openLink">
        <source>Open Link</source>
        <translation>Link öffnen</translation>
    </message>
    <message id="share.cannotOpenLink">
        <source>No application can open this link</source>
        <translation>Keine App kann diesen Link öffnen</translation>
    </message>
    <message id="share.title">
        <extracomment>Screen reader name of the share sheet.</extracomment>
        <source>Share</source>
        <translation>Teilen</translation>
    </message>
    <message id="tone.cannotWrite">
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message id="tone.noOutputWhileWriting">
        <source>No audio output while writing a file</source>
        <translation>Keine Audioausgabe, während eine Datei geschrieben wird</translation>
    </message>
    <message id="watcher.alreadyRunning">
        <source>A background watcher is already running for %1 (process %2). Only one may watch a data folder.</source>
        <translation>Für %1 läuft bereits eine Überwachung im Hintergrund (Prozess %2). Ein Datenordner kann nur von einer überwacht werden.</translation>
    </message>
    <message id="watcher.asleep">
        <source>The computer goes to sleep: scanning stops.</source>
        <translation>Der Computer geht in den Ruhezustand: Das Scannen wird angehalten.</translation>
    </message>
    <message id="watcher.cannotLock">
        <source>Cannot lock the data folder %1 for the background watcher.</source>
        <translation>Der Datenordner %1 kann für die Überwachung im Hintergrund nicht gesperrt werden.</translation>
    </message>
    <message id="watcher.cannotShowMap">
        <extracomment>%1 is the path of the program that was to open the window.</extracomment>
        <source>Cannot start %1 to show the map.</source>
        <translation>%1 kann nicht gestartet werden, um die Karte zu zeigen.</translation>
    </message>
    <message id="watcher.noNotifications">
        <source>No notification service answers on the session bus: devices left behind cannot be notified.</source>
        <translation>Auf dem Session-Bus antwortet kein Benachrichtigungsdienst: Zurückgelassene Geräte können nicht gemeldet werden.</translation>
    </message>
    <message id="watcher.scanningBursts">
        <source>Scanning for %1 s every %2 s.</source>
        <translation>Scannt %1 s lang alle %2 s.</translation>
    </message>
    <message id="watcher.scanningWithoutPause">
        <source>Scanning without pause.</source>
        <translation>Scannt ohne Pause.</translation>
    </message>
    <message id="watcher.watching">
        <source>Watching for devices left behind; saved devices are in %1</source>
        <translation>Zurückgelassene Geräte werden überwacht; die gespeicherten Geräte liegen in %1</translation>
    </message>
    <message id="watcher.woke">
        <source>The computer woke: scanning goes on.</source>
        <translation>Der Computer ist aufgewacht: Das Scannen geht weiter.</translation>
    </message>
    <message id="web.failedTitle">
        <source>This page could not be loaded</source>
        <translation>Diese Seite konnte nicht geladen werden</translation>
    </message>
    <message id="web.failedMessage">
        <source>Check your internet connection and try again.</source>
        <translation>Prüfe deine Internetverbindung und versuch es noch einmal.</translation>
    </message>
    <message id="web.cannotOpenLink">
        <source>No application can open this link</source>
        <translation>Keine App kann diesen Link öffnen</translation>
    </message>
    <message id="web.invalidAddress">
        <source>The address of this page is not valid.</source>
        <translation>Die Adresse dieser Seite ist ungültig.</translation>
    </message>
    <message id="web.loading">
        <extracomment>Screen reader name of the spinner while a web page loads.</extracomment>
        <source>Loading</source>
        <translation>Wird geladen</translation>
    </message>
    <message id="web.retry">
        <source>Try Again</source>
        <translation>Erneut versuchen</translation>
    </message>
</context>
</TS>
