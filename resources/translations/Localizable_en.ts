<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Localizable</name>
    <message id="action.continue">
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message id="action.done">
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message id="action.found">
        <source>I found it!</source>
        <translation>I found it!</translation>
    </message>
    <message id="action.save">
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message id="action.select">
        <source>Select Device</source>
        <translation>Select Device</translation>
    </message>
    <message id="action.share">
        <source>Share Location</source>
        <translation>Share Location</translation>
    </message>
    <message id="action.start">
        <source>Start Test</source>
        <translation>Start Test</translation>
    </message>
    <message id="action.stop">
        <source>Stop Test</source>
        <translation>Stop Test</translation>
    </message>
    <message id="alert.actionLeaveHere">
        <source>Leave It Here</source>
        <translation>Leave It Here</translation>
    </message>
    <message id="alert.actionSnoozeHour">
        <source>Snooze 1 Hour</source>
        <translation>Snooze 1 Hour</translation>
    </message>
    <message id="alert.actionUntilBack">
        <source>Until It Is Back</source>
        <translation>Until It Is Back</translation>
    </message>
    <message id="alert.bluetooth">
        <source>Bluetooth is Off</source>
        <translation>Bluetooth is Off</translation>
    </message>
    <message id="alert.bluetoothMissing">
        <source>Bluetooth is Not Available</source>
        <translation>Bluetooth is Not Available</translation>
    </message>
    <message id="alert.cancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="alert.highVolume">
        <source>High volume warning</source>
        <translation>High volume warning</translation>
    </message>
    <message id="alert.highVolumeSubtext">
        <source>A loud sound will be played, which may cause hearing damage!</source>
        <translation>A loud sound will be played, which may cause hearing damage!</translation>
    </message>
    <message id="alert.leftBehind">
        <source>You left your %1 behind at %3. Its last known location is %2 away.</source>
        <translation>You left your %1 behind at %3. Its last known location is %2 away.</translation>
    </message>
    <message id="alert.locationPermission">
        <source>Please set location usage permission in settings for work</source>
        <translation>Please set location usage permission in settings for work</translation>
    </message>
    <message id="alert.locationTitle">
        <source>Location permission</source>
        <translation>Location permission</translation>
    </message>
    <message id="alert.no">
        <source>No</source>
        <translation>No</translation>
    </message>
    <message id="alert.noBluetoothAdapter">
        <source>No Bluetooth adapter was found. Plug one in or switch it on to see the devices around you.</source>
        <translation>No Bluetooth adapter was found. Plug one in or switch it on to see the devices around you.</translation>
    </message>
    <message id="alert.noBluetoothService">
        <source>The system's Bluetooth service (bluetoothd) is not running. Start it to see the devices around you.</source>
        <translation>The system's Bluetooth service (bluetoothd) is not running. Start it to see the devices around you.</translation>
    </message>
    <message id="alert.notificationPermission">
        <source>In order to send device loss notifications, the app needs to have a permission for that. Please go to the Settings and enable it.</source>
        <translation>In order to send device loss notifications, the app needs to have a permission for that. Please go to the Settings and enable it.</translation>
    </message>
    <message id="alert.notificationTitle">
        <source>Notifications Permission</source>
        <translation>Notifications Permission</translation>
    </message>
    <message id="alert.ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="alert.rateUs">
        <source>Do You Like Wendlebrook?</source>
        <translation>Do You Like Wendlebrook?</translation>
    </message>
    <message id="alert.storeTitle">
        <source>Saved Devices Cannot Be Opened</source>
        <translation>Saved Devices Cannot Be Opened</translation>
    </message>
    <message id="alert.storeUnavailable">
        <source>The saved devices in %1 cannot be opened: %2. Wendlebrook goes on without them, and devices cannot be saved, renamed or watched until the file can be opened again. The file is left as it is.</source>
        <translation>The saved devices in %1 cannot be opened: %2. Wendlebrook goes on without them, and devices cannot be saved, renamed or watched until the file can be opened again. The file is left as it is.</translation>
    </message>
    <message id="alert.toUseBluetooth">
        <source>Bluetooth must be enable to track lost devices</source>
        <translation>Bluetooth must be enable to track lost devices</translation>
    </message>
    <message id="alert.watchPausedAsleep">
        <source>The computer was asleep: Wendlebrook cannot tell whether you left something behind.</source>
        <translation>The computer was asleep: Wendlebrook cannot tell whether you left something behind.</translation>
    </message>
    <message id="alert.watchPausedBluetoothOff">
        <source>Bluetooth is off: Wendlebrook cannot tell whether you left something behind.</source>
        <translation>Bluetooth is off: Wendlebrook cannot tell whether you left something behind.</translation>
    </message>
    <message id="alert.watchPausedNoAdapter">
        <source>No Bluetooth adapter was found: Wendlebrook cannot tell whether you left something behind.</source>
        <translation>No Bluetooth adapter was found: Wendlebrook cannot tell whether you left something behind.</translation>
    </message>
    <message id="alert.watchPausedNoService">
        <source>The system's Bluetooth service (bluetoothd) is not running: Wendlebrook cannot tell whether you left something behind.</source>
        <translation>The system's Bluetooth service (bluetoothd) is not running: Wendlebrook cannot tell whether you left something behind.</translation>
    </message>
    <message id="alert.watchPausedNotPermitted">
        <source>Wendlebrook may not use Bluetooth: it cannot tell whether you left something behind.</source>
        <translation>Wendlebrook may not use Bluetooth: it cannot tell whether you left something behind.</translation>
    </message>
    <message id="alert.yes">
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message id="button.back">
        <extracomment>Screen reader name of the back arrow.</extracomment>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message id="button.deviceSettings">
        <extracomment>Screen reader name of the find screen's info button.</extracomment>
        <source>Device Settings</source>
        <translation>Device Settings</translation>
    </message>
    <message id="button.higherFrequency">
        <extracomment>Screen reader name of the speaker test's plus button.</extracomment>
        <source>Higher Frequency</source>
        <translation>Higher Frequency</translation>
    </message>
    <message id="button.lowerFrequency">
        <extracomment>Screen reader name of the speaker test's minus button.</extracomment>
        <source>Lower Frequency</source>
        <translation>Lower Frequency</translation>
    </message>
    <message id="button.myLocation">
        <extracomment>Screen reader name of the map's location button.</extracomment>
        <source>Show My Location</source>
        <translation>Show My Location</translation>
    </message>
    <message id="button.playSound">
        <extracomment>Screen reader name of the find screen's sound button.</extracomment>
        <source>Play Sound</source>
        <translation>Play Sound</translation>
    </message>
    <message id="button.saveDevice">
        <extracomment>Screen reader name of the star button.</extracomment>
        <source>Save Device</source>
        <translation>Save Device</translation>
    </message>
    <message id="commandLine.background">
        <source>Keep scanning with no window, so that saved devices' positions stay current and a device left behind is notified. One such watcher runs per data folder.</source>
        <translation>Keep scanning with no window, so that saved devices' positions stay current and a device left behind is notified. One such watcher runs per data folder.</translation>
    </message>
    <message id="commandLine.backgroundWithList">
        <source>--background prints no list; use it without --list or --json.</source>
        <translation>--background prints no list; use it without --list or --json.</translation>
    </message>
    <message id="commandLine.dataDir">
        <source>Keep the saved devices and the settings in &lt;dir&gt; instead of the standard locations.</source>
        <translation>Keep the saved devices and the settings in &lt;dir&gt; instead of the standard locations.</translation>
    </message>
    <message id="commandLine.demo">
        <source>Play a built-in walk with a dozen devices on a simulated radio, in a data folder of its own (unless --data-dir is given).</source>
        <translation>Play a built-in walk with a dozen devices on a simulated radio, in a data folder of its own (unless --data-dir is given).</translation>
    </message>
    <message id="commandLine.demoOrScenario">
        <source>Use either --demo or --scenario, not both.</source>
        <translation>Use either --demo or --scenario, not both.</translation>
    </message>
    <message id="commandLine.description">
        <source>Wendlebrook finds lost Bluetooth devices: earbuds, headphones, speakers, watches, tags and more.</source>
        <translation>Wendlebrook finds lost Bluetooth devices: earbuds, headphones, speakers, watches, tags and more.</translation>
    </message>
    <message id="commandLine.exitNeedsScenario">
        <source>--exit-when-scenario-ends needs --scenario or --demo.</source>
        <translation>--exit-when-scenario-ends needs --scenario or --demo.</translation>
    </message>
    <message id="commandLine.exitWhenScenarioEnds">
        <source>Stop once the scenario has played to its end.</source>
        <translation>Stop once the scenario has played to its end.</translation>
    </message>
    <message id="commandLine.find">
        <source>With --list or --json: follow the device with the identifier &lt;id&gt; as the find screen does, printing once a second its latest and smoothed signal and whether it grows warmer or colder, instead of the list.</source>
        <translation>With --list or --json: follow the device with the identifier &lt;id&gt; as the find screen does, printing once a second its latest and smoothed signal and whether it grows warmer or colder, instead of the list.</translation>
    </message>
    <message id="commandLine.findNeedsId">
        <source>--find needs a device identifier, such as 0000180d-0000-1000-8000-00805f9b34fb.</source>
        <translation>--find needs a device identifier, such as 0000180d-0000-1000-8000-00805f9b34fb.</translation>
    </message>
    <message id="commandLine.findWithList">
        <source>--find goes with --list or --json.</source>
        <translation>--find goes with --list or --json.</translation>
    </message>
    <message id="commandLine.json">
        <source>Like --list, printing each list as one line of JSON.</source>
        <translation>Like --list, printing each list as one line of JSON.</translation>
    </message>
    <message id="commandLine.list">
        <source>Print the device list in the terminal as it changes, at most once a second, instead of opening the window.</source>
        <translation>Print the device list in the terminal as it changes, at most once a second, instead of opening the window.</translation>
    </message>
    <message id="commandLine.map">
        <source>Open the window on the map with the saved device &lt;id&gt; chosen, as a tap on its left-behind notification does. Any other value opens the window as usual.</source>
        <translation>Open the window on the map with the saved device &lt;id&gt; chosen, as a tap on its left-behind notification does. Any other value opens the window as usual.</translation>
    </message>
    <message id="commandLine.mapInWindow">
        <source>--map opens the window; use it without --list, --json or --background.</source>
        <translation>--map opens the window; use it without --list, --json or --background.</translation>
    </message>
    <message id="commandLine.needsFile">
        <source>%1 needs a file.</source>
        <translation>%1 needs a file.</translation>
    </message>
    <message id="commandLine.needsFolder">
        <source>%1 needs a folder.</source>
        <translation>%1 needs a folder.</translation>
    </message>
    <message id="commandLine.nmea">
        <source>Take the positions from the NMEA track in &lt;file&gt;, replayed at its own pace, instead of the system's positioning service.</source>
        <translation>Take the positions from the NMEA track in &lt;file&gt;, replayed at its own pace, instead of the system's positioning service.</translation>
    </message>
    <message id="commandLine.nmeaWithScenario">
        <source>--nmea is for the real radio; a scenario brings its own positions.</source>
        <translation>--nmea is for the real radio; a scenario brings its own positions.</translation>
    </message>
    <message id="commandLine.output">
        <source>With --tone and --seconds: write the tone to the WAV file &lt;file&gt; (16-bit stereo, 44100 Hz) instead of playing it.</source>
        <translation>With --tone and --seconds: write the tone to the WAV file &lt;file&gt; (16-bit stereo, 44100 Hz) instead of playing it.</translation>
    </message>
    <message id="commandLine.outputNeedsSeconds">
        <source>--output needs --seconds: how long the tone is.</source>
        <translation>--output needs --seconds: how long the tone is.</translation>
    </message>
    <message id="commandLine.outputWithTone">
        <source>--output goes with --tone.</source>
        <translation>--output goes with --tone.</translation>
    </message>
    <message id="commandLine.scenario">
        <source>Play &lt;file&gt; on a simulated radio and positions (the format is in the README).</source>
        <translation>Play &lt;file&gt; on a simulated radio and positions (the format is in the README).</translation>
    </message>
    <message id="commandLine.seconds">
        <source>Stop after &lt;n&gt; seconds.</source>
        <translation>Stop after &lt;n&gt; seconds.</translation>
    </message>
    <message id="commandLine.secondsNumber">
        <source>--seconds needs a number of seconds greater than 0.</source>
        <translation>--seconds needs a number of seconds greater than 0.</translation>
    </message>
    <message id="commandLine.tiles">
        <source>Draw the map from the MBTiles &lt;file&gt; instead of fetching tiles from the web.</source>
        <translation>Draw the map from the MBTiles &lt;file&gt; instead of fetching tiles from the web.</translation>
    </message>
    <message id="commandLine.tone">
        <source>Play the speaker test's sine tone of &lt;hz&gt; hertz (0 to 25000), for --seconds or until stopped, instead of opening the window.</source>
        <translation>Play the speaker test's sine tone of &lt;hz&gt; hertz (0 to 25000), for --seconds or until stopped, instead of opening the window.</translation>
    </message>
    <message id="commandLine.toneAlone">
        <source>--tone only plays a tone; use it with --seconds and --output alone.</source>
        <translation>--tone only plays a tone; use it with --seconds and --output alone.</translation>
    </message>
    <message id="commandLine.toneFrequency">
        <source>--tone needs a frequency from 0 to 25000 hertz.</source>
        <translation>--tone needs a frequency from 0 to 25000 hertz.</translation>
    </message>
    <message id="commandLine.toneLongest">
        <source>--tone plays for at most 20000 seconds.</source>
        <translation>--tone plays for at most 20000 seconds.</translation>
    </message>
    <message id="commandLine.tryHelp">
        <source>Try '--help' for the options.</source>
        <translation>Try '--help' for the options.</translation>
    </message>
    <message id="commandLine.unexpectedArgument">
        <source>Unexpected argument: %1</source>
        <translation>Unexpected argument: %1</translation>
    </message>
    <message id="details.beeps">
        <source>Beeps</source>
        <translation>Beeps</translation>
    </message>
    <message id="details.colder">
        <source>Colder</source>
        <translation>Colder</translation>
    </message>
    <message id="details.connect">
        <source>Connect Bluetooth</source>
        <translation>Connect Bluetooth</translation>
    </message>
    <message id="details.enterName">
        <source>Enter Name</source>
        <translation>Enter Name</translation>
    </message>
    <message id="details.holdStill">
        <source>Hold still</source>
        <translation>Hold still</translation>
    </message>
    <message id="details.id">
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message id="details.keepWalking">
        <source>Keep walking</source>
        <translation>Keep walking</translation>
    </message>
    <message id="details.last">
        <source>Last Seen</source>
        <translation>Last Seen</translation>
    </message>
    <message id="details.level">
        <source>Level RSSI</source>
        <translation>Level RSSI</translation>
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
        <translation>Location</translation>
    </message>
    <message id="details.move">
        <source>Move around so that the 
signal increases</source>
        <translation>Move around so that the 
signal increases</translation>
    </message>
    <message id="details.name">
        <source>Device Name</source>
        <translation>Device Name</translation>
    </message>
    <message id="details.notification">
        <source>Notify When Lost</source>
        <translation>Notify When Lost</translation>
    </message>
    <message id="details.signalGraph">
        <extracomment>Screen reader name of the find screen's graph of the signal.</extracomment>
        <source>Signal strength over the last minute</source>
        <translation>Signal strength over the last minute</translation>
    </message>
    <message id="details.spokenSignal">
        <extracomment>Read by screen readers; %1 is the percentage in the find screen's circle (&quot;45%&quot;).</extracomment>
        <source>Signal strength %1</source>
        <translation>Signal strength %1</translation>
    </message>
    <message id="details.walkSlowly">
        <source>Walk slowly</source>
        <translation>Walk slowly</translation>
    </message>
    <message id="details.warmer">
        <source>Warmer</source>
        <translation>Warmer</translation>
    </message>
    <message id="faq.answerHowToFind">
        <source>To find lost headphone, lock the other one in the case. Then refresh the device list. When your lost headphone appears in the list, click on it. Make sure you are using the phone your headphones are connected to.</source>
        <translation>To find lost headphone, lock the other one in the case. Then refresh the device list. When your lost headphone appears in the list, click on it. Make sure you are using the phone your headphones are connected to.</translation>
    </message>
    <message id="faq.answerHowToFindCase">
        <source>The headphones case can be found if there is one or two headphones in it. The headphones case itself doesn't send a signal.</source>
        <translation>The headphones case can be found if there is one or two headphones in it. The headphones case itself doesn't send a signal.</translation>
    </message>
    <message id="faq.answerHowToFindTwo">
        <source>Two headphones can be detected only if they are not in the case and connected to your Phone.</source>
        <translation>Two headphones can be detected only if they are not in the case and connected to your Phone.</translation>
    </message>
    <message id="faq.answerHowToUse">
        <source>Turn on Bluetooth in order to detect your lost device. Select the lost device from the list. A list of devices will appear after scanning. Move around slowly and follow the distance indicators on the screen.</source>
        <translation>Turn on Bluetooth in order to detect your lost device. Select the lost device from the list. A list of devices will appear after scanning. Move around slowly and follow the distance indicators on the screen.</translation>
    </message>
    <message id="faq.answerWhyCantSee">
        <source>Devices may not be reflected in the application if they are turned off, not sending a Bluetooth signal, or are too far away from the system. Remember that your device must be on and actively broadcasting Bluetooth. Try retracing your steps to another area.</source>
        <translation>Devices may not be reflected in the application if they are turned off, not sending a Bluetooth signal, or are too far away from the system. Remember that your device must be on and actively broadcasting Bluetooth. Try retracing your steps to another area.</translation>
    </message>
    <message id="faq.answerWhyUnstable">
        <source>The displayed signal strength is unstable due to the type of connection and possible obstacles between you and your device.</source>
        <translation>The displayed signal strength is unstable due to the type of connection and possible obstacles between you and your device.</translation>
    </message>
    <message id="faq.answerwhyMapScreen">
        <source>The Map screen displays and tracks devices added to favorites on the scan screen. Add a device to your favorites by clicking the star button. Once added, the device will appear on the screen's list and will be displayed with a tag on the map. Tap the tag for detailed device information.</source>
        <translation>The Map screen displays and tracks devices added to favorites on the scan screen. Add a device to your favorites by clicking the star button. Once added, the device will appear on the screen's list and will be displayed with a tag on the map. Tap the tag for detailed device information.</translation>
    </message>
    <message id="faq.howToFind">
        <source>How to find a single headphone?</source>
        <translation>How to find a single headphone?</translation>
    </message>
    <message id="faq.howToFindCase">
        <source>How to find the headphones case?</source>
        <translation>How to find the headphones case?</translation>
    </message>
    <message id="faq.howToFindTwo">
        <source>How to find two headphones?</source>
        <translation>How to find two headphones?</translation>
    </message>
    <message id="faq.howToUse">
        <source>How to use the application?</source>
        <translation>How to use the application?</translation>
    </message>
    <message id="faq.whyCantSee">
        <source>Why can't I see my device?</source>
        <translation>Why can't I see my device?</translation>
    </message>
    <message id="faq.whyMapScreen">
        <source>Why don't devices appear on the map screen?</source>
        <translation>Why don't devices appear on the map screen?</translation>
    </message>
    <message id="faq.whyUnstable">
        <source>Why are the numbers unstable?</source>
        <translation>Why are the numbers unstable?</translation>
    </message>
    <message id="find.latest">
        <source>latest %1</source>
        <translation>latest %1</translation>
    </message>
    <message id="find.smoothed">
        <source>smoothed %1</source>
        <translation>smoothed %1</translation>
    </message>
    <message id="folder.cannotCreate">
        <source>Cannot create the data folder %1.</source>
        <translation>Cannot create the data folder %1.</translation>
    </message>
    <message id="folder.otherOwner">
        <source>Wendlebrook does not use %1: the folder belongs to another user, who could read or change the saved devices. Choose a folder of your own with --data-dir.</source>
        <translation>Wendlebrook does not use %1: the folder belongs to another user, who could read or change the saved devices. Choose a folder of your own with --data-dir.</translation>
    </message>
    <message id="folder.unsafeParent">
        <source>Wendlebrook does not use %1: other users may change the folder %2 above it, and could swap it for a folder of their own. Choose a folder with --data-dir whose parent folders only you or the system can change.</source>
        <translation>Wendlebrook does not use %1: other users may change the folder %2 above it, and could swap it for a folder of their own. Choose a folder with --data-dir whose parent folders only you or the system can change.</translation>
    </message>
    <message id="folder.writableByOthers">
        <source>Wendlebrook does not use %1: other users may write to the folder, and could change the saved devices. Make it yours alone (chmod 700 %1) or choose another folder with --data-dir.</source>
        <translation>Wendlebrook does not use %1: other users may write to the folder, and could change the saved devices. Make it yours alone (chmod 700 %1) or choose another folder with --data-dir.</translation>
    </message>
    <message id="launch.cannotLockWindow">
        <source>Cannot lock the data folder %1 for the window: %2</source>
        <translation>Cannot lock the data folder %1 for the window: %2</translation>
    </message>
    <message id="launch.cannotOpenStore">
        <source>Cannot open the saved devices at %1: %2</source>
        <translation>Cannot open the saved devices at %1: %2</translation>
    </message>
    <message id="launch.cannotStartWindow">
        <source>Cannot start the window: %1: %2</source>
        <translation>Cannot start the window: %1: %2</translation>
    </message>
    <message id="launch.windowNotAnswering">
        <source>A Wendlebrook window is already open on %1 but does not answer. Close it, or wait until it answers, and try again.</source>
        <translation>A Wendlebrook window is already open on %1 but does not answer. Close it, or wait until it answers, and try again.</translation>
    </message>
    <message id="leftBehind.allDevices">
        <extracomment>A safe place that keeps back the alerts of every watched device.</extracomment>
        <source>All devices</source>
        <translation>All devices</translation>
    </message>
    <message id="leftBehind.distance">
        <extracomment>Section title; shown in upper case.</extracomment>
        <source>Alert Distance</source>
        <translation>Alert Distance</translation>
    </message>
    <message id="leftBehind.distanceFooter">
        <source>An alert goes out when you are this far from where a watched device was last heard.</source>
        <translation>An alert goes out when you are this far from where a watched device was last heard.</translation>
    </message>
    <message id="leftBehind.endEarlier">
        <extracomment>Read by screen readers: the button that moves the end of the quiet hours a quarter of an hour earlier.</extracomment>
        <source>End earlier</source>
        <translation>End earlier</translation>
    </message>
    <message id="leftBehind.endLater">
        <extracomment>Read by screen readers: the button that moves the end of the quiet hours a quarter of an hour later.</extracomment>
        <source>End later</source>
        <translation>End later</translation>
    </message>
    <message id="leftBehind.feet">
        <extracomment>%1 is a number of feet.</extracomment>
        <source>%1 ft</source>
        <translation>%1 ft</translation>
    </message>
    <message id="leftBehind.forgottenDevice">
        <extracomment>A safe place for one device that is no longer saved.</extracomment>
        <source>A forgotten device</source>
        <translation>A forgotten device</translation>
    </message>
    <message id="leftBehind.from">
        <extracomment>The start of the quiet hours.</extracomment>
        <source>From</source>
        <translation>From</translation>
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
        <translation>Place Name</translation>
    </message>
    <message id="leftBehind.noSafePlaces">
        <extracomment>“Leave It Here” is the button of the left-behind notification (alert.actionLeaveHere).</extracomment>
        <source>No safe places. Choose “Leave It Here” on an alert to add one.</source>
        <translation>No safe places. Choose “Leave It Here” on an alert to add one.</translation>
    </message>
    <message id="leftBehind.placeDetails">
        <extracomment>%1 is the place's radius (“150 m”), %2 the devices it is for (“All devices” or a device's name).</extracomment>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message id="leftBehind.quietHours">
        <extracomment>Section title, shown in upper case, and the name of its switch.</extracomment>
        <source>Quiet Hours</source>
        <translation>Quiet Hours</translation>
    </message>
    <message id="leftBehind.quietHoursFooter">
        <source>Alerts that come up in these hours wait until they end.</source>
        <translation>Alerts that come up in these hours wait until they end.</translation>
    </message>
    <message id="leftBehind.remove">
        <extracomment>The button that confirms removing a safe place.</extracomment>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message id="leftBehind.removeMessage">
        <extracomment>%1 is the safe place's name.</extracomment>
        <source>Alerts will go out again for devices left at %1.</source>
        <translation>Alerts will go out again for devices left at %1.</translation>
    </message>
    <message id="leftBehind.removePlace">
        <extracomment>Read by screen readers; %1 is the safe place's name.</extracomment>
        <source>Remove %1</source>
        <translation>Remove %1</translation>
    </message>
    <message id="leftBehind.removeTitle">
        <source>Remove Safe Place?</source>
        <translation>Remove Safe Place?</translation>
    </message>
    <message id="leftBehind.renamePlace">
        <extracomment>Read by screen readers; %1 is the safe place's name.</extracomment>
        <source>Rename %1</source>
        <translation>Rename %1</translation>
    </message>
    <message id="leftBehind.renameTitle">
        <source>Rename Safe Place</source>
        <translation>Rename Safe Place</translation>
    </message>
    <message id="leftBehind.safePlaces">
        <extracomment>Section title; shown in upper case.</extracomment>
        <source>Safe Places</source>
        <translation>Safe Places</translation>
    </message>
    <message id="leftBehind.spokenPlace">
        <extracomment>Read by screen readers for a safe place: %1 its name, %2 its radius, %3 the devices it is for.</extracomment>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message id="leftBehind.startEarlier">
        <extracomment>Read by screen readers: the button that moves the start of the quiet hours a quarter of an hour earlier.</extracomment>
        <source>Start earlier</source>
        <translation>Start earlier</translation>
    </message>
    <message id="leftBehind.startLater">
        <extracomment>Read by screen readers: the button that moves the start of the quiet hours a quarter of an hour later.</extracomment>
        <source>Start later</source>
        <translation>Start later</translation>
    </message>
    <message id="leftBehind.until">
        <extracomment>The end of the quiet hours.</extracomment>
        <source>Until</source>
        <translation>Until</translation>
    </message>
    <message id="mail.deviceLabel">
        <source>Device:</source>
        <translation>Device:</translation>
    </message>
    <message id="mail.unknownMachine">
        <source>unknown</source>
        <translation>unknown</translation>
    </message>
    <message id="mail.errorMessage">
        <source>Your device has not been configured to send e-mails</source>
        <translation>Your device has not been configured to send e-mails</translation>
    </message>
    <message id="mail.errorTitle">
        <source>Mail Error</source>
        <translation>Mail Error</translation>
    </message>
    <message id="mail.subject">
        <source>Wendlebrook - User Question</source>
        <translation>Wendlebrook - User Question</translation>
    </message>
    <message id="mail.systemLabel">
        <source>iOS:</source>
        <translation>iOS:</translation>
    </message>
    <message id="mail.versionLabel">
        <source>App Version:</source>
        <translation>App Version:</translation>
    </message>
    <message id="map.allDevices">
        <source>All Devices</source>
        <translation>All Devices</translation>
    </message>
    <message id="map.chooseDevice">
        <extracomment>Screen reader description of the button over the map that opens the device list.</extracomment>
        <source>Chooses the devices the map shows</source>
        <translation>Chooses the devices the map shows</translation>
    </message>
    <message id="map.information">
        <extracomment>Screen reader name of the card with a device's details over the map.</extracomment>
        <source>Device Information</source>
        <translation>Device Information</translation>
    </message>
    <message id="map.keyboardHint">
        <extracomment>Screen reader description of the map.</extracomment>
        <source>Arrow keys move the map</source>
        <translation>Arrow keys move the map</translation>
    </message>
    <message id="map.name">
        <extracomment>Screen reader name of the map.</extracomment>
        <source>Map</source>
        <translation>Map</translation>
    </message>
    <message id="map.noTiles">
        <source>No map tiles are available</source>
        <translation>No map tiles are available</translation>
    </message>
    <message id="map.shareText">
        <source>Location %1
 %2</source>
        <translation>Location %1
 %2</translation>
    </message>
    <message id="map.tutorialDetails">
        <source>Tap to see detailed information about the device</source>
        <translation>Tap to see detailed information about the device</translation>
    </message>
    <message id="map.tutorialDisplay">
        <source>This screen displays and tracks devices you have added to your favorites on the scan screen</source>
        <translation>This screen displays and tracks devices you have added to your favorites on the scan screen</translation>
    </message>
    <message id="measurement.feet">
        <source>Feet</source>
        <translation>Feet</translation>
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
        <translation>Meters</translation>
    </message>
    <message id="onboarding.first">
        <source>Find your 
lost devices</source>
        <translation>Find your 
lost devices</translation>
    </message>
    <message id="onboarding.second">
        <source>Detect devices 
near you</source>
        <translation>Detect devices 
near you</translation>
    </message>
    <message id="onboarding.third">
        <source>Map view 
with location</source>
        <translation>Map view 
with location</translation>
    </message>
    <message id="safePlace.leftHere">
        <source>Where %1 was left</source>
        <translation>Where %1 was left</translation>
    </message>
    <message id="scanner.access">
        <source>Give the App Bluetooth Access to Continue</source>
        <translation>Give the App Bluetooth Access to Continue</translation>
    </message>
    <message id="scanner.agoDays" numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>%n day ago</numerusform>
            <numerusform>%n days ago</numerusform>
        </translation>
    </message>
    <message id="scanner.agoHours" numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>%n hour ago</numerusform>
            <numerusform>%n hours ago</numerusform>
        </translation>
    </message>
    <message id="scanner.agoMinutes" numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>%n minute ago</numerusform>
            <numerusform>%n minutes ago</numerusform>
        </translation>
    </message>
    <message id="scanner.agoMonths" numerus="yes">
        <source>%n months ago</source>
        <translation>
            <numerusform>%n month ago</numerusform>
            <numerusform>%n months ago</numerusform>
        </translation>
    </message>
    <message id="scanner.agoSeconds" numerus="yes">
        <source>%n seconds ago</source>
        <translation>
            <numerusform>%n second ago</numerusform>
            <numerusform>%n seconds ago</numerusform>
        </translation>
    </message>
    <message id="scanner.agoWeeks" numerus="yes">
        <source>%n weeks ago</source>
        <translation>
            <numerusform>%n week ago</numerusform>
            <numerusform>%n weeks ago</numerusform>
        </translation>
    </message>
    <message id="scanner.agoYears" numerus="yes">
        <source>%n years ago</source>
        <translation>
            <numerusform>%n year ago</numerusform>
            <numerusform>%n years ago</numerusform>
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
        <translation>Other Devices</translation>
    </message>
    <message id="scanner.spokenDistance">
        <extracomment>Read by screen readers; %1 is the distance as the list shows it ("2m").</extracomment>
        <source>%1 away</source>
        <translation>%1 away</translation>
    </message>
    <message id="scanner.spokenNoDistance">
        <extracomment>Read by screen readers for a device without a signal.</extracomment>
        <source>distance unknown</source>
        <translation>distance unknown</translation>
    </message>
    <message id="scanner.spokenNoName">
        <extracomment>Read by screen readers for a device that advertises no name.</extracomment>
        <source>Unnamed device</source>
        <translation>Unnamed device</translation>
    </message>
    <message id="scanner.spokenRow">
        <extracomment>A device row as screen readers read it: name, section, distance, last seen.</extracomment>
        <source>%1, %2, %3, %4</source>
        <translation>%1, %2, %3, %4</translation>
    </message>
    <message id="scanner.yourDevices">
        <source>Your Devices</source>
        <translation>Your Devices</translation>
    </message>
    <message id="settings.Distance">
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message id="settings.documents">
        <source>public documents</source>
        <translation>public documents</translation>
    </message>
    <message id="settings.faq">
        <source>FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message id="settings.feedback">
        <source>feedback</source>
        <translation>feedback</translation>
    </message>
    <message id="settings.leftBehind">
        <source>Left-Behind Alerts</source>
        <translation>Left-Behind Alerts</translation>
    </message>
    <message id="settings.other">
        <source>other</source>
        <translation>other</translation>
    </message>
    <message id="settings.privacy">
        <source>Privacy Policy</source>
        <translation>Privacy Policy</translation>
    </message>
    <message id="settings.rate">
        <source>Rate Us</source>
        <translation>Rate Us</translation>
    </message>
    <message id="settings.share">
        <source>Share With Friends</source>
        <translation>Share With Friends</translation>
    </message>
    <message id="settings.shareText">
        <source>This app will help you to find lost Bluetooth devices: </source>
        <translation>This app will help you to find lost Bluetooth devices: </translation>
    </message>
    <message id="settings.support">
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message id="settings.terms">
        <source>Terms of Use</source>
        <translation>Terms of Use</translation>
    </message>
    <message id="tabBar.map">
        <source>Map</source>
        <translation>Map</translation>
    </message>
    <message id="tabBar.scanner">
        <source>Scan</source>
        <translation>Scan</translation>
    </message>
    <message id="tabBar.settings">
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message id="tabBar.test">
        <source>Test Device</source>
        <translation>Test Device</translation>
    </message>
    <message id="test.frequency">
        <extracomment>Screen reader name of the speaker test's round slider; its value is the frequency.</extracomment>
        <source>Frequency</source>
        <translation>Frequency</translation>
    </message>
    <message id="test.text">
        <source>Sound will be produced at different frequencies.
 If you don’t hear any sound,
 this speaker doesn’t play the frequency or the device’s volume needs to be increased.</source>
        <translation>Sound will be produced at different frequencies.
 If you don’t hear any sound,
 this speaker doesn’t play the frequency or the device’s volume needs to be increased.</translation>
    </message>
</context>
<!-- The in-app share sheet and the web page viewer of the settings. -->
<context>
    <name>Settings</name>
    <message id="share.copy">
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message id="share.mail">
        <source>Send by Mail</source>
        <translation>Send by Mail</translation>
    </message>
    <message id="share.openLink">
        <source>Open Link</source>
        <translation>Open Link</translation>
    </message>
    <message id="share.cannotOpenLink">
        <source>No application can open this link</source>
        <translation>No application can open this link</translation>
    </message>
    <message id="share.title">
        <extracomment>Screen reader name of the share sheet.</extracomment>
        <source>Share</source>
        <translation>Share</translation>
    </message>
    <message id="tone.cannotWrite">
        <source>Cannot write %1: %2</source>
        <translation>Cannot write %1: %2</translation>
    </message>
    <message id="tone.noOutputWhileWriting">
        <source>No audio output while writing a file</source>
        <translation>No audio output while writing a file</translation>
    </message>
    <message id="watcher.alreadyRunning">
        <source>A background watcher is already running for %1 (process %2). Only one may watch a data folder.</source>
        <translation>A background watcher is already running for %1 (process %2). Only one may watch a data folder.</translation>
    </message>
    <message id="watcher.asleep">
        <source>The computer goes to sleep: scanning stops.</source>
        <translation>The computer goes to sleep: scanning stops.</translation>
    </message>
    <message id="watcher.cannotLock">
        <source>Cannot lock the data folder %1 for the background watcher.</source>
        <translation>Cannot lock the data folder %1 for the background watcher.</translation>
    </message>
    <message id="watcher.cannotShowMap">
        <extracomment>%1 is the path of the program that was to open the window.</extracomment>
        <source>Cannot start %1 to show the map.</source>
        <translation>Cannot start %1 to show the map.</translation>
    </message>
    <message id="watcher.noNotifications">
        <source>No notification service answers on the session bus: devices left behind cannot be notified.</source>
        <translation>No notification service answers on the session bus: devices left behind cannot be notified.</translation>
    </message>
    <message id="watcher.scanningBursts">
        <source>Scanning for %1 s every %2 s.</source>
        <translation>Scanning for %1 s every %2 s.</translation>
    </message>
    <message id="watcher.scanningWithoutPause">
        <source>Scanning without pause.</source>
        <translation>Scanning without pause.</translation>
    </message>
    <message id="watcher.watching">
        <source>Watching for devices left behind; saved devices are in %1</source>
        <translation>Watching for devices left behind; saved devices are in %1</translation>
    </message>
    <message id="watcher.woke">
        <source>The computer woke: scanning goes on.</source>
        <translation>The computer woke: scanning goes on.</translation>
    </message>
    <message id="web.failedTitle">
        <source>This page could not be loaded</source>
        <translation>This page could not be loaded</translation>
    </message>
    <message id="web.failedMessage">
        <source>Check your internet connection and try again.</source>
        <translation>Check your internet connection and try again.</translation>
    </message>
    <message id="web.cannotOpenLink">
        <source>No application can open this link</source>
        <translation>No application can open this link</translation>
    </message>
    <message id="web.invalidAddress">
        <source>The address of this page is not valid.</source>
        <translation>The address of this page is not valid.</translation>
    </message>
    <message id="web.loading">
        <extracomment>Screen reader name of the spinner while a web page loads.</extracomment>
        <source>Loading</source>
        <translation>Loading</translation>
    </message>
    <message id="web.retry">
        <source>Try Again</source>
        <translation>Try Again</translation>
    </message>
</context>
</TS>
