<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Localizable</name>
    <message id="action.continue">
        <source>Continue</source>
        <translation>Далее</translation>
    </message>
    <message id="action.done">
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message id="action.found">
        <source>I found it!</source>
        <translation>Нашлось!</translation>
    </message>
    <message id="action.save">
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message id="action.select">
        <source>Select Device</source>
        <translation>Выбор устройства</translation>
    </message>
    <message id="action.share">
        <source>Share Location</source>
        <translation>Поделиться местом</translation>
    </message>
    <message id="action.start">
        <source>Start Test</source>
        <translation>Начать тест</translation>
    </message>
    <message id="action.stop">
        <source>Stop Test</source>
        <translation>Остановить</translation>
    </message>
    <message id="alert.actionLeaveHere">
        <source>Leave It Here</source>
        <translation>Оставить здесь</translation>
    </message>
    <message id="alert.actionSnoozeHour">
        <source>Snooze 1 Hour</source>
        <translation>Отложить на 1 час</translation>
    </message>
    <message id="alert.actionUntilBack">
        <source>Until It Is Back</source>
        <translation>До возвращения</translation>
    </message>
    <message id="alert.bluetooth">
        <source>Bluetooth is Off</source>
        <translation>Bluetooth выключен</translation>
    </message>
    <message id="alert.bluetoothMissing">
        <source>Bluetooth is Not Available</source>
        <translation>Bluetooth недоступен</translation>
    </message>
    <message id="alert.cancel">
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message id="alert.highVolume">
        <source>High volume warning</source>
        <translation>Высокая громкость</translation>
    </message>
    <message id="alert.highVolumeSubtext">
        <source>A loud sound will be played, which may cause hearing damage!</source>
        <translation>Прозвучит громкий звук, который может повредить слух!</translation>
    </message>
    <message id="alert.leftBehind">
        <source>You left your %1 behind at %3. Its last known location is %2 away.</source>
        <translation>Вы забыли %1 в %3. Последнее известное место — в %2 от вас.</translation>
    </message>
    <message id="alert.locationPermission">
        <source>Please set location usage permission in settings for work</source>
        <translation>Для работы разрешите доступ к геопозиции в настройках</translation>
    </message>
    <message id="alert.locationTitle">
        <source>Location permission</source>
        <translation>Доступ к геопозиции</translation>
    </message>
    <message id="alert.no">
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message id="alert.noBluetoothAdapter">
        <source>No Bluetooth adapter was found. Plug one in or switch it on to see the devices around you.</source>
        <translation>Адаптер Bluetooth не найден. Подключите или включите его, чтобы видеть устройства вокруг.</translation>
    </message>
    <message id="alert.noBluetoothService">
        <source>The system's Bluetooth service (bluetoothd) is not running. Start it to see the devices around you.</source>
        <translation>Системная служба Bluetooth (bluetoothd) не запущена. Запустите её, чтобы видеть устройства вокруг.</translation>
    </message>
    <message id="alert.notificationPermission">
        <source>In order to send device loss notifications, the app needs to have a permission for that. Please go to the Settings and enable it.</source>
        <translation>Чтобы уведомлять о потере устройств, приложению нужно разрешение. Откройте «Настройки» и включите его.</translation>
    </message>
    <message id="alert.notificationTitle">
        <source>Notifications Permission</source>
        <translation>Разрешение на уведомления</translation>
    </message>
    <message id="alert.ok">
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message id="alert.rateUs">
        <source>Do You Like Wendlebrook?</source>
        <translation>Вам нравится Wendlebrook?</translation>
    </message>
    <message id="alert.storeTitle">
        <source>Saved Devices Cannot Be Opened</source>
        <translation>Не удаётся открыть сохранённые устройства</translation>
    </message>
    <message id="alert.storeUnavailable">
        <source>The saved devices in %1 cannot be opened: %2. Wendlebrook goes on without them, and devices cannot be saved, renamed or watched until the file can be opened again. The file is left as it is.</source>
        <translation>Не удаётся открыть сохранённые устройства в %1: %2. Wendlebrook продолжит работу без них, но сохранять, переименовывать и отслеживать устройства будет нельзя, пока файл снова не откроется. Файл останется без изменений.</translation>
    </message>
    <message id="alert.toUseBluetooth">
        <source>Bluetooth must be enable to track lost devices</source>
        <translation>Чтобы отслеживать потерянные устройства, включите Bluetooth</translation>
    </message>
    <message id="alert.watchPausedAsleep">
        <source>The computer was asleep: Wendlebrook cannot tell whether you left something behind.</source>
        <translation>Компьютер был в спящем режиме: Wendlebrook не может определить, не забыли ли вы что-нибудь.</translation>
    </message>
    <message id="alert.watchPausedBluetoothOff">
        <source>Bluetooth is off: Wendlebrook cannot tell whether you left something behind.</source>
        <translation>Bluetooth выключен: Wendlebrook не может определить, не забыли ли вы что-нибудь.</translation>
    </message>
    <message id="alert.watchPausedNoAdapter">
        <source>No Bluetooth adapter was found: Wendlebrook cannot tell whether you left something behind.</source>
        <translation>Адаптер Bluetooth не найден: Wendlebrook не может определить, не забыли ли вы что-нибудь.</translation>
    </message>
    <message id="alert.watchPausedNoService">
        <source>The system's Bluetooth service (bluetoothd) is not running: Wendlebrook cannot tell whether you left something behind.</source>
        <translation>Системная служба Bluetooth (bluetoothd) не запущена: Wendlebrook не может определить, не забыли ли вы что-нибудь.</translation>
    </message>
    <message id="alert.watchPausedNotPermitted">
        <source>Wendlebrook may not use Bluetooth: it cannot tell whether you left something behind.</source>
        <translation>У Wendlebrook нет доступа к Bluetooth: нельзя определить, не забыли ли вы что-нибудь.</translation>
    </message>
    <message id="alert.yes">
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message id="button.back">
        <extracomment>Screen reader name of the back arrow.</extracomment>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message id="button.deviceSettings">
        <extracomment>Screen reader name of the find screen's info button.</extracomment>
        <source>Device Settings</source>
        <translation>Настройки устройства</translation>
    </message>
    <message id="button.higherFrequency">
        <extracomment>Screen reader name of the speaker test's plus button.</extracomment>
        <source>Higher Frequency</source>
        <translation>Повысить частоту</translation>
    </message>
    <message id="button.lowerFrequency">
        <extracomment>Screen reader name of the speaker test's minus button.</extracomment>
        <source>Lower Frequency</source>
        <translation>Понизить частоту</translation>
    </message>
    <message id="button.myLocation">
        <extracomment>Screen reader name of the map's location button.</extracomment>
        <source>Show My Location</source>
        <translation>Показать мою геопозицию</translation>
    </message>
    <message id="button.playSound">
        <extracomment>Screen reader name of the find screen's sound button.</extracomment>
        <source>Play Sound</source>
        <translation>Воспроизвести звук</translation>
    </message>
    <message id="button.saveDevice">
        <extracomment>Screen reader name of the star button.</extracomment>
        <source>Save Device</source>
        <translation>Сохранить устройство</translation>
    </message>
    <message id="commandLine.background">
        <source>Keep scanning with no window, so that saved devices' positions stay current and a device left behind is notified. One such watcher runs per data folder.</source>
        <translation>Продолжать сканирование без окна, чтобы положение сохранённых устройств оставалось актуальным и приходили оповещения о забытых устройствах. Для каждой папки данных работает только один такой наблюдатель.</translation>
    </message>
    <message id="commandLine.backgroundWithList">
        <source>--background prints no list; use it without --list or --json.</source>
        <translation>--background не выводит список; используйте его без --list и --json.</translation>
    </message>
    <message id="commandLine.dataDir">
        <source>Keep the saved devices and the settings in &lt;dir&gt; instead of the standard locations.</source>
        <translation>Хранить сохранённые устройства и настройки в &lt;dir&gt;, а не в стандартных расположениях.</translation>
    </message>
    <message id="commandLine.demo">
        <source>Play a built-in walk with a dozen devices on a simulated radio, in a data folder of its own (unless --data-dir is given).</source>
        <translation>Воспроизвести встроенную прогулку с дюжиной устройств на имитации радиомодуля, в отдельной папке данных (если не указан --data-dir).</translation>
    </message>
    <message id="commandLine.demoOrScenario">
        <source>Use either --demo or --scenario, not both.</source>
        <translation>Используйте либо --demo, либо --scenario, но не оба сразу.</translation>
    </message>
    <message id="commandLine.description">
        <source>Wendlebrook finds lost Bluetooth devices: earbuds, headphones, speakers, watches, tags and more.</source>
        <translation>Wendlebrook находит потерянные Bluetooth-устройства: наушники-вкладыши, наушники, колонки, часы, метки и не только.</translation>
    </message>
    <message id="commandLine.exitNeedsScenario">
        <source>--exit-when-scenario-ends needs --scenario or --demo.</source>
        <translation>--exit-when-scenario-ends требует --scenario или --demo.</translation>
    </message>
    <message id="commandLine.exitWhenScenarioEnds">
        <source>Stop once the scenario has played to its end.</source>
        <translation>Завершить работу, когда сценарий будет воспроизведён до конца.</translation>
    </message>
    <message id="commandLine.find">
        <source>With --list or --json: follow the device with the identifier &lt;id&gt; as the find screen does, printing once a second its latest and smoothed signal and whether it grows warmer or colder, instead of the list.</source>
        <translation>С --list или --json: следить за устройством с идентификатором &lt;id&gt;, как на экране поиска, раз в секунду выводя вместо списка его последний и сглаженный сигнал и то, становится теплее или холоднее.</translation>
    </message>
    <message id="commandLine.findNeedsId">
        <source>--find needs a device identifier, such as 0000180d-0000-1000-8000-00805f9b34fb.</source>
        <translation>--find требует идентификатор устройства, например 0000180d-0000-1000-8000-00805f9b34fb.</translation>
    </message>
    <message id="commandLine.findWithList">
        <source>--find goes with --list or --json.</source>
        <translation>--find используется вместе с --list или --json.</translation>
    </message>
    <message id="commandLine.json">
        <source>Like --list, printing each list as one line of JSON.</source>
        <translation>Как --list, но каждый список выводится одной строкой JSON.</translation>
    </message>
    <message id="commandLine.list">
        <source>Print the device list in the terminal as it changes, at most once a second, instead of opening the window.</source>
        <translation>Выводить список устройств в терминал при каждом изменении, не чаще раза в секунду, вместо открытия окна.</translation>
    </message>
    <message id="commandLine.map">
        <source>Open the window on the map with the saved device &lt;id&gt; chosen, as a tap on its left-behind notification does. Any other value opens the window as usual.</source>
        <translation>Открыть окно на карте с выбранным сохранённым устройством &lt;id&gt;, как при нажатии на его оповещение о забытом устройстве. Любое другое значение открывает окно как обычно.</translation>
    </message>
    <message id="commandLine.mapInWindow">
        <source>--map opens the window; use it without --list, --json or --background.</source>
        <translation>--map открывает окно; используйте его без --list, --json и --background.</translation>
    </message>
    <message id="commandLine.needsFile">
        <source>%1 needs a file.</source>
        <translation>Для %1 нужно указать файл.</translation>
    </message>
    <message id="commandLine.needsFolder">
        <source>%1 needs a folder.</source>
        <translation>Для %1 нужно указать папку.</translation>
    </message>
    <message id="commandLine.nmea">
        <source>Take the positions from the NMEA track in &lt;file&gt;, replayed at its own pace, instead of the system's positioning service.</source>
        <translation>Брать координаты из NMEA-трека в &lt;file&gt;, воспроизводимого в его собственном темпе, вместо системной службы геопозиции.</translation>
    </message>
    <message id="commandLine.nmeaWithScenario">
        <source>--nmea is for the real radio; a scenario brings its own positions.</source>
        <translation>--nmea предназначен для настоящего радиомодуля; сценарий задаёт собственные координаты.</translation>
    </message>
    <message id="commandLine.output">
        <source>With --tone and --seconds: write the tone to the WAV file &lt;file&gt; (16-bit stereo, 44100 Hz) instead of playing it.</source>
        <translation>С --tone и --seconds: записать тон в WAV-файл &lt;file&gt; (16 бит, стерео, 44100 Гц) вместо воспроизведения.</translation>
    </message>
    <message id="commandLine.outputNeedsSeconds">
        <source>--output needs --seconds: how long the tone is.</source>
        <translation>--output требует --seconds — длительность тона.</translation>
    </message>
    <message id="commandLine.outputWithTone">
        <source>--output goes with --tone.</source>
        <translation>--output используется вместе с --tone.</translation>
    </message>
    <message id="commandLine.scenario">
        <source>Play &lt;file&gt; on a simulated radio and positions (the format is in the README).</source>
        <translation>Воспроизвести &lt;file&gt; на имитации радиомодуля и координат (формат описан в README).</translation>
    </message>
    <message id="commandLine.seconds">
        <source>Stop after &lt;n&gt; seconds.</source>
        <translation>Остановиться через &lt;n&gt; секунд.</translation>
    </message>
    <message id="commandLine.secondsNumber">
        <source>--seconds needs a number of seconds greater than 0.</source>
        <translation>--seconds требует число секунд больше 0.</translation>
    </message>
    <message id="commandLine.tiles">
        <source>Draw the map from the MBTiles &lt;file&gt; instead of fetching tiles from the web.</source>
        <translation>Рисовать карту из файла MBTiles &lt;file&gt;, а не загружать фрагменты из интернета.</translation>
    </message>
    <message id="commandLine.tone">
        <source>Play the speaker test's sine tone of &lt;hz&gt; hertz (0 to 25000), for --seconds or until stopped, instead of opening the window.</source>
        <translation>Воспроизвести синусоидальный тон проверки динамика частотой &lt;hz&gt; Гц (от 0 до 25000) в течение --seconds или до остановки, вместо открытия окна.</translation>
    </message>
    <message id="commandLine.toneAlone">
        <source>--tone only plays a tone; use it with --seconds and --output alone.</source>
        <translation>--tone только воспроизводит тон; используйте его лишь с --seconds и --output.</translation>
    </message>
    <message id="commandLine.toneFrequency">
        <source>--tone needs a frequency from 0 to 25000 hertz.</source>
        <translation>--tone требует частоту от 0 до 25000 Гц.</translation>
    </message>
    <message id="commandLine.toneLongest">
        <source>--tone plays for at most 20000 seconds.</source>
        <translation>--tone звучит не дольше 20000 секунд.</translation>
    </message>
    <message id="commandLine.tryHelp">
        <source>Try '--help' for the options.</source>
        <translation>Список параметров можно узнать с помощью «--help».</translation>
    </message>
    <message id="commandLine.unexpectedArgument">
        <source>Unexpected argument: %1</source>
        <translation>Неожиданный аргумент: %1</translation>
    </message>
    <message id="details.beeps">
        <source>Beeps</source>
        <translation>Пиканье</translation>
    </message>
    <message id="details.colder">
        <source>Colder</source>
        <translation>Холоднее</translation>
    </message>
    <message id="details.connect">
        <source>Connect Bluetooth</source>
        <translation>Подключено</translation>
    </message>
    <message id="details.enterName">
        <source>Enter Name</source>
        <translation>Введите имя</translation>
    </message>
    <message id="details.holdStill">
        <source>Hold still</source>
        <translation>Замрите</translation>
    </message>
    <message id="details.id">
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message id="details.keepWalking">
        <source>Keep walking</source>
        <translation>Продолжайте идти</translation>
    </message>
    <message id="details.last">
        <source>Last Seen</source>
        <translation>Замечено</translation>
    </message>
    <message id="details.level">
        <source>Level RSSI</source>
        <translation>Уровень RSSI</translation>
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
        <translation>Геопозиция</translation>
    </message>
    <message id="details.move">
        <source>Move around so that the 
signal increases</source>
        <translation>Двигайтесь, чтобы 
сигнал усиливался</translation>
    </message>
    <message id="details.name">
        <source>Device Name</source>
        <translation>Имя устройства</translation>
    </message>
    <message id="details.notification">
        <source>Notify When Lost</source>
        <translation>Уведомлять о потере</translation>
    </message>
    <message id="details.signalGraph">
        <extracomment>Screen reader name of the find screen's graph of the signal.</extracomment>
        <source>Signal strength over the last minute</source>
        <translation>Уровень сигнала за последнюю минуту</translation>
    </message>
    <message id="details.spokenSignal">
        <extracomment>Read by screen readers; %1 is the percentage in the find screen's circle ("45%").</extracomment>
        <source>Signal strength %1</source>
        <translation>Уровень сигнала %1</translation>
    </message>
    <message id="details.walkSlowly">
        <source>Walk slowly</source>
        <translation>Идите медленнее</translation>
    </message>
    <message id="details.warmer">
        <source>Warmer</source>
        <translation>Теплее</translation>
    </message>
    <message id="faq.answerHowToFind">
        <source>To find lost headphone, lock the other one in the case. Then refresh the device list. When your lost headphone appears in the list, click on it. Make sure you are using the phone your headphones are connected to.</source>
        <translation>Чтобы найти потерянный наушник, уберите второй в кейс и закройте его. Затем обновите список устройств. Когда потерянный наушник появится в списке, нажмите на него. Убедитесь, что вы пользуетесь тем телефоном, к которому подключены наушники.</translation>
    </message>
    <message id="faq.answerHowToFindCase">
        <source>The headphones case can be found if there is one or two headphones in it. The headphones case itself doesn't send a signal.</source>
        <translation>Кейс можно найти, если в нём лежит один или оба наушника. Сам кейс сигнал не передаёт.</translation>
    </message>
    <message id="faq.answerHowToFindTwo">
        <source>Two headphones can be detected only if they are not in the case and connected to your Phone.</source>
        <translation>Оба наушника можно обнаружить, только если они не в кейсе и подключены к вашему телефону.</translation>
    </message>
    <message id="faq.answerHowToUse">
        <source>Turn on Bluetooth in order to detect your lost device. Select the lost device from the list. A list of devices will appear after scanning. Move around slowly and follow the distance indicators on the screen.</source>
        <translation>Включите Bluetooth, чтобы обнаружить потерянное устройство. После сканирования появится список устройств — выберите в нём потерянное. Медленно перемещайтесь и следите за показателями расстояния на экране.</translation>
    </message>
    <message id="faq.answerWhyCantSee">
        <source>Devices may not be reflected in the application if they are turned off, not sending a Bluetooth signal, or are too far away from the system. Remember that your device must be on and actively broadcasting Bluetooth. Try retracing your steps to another area.</source>
        <translation>Устройство может не отображаться в приложении, если оно выключено, не передаёт сигнал Bluetooth или находится слишком далеко. Помните: устройство должно быть включено и активно передавать сигнал Bluetooth. Попробуйте пройти свой путь заново и поискать в другом месте.</translation>
    </message>
    <message id="faq.answerWhyUnstable">
        <source>The displayed signal strength is unstable due to the type of connection and possible obstacles between you and your device.</source>
        <translation>Уровень сигнала на экране меняется из-за типа соединения и возможных препятствий между вами и устройством.</translation>
    </message>
    <message id="faq.answerwhyMapScreen">
        <source>The Map screen displays and tracks devices added to favorites on the scan screen. Add a device to your favorites by clicking the star button. Once added, the device will appear on the screen's list and will be displayed with a tag on the map. Tap the tag for detailed device information.</source>
        <translation>На экране «Карта» отображаются и отслеживаются устройства, сохранённые на экране «Сканер». Чтобы сохранить устройство, нажмите кнопку со звёздочкой. После этого оно появится в списке на экране «Карта» и будет отмечено на карте меткой. Нажмите на метку, чтобы увидеть подробности об устройстве.</translation>
    </message>
    <message id="faq.howToFind">
        <source>How to find a single headphone?</source>
        <translation>Как найти один наушник?</translation>
    </message>
    <message id="faq.howToFindCase">
        <source>How to find the headphones case?</source>
        <translation>Как найти кейс от наушников?</translation>
    </message>
    <message id="faq.howToFindTwo">
        <source>How to find two headphones?</source>
        <translation>Как найти оба наушника?</translation>
    </message>
    <message id="faq.howToUse">
        <source>How to use the application?</source>
        <translation>Как пользоваться приложением?</translation>
    </message>
    <message id="faq.whyCantSee">
        <source>Why can't I see my device?</source>
        <translation>Почему я не вижу своё устройство?</translation>
    </message>
    <message id="faq.whyMapScreen">
        <source>Why don't devices appear on the map screen?</source>
        <translation>Почему на карте нет устройств?</translation>
    </message>
    <message id="faq.whyUnstable">
        <source>Why are the numbers unstable?</source>
        <translation>Почему показания нестабильны?</translation>
    </message>
    <message id="find.latest">
        <source>latest %1</source>
        <translation>последний %1</translation>
    </message>
    <message id="find.smoothed">
        <source>smoothed %1</source>
        <translation>сглаженный %1</translation>
    </message>
    <message id="folder.cannotCreate">
        <source>Cannot create the data folder %1.</source>
        <translation>Не удаётся создать папку данных %1.</translation>
    </message>
    <message id="folder.otherOwner">
        <source>Wendlebrook does not use %1: the folder belongs to another user, who could read or change the saved devices. Choose a folder of your own with --data-dir.</source>
        <translation>Wendlebrook не использует %1: папка принадлежит другому пользователю, который может прочитать или изменить сохранённые устройства. Укажите свою папку с помощью --data-dir.</translation>
    </message>
    <message id="folder.unsafeParent">
        <source>Wendlebrook does not use %1: other users may change the folder %2 above it, and could swap it for a folder of their own. Choose a folder with --data-dir whose parent folders only you or the system can change.</source>
        <translation>Wendlebrook не использует %1: другие пользователи могут изменять папку %2 над ней и подменить её своей. Выберите с помощью --data-dir папку, родительские папки которой можете изменять только вы или система.</translation>
    </message>
    <message id="folder.writableByOthers">
        <source>Wendlebrook does not use %1: other users may write to the folder, and could change the saved devices. Make it yours alone (chmod 700 %1) or choose another folder with --data-dir.</source>
        <translation>Wendlebrook не использует %1: другие пользователи могут записывать в эту папку и изменить сохранённые устройства. Сделайте её доступной только себе (chmod 700 %1) или укажите другую папку с помощью --data-dir.</translation>
    </message>
    <message id="launch.cannotLockWindow">
        <source>Cannot lock the data folder %1 for the window: %2</source>
        <translation>Не удаётся заблокировать папку данных %1 для окна: %2</translation>
    </message>
    <message id="launch.cannotOpenStore">
        <source>Cannot open the saved devices at %1: %2</source>
        <translation>Не удаётся открыть сохранённые устройства в %1: %2</translation>
    </message>
    <message id="launch.cannotStartWindow">
        <source>Cannot start the window: %1: %2</source>
        <translation>Не удаётся открыть окно: %1: %2</translation>
    </message>
    <message id="launch.windowNotAnswering">
        <source>A Wendlebrook window is already open on %1 but does not answer. Close it, or wait until it answers, and try again.</source>
        <translation>Окно Wendlebrook для %1 уже открыто, но не отвечает. Закройте его или дождитесь ответа и попробуйте снова.</translation>
    </message>
    <message id="leftBehind.allDevices">
        <extracomment>A safe place that keeps back the alerts of every watched device.</extracomment>
        <source>All devices</source>
        <translation>Все устройства</translation>
    </message>
    <message id="leftBehind.distance">
        <extracomment>Section title; shown in upper case.</extracomment>
        <source>Alert Distance</source>
        <translation>Радиус оповещения</translation>
    </message>
    <message id="leftBehind.distanceFooter">
        <source>An alert goes out when you are this far from where a watched device was last heard.</source>
        <translation>Оповещение придёт, когда вы окажетесь на таком расстоянии от места, где отслеживаемое устройство было замечено в последний раз.</translation>
    </message>
    <message id="leftBehind.endEarlier">
        <extracomment>Read by screen readers: the button that moves the end of the quiet hours a quarter of an hour earlier.</extracomment>
        <source>End earlier</source>
        <translation>Закончить раньше</translation>
    </message>
    <message id="leftBehind.endLater">
        <extracomment>Read by screen readers: the button that moves the end of the quiet hours a quarter of an hour later.</extracomment>
        <source>End later</source>
        <translation>Закончить позже</translation>
    </message>
    <message id="leftBehind.feet">
        <extracomment>%1 is a number of feet.</extracomment>
        <source>%1 ft</source>
        <translation>%1 фт</translation>
    </message>
    <message id="leftBehind.forgottenDevice">
        <extracomment>A safe place for one device that is no longer saved.</extracomment>
        <source>A forgotten device</source>
        <translation>Удалённое устройство</translation>
    </message>
    <message id="leftBehind.from">
        <extracomment>The start of the quiet hours.</extracomment>
        <source>From</source>
        <translation>С</translation>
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
        <translation>Название места</translation>
    </message>
    <message id="leftBehind.noSafePlaces">
        <extracomment>“Leave It Here” is the button of the left-behind notification (alert.actionLeaveHere).</extracomment>
        <source>No safe places. Choose “Leave It Here” on an alert to add one.</source>
        <translation>Безопасных мест нет. Чтобы добавить место, нажмите «Оставить здесь» в оповещении.</translation>
    </message>
    <message id="leftBehind.placeDetails">
        <extracomment>%1 is the place's radius (“150 m”), %2 the devices it is for (“All devices” or a device's name).</extracomment>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message id="leftBehind.quietHours">
        <extracomment>Section title, shown in upper case, and the name of its switch.</extracomment>
        <source>Quiet Hours</source>
        <translation>Тихие часы</translation>
    </message>
    <message id="leftBehind.quietHoursFooter">
        <source>Alerts that come up in these hours wait until they end.</source>
        <translation>Оповещения, возникшие в эти часы, придут после их окончания.</translation>
    </message>
    <message id="leftBehind.remove">
        <extracomment>The button that confirms removing a safe place.</extracomment>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message id="leftBehind.removeMessage">
        <extracomment>%1 is the safe place's name.</extracomment>
        <source>Alerts will go out again for devices left at %1.</source>
        <translation>Снова будут приходить оповещения об устройствах, забытых в месте «%1».</translation>
    </message>
    <message id="leftBehind.removePlace">
        <extracomment>Read by screen readers; %1 is the safe place's name.</extracomment>
        <source>Remove %1</source>
        <translation>Удалить %1</translation>
    </message>
    <message id="leftBehind.removeTitle">
        <source>Remove Safe Place?</source>
        <translation>Удалить безопасное место?</translation>
    </message>
    <message id="leftBehind.renamePlace">
        <extracomment>Read by screen readers; %1 is the safe place's name.</extracomment>
        <source>Rename %1</source>
        <translation>Переименовать %1</translation>
    </message>
    <message id="leftBehind.renameTitle">
        <source>Rename Safe Place</source>
        <translation>Переименовать место</translation>
    </message>
    <message id="leftBehind.safePlaces">
        <extracomment>Section title; shown in upper case.</extracomment>
        <source>Safe Places</source>
        <translation>Безопасные места</translation>
    </message>
    <message id="leftBehind.spokenPlace">
        <extracomment>Read by screen readers for a safe place: %1 its name, %2 its radius, %3 the devices it is for.</extracomment>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message id="leftBehind.startEarlier">
        <extracomment>Read by screen readers: the button that moves the start of the quiet hours a quarter of an hour earlier.</extracomment>
        <source>Start earlier</source>
        <translation>Начать раньше</translation>
    </message>
    <message id="leftBehind.startLater">
        <extracomment>Read by screen readers: the button that moves the start of the quiet hours a quarter of an hour later.</extracomment>
        <source>Start later</source>
        <translation>Начать позже</translation>
    </message>
    <message id="leftBehind.until">
        <extracomment>The end of the quiet hours.</extracomment>
        <source>Until</source>
        <translation>До</translation>
    </message>
    <message id="mail.deviceLabel">
        <source>Device:</source>
        <translation>Устройство:</translation>
    </message>
    <message id="mail.unknownMachine">
        <source>unknown</source>
        <translation>неизвестно</translation>
    </message>
    <message id="mail.errorMessage">
        <source>Your device has not been configured to send e-mails</source>
        <translation>На устройстве не настроена отправка электронной почты</translation>
    </message>
    <message id="mail.errorTitle">
        <source>Mail Error</source>
        <translation>Ошибка почты</translation>
    </message>
    <message id="mail.subject">
        <source>Wendlebrook - User Question</source>
        <translation>Wendlebrook — вопрос пользователя</translation>
    </message>
    <message id="mail.systemLabel">
        <source>iOS:</source>
        <translation>Система:</translation>
    </message>
    <message id="mail.versionLabel">
        <source>App Version:</source>
        <translation>Версия приложения:</translation>
    </message>
    <message id="map.allDevices">
        <source>All Devices</source>
        <translation>Все устройства</translation>
    </message>
    <message id="map.chooseDevice">
        <extracomment>Screen reader description of the button over the map that opens the device list.</extracomment>
        <source>Chooses the devices the map shows</source>
        <translation>Выбор устройств, показанных на карте</translation>
    </message>
    <message id="map.information">
        <extracomment>Screen reader name of the card with a device's details over the map.</extracomment>
        <source>Device Information</source>
        <translation>Информация об устройстве</translation>
    </message>
    <message id="map.keyboardHint">
        <extracomment>Screen reader description of the map.</extracomment>
        <source>Arrow keys move the map</source>
        <translation>Клавиши со стрелками перемещают карту</translation>
    </message>
    <message id="map.name">
        <extracomment>Screen reader name of the map.</extracomment>
        <source>Map</source>
        <translation>Карта</translation>
    </message>
    <message id="map.noTiles">
        <source>No map tiles are available</source>
        <translation>Фрагменты карты недоступны</translation>
    </message>
    <message id="map.shareText">
        <source>Location %1
 %2</source>
        <translation>Геопозиция устройства %1
 %2</translation>
    </message>
    <message id="map.tutorialDetails">
        <source>Tap to see detailed information about the device</source>
        <translation>Нажмите, чтобы увидеть подробности об устройстве</translation>
    </message>
    <message id="map.tutorialDisplay">
        <source>This screen displays and tracks devices you have added to your favorites on the scan screen</source>
        <translation>Здесь отображаются и отслеживаются устройства, которые вы сохранили на экране «Сканер»</translation>
    </message>
    <message id="measurement.feet">
        <source>Feet</source>
        <translation>Футы</translation>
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
        <translation>Метры</translation>
    </message>
    <message id="onboarding.first">
        <source>Find your 
lost devices</source>
        <translation>Найдите потерянные 
устройства</translation>
    </message>
    <message id="onboarding.second">
        <source>Detect devices 
near you</source>
        <translation>Устройства 
рядом с вами</translation>
    </message>
    <message id="onboarding.third">
        <source>Map view 
with location</source>
        <translation>Карта 
с геопозицией</translation>
    </message>
    <message id="safePlace.leftHere">
        <source>Where %1 was left</source>
        <translation>Где оставили %1</translation>
    </message>
    <message id="scanner.access">
        <source>Give the App Bluetooth Access to Continue</source>
        <translation>Разрешите приложению доступ к Bluetooth, чтобы продолжить</translation>
    </message>
    <message id="scanner.agoDays" numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>%n день назад</numerusform>
            <numerusform>%n дня назад</numerusform>
            <numerusform>%n дней назад</numerusform>
        </translation>
    </message>
    <message id="scanner.agoHours" numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>%n час назад</numerusform>
            <numerusform>%n часа назад</numerusform>
            <numerusform>%n часов назад</numerusform>
        </translation>
    </message>
    <message id="scanner.agoMinutes" numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>%n минуту назад</numerusform>
            <numerusform>%n минуты назад</numerusform>
            <numerusform>%n минут назад</numerusform>
        </translation>
    </message>
    <message id="scanner.agoMonths" numerus="yes">
        <source>%n months ago</source>
        <translation>
            <numerusform>%n месяц назад</numerusform>
            <numerusform>%n месяца назад</numerusform>
            <numerusform>%n месяцев назад</numerusform>
        </translation>
    </message>
    <message id="scanner.agoSeconds" numerus="yes">
        <source>%n seconds ago</source>
        <translation>
            <numerusform>%n секунду назад</numerusform>
            <numerusform>%n секунды назад</numerusform>
            <numerusform>%n секунд назад</numerusform>
        </translation>
    </message>
    <message id="scanner.agoWeeks" numerus="yes">
        <source>%n weeks ago</source>
        <translation>
            <numerusform>%n неделю назад</numerusform>
            <numerusform>%n недели назад</numerusform>
            <numerusform>%n недель назад</numerusform>
        </translation>
    </message>
    <message id="scanner.agoYears" numerus="yes">
        <source>%n years ago</source>
        <translation>
            <numerusform>%n год назад</numerusform>
            <numerusform>%n года назад</numerusform>
            <numerusform>%n лет назад</numerusform>
        </translation>
    </message>
    <message id="scanner.offline">
        <source>Offline</source>
        <translation>Не в сети</translation>
    </message>
    <message id="scanner.online">
        <source>Online</source>
        <translation>В сети</translation>
    </message>
    <message id="scanner.otherDevices">
        <source>Other Devices</source>
        <translation>Другие устройства</translation>
    </message>
    <message id="scanner.spokenDistance">
        <extracomment>Read by screen readers; %1 is the distance as the list shows it ("2m").</extracomment>
        <source>%1 away</source>
        <translation>на расстоянии %1</translation>
    </message>
    <message id="scanner.spokenNoDistance">
        <extracomment>Read by screen readers for a device without a signal.</extracomment>
        <source>distance unknown</source>
        <translation>расстояние неизвестно</translation>
    </message>
    <message id="scanner.spokenNoName">
        <extracomment>Read by screen readers for a device that advertises no name.</extracomment>
        <source>Unnamed device</source>
        <translation>Устройство без имени</translation>
    </message>
    <message id="scanner.spokenRow">
        <extracomment>A device row as screen readers read it: name, section, distance, last seen.</extracomment>
        <source>%1, %2, %3, %4</source>
        <translation>%1, %2, %3, %4</translation>
    </message>
    <message id="scanner.yourDevices">
        <source>Your Devices</source>
        <translation>Ваши устройства</translation>
    </message>
    <message id="settings.Distance">
        <source>Distance</source>
        <translation>Расстояние</translation>
    </message>
    <message id="settings.documents">
        <source>public documents</source>
        <translation>документы</translation>
    </message>
    <message id="settings.faq">
        <source>FAQ</source>
        <translation>Частые вопросы</translation>
    </message>
    <message id="settings.feedback">
        <source>feedback</source>
        <translation>обратная связь</translation>
    </message>
    <message id="settings.leftBehind">
        <source>Left-Behind Alerts</source>
        <translation>Оповещения о забытом</translation>
    </message>
    <message id="settings.other">
        <source>other</source>
        <translation>другое</translation>
    </message>
    <message id="settings.privacy">
        <source>Privacy Policy</source>
        <translation>Конфиденциальность</translation>
    </message>
    <message id="settings.rate">
        <source>Rate Us</source>
        <translation>Оцените нас</translation>
    </message>
    <message id="settings.share">
        <source>Share With Friends</source>
        <translation>Рассказать друзьям</translation>
    </message>
    <message id="settings.shareText">
        <source>This app will help you to find lost Bluetooth devices: </source>
        <translation>Это приложение поможет найти потерянные Bluetooth-устройства: </translation>
    </message>
    <message id="settings.support">
        <source>Support</source>
        <translation>Поддержка</translation>
    </message>
    <message id="settings.terms">
        <source>Terms of Use</source>
        <translation>Условия использования</translation>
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
        <translation>Настройки</translation>
    </message>
    <message id="tabBar.test">
        <source>Test Device</source>
        <translation>Проверка</translation>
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
        <translation>Звук будет воспроизводиться на разных частотах.
 Если вы ничего не слышите,
 этот динамик не воспроизводит такую частоту или нужно прибавить громкость устройства.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message id="share.copy">
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message id="share.mail">
        <source>Send by Mail</source>
        <translation>Отправить по почте</translation>
    </message>
    <message id="share.openLink">
        <source>Open Link</source>
        <translation>Открыть ссылку</translation>
    </message>
    <message id="share.cannotOpenLink">
        <source>No application can open this link</source>
        <translation>Эту ссылку нечем открыть</translation>
    </message>
    <message id="share.title">
        <extracomment>Screen reader name of the share sheet.</extracomment>
        <source>Share</source>
        <translation>Поделиться</translation>
    </message>
    <message id="tone.cannotWrite">
        <source>Cannot write %1: %2</source>
        <translation>Не удаётся записать %1: %2</translation>
    </message>
    <message id="tone.noOutputWhileWriting">
        <source>No audio output while writing a file</source>
        <translation>Во время записи в файл звук не выводится</translation>
    </message>
    <message id="watcher.alreadyRunning">
        <source>A background watcher is already running for %1 (process %2). Only one may watch a data folder.</source>
        <translation>Фоновый наблюдатель для %1 уже запущен (процесс %2). Папку данных может отслеживать только один наблюдатель.</translation>
    </message>
    <message id="watcher.asleep">
        <source>The computer goes to sleep: scanning stops.</source>
        <translation>Компьютер переходит в спящий режим: сканирование остановлено.</translation>
    </message>
    <message id="watcher.cannotLock">
        <source>Cannot lock the data folder %1 for the background watcher.</source>
        <translation>Не удаётся заблокировать папку данных %1 для фонового наблюдателя.</translation>
    </message>
    <message id="watcher.cannotShowMap">
        <extracomment>%1 is the path of the program that was to open the window.</extracomment>
        <source>Cannot start %1 to show the map.</source>
        <translation>Не удаётся запустить %1, чтобы показать карту.</translation>
    </message>
    <message id="watcher.noNotifications">
        <source>No notification service answers on the session bus: devices left behind cannot be notified.</source>
        <translation>Ни одна служба уведомлений не отвечает на сеансовой шине: сообщить о забытых устройствах не удастся.</translation>
    </message>
    <message id="watcher.scanningBursts">
        <source>Scanning for %1 s every %2 s.</source>
        <translation>Сканирование по %1 с каждые %2 с.</translation>
    </message>
    <message id="watcher.scanningWithoutPause">
        <source>Scanning without pause.</source>
        <translation>Сканирование без пауз.</translation>
    </message>
    <message id="watcher.watching">
        <source>Watching for devices left behind; saved devices are in %1</source>
        <translation>Отслеживание забытых устройств; сохранённые устройства находятся в %1</translation>
    </message>
    <message id="watcher.woke">
        <source>The computer woke: scanning goes on.</source>
        <translation>Компьютер вышел из спящего режима: сканирование продолжается.</translation>
    </message>
    <message id="web.failedTitle">
        <source>This page could not be loaded</source>
        <translation>Не удалось загрузить страницу</translation>
    </message>
    <message id="web.failedMessage">
        <source>Check your internet connection and try again.</source>
        <translation>Проверьте подключение к интернету и повторите попытку.</translation>
    </message>
    <message id="web.cannotOpenLink">
        <source>No application can open this link</source>
        <translation>Эту ссылку нечем открыть</translation>
    </message>
    <message id="web.invalidAddress">
        <source>The address of this page is not valid.</source>
        <translation>Недопустимый адрес страницы.</translation>
    </message>
    <message id="web.loading">
        <extracomment>Screen reader name of the spinner while a web page loads.</extracomment>
        <source>Loading</source>
        <translation>Загрузка</translation>
    </message>
    <message id="web.retry">
        <source>Try Again</source>
        <translation>Повторить</translation>
    </message>
</context>
</TS>
