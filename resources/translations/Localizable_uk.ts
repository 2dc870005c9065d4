<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>Localizable</name>
    <message id="action.continue">
        <source>Continue</source>
        <translation>Далі</translation>
    </message>
    <message id="action.done">
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message id="action.found">
        <source>I found it!</source>
        <translation>Знайшлося!</translation>
    </message>
    <message id="action.save">
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message id="action.select">
        <source>Select Device</source>
        <translation>Вибрати пристрій</translation>
    </message>
    <message id="action.share">
        <source>Share Location</source>
        <translation>Поділитися місцем</translation>
    </message>
    <message id="action.start">
        <source>Start Test</source>
        <translation>Почати тест</translation>
    </message>
    <message id="action.stop">
        <source>Stop Test</source>
        <translation>Зупинити</translation>
    </message>
    <message id="alert.actionLeaveHere">
        <source>Leave It Here</source>
        <translation>Залишити тут</translation>
    </message>
    <message id="alert.actionSnoozeHour">
        <source>Snooze 1 Hour</source>
        <translation>Відкласти на 1 год</translation>
    </message>
    <message id="alert.actionUntilBack">
        <source>Until It Is Back</source>
        <translation>До повернення</translation>
    </message>
    <message id="alert.bluetooth">
        <source>Bluetooth is Off</source>
        <translation>Bluetooth вимкнено</translation>
    </message>
    <message id="alert.bluetoothMissing">
        <source>Bluetooth is Not Available</source>
        <translation>Bluetooth недоступний</translation>
    </message>
    <message id="alert.cancel">
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message id="alert.highVolume">
        <source>High volume warning</source>
        <translation>Увага: висока гучність</translation>
    </message>
    <message id="alert.highVolumeSubtext">
        <source>A loud sound will be played, which may cause hearing damage!</source>
        <translation>Пролунає гучний звук, який може пошкодити слух!</translation>
    </message>
    <message id="alert.leftBehind">
        <source>You left your %1 behind at %3. Its last known location is %2 away.</source>
        <translation>Ви забули %1 о %3. Останнє відоме місце — за %2 від вас.</translation>
    </message>
    <message id="alert.locationPermission">
        <source>Please set location usage permission in settings for work</source>
        <translation>Для роботи дозвольте доступ до геолокації в параметрах</translation>
    </message>
    <message id="alert.locationTitle">
        <source>Location permission</source>
        <translation>Доступ до геолокації</translation>
    </message>
    <message id="alert.no">
        <source>No</source>
        <translation>Ні</translation>
    </message>
    <message id="alert.noBluetoothAdapter">
        <source>No Bluetooth adapter was found. Plug one in or switch it on to see the devices around you.</source>
        <translation>Адаптер Bluetooth не знайдено. Під’єднайте або увімкніть його, щоб бачити пристрої довкола.</translation>
    </message>
    <message id="alert.noBluetoothService">
        <source>The system's Bluetooth service (bluetoothd) is not running. Start it to see the devices around you.</source>
        <translation>Системна служба Bluetooth (bluetoothd) не працює. Запустіть її, щоб бачити пристрої довкола.</translation>
    </message>
    <message id="alert.notificationPermission">
        <source>In order to send device loss notifications, the app needs to have a permission for that. Please go to the Settings and enable it.</source>
        <translation>Щоб сповіщати про втрату пристроїв, застосунку потрібен дозвіл. Відкрийте «Параметри» й увімкніть його.</translation>
    </message>
    <message id="alert.notificationTitle">
        <source>Notifications Permission</source>
        <translation>Дозвіл на сповіщення</translation>
    </message>
    <message id="alert.ok">
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message id="alert.rateUs">
        <source>Do You Like Wendlebrook?</source>
        <translation>Вам подобається Wendlebrook?</translation>
    </message>
    <message id="alert.storeTitle">
        <source>Saved Devices Cannot Be Opened</source>
        <translation>Не вдається відкрити збережені пристрої</translation>
    </message>
    <message id="alert.storeUnavailable">
        <source>The saved devices in %1 cannot be opened: %2. Wendlebrook goes on without them, and devices cannot be saved, renamed or watched until the file can be opened again. The file is left as it is.</source>
        <translation>Не вдається відкрити збережені пристрої у %1: %2. Wendlebrook працюватиме без них, але зберігати, перейменовувати й відстежувати пристрої не вийде, доки файл знову не відкриється. Файл залишиться без змін.</translation>
    </message>
    <message id="alert.toUseBluetooth">
        <source>Bluetooth must be enable to track lost devices</source>
        <translation>Щоб відстежувати загублені пристрої, увімкніть Bluetooth</translation>
    </message>
    <message id="alert.watchPausedAsleep">
        <source>The computer was asleep: Wendlebrook cannot tell whether you left something behind.</source>
        <translation>Комп’ютер був у режимі сну: Wendlebrook не може визначити, чи не забули ви щось.</translation>
    </message>
    <message id="alert.watchPausedBluetoothOff">
        <source>Bluetooth is off: Wendlebrook cannot tell whether you left something behind.</source>
        <translation>Bluetooth вимкнено: Wendlebrook не може визначити, чи не забули ви щось.</translation>
    </message>
    <message id="alert.watchPausedNoAdapter">
        <source>No Bluetooth adapter was found: Wendlebrook cannot tell whether you left something behind.</source>
        <translation>Адаптер Bluetooth не знайдено: Wendlebrook не може визначити, чи не забули ви щось.</translation>
    </message>
    <message id="alert.watchPausedNoService">
        <source>The system's Bluetooth service (bluetoothd) is not running: Wendlebrook cannot tell whether you left something behind.</source>
        <translation>Системна служба Bluetooth (bluetoothd) не працює: Wendlebrook не може визначити, чи не забули ви щось.</translation>
    </message>
    <message id="alert.watchPausedNotPermitted">
        <source>Wendlebrook may not use Bluetooth: it cannot tell whether you left something behind.</source>
        <translation>Wendlebrook не має доступу до Bluetooth: неможливо визначити, чи не забули ви щось.</translation>
    </message>
    <message id="alert.yes">
        <source>Yes</source>
        <translation>Так</translation>
    </message>
    <message id="button.back">
        <extracomment>Screen reader name of the back arrow.</extracomment>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message id="button.deviceSettings">
        <extracomment>Screen reader name of the find screen's info button.</extracomment>
        <source>Device Settings</source>
        <translation>Параметри пристрою</translation>
    </message>
    <message id="button.higherFrequency">
        <extracomment>Screen reader name of the speaker test's plus button.</extracomment>
        <source>Higher Frequency</source>
        <translation>Підвищити частоту</translation>
    </message>
    <message id="button.lowerFrequency">
        <extracomment>Screen reader name of the speaker test's minus button.</extracomment>
        <source>Lower Frequency</source>
        <translation>Знизити частоту</translation>
    </message>
    <message id="button.myLocation">
        <extracomment>Screen reader name of the map's location button.</extracomment>
        <source>Show My Location</source>
        <translation>Показати мою геолокацію</translation>
    </message>
    <message id="button.playSound">
        <extracomment>Screen reader name of the find screen's sound button.</extracomment>
        <source>Play Sound</source>
        <translation>Відтворити звук</translation>
    </message>
    <message id="button.saveDevice">
        <extracomment>Screen reader name of the star button.</extracomment>
        <source>Save Device</source>
        <translation>Зберегти пристрій</translation>
    </message>
    <message id="details.beeps">
        <source>Beeps</source>
        <translation>Пікання</translation>
    </message>
    <message id="details.colder">
        <source>Colder</source>
        <translation>Холодніше</translation>
    </message>
    <message id="details.connect">
        <source>Connect Bluetooth</source>
        <translation>Bluetooth-з’єднання</translation>
    </message>
    <message id="details.holdStill">
        <source>Hold still</source>
        <translation>Не рухайтеся</translation>
    </message>
    <message id="details.id">
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message id="details.last">
        <source>Last Seen</source>
        <translation>Помічено</translation>
    </message>
    <message id="details.level">
        <source>Level RSSI</source>
        <translation>Рівень RSSI</translation>
    </message>
    <message id="details.location">
        <source>Location</source>
        <translation>Геолокація</translation>
    </message>
    <message id="details.move">
        <source>Move around so that the 
signal increases</source>
        <translation>Рухайтеся, щоб 
сигнал посилювався</translation>
    </message>
    <message id="details.name">
        <source>Device Name</source>
        <translation>Назва пристрою</translation>
    </message>
    <message id="details.notification">
        <source>Notify When Lost</source>
        <translation>Сповіщати про втрату</translation>
    </message>
    <message id="details.warmer">
        <source>Warmer</source>
        <translation>Тепліше</translation>
    </message>
    <message id="faq.answerHowToFind">
        <source>To find lost headphone, lock the other one in the case. Then refresh the device list. When your lost headphone appears in the list, click on it. Make sure you are using the phone your headphones are connected to.</source>
        <translation>Щоб знайти загублений навушник, покладіть другий у кейс і закрийте його. Потім оновіть список пристроїв. Коли загублений навушник з’явиться у списку, натисніть на нього. Переконайтеся, що користуєтеся тим телефоном, до якого під’єднано навушники.</translation>
    </message>
    <message id="faq.answerHowToFindCase">
        <source>The headphones case can be found if there is one or two headphones in it. The headphones case itself doesn't send a signal.</source>
        <translation>Кейс можна знайти, якщо в ньому є один або обидва навушники. Сам кейс сигналу не передає.</translation>
    </message>
    <message id="faq.answerHowToFindTwo">
        <source>Two headphones can be detected only if they are not in the case and connected to your Phone.</source>
        <translation>Обидва навушники можна виявити, лише якщо вони не в кейсі та під’єднані до вашого телефона.</translation>
    </message>
    <message id="faq.answerHowToUse">
        <source>Turn on Bluetooth in order to detect your lost device. Select the lost device from the list. A list of devices will appear after scanning. Move around slowly and follow the distance indicators on the screen.</source>
        <translation>Увімкніть Bluetooth, щоб виявити загублений пристрій. Після сканування з’явиться список пристроїв — виберіть у ньому загублений. Повільно рухайтеся й стежте за показниками відстані на екрані.</translation>
    </message>
    <message id="faq.answerWhyCantSee">
        <source>Devices may not be reflected in the application if they are turned off, not sending a Bluetooth signal, or are too far away from the system. Remember that your device must be on and actively broadcasting Bluetooth. Try retracing your steps to another area.</source>
        <translation>Пристрій може не відображатися в застосунку, якщо його вимкнено, він не передає сигнал Bluetooth або перебуває надто далеко. Пам’ятайте: пристрій має бути увімкнений і активно передавати сигнал Bluetooth. Спробуйте пройти своїм шляхом ще раз і пошукати в іншому місці.</translation>
    </message>
    <message id="faq.answerWhyUnstable">
        <source>The displayed signal strength is unstable due to the type of connection and possible obstacles between you and your device.</source>
        <translation>Рівень сигналу на екрані змінюється через тип з’єднання та можливі перешкоди між вами й пристроєм.</translation>
    </message>
    <message id="faq.answerwhyMapScreen">
        <source>The Map screen displays and tracks devices added to favorites on the scan screen. Add a device to your favorites by clicking the star button. Once added, the device will appear on the screen's list and will be displayed with a tag on the map. Tap the tag for detailed device information.</source>
        <translation>На екрані «Карта» відображаються та відстежуються пристрої, збережені на екрані «Сканер». Щоб зберегти пристрій, натисніть кнопку із зірочкою. Після цього він з’явиться у списку на екрані «Карта» й буде позначений міткою на карті. Натисніть на мітку, щоб переглянути докладні відомості про пристрій.</translation>
    </message>
    <message id="faq.howToFind">
        <source>How to find a single headphone?</source>
        <translation>Як знайти один навушник?</translation>
    </message>
    <message id="faq.howToFindCase">
        <source>How to find the headphones case?</source>
        <translation>Як знайти кейс від навушників?</translation>
    </message>
    <message id="faq.howToFindTwo">
        <source>How to find two headphones?</source>
        <translation>Як знайти обидва навушники?</translation>
    </message>
    <message id="faq.howToUse">
        <source>How to use the application?</source>
        <translation>Як користуватися застосунком?</translation>
    </message>
    <message id="faq.whyCantSee">
        <source>Why can't I see my device?</source>
        <translation>Чому я не бачу свій пристрій?</translation>
    </message>
    <message id="faq.whyMapScreen">
        <source>Why don't devices appear on the map screen?</source>
        <translation>Чому на карті немає пристроїв?</translation>
    </message>
    <message id="faq.whyUnstable">
        <source>Why are the numbers unstable?</source>
        <translation>Чому показники нестабільні?</translation>
    </message>
    <message id="folder.cannotCreate">
        <source>Cannot create the data folder %1.</source>
        <translation>Не вдається створити теку даних %1.</translation>
    </message>
    <message id="folder.otherOwner">
        <source>Wendlebrook does not use %1: the folder belongs to another user, who could read or change the saved devices. Choose a folder of your own with --data-dir.</source>
        <translation>Wendlebrook не використовує %1: тека належить іншому користувачеві, який може прочитати або змінити збережені пристрої. Укажіть власну теку за допомогою --data-dir.</translation>
    </message>
    <message id="folder.writableByOthers">
        <source>Wendlebrook does not use %1: other users may write to the folder, and could change the saved devices. Make it yours alone (chmod 700 %1) or choose another folder with --data-dir.</source>
        <translation>Wendlebrook не використовує %1: інші користувачі можуть записувати в цю теку й змінити збережені пристрої. Зробіть її доступною лише собі (chmod 700 %1) або вкажіть іншу теку за допомогою --data-dir.</translation>
    </message>
    <message id="launch.cannotStartWindow">
        <source>Cannot start the window: %1: %2</source>
        <translation>Не вдається відкрити вікно: %1: %2</translation>
    </message>
    <message id="map.allDevices">
        <source>All Devices</source>
        <translation>Усі пристрої</translation>
    </message>
    <message id="map.noTiles">
        <source>No map tiles are available</source>
        <translation>Фрагменти карти недоступні</translation>
    </message>
    <message id="map.tutorialDetails">
        <source>Tap to see detailed information about the device</source>
        <translation>Натисніть, щоб переглянути докладні відомості про пристрій</translation>
    </message>
    <message id="map.tutorialDisplay">
        <source>This screen displays and tracks devices you have added to your favorites on the scan screen</source>
        <translation>Тут відображаються та відстежуються пристрої, які ви зберегли на екрані «Сканер»</translation>
    </message>
    <message id="measurement.feet">
        <source>Feet</source>
        <translation>Фути</translation>
    </message>
    <message id="measurement.ft">
        <source>ft</source>
        <translation>фт</translation>
    </message>
    <message id="measurement.m">
        <source>m</source>
        <translation>м</translation>
    </message>
    <message id="measurement.meter">
        <source>Meters</source>
        <translation>Метри</translation>
    </message>
    <message id="onboarding.first">
        <source>Find your 
lost devices</source>
        <translation>Знайдіть загублені 
пристрої</translation>
    </message>
    <message id="onboarding.second">
        <source>Detect devices 
near you</source>
        <translation>Пристрої 
поруч із вами</translation>
    </message>
    <message id="onboarding.third">
        <source>Map view 
with location</source>
        <translation>Карта 
з геолокацією</translation>
    </message>
    <message id="safePlace.leftHere">
        <source>Where %1 was left</source>
        <translation>Де залишили %1</translation>
    </message>
    <message id="scanner.access">
        <source>Give the App Bluetooth Access to Continue</source>
        <translation>Надайте застосунку доступ до Bluetooth, щоб продовжити</translation>
    </message>
    <message id="scanner.dayAgo">
        <source>1 day ago</source>
        <translation>1 день тому</translation>
    </message>
    <message id="scanner.daysAgo">
        <source>days ago</source>
        <translation>дн. тому</translation>
    </message>
    <message id="scanner.hourAgo">
        <source>1 hour ago</source>
        <translation>1 годину тому</translation>
    </message>
    <message id="scanner.hoursAgo">
        <source>hours ago</source>
        <translation>год тому</translation>
    </message>
    <message id="scanner.minuteAgo">
        <source>1 minute ago</source>
        <translation>1 хвилину тому</translation>
    </message>
    <message id="scanner.minutesAgo">
        <source>minutes ago</source>
        <translation>хв тому</translation>
    </message>
    <message id="scanner.monthAgo">
        <source>1 month ago</source>
        <translation>1 місяць тому</translation>
    </message>
    <message id="scanner.monthsAgo">
        <source>months ago</source>
        <translation>міс. тому</translation>
    </message>
    <message id="scanner.offline">
        <source>Offline</source>
        <translation>Не в мережі</translation>
    </message>
    <message id="scanner.online">
        <source>Online</source>
        <translation>У мережі</translation>
    </message>
    <message id="scanner.otherDevices">
        <source>Other Devices</source>
        <translation>Інші пристрої</translation>
    </message>
    <message id="scanner.secondsAgo">
        <source>seconds ago</source>
        <translation>с тому</translation>
    </message>
    <message id="scanner.spokenDistance">
        <extracomment>Read by screen readers; %1 is the distance as the list shows it ("2m").</extracomment>
        <source>%1 away</source>
        <translation>на відстані %1</translation>
    </message>
    <message id="scanner.spokenNoDistance">
        <extracomment>Read by screen readers for a device without a signal.</extracomment>
        <source>distance unknown</source>
        <translation>відстань невідома</translation>
    </message>
    <message id="scanner.spokenNoName">
        <extracomment>Read by screen readers for a device that advertises no name.</extracomment>
        <source>Unnamed device</source>
        <translation>Пристрій без назви</translation>
    </message>
    <message id="scanner.spokenRow">
        <extracomment>A device row as screen readers read it: name, section, distance, last seen.</extracomment>
        <source>%1, %2, %3, %4</source>
        <translation>%1, %2, %3, %4</translation>
    </message>
    <message id="scanner.weekAgo">
        <source>1 week ago</source>
        <translation>1 тиждень тому</translation>
    </message>
    <message id="scanner.weeksAgo">
        <source>weeks ago</source>
        <translation>тиж. тому</translation>
    </message>
    <message id="scanner.yearAgo">
        <source>1 year ago</source>
        <translation>1 рік тому</translation>
    </message>
    <message id="scanner.yearsAgo">
        <source>years ago</source>
        <translation>р. тому</translation>
    </message>
    <message id="scanner.yourDevices">
        <source>Your Devices</source>
        <translation>Ваші пристрої</translation>
    </message>
    <message id="settings.Distance">
        <source>Distance</source>
        <translation>Відстань</translation>
    </message>
    <message id="settings.documents">
        <source>public documents</source>
        <translation>документи</translation>
    </message>
    <message id="settings.faq">
        <source>FAQ</source>
        <translation>Часті запитання</translation>
    </message>
    <message id="settings.feedback">
        <source>feedback</source>
        <translation>зворотний зв’язок</translation>
    </message>
    <message id="settings.other">
        <source>other</source>
        <translation>інше</translation>
    </message>
    <message id="settings.privacy">
        <source>Privacy Policy</source>
        <translation>Конфіденційність</translation>
    </message>
    <message id="settings.rate">
        <source>Rate Us</source>
        <translation>Оцініть нас</translation>
    </message>
    <message id="settings.share">
        <source>Share With Friends</source>
        <translation>Розповісти друзям</translation>
    </message>
    <message id="settings.shareText">
        <source>This app will help you to find lost Bluetooth devices: </source>
        <translation>Цей застосунок допоможе знайти загублені Bluetooth-пристрої: </translation>
    </message>
    <message id="settings.support">
        <source>Support</source>
        <translation>Підтримка</translation>
    </message>
    <message id="settings.terms">
        <source>Terms of Use</source>
        <translation>Умови використання</translation>
    </message>
    <message id="tabBar.map">
        <source>Map</source>
        <translation>Карта</translation>
    </message>
    <message id="tabBar.scanner">
        <source>Scan</source>
        <translation>Сканер</translation>
    </message>
    <message id="tabBar.settings">
        <source>Settings</source>
        <translation>Параметри</translation>
    </message>
    <message id="tabBar.test">
        <source>Test Device</source>
        <translation>Перевірка</translation>
    </message>
    <message id="test.text">
        <source>Sound will be produced at different frequencies.
 If you don’t hear any sound,
 this speaker doesn’t play the frequency or the device’s volume needs to be increased.</source>
        <translation>Звук відтворюватиметься на різних частотах.
 Якщо ви нічого не чуєте,
 цей динамік не відтворює таку частоту або слід збільшити гучність пристрою.</translation>
    </message>
</context>
<!-- The in-app share sheet and the web page viewer of the settings. -->
<context>
    <name>Settings</name>
    <message id="share.copy">
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message id="share.mail">
        <source>Send by Mail</source>
        <translation>Надіслати поштою</translation>
    </message>
    <message id="share.openLink">
        <source>Open Link</source>
        <translation>Відкрити посилання</translation>
    </message>
    <message id="share.cannotOpenLink">
        <source>No application can open this link</source>
        <translation>Немає застосунку, щоб відкрити це посилання</translation>
    </message>
    <message id="web.failedTitle">
        <source>This page could not be loaded</source>
        <translation>Не вдалося завантажити сторінку</translation>
    </message>
    <message id="web.failedMessage">
        <source>Check your internet connection and try again.</source>
        <translation>Перевірте з’єднання з інтернетом і спробуйте ще раз.</translation>
    </message>
    <message id="web.cannotOpenLink">
        <source>No application can open this link</source>
        <translation>Немає застосунку, щоб відкрити це посилання</translation>
    </message>
    <message id="web.invalidAddress">
        <source>The address of this page is not valid.</source>
        <translation>Адреса цієї сторінки недійсна.</translation>
    </message>
    <message id="web.retry">
        <source>Try Again</source>
        <translation>Повторити</translation>
    </message>
</context>
</TS>
