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
    <message id="commandLine.background">
        <source>Keep scanning with no window, so that saved devices' positions stay current and a device left behind is notified. One such watcher runs per data folder.</source>
        <translation>Сканувати у фоні без вікна, щоб розташування збережених пристроїв лишалося актуальним і надходили сповіщення про забуті пристрої. Для кожної теки даних працює лише один такий спостерігач.</translation>
    </message>
    <message id="commandLine.backgroundWithList">
        <source>--background prints no list; use it without --list or --json.</source>
        <translation>--background не виводить список; використовуйте його без --list і --json.</translation>
    </message>
    <message id="commandLine.dataDir">
        <source>Keep the saved devices and the settings in &lt;dir&gt; instead of the standard locations.</source>
        <translation>Тримати збережені пристрої та параметри в &lt;dir&gt;, а не в стандартних розташуваннях.</translation>
    </message>
    <message id="commandLine.demo">
        <source>Play a built-in walk with a dozen devices on a simulated radio, in a data folder of its own (unless --data-dir is given).</source>
        <translation>Відтворити вбудовану прогулянку з дюжиною пристроїв на імітованому радіомодулі, у власній теці даних (якщо не вказано --data-dir).</translation>
    </message>
    <message id="commandLine.demoOrScenario">
        <source>Use either --demo or --scenario, not both.</source>
        <translation>Використовуйте або --demo, або --scenario, але не обидва разом.</translation>
    </message>
    <message id="commandLine.description">
        <source>Wendlebrook finds lost Bluetooth devices: earbuds, headphones, speakers, watches, tags and more.</source>
        <translation>Wendlebrook знаходить загублені Bluetooth-пристрої: навушники-вкладиші, навушники, колонки, годинники, мітки тощо.</translation>
    </message>
    <message id="commandLine.exitNeedsScenario">
        <source>--exit-when-scenario-ends needs --scenario or --demo.</source>
        <translation>--exit-when-scenario-ends потребує --scenario або --demo.</translation>
    </message>
    <message id="commandLine.exitWhenScenarioEnds">
        <source>Stop once the scenario has played to its end.</source>
        <translation>Завершити роботу, щойно сценарій буде відтворено до кінця.</translation>
    </message>
    <message id="commandLine.find">
        <source>With --list or --json: follow the device with the identifier &lt;id&gt; as the find screen does, printing once a second its latest and smoothed signal and whether it grows warmer or colder, instead of the list.</source>
        <translation>З --list або --json: стежити за пристроєм з ідентифікатором &lt;id&gt;, як на екрані пошуку, щосекунди виводячи замість списку його останній і згладжений сигнал та те, чи стає тепліше або холодніше.</translation>
    </message>
    <message id="commandLine.findNeedsId">
        <source>--find needs a device identifier, such as 0000180d-0000-1000-8000-00805f9b34fb.</source>
        <translation>--find потребує ідентифікатора пристрою, наприклад 0000180d-0000-1000-8000-00805f9b34fb.</translation>
    </message>
    <message id="commandLine.findWithList">
        <source>--find goes with --list or --json.</source>
        <translation>--find використовується разом із --list або --json.</translation>
    </message>
    <message id="commandLine.json">
        <source>Like --list, printing each list as one line of JSON.</source>
        <translation>Як --list, але кожен список виводиться одним рядком JSON.</translation>
    </message>
    <message id="commandLine.list">
        <source>Print the device list in the terminal as it changes, at most once a second, instead of opening the window.</source>
        <translation>Виводити список пристроїв у термінал у разі змін, не частіше ніж раз на секунду, замість відкриття вікна.</translation>
    </message>
    <message id="commandLine.map">
        <source>Open the window on the map with the saved device &lt;id&gt; chosen, as a tap on its left-behind notification does. Any other value opens the window as usual.</source>
        <translation>Відкрити вікно на мапі з вибраним збереженим пристроєм &lt;id&gt;, як після натискання на його сповіщення про забутий пристрій. Будь-яке інше значення відкриває вікно як зазвичай.</translation>
    </message>
    <message id="commandLine.mapInWindow">
        <source>--map opens the window; use it without --list, --json or --background.</source>
        <translation>--map відкриває вікно; використовуйте його без --list, --json і --background.</translation>
    </message>
    <message id="commandLine.needsFile">
        <source>%1 needs a file.</source>
        <translation>Для %1 потрібно вказати файл.</translation>
    </message>
    <message id="commandLine.needsFolder">
        <source>%1 needs a folder.</source>
        <translation>Для %1 потрібно вказати теку.</translation>
    </message>
    <message id="commandLine.nmea">
        <source>Take the positions from the NMEA track in &lt;file&gt;, replayed at its own pace, instead of the system's positioning service.</source>
        <translation>Брати координати з NMEA-треку в &lt;file&gt;, що відтворюється у власному темпі, замість системної служби геолокації.</translation>
    </message>
    <message id="commandLine.nmeaWithScenario">
        <source>--nmea is for the real radio; a scenario brings its own positions.</source>
        <translation>--nmea призначено для справжнього радіомодуля; сценарій має власні координати.</translation>
    </message>
    <message id="commandLine.output">
        <source>With --tone and --seconds: write the tone to the WAV file &lt;file&gt; (16-bit stereo, 44100 Hz) instead of playing it.</source>
        <translation>З --tone і --seconds: записати тон у WAV-файл &lt;file&gt; (16 біт, стерео, 44100 Гц) замість відтворення.</translation>
    </message>
    <message id="commandLine.outputNeedsSeconds">
        <source>--output needs --seconds: how long the tone is.</source>
        <translation>--output потребує --seconds — тривалості тону.</translation>
    </message>
    <message id="commandLine.outputWithTone">
        <source>--output goes with --tone.</source>
        <translation>--output використовується разом із --tone.</translation>
    </message>
    <message id="commandLine.scenario">
        <source>Play &lt;file&gt; on a simulated radio and positions (the format is in the README).</source>
        <translation>Відтворити &lt;file&gt; на імітованих радіомодулі й координатах (формат описано в README).</translation>
    </message>
    <message id="commandLine.seconds">
        <source>Stop after &lt;n&gt; seconds.</source>
        <translation>Зупинитися через &lt;n&gt; секунд.</translation>
    </message>
    <message id="commandLine.secondsNumber">
        <source>--seconds needs a number of seconds greater than 0.</source>
        <translation>--seconds потребує кількості секунд, більшої за 0.</translation>
    </message>
    <message id="commandLine.tiles">
        <source>Draw the map from the MBTiles &lt;file&gt; instead of fetching tiles from the web.</source>
        <translation>Малювати карту з файлу MBTiles &lt;file&gt;, а не завантажувати фрагменти з інтернету.</translation>
    </message>
    <message id="commandLine.tone">
        <source>Play the speaker test's sine tone of &lt;hz&gt; hertz (0 to 25000), for --seconds or until stopped, instead of opening the window.</source>
        <translation>Відтворити синусоїдальний тон перевірки динаміка частотою &lt;hz&gt; Гц (від 0 до 25000) протягом --seconds або до зупинки, замість відкриття вікна.</translation>
    </message>
    <message id="commandLine.toneAlone">
        <source>--tone only plays a tone; use it with --seconds and --output alone.</source>
        <translation>--tone лише відтворює тон; використовуйте його тільки з --seconds і --output.</translation>
    </message>
    <message id="commandLine.toneFrequency">
        <source>--tone needs a frequency from 0 to 25000 hertz.</source>
        <translation>--tone потребує частоти від 0 до 25000 Гц.</translation>
    </message>
    <message id="commandLine.toneLongest">
        <source>--tone plays for at most 20000 seconds.</source>
        <translation>--tone звучить не довше ніж 20000 секунд.</translation>
    </message>
    <message id="commandLine.tryHelp">
        <source>Try '--help' for the options.</source>
        <translation>Список параметрів можна переглянути за допомогою «--help».</translation>
    </message>
    <message id="commandLine.unexpectedArgument">
        <source>Unexpected argument: %1</source>
        <translation>Неочікуваний аргумент: %1</translation>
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
        <translation>Під’єднано</translation>
    </message>
    <message id="details.enterName">
        <source>Enter Name</source>
        <translation>Введіть назву</translation>
    </message>
    <message id="details.holdStill">
        <source>Hold still</source>
        <translation>Не рухайтеся</translation>
    </message>
    <message id="details.id">
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message id="details.keepWalking">
        <source>Keep walking</source>
        <translation>Продовжуйте йти</translation>
    </message>
    <message id="details.last">
        <source>Last Seen</source>
        <translation>Помічено</translation>
    </message>
    <message id="details.level">
        <source>Level RSSI</source>
        <translation>Рівень RSSI</translation>
    </message>
    <message id="details.levelValue">
        <source>%1 dBm</source>
        <translation>%1 дБм</translation>
    </message>
    <message id="details.noLevel">
        <source>—</source>
        <translation>—</translation>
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
    <message id="details.signalGraph">
        <extracomment>Screen reader name of the find screen's graph of the signal.</extracomment>
        <source>Signal strength over the last minute</source>
        <translation>Рівень сигналу за останню хвилину</translation>
    </message>
    <message id="details.spokenSignal">
        <extracomment>Read by screen readers; %1 is the percentage in the find screen's circle ("45%").</extracomment>
        <source>Signal strength %1</source>
        <translation>Рівень сигналу %1</translation>
    </message>
    <message id="details.walkSlowly">
        <source>Walk slowly</source>
        <translation>Ідіть повільніше</translation>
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
    <message id="find.latest">
        <source>latest %1</source>
        <translation>останній %1</translation>
    </message>
    <message id="find.smoothed">
        <source>smoothed %1</source>
        <translation>згладжений %1</translation>
    </message>
    <message id="folder.cannotCreate">
        <source>Cannot create the data folder %1.</source>
        <translation>Не вдається створити теку даних %1.</translation>
    </message>
    <message id="folder.otherOwner">
        <source>Wendlebrook does not use %1: the folder belongs to another user, who could read or change the saved devices. Choose a folder of your own with --data-dir.</source>
        <translation>Wendlebrook не використовує %1: тека належить іншому користувачеві, який може прочитати або змінити збережені пристрої. Укажіть власну теку за допомогою --data-dir.</translation>
    </message>
    <message id="folder.unsafeParent">
        <source>Wendlebrook does not use %1: other users may change the folder %2 above it, and could swap it for a folder of their own. Choose a folder with --data-dir whose parent folders only you or the system can change.</source>
        <translation>Wendlebrook не використовує %1: інші користувачі можуть змінювати теку %2 над нею й підмінити її своєю. Виберіть за допомогою --data-dir теку, батьківські теки якої можете змінювати лише ви або система.</translation>
    </message>
    <message id="folder.writableByOthers">
        <source>Wendlebrook does not use %1: other users may write to the folder, and could change the saved devices. Make it yours alone (chmod 700 %1) or choose another folder with --data-dir.</source>
        <translation>Wendlebrook не використовує %1: інші користувачі можуть записувати в цю теку й змінити збережені пристрої. Зробіть її доступною лише собі (chmod 700 %1) або вкажіть іншу теку за допомогою --data-dir.</translation>
    </message>
    <message id="launch.cannotLockWindow">
        <source>Cannot lock the data folder %1 for the window: %2</source>
        <translation>Не вдається заблокувати теку даних %1 для вікна: %2</translation>
    </message>
    <message id="launch.cannotOpenStore">
        <source>Cannot open the saved devices at %1: %2</source>
        <translation>Не вдається відкрити збережені пристрої у %1: %2</translation>
    </message>
    <message id="launch.cannotStartWindow">
        <source>Cannot start the window: %1: %2</source>
        <translation>Не вдається відкрити вікно: %1: %2</translation>
    </message>
    <message id="launch.windowNotAnswering">
        <source>A Wendlebrook window is already open on %1 but does not answer. Close it, or wait until it answers, and try again.</source>
        <translation>Вікно Wendlebrook для %1 уже відкрите, але не відповідає. Закрийте його або дочекайтеся відповіді й спробуйте знову.</translation>
    </message>
    <message id="leftBehind.allDevices">
        <extracomment>A safe place that keeps back the alerts of every watched device.</extracomment>
        <source>All devices</source>
        <translation>Усі пристрої</translation>
    </message>
    <message id="leftBehind.distance">
        <extracomment>Section title; shown in upper case.</extracomment>
        <source>Alert Distance</source>
        <translation>Радіус сповіщення</translation>
    </message>
    <message id="leftBehind.distanceFooter">
        <source>An alert goes out when you are this far from where a watched device was last heard.</source>
        <translation>Сповіщення надійде, коли ви опинитеся на такій відстані від місця, де відстежуваний пристрій помічено востаннє.</translation>
    </message>
    <message id="leftBehind.endEarlier">
        <extracomment>Read by screen readers: the button that moves the end of the quiet hours a quarter of an hour earlier.</extracomment>
        <source>End earlier</source>
        <translation>Закінчити раніше</translation>
    </message>
    <message id="leftBehind.endLater">
        <extracomment>Read by screen readers: the button that moves the end of the quiet hours a quarter of an hour later.</extracomment>
        <source>End later</source>
        <translation>Закінчити пізніше</translation>
    </message>
    <message id="leftBehind.feet">
        <extracomment>%1 is a number of feet.</extracomment>
        <source>%1 ft</source>
        <translation>%1 фт</translation>
    </message>
    <message id="leftBehind.forgottenDevice">
        <extracomment>A safe place for one device that is no longer saved.</extracomment>
        <source>A forgotten device</source>
        <translation>Вилучений пристрій</translation>
    </message>
    <message id="leftBehind.from">
        <extracomment>The start of the quiet hours.</extracomment>
        <source>From</source>
        <translation>Від</translation>
    </message>
    <message id="leftBehind.kilometres">
        <extracomment>%1 is a number of kilometres, with at most one decimal.</extracomment>
        <source>%1 km</source>
        <translation>%1 км</translation>
    </message>
    <message id="leftBehind.metres">
        <extracomment>%1 is a number of metres.</extracomment>
        <source>%1 m</source>
        <translation>%1 м</translation>
    </message>
    <message id="leftBehind.miles">
        <extracomment>%1 is a number of miles, with at most one decimal.</extracomment>
        <source>%1 mi</source>
        <translation>%1 ми</translation>
    </message>
    <message id="leftBehind.namePlaceholder">
        <source>Place Name</source>
        <translation>Назва місця</translation>
    </message>
    <message id="leftBehind.noSafePlaces">
        <extracomment>“Leave It Here” is the button of the left-behind notification (alert.actionLeaveHere).</extracomment>
        <source>No safe places. Choose “Leave It Here” on an alert to add one.</source>
        <translation>Безпечних місць немає. Щоб додати місце, натисніть «Залишити тут» у сповіщенні.</translation>
    </message>
    <message id="leftBehind.placeDetails">
        <extracomment>%1 is the place's radius (“150 m”), %2 the devices it is for (“All devices” or a device's name).</extracomment>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message id="leftBehind.quietHours">
        <extracomment>Section title, shown in upper case, and the name of its switch.</extracomment>
        <source>Quiet Hours</source>
        <translation>Тихі години</translation>
    </message>
    <message id="leftBehind.quietHoursFooter">
        <source>Alerts that come up in these hours wait until they end.</source>
        <translation>Сповіщення, що з’являться в ці години, надійдуть після їх завершення.</translation>
    </message>
    <message id="leftBehind.remove">
        <extracomment>The button that confirms removing a safe place.</extracomment>
        <source>Remove</source>
        <translation>Видалити</translation>
    </message>
    <message id="leftBehind.removeMessage">
        <extracomment>%1 is the safe place's name.</extracomment>
        <source>Alerts will go out again for devices left at %1.</source>
        <translation>Знову надходитимуть сповіщення про пристрої, забуті в місці «%1».</translation>
    </message>
    <message id="leftBehind.removePlace">
        <extracomment>Read by screen readers; %1 is the safe place's name.</extracomment>
        <source>Remove %1</source>
        <translation>Видалити %1</translation>
    </message>
    <message id="leftBehind.removeTitle">
        <source>Remove Safe Place?</source>
        <translation>Видалити безпечне місце?</translation>
    </message>
    <message id="leftBehind.renamePlace">
        <extracomment>Read by screen readers; %1 is the safe place's name.</extracomment>
        <source>Rename %1</source>
        <translation>Перейменувати %1</translation>
    </message>
    <message id="leftBehind.renameTitle">
        <source>Rename Safe Place</source>
        <translation>Перейменувати місце</translation>
    </message>
    <message id="leftBehind.safePlaces">
        <extracomment>Section title; shown in upper case.</extracomment>
        <source>Safe Places</source>
        <translation>Безпечні місця</translation>
    </message>
    <message id="leftBehind.spokenPlace">
        <extracomment>Read by screen readers for a safe place: %1 its name, %2 its radius, %3 the devices it is for.</extracomment>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message id="leftBehind.startEarlier">
        <extracomment>Read by screen readers: the button that moves the start of the quiet hours a quarter of an hour earlier.</extracomment>
        <source>Start earlier</source>
        <translation>Почати раніше</translation>
    </message>
    <message id="leftBehind.startLater">
        <extracomment>Read by screen readers: the button that moves the start of the quiet hours a quarter of an hour later.</extracomment>
        <source>Start later</source>
        <translation>Почати пізніше</translation>
    </message>
    <message id="leftBehind.until">
        <extracomment>The end of the quiet hours.</extracomment>
        <source>Until</source>
        <translation>До</translation>
    </message>
    <message id="mail.deviceLabel">
        <source>Device:</source>
        <translation>Пристрій:</translation>
    </message>
    <message id="mail.unknownMachine">
        <source>unknown</source>
        <translation>невідомо</translation>
    </message>
    <message id="mail.errorMessage">
        <source>Your device has not been configured to send e-mails</source>
        <translation>На пристрої не налаштовано надсилання електронної пошти</translation>
    </message>
    <message id="mail.errorTitle">
        <source>Mail Error</source>
        <translation>Помилка пошти</translation>
    </message>
    <message id="mail.subject">
        <source>Wendlebrook - User Question</source>
        <translation>Wendlebrook — запитання користувача</translation>
    </message>
    <message id="mail.systemLabel">
        <source>iOS:</source>
        <translation>Система:</translation>
    </message>
    <message id="mail.versionLabel">
        <source>App Version:</source>
        <translation>Версія застосунку:</translation>
    </message>
    <message id="map.allDevices">
        <source>All Devices</source>
        <translation>Усі пристрої</translation>
    </message>
    <message id="map.chooseDevice">
        <extracomment>Screen reader description of the button over the map that opens the device list.</extracomment>
        <source>Chooses the devices the map shows</source>
        <translation>Вибір пристроїв для показу на карті</translation>
    </message>
    <message id="map.information">
        <extracomment>Screen reader name of the card with a device's details over the map.</extracomment>
        <source>Device Information</source>
        <translation>Відомості про пристрій</translation>
    </message>
    <message id="map.keyboardHint">
        <extracomment>Screen reader description of the map.</extracomment>
        <source>Arrow keys move the map</source>
        <translation>Клавіші зі стрілками переміщують карту</translation>
    </message>
    <message id="map.name">
        <extracomment>Screen reader name of the map.</extracomment>
        <source>Map</source>
        <translation>Карта</translation>
    </message>
    <message id="map.noTiles">
        <source>No map tiles are available</source>
        <translation>Фрагменти карти недоступні</translation>
    </message>
    <message id="map.shareText">
        <source>Location %1
 %2</source>
        <translation>Геолокація пристрою %1
 %2</translation>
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
    <message id="scanner.agoDays" numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>%n день тому</numerusform>
            <numerusform>%n дні тому</numerusform>
            <numerusform>%n днів тому</numerusform>
        </translation>
    </message>
    <message id="scanner.agoHours" numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>%n годину тому</numerusform>
            <numerusform>%n години тому</numerusform>
            <numerusform>%n годин тому</numerusform>
        </translation>
    </message>
    <message id="scanner.agoMinutes" numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>%n хвилину тому</numerusform>
            <numerusform>%n хвилини тому</numerusform>
            <numerusform>%n хвилин тому</numerusform>
        </translation>
    </message>
    <message id="scanner.agoMonths" numerus="yes">
        <source>%n months ago</source>
        <translation>
            <numerusform>%n місяць тому</numerusform>
            <numerusform>%n місяці тому</numerusform>
            <numerusform>%n місяців тому</numerusform>
        </translation>
    </message>
    <message id="scanner.agoSeconds" numerus="yes">
        <source>%n seconds ago</source>
        <translation>
            <numerusform>%n секунду тому</numerusform>
            <numerusform>%n секунди тому</numerusform>
            <numerusform>%n секунд тому</numerusform>
        </translation>
    </message>
    <message id="scanner.agoWeeks" numerus="yes">
        <source>%n weeks ago</source>
        <translation>
            <numerusform>%n тиждень тому</numerusform>
            <numerusform>%n тижні тому</numerusform>
            <numerusform>%n тижнів тому</numerusform>
        </translation>
    </message>
    <message id="scanner.agoYears" numerus="yes">
        <source>%n years ago</source>
        <translation>
            <numerusform>%n рік тому</numerusform>
            <numerusform>%n роки тому</numerusform>
            <numerusform>%n років тому</numerusform>
        </translation>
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
    <message id="settings.leftBehind">
        <source>Left-Behind Alerts</source>
        <translation>Забуті пристрої</translation>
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
    <message id="test.frequency">
        <extracomment>Screen reader name of the speaker test's round slider; its value is the frequency.</extracomment>
        <source>Frequency</source>
        <translation>Частота</translation>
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
    <message id="share.title">
        <extracomment>Screen reader name of the share sheet.</extracomment>
        <source>Share</source>
        <translation>Поділитися</translation>
    </message>
    <message id="tone.cannotWrite">
        <source>Cannot write %1: %2</source>
        <translation>Не вдається записати %1: %2</translation>
    </message>
    <message id="tone.noOutputWhileWriting">
        <source>No audio output while writing a file</source>
        <translation>Під час запису у файл звук не виводиться</translation>
    </message>
    <message id="watcher.alreadyRunning">
        <source>A background watcher is already running for %1 (process %2). Only one may watch a data folder.</source>
        <translation>Фоновий спостерігач для %1 уже працює (процес %2). Теку даних може відстежувати лише один спостерігач.</translation>
    </message>
    <message id="watcher.asleep">
        <source>The computer goes to sleep: scanning stops.</source>
        <translation>Комп’ютер переходить у режим сну: сканування зупинено.</translation>
    </message>
    <message id="watcher.cannotLock">
        <source>Cannot lock the data folder %1 for the background watcher.</source>
        <translation>Не вдається заблокувати теку даних %1 для фонового спостерігача.</translation>
    </message>
    <message id="watcher.cannotShowMap">
        <extracomment>%1 is the path of the program that was to open the window.</extracomment>
        <source>Cannot start %1 to show the map.</source>
        <translation>Не вдається запустити %1, щоб показати мапу.</translation>
    </message>
    <message id="watcher.noNotifications">
        <source>No notification service answers on the session bus: devices left behind cannot be notified.</source>
        <translation>Жодна служба сповіщень не відповідає на сеансовій шині: повідомити про забуті пристрої не вийде.</translation>
    </message>
    <message id="watcher.scanningBursts">
        <source>Scanning for %1 s every %2 s.</source>
        <translation>Сканування по %1 с кожні %2 с.</translation>
    </message>
    <message id="watcher.scanningWithoutPause">
        <source>Scanning without pause.</source>
        <translation>Сканування без пауз.</translation>
    </message>
    <message id="watcher.watching">
        <source>Watching for devices left behind; saved devices are in %1</source>
        <translation>Відстеження забутих пристроїв; збережені пристрої — у %1</translation>
    </message>
    <message id="watcher.woke">
        <source>The computer woke: scanning goes on.</source>
        <translation>Комп’ютер вийшов із режиму сну: сканування триває.</translation>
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
    <message id="web.loading">
        <extracomment>Screen reader name of the spinner while a web page loads.</extracomment>
        <source>Loading</source>
        <translation>Завантаження</translation>
    </message>
    <message id="web.retry">
        <source>Try Again</source>
        <translation>Повторити</translation>
    </message>
</context>
</TS>
