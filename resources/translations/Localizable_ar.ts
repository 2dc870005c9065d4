<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>Localizable</name>
    <message id="action.continue">
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
    <message id="action.done">
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message id="action.found">
        <source>I found it!</source>
        <translation>وجدته!</translation>
    </message>
    <message id="action.save">
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message id="action.select">
        <source>Select Device</source>
        <translation>اختيار جهاز</translation>
    </message>
    <message id="action.share">
        <source>Share Location</source>
        <translation>مشاركة الموقع</translation>
    </message>
    <message id="action.start">
        <source>Start Test</source>
        <translation>بدء الاختبار</translation>
    </message>
    <message id="action.stop">
        <source>Stop Test</source>
        <translation>إيقاف الاختبار</translation>
    </message>
    <message id="alert.actionLeaveHere">
        <source>Leave It Here</source>
        <translation>اتركه هنا</translation>
    </message>
    <message id="alert.actionSnoozeHour">
        <source>Snooze 1 Hour</source>
        <translation>تأجيل ساعة</translation>
    </message>
    <message id="alert.actionUntilBack">
        <source>Until It Is Back</source>
        <translation>حتى يعود</translation>
    </message>
    <message id="alert.bluetooth">
        <source>Bluetooth is Off</source>
        <translation>البلوتوث متوقف</translation>
    </message>
    <message id="alert.bluetoothMissing">
        <source>Bluetooth is Not Available</source>
        <translation>البلوتوث غير متوفر</translation>
    </message>
    <message id="alert.cancel">
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message id="alert.highVolume">
        <source>High volume warning</source>
        <translation>تحذير: صوت مرتفع</translation>
    </message>
    <message id="alert.highVolumeSubtext">
        <source>A loud sound will be played, which may cause hearing damage!</source>
        <translation>سيُشغَّل صوت عالٍ قد يضر بسمعك!</translation>
    </message>
    <message id="alert.leftBehind">
        <source>You left your %1 behind at %3. Its last known location is %2 away.</source>
        <translation>نسيت %1 عند الساعة %3. آخر موقع معروف له على بعد %2.</translation>
    </message>
    <message id="alert.locationPermission">
        <source>Please set location usage permission in settings for work</source>
        <translation>اسمح باستخدام الموقع من الإعدادات ليعمل التطبيق</translation>
    </message>
    <message id="alert.locationTitle">
        <source>Location permission</source>
        <translation>إذن الموقع</translation>
    </message>
    <message id="alert.no">
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message id="alert.noBluetoothAdapter">
        <source>No Bluetooth adapter was found. Plug one in or switch it on to see the devices around you.</source>
        <translation>لم يُعثر على محوّل بلوتوث. صِله أو شغّله لترى الأجهزة من حولك.</translation>
    </message>
    <message id="alert.noBluetoothService">
        <source>The system's Bluetooth service (bluetoothd) is not running. Start it to see the devices around you.</source>
        <translation>خدمة البلوتوث في النظام (bluetoothd) لا تعمل. شغّلها لترى الأجهزة من حولك.</translation>
    </message>
    <message id="alert.notificationPermission">
        <source>In order to send device loss notifications, the app needs to have a permission for that. Please go to the Settings and enable it.</source>
        <translation>يحتاج التطبيق إلى إذن لإرسال إشعارات فقدان الأجهزة. يُرجى فتح «الإعدادات» وتفعيله.</translation>
    </message>
    <message id="alert.notificationTitle">
        <source>Notifications Permission</source>
        <translation>إذن الإشعارات</translation>
    </message>
    <message id="alert.ok">
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message id="alert.rateUs">
        <source>Do You Like Wendlebrook?</source>
        <translation>هل يعجبك Wendlebrook؟</translation>
    </message>
    <message id="alert.storeTitle">
        <source>Saved Devices Cannot Be Opened</source>
        <translation>تعذّر فتح الأجهزة المحفوظة</translation>
    </message>
    <message id="alert.storeUnavailable">
        <source>The saved devices in %1 cannot be opened: %2. Wendlebrook goes on without them, and devices cannot be saved, renamed or watched until the file can be opened again. The file is left as it is.</source>
        <translation>تعذّر فتح الأجهزة المحفوظة في %1: %2. سيواصل Wendlebrook العمل من دونها، ولن يمكن حفظ الأجهزة أو إعادة تسميتها أو مراقبتها حتى يُفتح الملف مجددًا. لن يُغيَّر الملف.</translation>
    </message>
    <message id="alert.toUseBluetooth">
        <source>Bluetooth must be enable to track lost devices</source>
        <translation>يجب تشغيل البلوتوث لتتبّع الأجهزة المفقودة</translation>
    </message>
    <message id="alert.watchPausedAsleep">
        <source>The computer was asleep: Wendlebrook cannot tell whether you left something behind.</source>
        <translation>كان الحاسوب في وضع السكون: لا يستطيع Wendlebrook معرفة ما إذا كنت قد نسيت شيئًا.</translation>
    </message>
    <message id="alert.watchPausedBluetoothOff">
        <source>Bluetooth is off: Wendlebrook cannot tell whether you left something behind.</source>
        <translation>البلوتوث متوقف: لا يستطيع Wendlebrook معرفة ما إذا كنت قد نسيت شيئًا.</translation>
    </message>
    <message id="alert.watchPausedNoAdapter">
        <source>No Bluetooth adapter was found: Wendlebrook cannot tell whether you left something behind.</source>
        <translation>لم يُعثر على محوّل بلوتوث: لا يستطيع Wendlebrook معرفة ما إذا كنت قد نسيت شيئًا.</translation>
    </message>
    <message id="alert.watchPausedNoService">
        <source>The system's Bluetooth service (bluetoothd) is not running: Wendlebrook cannot tell whether you left something behind.</source>
        <translation>خدمة البلوتوث في النظام (bluetoothd) لا تعمل: لا يستطيع Wendlebrook معرفة ما إذا كنت قد نسيت شيئًا.</translation>
    </message>
    <message id="alert.watchPausedNotPermitted">
        <source>Wendlebrook may not use Bluetooth: it cannot tell whether you left something behind.</source>
        <translation>لا يُسمح لتطبيق Wendlebrook باستخدام البلوتوث: لا يمكنه معرفة ما إذا كنت قد نسيت شيئًا.</translation>
    </message>
    <message id="alert.yes">
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message id="button.back">
        <extracomment>Screen reader name of the back arrow.</extracomment>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message id="button.deviceSettings">
        <extracomment>Screen reader name of the find screen's info button.</extracomment>
        <source>Device Settings</source>
        <translation>إعدادات الجهاز</translation>
    </message>
    <message id="button.higherFrequency">
        <extracomment>Screen reader name of the speaker test's plus button.</extracomment>
        <source>Higher Frequency</source>
        <translation>رفع التردد</translation>
    </message>
    <message id="button.lowerFrequency">
        <extracomment>Screen reader name of the speaker test's minus button.</extracomment>
        <source>Lower Frequency</source>
        <translation>خفض التردد</translation>
    </message>
    <message id="button.myLocation">
        <extracomment>Screen reader name of the map's location button.</extracomment>
        <source>Show My Location</source>
        <translation>إظهار موقعي</translation>
    </message>
    <message id="button.playSound">
        <extracomment>Screen reader name of the find screen's sound button.</extracomment>
        <source>Play Sound</source>
        <translation>تشغيل صوت</translation>
    </message>
    <message id="button.saveDevice">
        <extracomment>Screen reader name of the star button.</extracomment>
        <source>Save Device</source>
        <translation>حفظ الجهاز</translation>
    </message>
    <message id="commandLine.background">
        <source>Keep scanning with no window, so that saved devices' positions stay current and a device left behind is notified. One such watcher runs per data folder.</source>
        <translation>مواصلة المسح دون نافذة، لتبقى مواقع الأجهزة المحفوظة محدَّثة ويصلك تنبيه إذا نسيت جهازًا. يعمل مراقب واحد فقط من هذا النوع لكل مجلد بيانات.</translation>
    </message>
    <message id="commandLine.backgroundWithList">
        <source>--background prints no list; use it without --list or --json.</source>
        <translation>لا يطبع --background أي قائمة؛ استخدمه دون --list أو --json.</translation>
    </message>
    <message id="commandLine.dataDir">
        <source>Keep the saved devices and the settings in &lt;dir&gt; instead of the standard locations.</source>
        <translation>الاحتفاظ بالأجهزة المحفوظة والإعدادات في &lt;dir&gt; بدلًا من المواضع القياسية.</translation>
    </message>
    <message id="commandLine.demo">
        <source>Play a built-in walk with a dozen devices on a simulated radio, in a data folder of its own (unless --data-dir is given).</source>
        <translation>تشغيل جولة مدمجة مع اثني عشر جهازًا على وحدة لاسلكية مُحاكاة، في مجلد بيانات خاص بها (ما لم يُحدَّد --data-dir).</translation>
    </message>
    <message id="commandLine.demoOrScenario">
        <source>Use either --demo or --scenario, not both.</source>
        <translation>استخدم إما --demo أو --scenario، لا كليهما.</translation>
    </message>
    <message id="commandLine.description">
        <source>Wendlebrook finds lost Bluetooth devices: earbuds, headphones, speakers, watches, tags and more.</source>
        <translation>يعثر Wendlebrook على أجهزة البلوتوث المفقودة: سماعات الأذن وسماعات الرأس ومكبّرات الصوت والساعات وعلامات التتبّع وغيرها.</translation>
    </message>
    <message id="commandLine.exitNeedsScenario">
        <source>--exit-when-scenario-ends needs --scenario or --demo.</source>
        <translation>يتطلب --exit-when-scenario-ends الخيار --scenario أو --demo.</translation>
    </message>
    <message id="commandLine.exitWhenScenarioEnds">
        <source>Stop once the scenario has played to its end.</source>
        <translation>التوقف بعد انتهاء تشغيل السيناريو حتى آخره.</translation>
    </message>
    <message id="commandLine.find">
        <source>With --list or --json: follow the device with the identifier &lt;id&gt; as the find screen does, printing once a second its latest and smoothed signal and whether it grows warmer or colder, instead of the list.</source>
        <translation>مع --list أو --json: تتبّع الجهاز ذي المعرّف &lt;id&gt; كما تفعل شاشة البحث، مع طباعة آخر إشارة له والإشارة المُنعَّمة مرة كل ثانية، وما إذا كانت تزداد دفئًا أو برودة، بدلًا من القائمة.</translation>
    </message>
    <message id="commandLine.findNeedsId">
        <source>--find needs a device identifier, such as 0000180d-0000-1000-8000-00805f9b34fb.</source>
        <translation>يتطلب --find معرّف جهاز، مثل 0000180d-0000-1000-8000-00805f9b34fb.</translation>
    </message>
    <message id="commandLine.findWithList">
        <source>--find goes with --list or --json.</source>
        <translation>يُستخدم --find مع --list أو --json.</translation>
    </message>
    <message id="commandLine.json">
        <source>Like --list, printing each list as one line of JSON.</source>
        <translation>مثل --list، مع طباعة كل قائمة في سطر JSON واحد.</translation>
    </message>
    <message id="commandLine.list">
        <source>Print the device list in the terminal as it changes, at most once a second, instead of opening the window.</source>
        <translation>طباعة قائمة الأجهزة في الطرفية كلما تغيّرت، مرة في الثانية على الأكثر، بدلًا من فتح النافذة.</translation>
    </message>
    <message id="commandLine.map">
        <source>Open the window on the map with the saved device &lt;id&gt; chosen, as a tap on its left-behind notification does. Any other value opens the window as usual.</source>
        <translation>افتح النافذة على الخريطة مع اختيار الجهاز المحفوظ &lt;id&gt;، كما يفعل النقر على تنبيه نسيانه. أي قيمة أخرى تفتح النافذة كالمعتاد.</translation>
    </message>
    <message id="commandLine.mapInWindow">
        <source>--map opens the window; use it without --list, --json or --background.</source>
        <translation>الخيار --map يفتح النافذة؛ استخدمه دون --list أو --json أو --background.</translation>
    </message>
    <message id="commandLine.needsFile">
        <source>%1 needs a file.</source>
        <translation>يتطلب %1 ملفًا.</translation>
    </message>
    <message id="commandLine.needsFolder">
        <source>%1 needs a folder.</source>
        <translation>يتطلب %1 مجلدًا.</translation>
    </message>
    <message id="commandLine.nmea">
        <source>Take the positions from the NMEA track in &lt;file&gt;, replayed at its own pace, instead of the system's positioning service.</source>
        <translation>أخذ المواقع من مسار NMEA في &lt;file&gt;، يُعاد تشغيله بسرعته الأصلية، بدلًا من خدمة تحديد الموقع في النظام.</translation>
    </message>
    <message id="commandLine.nmeaWithScenario">
        <source>--nmea is for the real radio; a scenario brings its own positions.</source>
        <translation>الخيار --nmea مخصص للوحدة اللاسلكية الحقيقية؛ فالسيناريو يأتي بمواقعه الخاصة.</translation>
    </message>
    <message id="commandLine.output">
        <source>With --tone and --seconds: write the tone to the WAV file &lt;file&gt; (16-bit stereo, 44100 Hz) instead of playing it.</source>
        <translation>مع --tone و--seconds: كتابة النغمة في ملف WAV &lt;file&gt; (16 بت، ستيريو، 44100 هرتز) بدلًا من تشغيلها.</translation>
    </message>
    <message id="commandLine.outputNeedsSeconds">
        <source>--output needs --seconds: how long the tone is.</source>
        <translation>يتطلب --output الخيار --seconds: مدة النغمة.</translation>
    </message>
    <message id="commandLine.outputWithTone">
        <source>--output goes with --tone.</source>
        <translation>يُستخدم --output مع --tone.</translation>
    </message>
    <message id="commandLine.scenario">
        <source>Play &lt;file&gt; on a simulated radio and positions (the format is in the README).</source>
        <translation>تشغيل &lt;file&gt; على وحدة لاسلكية ومواقع مُحاكاة (الصيغة موضّحة في README).</translation>
    </message>
    <message id="commandLine.seconds">
        <source>Stop after &lt;n&gt; seconds.</source>
        <translation>التوقف بعد &lt;n&gt; ثانية.</translation>
    </message>
    <message id="commandLine.secondsNumber">
        <source>--seconds needs a number of seconds greater than 0.</source>
        <translation>يتطلب --seconds عددًا من الثواني أكبر من 0.</translation>
    </message>
    <message id="commandLine.tiles">
        <source>Draw the map from the MBTiles &lt;file&gt; instead of fetching tiles from the web.</source>
        <translation>رسم الخريطة من ملف MBTiles &lt;file&gt; بدلًا من جلب أجزائها من الإنترنت.</translation>
    </message>
    <message id="commandLine.tone">
        <source>Play the speaker test's sine tone of &lt;hz&gt; hertz (0 to 25000), for --seconds or until stopped, instead of opening the window.</source>
        <translation>تشغيل النغمة الجيبية لاختبار المكبّر بتردد &lt;hz&gt; هرتز (من 0 إلى 25000)، طوال --seconds أو حتى الإيقاف، بدلًا من فتح النافذة.</translation>
    </message>
    <message id="commandLine.toneAlone">
        <source>--tone only plays a tone; use it with --seconds and --output alone.</source>
        <translation>يكتفي --tone بتشغيل نغمة؛ استخدمه مع --seconds و--output فقط.</translation>
    </message>
    <message id="commandLine.toneFrequency">
        <source>--tone needs a frequency from 0 to 25000 hertz.</source>
        <translation>يتطلب --tone ترددًا من 0 إلى 25000 هرتز.</translation>
    </message>
    <message id="commandLine.toneLongest">
        <source>--tone plays for at most 20000 seconds.</source>
        <translation>لا يتجاوز تشغيل --tone مدة 20000 ثانية.</translation>
    </message>
    <message id="commandLine.tryHelp">
        <source>Try '--help' for the options.</source>
        <translation>جرّب «--help» لعرض الخيارات.</translation>
    </message>
    <message id="commandLine.unexpectedArgument">
        <source>Unexpected argument: %1</source>
        <translation>وسيط غير متوقع: %1</translation>
    </message>
    <message id="details.beeps">
        <source>Beeps</source>
        <translation>صفير</translation>
    </message>
    <message id="details.colder">
        <source>Colder</source>
        <translation>أبرد</translation>
    </message>
    <message id="details.connect">
        <source>Connect Bluetooth</source>
        <translation>اتصال البلوتوث</translation>
    </message>
    <message id="details.enterName">
        <source>Enter Name</source>
        <translation>أدخل الاسم</translation>
    </message>
    <message id="details.holdStill">
        <source>Hold still</source>
        <translation>اثبت مكانك</translation>
    </message>
    <message id="details.id">
        <source>ID</source>
        <translation>المعرّف</translation>
    </message>
    <message id="details.keepWalking">
        <source>Keep walking</source>
        <translation>واصل المشي</translation>
    </message>
    <message id="details.last">
        <source>Last Seen</source>
        <translation>آخر ظهور</translation>
    </message>
    <message id="details.level">
        <source>Level RSSI</source>
        <translation>مستوى RSSI</translation>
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
        <translation>الموقع</translation>
    </message>
    <message id="details.move">
        <source>Move around so that the 
signal increases</source>
        <translation>تحرّك حتى 
تقوى الإشارة</translation>
    </message>
    <message id="details.name">
        <source>Device Name</source>
        <translation>اسم الجهاز</translation>
    </message>
    <message id="details.notification">
        <source>Notify When Lost</source>
        <translation>إشعار عند الفقدان</translation>
    </message>
    <message id="details.signalGraph">
        <extracomment>Screen reader name of the find screen's graph of the signal.</extracomment>
        <source>Signal strength over the last minute</source>
        <translation>قوة الإشارة خلال الدقيقة الأخيرة</translation>
    </message>
    <message id="details.spokenSignal">
        <extracomment>Read by screen readers; %1 is the percentage in the find screen's circle ("45%").</extracomment>
        <source>Signal strength %1</source>
        <translation>قوة الإشارة %1</translation>
    </message>
    <message id="details.walkSlowly">
        <source>Walk slowly</source>
        <translation>امشِ ببطء</translation>
    </message>
    <message id="details.warmer">
        <source>Warmer</source>
        <translation>أدفأ</translation>
    </message>
    <message id="faq.answerHowToFind">
        <source>To find lost headphone, lock the other one in the case. Then refresh the device list. When your lost headphone appears in the list, click on it. Make sure you are using the phone your headphones are connected to.</source>
        <translation>للعثور على سماعة مفقودة، ضع الأخرى في علبتها وأغلقها. ثم حدّث قائمة الأجهزة. وعندما تظهر السماعة المفقودة في القائمة، اضغط عليها. تأكّد من أنك تستخدم الهاتف المتصلة به سماعاتك.</translation>
    </message>
    <message id="faq.answerHowToFindCase">
        <source>The headphones case can be found if there is one or two headphones in it. The headphones case itself doesn't send a signal.</source>
        <translation>يمكن العثور على علبة السماعات إذا كانت فيها سماعة واحدة أو اثنتان، فالعلبة نفسها لا ترسل أي إشارة.</translation>
    </message>
    <message id="faq.answerHowToFindTwo">
        <source>Two headphones can be detected only if they are not in the case and connected to your Phone.</source>
        <translation>لا يمكن اكتشاف السماعتين إلا إذا كانتا خارج العلبة ومتصلتين بهاتفك.</translation>
    </message>
    <message id="faq.answerHowToUse">
        <source>Turn on Bluetooth in order to detect your lost device. Select the lost device from the list. A list of devices will appear after scanning. Move around slowly and follow the distance indicators on the screen.</source>
        <translation>شغّل البلوتوث لاكتشاف جهازك المفقود. بعد المسح تظهر قائمة بالأجهزة، فاختر منها الجهاز المفقود. تحرّك ببطء وتابع مؤشرات المسافة على الشاشة.</translation>
    </message>
    <message id="faq.answerWhyCantSee">
        <source>Devices may not be reflected in the application if they are turned off, not sending a Bluetooth signal, or are too far away from the system. Remember that your device must be on and actively broadcasting Bluetooth. Try retracing your steps to another area.</source>
        <translation>قد لا تظهر الأجهزة في التطبيق إذا كانت مطفأة أو لا ترسل إشارة بلوتوث أو كانت بعيدة جدًا. تذكّر أن جهازك يجب أن يكون قيد التشغيل ويبث إشارة بلوتوث. جرّب أن تعود أدراجك وتبحث في مكان آخر.</translation>
    </message>
    <message id="faq.answerWhyUnstable">
        <source>The displayed signal strength is unstable due to the type of connection and possible obstacles between you and your device.</source>
        <translation>تتذبذب قوة الإشارة المعروضة بسبب نوع الاتصال والعوائق المحتملة بينك وبين جهازك.</translation>
    </message>
    <message id="faq.answerwhyMapScreen">
        <source>The Map screen displays and tracks devices added to favorites on the scan screen. Add a device to your favorites by clicking the star button. Once added, the device will appear on the screen's list and will be displayed with a tag on the map. Tap the tag for detailed device information.</source>
        <translation>تعرض شاشة «الخريطة» الأجهزة التي حفظتها من شاشة «المسح» وتتتبّعها. لحفظ جهاز، اضغط زر النجمة. بعد ذلك يظهر الجهاز في قائمة الشاشة ويُعرض على الخريطة بعلامة. اضغط على العلامة لعرض معلومات الجهاز بالتفصيل.</translation>
    </message>
    <message id="faq.howToFind">
        <source>How to find a single headphone?</source>
        <translation>كيف أجد سماعة واحدة؟</translation>
    </message>
    <message id="faq.howToFindCase">
        <source>How to find the headphones case?</source>
        <translation>كيف أجد علبة السماعات؟</translation>
    </message>
    <message id="faq.howToFindTwo">
        <source>How to find two headphones?</source>
        <translation>كيف أجد السماعتين معًا؟</translation>
    </message>
    <message id="faq.howToUse">
        <source>How to use the application?</source>
        <translation>كيف أستخدم التطبيق؟</translation>
    </message>
    <message id="faq.whyCantSee">
        <source>Why can't I see my device?</source>
        <translation>لماذا لا أرى جهازي؟</translation>
    </message>
    <message id="faq.whyMapScreen">
        <source>Why don't devices appear on the map screen?</source>
        <translation>لماذا لا تظهر الأجهزة على شاشة الخريطة؟</translation>
    </message>
    <message id="faq.whyUnstable">
        <source>Why are the numbers unstable?</source>
        <translation>لماذا الأرقام غير مستقرة؟</translation>
    </message>
    <message id="find.latest">
        <source>latest %1</source>
        <translation>آخر قراءة %1</translation>
    </message>
    <message id="find.smoothed">
        <source>smoothed %1</source>
        <translation>بعد التنعيم %1</translation>
    </message>
    <message id="folder.cannotCreate">
        <source>Cannot create the data folder %1.</source>
        <translation>تعذّر إنشاء مجلد البيانات %1.</translation>
    </message>
    <message id="folder.otherOwner">
        <source>Wendlebrook does not use %1: the folder belongs to another user, who could read or change the saved devices. Choose a folder of your own with --data-dir.</source>
        <translation>لا يستخدم Wendlebrook المجلد %1: فهو ملك لمستخدم آخر قد يقرأ الأجهزة المحفوظة أو يغيّرها. اختر مجلدًا خاصًا بك عبر --data-dir.</translation>
    </message>
    <message id="folder.unsafeParent">
        <source>Wendlebrook does not use %1: other users may change the folder %2 above it, and could swap it for a folder of their own. Choose a folder with --data-dir whose parent folders only you or the system can change.</source>
        <translation>لا يستخدم Wendlebrook المجلد %1: يمكن لمستخدمين آخرين تغيير المجلد %2 الذي يحتويه واستبداله بمجلد لهم. اختر باستخدام ‎--data-dir مجلدًا لا يستطيع تغيير المجلدات التي فوقه إلا أنت أو النظام.</translation>
    </message>
    <message id="folder.writableByOthers">
        <source>Wendlebrook does not use %1: other users may write to the folder, and could change the saved devices. Make it yours alone (chmod 700 %1) or choose another folder with --data-dir.</source>
        <translation>لا يستخدم Wendlebrook المجلد %1: إذ يمكن لمستخدمين آخرين الكتابة فيه وتغيير الأجهزة المحفوظة. اجعله خاصًا بك وحدك (chmod 700 %1) أو اختر مجلدًا آخر عبر --data-dir.</translation>
    </message>
    <message id="launch.cannotLockWindow">
        <source>Cannot lock the data folder %1 for the window: %2</source>
        <translation>تعذّر قفل مجلد البيانات %1 للنافذة: %2</translation>
    </message>
    <message id="launch.cannotOpenStore">
        <source>Cannot open the saved devices at %1: %2</source>
        <translation>تعذّر فتح الأجهزة المحفوظة في %1: %2</translation>
    </message>
    <message id="launch.cannotStartWindow">
        <source>Cannot start the window: %1: %2</source>
        <translation>تعذّر فتح النافذة: %1: %2</translation>
    </message>
    <message id="launch.windowNotAnswering">
        <source>A Wendlebrook window is already open on %1 but does not answer. Close it, or wait until it answers, and try again.</source>
        <translation>نافذة Wendlebrook مفتوحة بالفعل على %1 لكنها لا تستجيب. أغلقها أو انتظر حتى تستجيب، ثم حاول مرة أخرى.</translation>
    </message>
    <message id="leftBehind.allDevices">
        <extracomment>A safe place that keeps back the alerts of every watched device.</extracomment>
        <source>All devices</source>
        <translation>جميع الأجهزة</translation>
    </message>
    <message id="leftBehind.distance">
        <extracomment>Section title; shown in upper case.</extracomment>
        <source>Alert Distance</source>
        <translation>مسافة التنبيه</translation>
    </message>
    <message id="leftBehind.distanceFooter">
        <source>An alert goes out when you are this far from where a watched device was last heard.</source>
        <translation>يصلك تنبيه عندما تبتعد هذه المسافة عن المكان الذي رُصد فيه الجهاز المراقَب آخر مرة.</translation>
    </message>
    <message id="leftBehind.endEarlier">
        <extracomment>Read by screen readers: the button that moves the end of the quiet hours a quarter of an hour earlier.</extracomment>
        <source>End earlier</source>
        <translation>تقديم وقت الانتهاء</translation>
    </message>
    <message id="leftBehind.endLater">
        <extracomment>Read by screen readers: the button that moves the end of the quiet hours a quarter of an hour later.</extracomment>
        <source>End later</source>
        <translation>تأخير وقت الانتهاء</translation>
    </message>
    <message id="leftBehind.feet">
        <extracomment>%1 is a number of feet.</extracomment>
        <source>%1 ft</source>
        <translation>%1 قدم</translation>
    </message>
    <message id="leftBehind.forgottenDevice">
        <extracomment>A safe place for one device that is no longer saved.</extracomment>
        <source>A forgotten device</source>
        <translation>جهاز محذوف</translation>
    </message>
    <message id="leftBehind.from">
        <extracomment>The start of the quiet hours.</extracomment>
        <source>From</source>
        <translation>من</translation>
    </message>
    <message id="leftBehind.kilometres">
        <extracomment>%1 is a number of kilometres, with at most one decimal.</extracomment>
        <source>%1 km</source>
        <translation>%1 كم</translation>
    </message>
    <message id="leftBehind.metres">
        <extracomment>%1 is a number of metres.</extracomment>
        <source>%1 m</source>
        <translation>%1 م</translation>
    </message>
    <message id="leftBehind.miles">
        <extracomment>%1 is a number of miles, with at most one decimal.</extracomment>
        <source>%1 mi</source>
        <translation>%1 ميل</translation>
    </message>
    <message id="leftBehind.namePlaceholder">
        <source>Place Name</source>
        <translation>اسم المكان</translation>
    </message>
    <message id="leftBehind.noSafePlaces">
        <extracomment>“Leave It Here” is the button of the left-behind notification (alert.actionLeaveHere).</extracomment>
        <source>No safe places. Choose “Leave It Here” on an alert to add one.</source>
        <translation>لا توجد أماكن آمنة. لإضافة مكان، اختر «اتركه هنا» في التنبيه.</translation>
    </message>
    <message id="leftBehind.placeDetails">
        <extracomment>%1 is the place's radius (“150 m”), %2 the devices it is for (“All devices” or a device's name).</extracomment>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message id="leftBehind.quietHours">
        <extracomment>Section title, shown in upper case, and the name of its switch.</extracomment>
        <source>Quiet Hours</source>
        <translation>ساعات الهدوء</translation>
    </message>
    <message id="leftBehind.quietHoursFooter">
        <source>Alerts that come up in these hours wait until they end.</source>
        <translation>تنتظر التنبيهات التي تصدر خلال هذه الساعات حتى تنتهي.</translation>
    </message>
    <message id="leftBehind.remove">
        <extracomment>The button that confirms removing a safe place.</extracomment>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message id="leftBehind.removeMessage">
        <extracomment>%1 is the safe place's name.</extracomment>
        <source>Alerts will go out again for devices left at %1.</source>
        <translation>ستصلك مجددًا تنبيهات عن الأجهزة التي تنساها في «%1».</translation>
    </message>
    <message id="leftBehind.removePlace">
        <extracomment>Read by screen readers; %1 is the safe place's name.</extracomment>
        <source>Remove %1</source>
        <translation>إزالة %1</translation>
    </message>
    <message id="leftBehind.removeTitle">
        <source>Remove Safe Place?</source>
        <translation>إزالة المكان الآمن؟</translation>
    </message>
    <message id="leftBehind.renamePlace">
        <extracomment>Read by screen readers; %1 is the safe place's name.</extracomment>
        <source>Rename %1</source>
        <translation>إعادة تسمية %1</translation>
    </message>
    <message id="leftBehind.renameTitle">
        <source>Rename Safe Place</source>
        <translation>إعادة تسمية المكان</translation>
    </message>
    <message id="leftBehind.safePlaces">
        <extracomment>Section title; shown in upper case.</extracomment>
        <source>Safe Places</source>
        <translation>الأماكن الآمنة</translation>
    </message>
    <message id="leftBehind.spokenPlace">
        <extracomment>Read by screen readers for a safe place: %1 its name, %2 its radius, %3 the devices it is for.</extracomment>
        <source>%1, %2, %3</source>
        <translation>%1، %2، %3</translation>
    </message>
    <message id="leftBehind.startEarlier">
        <extracomment>Read by screen readers: the button that moves the start of the quiet hours a quarter of an hour earlier.</extracomment>
        <source>Start earlier</source>
        <translation>تقديم وقت البدء</translation>
    </message>
    <message id="leftBehind.startLater">
        <extracomment>Read by screen readers: the button that moves the start of the quiet hours a quarter of an hour later.</extracomment>
        <source>Start later</source>
        <translation>تأخير وقت البدء</translation>
    </message>
    <message id="leftBehind.until">
        <extracomment>The end of the quiet hours.</extracomment>
        <source>Until</source>
        <translation>إلى</translation>
    </message>
    <message id="mail.deviceLabel">
        <source>Device:</source>
        <translation>الجهاز:</translation>
    </message>
    <message id="mail.unknownMachine">
        <source>unknown</source>
        <translation>غير معروف</translation>
    </message>
    <message id="mail.errorMessage">
        <source>Your device has not been configured to send e-mails</source>
        <translation>لم يُهيَّأ جهازك لإرسال البريد الإلكتروني</translation>
    </message>
    <message id="mail.errorTitle">
        <source>Mail Error</source>
        <translation>خطأ في البريد</translation>
    </message>
    <message id="mail.subject">
        <source>Wendlebrook - User Question</source>
        <translation>Wendlebrook - سؤال من مستخدم</translation>
    </message>
    <message id="mail.systemLabel">
        <source>iOS:</source>
        <translation>النظام:</translation>
    </message>
    <message id="mail.versionLabel">
        <source>App Version:</source>
        <translation>إصدار التطبيق:</translation>
    </message>
    <message id="map.allDevices">
        <source>All Devices</source>
        <translation>جميع الأجهزة</translation>
    </message>
    <message id="map.chooseDevice">
        <extracomment>Screen reader description of the button over the map that opens the device list.</extracomment>
        <source>Chooses the devices the map shows</source>
        <translation>اختيار الأجهزة المعروضة على الخريطة</translation>
    </message>
    <message id="map.information">
        <extracomment>Screen reader name of the card with a device's details over the map.</extracomment>
        <source>Device Information</source>
        <translation>معلومات الجهاز</translation>
    </message>
    <message id="map.keyboardHint">
        <extracomment>Screen reader description of the map.</extracomment>
        <source>Arrow keys move the map</source>
        <translation>مفاتيح الأسهم تحرّك الخريطة</translation>
    </message>
    <message id="map.name">
        <extracomment>Screen reader name of the map.</extracomment>
        <source>Map</source>
        <translation>الخريطة</translation>
    </message>
    <message id="map.noTiles">
        <source>No map tiles are available</source>
        <translation>أجزاء الخريطة غير متوفرة</translation>
    </message>
    <message id="map.shareText">
        <source>Location %1
 %2</source>
        <translation>موقع %1
 %2</translation>
    </message>
    <message id="map.tutorialDetails">
        <source>Tap to see detailed information about the device</source>
        <translation>اضغط لعرض معلومات الجهاز بالتفصيل</translation>
    </message>
    <message id="map.tutorialDisplay">
        <source>This screen displays and tracks devices you have added to your favorites on the scan screen</source>
        <translation>تعرض هذه الشاشة الأجهزة التي حفظتها من شاشة «المسح» وتتتبّعها</translation>
    </message>
    <message id="measurement.feet">
        <source>Feet</source>
        <translation>أقدام</translation>
    </message>
    <message id="measurement.ft">
        <source>ft</source>
        <translation>قدم</translation>
    </message>
    <message id="measurement.m">
        <source>m</source>
        <translation>م</translation>
    </message>
    <message id="measurement.meter">
        <source>Meters</source>
        <translation>أمتار</translation>
    </message>
    <message id="onboarding.first">
        <source>Find your 
lost devices</source>
        <translation>اعثر على أجهزتك 
المفقودة</translation>
    </message>
    <message id="onboarding.second">
        <source>Detect devices 
near you</source>
        <translation>اكتشف الأجهزة 
القريبة منك</translation>
    </message>
    <message id="onboarding.third">
        <source>Map view 
with location</source>
        <translation>خريطة 
بمواقع أجهزتك</translation>
    </message>
    <message id="safePlace.leftHere">
        <source>Where %1 was left</source>
        <translation>مكان ترك %1</translation>
    </message>
    <message id="scanner.access">
        <source>Give the App Bluetooth Access to Continue</source>
        <translation>امنح التطبيق إذن الوصول إلى البلوتوث للمتابعة</translation>
    </message>
    <message id="scanner.agoDays" numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>قبل %n يوم</numerusform>
            <numerusform>قبل يوم</numerusform>
            <numerusform>قبل يومين</numerusform>
            <numerusform>قبل %n أيام</numerusform>
            <numerusform>قبل %n يومًا</numerusform>
            <numerusform>قبل %n يوم</numerusform>
        </translation>
    </message>
    <message id="scanner.agoHours" numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>قبل %n ساعة</numerusform>
            <numerusform>قبل ساعة</numerusform>
            <numerusform>قبل ساعتين</numerusform>
            <numerusform>قبل %n ساعات</numerusform>
            <numerusform>قبل %n ساعة</numerusform>
            <numerusform>قبل %n ساعة</numerusform>
        </translation>
    </message>
    <message id="scanner.agoMinutes" numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>قبل %n دقيقة</numerusform>
            <numerusform>قبل دقيقة</numerusform>
            <numerusform>قبل دقيقتين</numerusform>
            <numerusform>قبل %n دقائق</numerusform>
            <numerusform>قبل %n دقيقة</numerusform>
            <numerusform>قبل %n دقيقة</numerusform>
        </translation>
    </message>
    <message id="scanner.agoMonths" numerus="yes">
        <source>%n months ago</source>
        <translation>
            <numerusform>قبل %n شهر</numerusform>
            <numerusform>قبل شهر</numerusform>
            <numerusform>قبل شهرين</numerusform>
            <numerusform>قبل %n أشهر</numerusform>
            <numerusform>قبل %n شهرًا</numerusform>
            <numerusform>قبل %n شهر</numerusform>
        </translation>
    </message>
    <message id="scanner.agoSeconds" numerus="yes">
        <source>%n seconds ago</source>
        <translation>
            <numerusform>قبل %n ثانية</numerusform>
            <numerusform>قبل ثانية</numerusform>
            <numerusform>قبل ثانيتين</numerusform>
            <numerusform>قبل %n ثوانٍ</numerusform>
            <numerusform>قبل %n ثانية</numerusform>
            <numerusform>قبل %n ثانية</numerusform>
        </translation>
    </message>
    <message id="scanner.agoWeeks" numerus="yes">
        <source>%n weeks ago</source>
        <translation>
            <numerusform>قبل %n أسبوع</numerusform>
            <numerusform>قبل أسبوع</numerusform>
            <numerusform>قبل أسبوعين</numerusform>
            <numerusform>قبل %n أسابيع</numerusform>
            <numerusform>قبل %n أسبوعًا</numerusform>
            <numerusform>قبل %n أسبوع</numerusform>
        </translation>
    </message>
    <message id="scanner.agoYears" numerus="yes">
        <source>%n years ago</source>
        <translation>
            <numerusform>قبل %n سنة</numerusform>
            <numerusform>قبل سنة</numerusform>
            <numerusform>قبل سنتين</numerusform>
            <numerusform>قبل %n سنوات</numerusform>
            <numerusform>قبل %n سنة</numerusform>
            <numerusform>قبل %n سنة</numerusform>
        </translation>
    </message>
    <message id="scanner.offline">
        <source>Offline</source>
        <translation>غير متصل</translation>
    </message>
    <message id="scanner.online">
        <source>Online</source>
        <translation>متصل</translation>
    </message>
    <message id="scanner.otherDevices">
        <source>Other Devices</source>
        <translation>أجهزة أخرى</translation>
    </message>
    <message id="scanner.spokenDistance">
        <extracomment>Read by screen readers; %1 is the distance as the list shows it ("2m").</extracomment>
        <source>%1 away</source>
        <translation>على بعد %1</translation>
    </message>
    <message id="scanner.spokenNoDistance">
        <extracomment>Read by screen readers for a device without a signal.</extracomment>
        <source>distance unknown</source>
        <translation>المسافة غير معروفة</translation>
    </message>
    <message id="scanner.spokenNoName">
        <extracomment>Read by screen readers for a device that advertises no name.</extracomment>
        <source>Unnamed device</source>
        <translation>جهاز بلا اسم</translation>
    </message>
    <message id="scanner.spokenRow">
        <extracomment>A device row as screen readers read it: name, section, distance, last seen.</extracomment>
        <source>%1, %2, %3, %4</source>
        <translation>%1، %2، %3، %4</translation>
    </message>
    <message id="scanner.yourDevices">
        <source>Your Devices</source>
        <translation>أجهزتك</translation>
    </message>
    <message id="settings.Distance">
        <source>Distance</source>
        <translation>المسافة</translation>
    </message>
    <message id="settings.documents">
        <source>public documents</source>
        <translation>المستندات</translation>
    </message>
    <message id="settings.faq">
        <source>FAQ</source>
        <translation>الأسئلة الشائعة</translation>
    </message>
    <message id="settings.feedback">
        <source>feedback</source>
        <translation>التواصل</translation>
    </message>
    <message id="settings.leftBehind">
        <source>Left-Behind Alerts</source>
        <translation>تنبيهات النسيان</translation>
    </message>
    <message id="settings.other">
        <source>other</source>
        <translation>أخرى</translation>
    </message>
    <message id="settings.privacy">
        <source>Privacy Policy</source>
        <translation>سياسة الخصوصية</translation>
    </message>
    <message id="settings.rate">
        <source>Rate Us</source>
        <translation>قيّمنا</translation>
    </message>
    <message id="settings.share">
        <source>Share With Friends</source>
        <translation>شارك مع الأصدقاء</translation>
    </message>
    <message id="settings.shareText">
        <source>This app will help you to find lost Bluetooth devices: </source>
        <translation>سيساعدك هذا التطبيق في العثور على أجهزة البلوتوث المفقودة: </translation>
    </message>
    <message id="settings.support">
        <source>Support</source>
        <translation>الدعم</translation>
    </message>
    <message id="settings.terms">
        <source>Terms of Use</source>
        <translation>شروط الاستخدام</translation>
    </message>
    <message id="tabBar.map">
        <source>Map</source>
        <translation>الخريطة</translation>
    </message>
    <message id="tabBar.scanner">
        <source>Scan</source>
        <translation>المسح</translation>
    </message>
    <message id="tabBar.settings">
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message id="tabBar.test">
        <source>Test Device</source>
        <translation>اختبار الجهاز</translation>
    </message>
    <message id="test.frequency">
        <extracomment>Screen reader name of the speaker test's round slider; its value is the frequency.</extracomment>
        <source>Frequency</source>
        <translation>التردد</translation>
    </message>
    <message id="test.text">
        <source>Sound will be produced at different frequencies.
 If you don’t hear any sound,
 this speaker doesn’t play the frequency or the device’s volume needs to be increased.</source>
        <translation>سيُشغَّل الصوت بترددات مختلفة.
 إذا لم تسمع أي صوت،
 فهذا المكبّر لا يشغّل هذا التردد أو يجب رفع مستوى صوت الجهاز.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message id="share.copy">
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message id="share.mail">
        <source>Send by Mail</source>
        <translation>إرسال بالبريد</translation>
    </message>
    <message id="share.openLink">
        <source>Open Link</source>
        <translation>فتح الرابط</translation>
    </message>
    <message id="share.cannotOpenLink">
        <source>No application can open this link</source>
        <translation>لا يوجد تطبيق يمكنه فتح هذا الرابط</translation>
    </message>
    <message id="share.title">
        <extracomment>Screen reader name of the share sheet.</extracomment>
        <source>Share</source>
        <translation>مشاركة</translation>
    </message>
    <message id="tone.cannotWrite">
        <source>Cannot write %1: %2</source>
        <translation>تعذّرت الكتابة في %1: %2</translation>
    </message>
    <message id="tone.noOutputWhileWriting">
        <source>No audio output while writing a file</source>
        <translation>لا يُخرَج الصوت أثناء الكتابة في ملف</translation>
    </message>
    <message id="watcher.alreadyRunning">
        <source>A background watcher is already running for %1 (process %2). Only one may watch a data folder.</source>
        <translation>يعمل مراقب في الخلفية بالفعل للمجلد %1 (العملية %2). لا يراقب مجلد البيانات إلا مراقب واحد.</translation>
    </message>
    <message id="watcher.asleep">
        <source>The computer goes to sleep: scanning stops.</source>
        <translation>يدخل الحاسوب في وضع السكون: توقّف المسح.</translation>
    </message>
    <message id="watcher.cannotLock">
        <source>Cannot lock the data folder %1 for the background watcher.</source>
        <translation>تعذّر قفل مجلد البيانات %1 للمراقب في الخلفية.</translation>
    </message>
    <message id="watcher.cannotShowMap">
        <extracomment>%1 is the path of the program that was to open the window.</extracomment>
        <source>Cannot start %1 to show the map.</source>
        <translation>تعذّر تشغيل %1 لعرض الخريطة.</translation>
    </message>
    <message id="watcher.noNotifications">
        <source>No notification service answers on the session bus: devices left behind cannot be notified.</source>
        <translation>لا تستجيب أي خدمة إشعارات على ناقل الجلسة: لا يمكن الإشعار بالأجهزة المنسية.</translation>
    </message>
    <message id="watcher.scanningBursts">
        <source>Scanning for %1 s every %2 s.</source>
        <translation>المسح لمدة %1 ث كل %2 ث.</translation>
    </message>
    <message id="watcher.scanningWithoutPause">
        <source>Scanning without pause.</source>
        <translation>المسح مستمر دون توقف.</translation>
    </message>
    <message id="watcher.watching">
        <source>Watching for devices left behind; saved devices are in %1</source>
        <translation>جارٍ رصد الأجهزة المنسية؛ الأجهزة المحفوظة في %1</translation>
    </message>
    <message id="watcher.woke">
        <source>The computer woke: scanning goes on.</source>
        <translation>استيقظ الحاسوب: يستمر المسح.</translation>
    </message>
    <message id="web.failedTitle">
        <source>This page could not be loaded</source>
        <translation>تعذّر تحميل هذه الصفحة</translation>
    </message>
    <message id="web.failedMessage">
        <source>Check your internet connection and try again.</source>
        <translation>تحقّق من اتصالك بالإنترنت وحاول مجددًا.</translation>
    </message>
    <message id="web.cannotOpenLink">
        <source>No application can open this link</source>
        <translation>لا يوجد تطبيق يمكنه فتح هذا الرابط</translation>
    </message>
    <message id="web.invalidAddress">
        <source>The address of this page is not valid.</source>
        <translation>عنوان هذه الصفحة غير صالح.</translation>
    </message>
    <message id="web.loading">
        <extracomment>Screen reader name of the spinner while a web page loads.</extracomment>
        <source>Loading</source>
        <translation>جارٍ التحميل</translation>
    </message>
    <message id="web.retry">
        <source>Try Again</source>
        <translation>إعادة المحاولة</translation>
    </message>
</context>
</TS>
