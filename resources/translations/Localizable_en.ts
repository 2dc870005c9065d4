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
    <message id="details.holdStill">
        <source>Hold still</source>
        <translation>Hold still</translation>
    </message>
    <message id="details.id">
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message id="details.last">
        <source>Last Seen</source>
        <translation>Last Seen</translation>
    </message>
    <message id="details.level">
        <source>Level RSSI</source>
        <translation>Level RSSI</translation>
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
    <message id="folder.cannotCreate">
        <source>Cannot create the data folder %1.</source>
        <translation>Cannot create the data folder %1.</translation>
    </message>
    <message id="folder.otherOwner">
        <source>Wendlebrook does not use %1: the folder belongs to another user, who could read or change the saved devices. Choose a folder of your own with --data-dir.</source>
        <translation>Wendlebrook does not use %1: the folder belongs to another user, who could read or change the saved devices. Choose a folder of your own with --data-dir.</translation>
    </message>
    <message id="folder.writableByOthers">
        <source>Wendlebrook does not use %1: other users may write to the folder, and could change the saved devices. Make it yours alone (chmod 700 %1) or choose another folder with --data-dir.</source>
        <translation>Wendlebrook does not use %1: other users may write to the folder, and could change the saved devices. Make it yours alone (chmod 700 %1) or choose another folder with --data-dir.</translation>
    </message>
    <message id="launch.cannotStartWindow">
        <source>Cannot start the window: %1: %2</source>
        <translation>Cannot start the window: %1: %2</translation>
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
    <message id="scanner.dayAgo">
        <source>1 day ago</source>
        <translation>1 day ago</translation>
    </message>
    <message id="scanner.daysAgo">
        <source>days ago</source>
        <translation>days ago</translation>
    </message>
    <message id="scanner.hourAgo">
        <source>1 hour ago</source>
        <translation>1 hour ago</translation>
    </message>
    <message id="scanner.hoursAgo">
        <source>hours ago</source>
        <translation>hours ago</translation>
    </message>
    <message id="scanner.minuteAgo">
        <source>1 minute ago</source>
        <translation>1 minute ago</translation>
    </message>
    <message id="scanner.minutesAgo">
        <source>minutes ago</source>
        <translation>minutes ago</translation>
    </message>
    <message id="scanner.monthAgo">
        <source>1 month ago</source>
        <translation>1 month ago</translation>
    </message>
    <message id="scanner.monthsAgo">
        <source>months ago</source>
        <translation>months ago</translation>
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
    <message id="scanner.secondsAgo">
        <source>seconds ago</source>
        <translation>seconds ago</translation>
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
    <message id="scanner.weekAgo">
        <source>1 week ago</source>
        <translation>1 week ago</translation>
    </message>
    <message id="scanner.weeksAgo">
        <source>weeks ago</source>
        <translation>weeks ago</translation>
    </message>
    <message id="scanner.yearAgo">
        <source>1 year ago</source>
        <translation>1 year ago</translation>
    </message>
    <message id="scanner.yearsAgo">
        <source>years ago</source>
        <translation>years ago</translation>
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
