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
        <translation>Bluetooth-подключение</translation>
    </message>
    <message id="details.holdStill">
        <source>Hold still</source>
        <translation>Замрите</translation>
    </message>
    <message id="details.id">
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message id="details.last">
        <source>Last Seen</source>
        <translation>Замечено</translation>
    </message>
    <message id="details.level">
        <source>Level RSSI</source>
        <translation>Уровень RSSI</translation>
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
    <message id="folder.cannotCreate">
        <source>Cannot create the data folder %1.</source>
        <translation>Не удаётся создать папку данных %1.</translation>
    </message>
    <message id="folder.otherOwner">
        <source>Wendlebrook does not use %1: the folder belongs to another user, who could read or change the saved devices. Choose a folder of your own with --data-dir.</source>
        <translation>Wendlebrook не использует %1: папка принадлежит другому пользователю, который может прочитать или изменить сохранённые устройства. Укажите свою папку с помощью --data-dir.</translation>
    </message>
    <message id="folder.writableByOthers">
        <source>Wendlebrook does not use %1: other users may write to the folder, and could change the saved devices. Make it yours alone (chmod 700 %1) or choose another folder with --data-dir.</source>
        <translation>Wendlebrook не использует %1: другие пользователи могут записывать в эту папку и изменить сохранённые устройства. Сделайте её доступной только себе (chmod 700 %1) или укажите другую папку с помощью --data-dir.</translation>
    </message>
    <message id="launch.cannotStartWindow">
        <source>Cannot start the window: %1: %2</source>
        <translation>Не удаётся открыть окно: %1: %2</translation>
    </message>
    <message id="map.allDevices">
        <source>All Devices</source>
        <translation>Все устройства</translation>
    </message>
    <message id="map.noTiles">
        <source>No map tiles are available</source>
        <translation>Фрагменты карты недоступны</translation>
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
    <message id="scanner.dayAgo">
        <source>1 day ago</source>
        <translation>1 день назад</translation>
    </message>
    <message id="scanner.daysAgo">
        <source>days ago</source>
        <translation>дн. назад</translation>
    </message>
    <message id="scanner.hourAgo">
        <source>1 hour ago</source>
        <translation>1 час назад</translation>
    </message>
    <message id="scanner.hoursAgo">
        <source>hours ago</source>
        <translation>ч. назад</translation>
    </message>
    <message id="scanner.minuteAgo">
        <source>1 minute ago</source>
        <translation>1 минуту назад</translation>
    </message>
    <message id="scanner.minutesAgo">
        <source>minutes ago</source>
        <translation>мин. назад</translation>
    </message>
    <message id="scanner.monthAgo">
        <source>1 month ago</source>
        <translation>1 месяц назад</translation>
    </message>
    <message id="scanner.monthsAgo">
        <source>months ago</source>
        <translation>мес. назад</translation>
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
    <message id="scanner.secondsAgo">
        <source>seconds ago</source>
        <translation>сек. назад</translation>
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
    <message id="scanner.weekAgo">
        <source>1 week ago</source>
        <translation>1 неделю назад</translation>
    </message>
    <message id="scanner.weeksAgo">
        <source>weeks ago</source>
        <translation>нед. назад</translation>
    </message>
    <message id="scanner.yearAgo">
        <source>1 year ago</source>
        <translation>1 год назад</translation>
    </message>
    <message id="scanner.yearsAgo">
        <source>years ago</source>
        <translation>г. назад</translation>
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
    <message id="test.text">
        <source>Sound will be produced at different frequencies.
 If you don’t hear any sound,
 this speaker doesn’t play the frequency or the device’s volume needs to be increased.</source>
        <translation>Звук будет воспроизводиться на разных частотах.
 Если вы ничего не слышите,
 этот динамик не воспроизводит такую частоту или нужно прибавить громкость устройства.</translation>
    </message>
</context>
<!-- The in-app share sheet and the web page viewer of the settings. -->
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
    <message id="web.retry">
        <source>Try Again</source>
        <translation>Повторить</translation>
    </message>
</context>
</TS>
