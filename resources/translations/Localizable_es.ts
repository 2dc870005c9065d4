<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Localizable</name>
    <message id="action.continue">
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message id="action.done">
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message id="action.found">
        <source>I found it!</source>
        <translation>¡Lo encontré!</translation>
    </message>
    <message id="action.save">
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message id="action.select">
        <source>Select Device</source>
        <translation>Elegir dispositivo</translation>
    </message>
    <message id="action.share">
        <source>Share Location</source>
        <translation>Compartir ubicación</translation>
    </message>
    <message id="action.start">
        <source>Start Test</source>
        <translation>Iniciar prueba</translation>
    </message>
    <message id="action.stop">
        <source>Stop Test</source>
        <translation>Detener prueba</translation>
    </message>
    <message id="alert.actionLeaveHere">
        <source>Leave It Here</source>
        <translation>Dejarlo aquí</translation>
    </message>
    <message id="alert.actionSnoozeHour">
        <source>Snooze 1 Hour</source>
        <translation>Posponer 1 hora</translation>
    </message>
    <message id="alert.actionUntilBack">
        <source>Until It Is Back</source>
        <translation>Hasta que vuelva</translation>
    </message>
    <message id="alert.bluetooth">
        <source>Bluetooth is Off</source>
        <translation>Bluetooth desactivado</translation>
    </message>
    <message id="alert.bluetoothMissing">
        <source>Bluetooth is Not Available</source>
        <translation>Bluetooth no disponible</translation>
    </message>
    <message id="alert.cancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="alert.highVolume">
        <source>High volume warning</source>
        <translation>Aviso de volumen alto</translation>
    </message>
    <message id="alert.highVolumeSubtext">
        <source>A loud sound will be played, which may cause hearing damage!</source>
        <translation>¡Se reproducirá un sonido fuerte que puede dañar tu audición!</translation>
    </message>
    <message id="alert.leftBehind">
        <source>You left your %1 behind at %3. Its last known location is %2 away.</source>
        <translation>Olvidaste %1 a las %3. Su última ubicación conocida está a %2.</translation>
    </message>
    <message id="alert.locationPermission">
        <source>Please set location usage permission in settings for work</source>
        <translation>Permite el acceso a la ubicación en Ajustes para que la app funcione.</translation>
    </message>
    <message id="alert.locationTitle">
        <source>Location permission</source>
        <translation>Permitir ubicación</translation>
    </message>
    <message id="alert.no">
        <source>No</source>
        <translation>No</translation>
    </message>
    <message id="alert.noBluetoothAdapter">
        <source>No Bluetooth adapter was found. Plug one in or switch it on to see the devices around you.</source>
        <translation>No se encontró ningún adaptador Bluetooth. Conecta uno o enciéndelo para ver los dispositivos que tienes cerca.</translation>
    </message>
    <message id="alert.noBluetoothService">
        <source>The system's Bluetooth service (bluetoothd) is not running. Start it to see the devices around you.</source>
        <translation>El servicio Bluetooth del sistema (bluetoothd) no está en ejecución. Inícialo para ver los dispositivos que tienes cerca.</translation>
    </message>
    <message id="alert.notificationPermission">
        <source>In order to send device loss notifications, the app needs to have a permission for that. Please go to the Settings and enable it.</source>
        <translation>Para avisarte cuando pierdas un dispositivo, la app necesita tu permiso. Ve a «Ajustes» y activa las notificaciones.</translation>
    </message>
    <message id="alert.notificationTitle">
        <source>Notifications Permission</source>
        <translation>Permitir notificaciones</translation>
    </message>
    <message id="alert.ok">
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message id="alert.rateUs">
        <source>Do You Like Wendlebrook?</source>
        <translation>¿Te gusta Wendlebrook?</translation>
    </message>
    <message id="alert.storeTitle">
        <source>Saved Devices Cannot Be Opened</source>
        <translation>No se pueden abrir los dispositivos guardados</translation>
    </message>
    <message id="alert.storeUnavailable">
        <source>The saved devices in %1 cannot be opened: %2. Wendlebrook goes on without them, and devices cannot be saved, renamed or watched until the file can be opened again. The file is left as it is.</source>
        <translation>No se pueden abrir los dispositivos guardados en %1: %2. Wendlebrook sigue sin ellos, y no se pueden guardar, renombrar ni vigilar dispositivos hasta que el archivo se pueda volver a abrir. El archivo se deja como está.</translation>
    </message>
    <message id="alert.toUseBluetooth">
        <source>Bluetooth must be enable to track lost devices</source>
        <translation>Bluetooth debe estar activado para localizar dispositivos perdidos.</translation>
    </message>
    <message id="alert.watchPausedAsleep">
        <source>The computer was asleep: Wendlebrook cannot tell whether you left something behind.</source>
        <translation>El equipo estaba en suspensión: Wendlebrook no puede saber si olvidaste algo.</translation>
    </message>
    <message id="alert.watchPausedBluetoothOff">
        <source>Bluetooth is off: Wendlebrook cannot tell whether you left something behind.</source>
        <translation>Bluetooth está desactivado: Wendlebrook no puede saber si olvidaste algo.</translation>
    </message>
    <message id="alert.watchPausedNoAdapter">
        <source>No Bluetooth adapter was found: Wendlebrook cannot tell whether you left something behind.</source>
        <translation>No se encontró ningún adaptador Bluetooth: Wendlebrook no puede saber si olvidaste algo.</translation>
    </message>
    <message id="alert.watchPausedNoService">
        <source>The system's Bluetooth service (bluetoothd) is not running: Wendlebrook cannot tell whether you left something behind.</source>
        <translation>El servicio Bluetooth del sistema (bluetoothd) no está en ejecución: Wendlebrook no puede saber si olvidaste algo.</translation>
    </message>
    <message id="alert.watchPausedNotPermitted">
        <source>Wendlebrook may not use Bluetooth: it cannot tell whether you left something behind.</source>
        <translation>Wendlebrook no tiene permiso para usar Bluetooth: no puede saber si olvidaste algo.</translation>
    </message>
    <message id="alert.yes">
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message id="button.back">
        <extracomment>Screen reader name of the back arrow.</extracomment>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message id="button.deviceSettings">
        <extracomment>Screen reader name of the find screen's info button.</extracomment>
        <source>Device Settings</source>
        <translation>Ajustes del dispositivo</translation>
    </message>
    <message id="button.higherFrequency">
        <extracomment>Screen reader name of the speaker test's plus button.</extracomment>
        <source>Higher Frequency</source>
        <translation>Frecuencia más alta</translation>
    </message>
    <message id="button.lowerFrequency">
        <extracomment>Screen reader name of the speaker test's minus button.</extracomment>
        <source>Lower Frequency</source>
        <translation>Frecuencia más baja</translation>
    </message>
    <message id="button.myLocation">
        <extracomment>Screen reader name of the map's location button.</extracomment>
        <source>Show My Location</source>
        <translation>Mostrar mi ubicación</translation>
    </message>
    <message id="button.playSound">
        <extracomment>Screen reader name of the find screen's sound button.</extracomment>
        <source>Play Sound</source>
        <translation>Reproducir sonido</translation>
    </message>
    <message id="button.saveDevice">
        <extracomment>Screen reader name of the star button.</extracomment>
        <source>Save Device</source>
        <translation>Guardar dispositivo</translation>
    </message>
    <message id="commandLine.background">
        <source>Keep scanning with no window, so that saved devices' positions stay current and a device left behind is notified. One such watcher runs per data folder.</source>
        <translation>Seguir escaneando sin ventana, para que las posiciones de los dispositivos guardados estén al día y se avise de cualquier dispositivo olvidado. Solo se ejecuta una vigilancia así por carpeta de datos.</translation>
    </message>
    <message id="commandLine.backgroundWithList">
        <source>--background prints no list; use it without --list or --json.</source>
        <translation>--background no muestra ninguna lista; úsalo sin --list ni --json.</translation>
    </message>
    <message id="commandLine.dataDir">
        <source>Keep the saved devices and the settings in &lt;dir&gt; instead of the standard locations.</source>
        <translation>Mantener los dispositivos guardados y los ajustes en &lt;dir&gt; en lugar de las ubicaciones habituales.</translation>
    </message>
    <message id="commandLine.demo">
        <source>Play a built-in walk with a dozen devices on a simulated radio, in a data folder of its own (unless --data-dir is given).</source>
        <translation>Reproducir un paseo integrado con una docena de dispositivos en una radio simulada, en una carpeta de datos propia (salvo que se indique --data-dir).</translation>
    </message>
    <message id="commandLine.demoOrScenario">
        <source>Use either --demo or --scenario, not both.</source>
        <translation>Usa --demo o --scenario, pero no ambos.</translation>
    </message>
    <message id="commandLine.description">
        <source>Wendlebrook finds lost Bluetooth devices: earbuds, headphones, speakers, watches, tags and more.</source>
        <translation>Wendlebrook encuentra dispositivos Bluetooth perdidos: auriculares, cascos, altavoces, relojes, localizadores y más.</translation>
    </message>
    <message id="commandLine.exitNeedsScenario">
        <source>--exit-when-scenario-ends needs --scenario or --demo.</source>
        <translation>--exit-when-scenario-ends necesita --scenario o --demo.</translation>
    </message>
    <message id="commandLine.exitWhenScenarioEnds">
        <source>Stop once the scenario has played to its end.</source>
        <translation>Salir cuando el escenario termine de reproducirse.</translation>
    </message>
    <message id="commandLine.find">
        <source>With --list or --json: follow the device with the identifier &lt;id&gt; as the find screen does, printing once a second its latest and smoothed signal and whether it grows warmer or colder, instead of the list.</source>
        <translation>Con --list o --json: seguir el dispositivo con el identificador &lt;id&gt; como la pantalla de búsqueda e imprimir cada segundo, en lugar de la lista, su señal más reciente y la suavizada, y si se calienta o se enfría.</translation>
    </message>
    <message id="commandLine.findNeedsId">
        <source>--find needs a device identifier, such as 0000180d-0000-1000-8000-00805f9b34fb.</source>
        <translation>--find necesita un identificador de dispositivo, como 0000180d-0000-1000-8000-00805f9b34fb.</translation>
    </message>
    <message id="commandLine.findWithList">
        <source>--find goes with --list or --json.</source>
        <translation>--find se usa con --list o --json.</translation>
    </message>
    <message id="commandLine.json">
        <source>Like --list, printing each list as one line of JSON.</source>
        <translation>Como --list, pero imprime cada lista como una línea de JSON.</translation>
    </message>
    <message id="commandLine.list">
        <source>Print the device list in the terminal as it changes, at most once a second, instead of opening the window.</source>
        <translation>Imprimir la lista de dispositivos en el terminal cuando cambie, como mucho una vez por segundo, en lugar de abrir la ventana.</translation>
    </message>
    <message id="commandLine.map">
        <source>Open the window on the map with the saved device &lt;id&gt; chosen, as a tap on its left-behind notification does. Any other value opens the window as usual.</source>
        <translation>Abrir la ventana en el mapa con el dispositivo guardado &lt;id&gt; elegido, como al tocar su aviso de olvido. Cualquier otro valor abre la ventana como siempre.</translation>
    </message>
    <message id="commandLine.mapInWindow">
        <source>--map opens the window; use it without --list, --json or --background.</source>
        <translation>--map abre la ventana; úsalo sin --list, --json ni --background.</translation>
    </message>
    <message id="commandLine.needsFile">
        <source>%1 needs a file.</source>
        <translation>%1 necesita un archivo.</translation>
    </message>
    <message id="commandLine.needsFolder">
        <source>%1 needs a folder.</source>
        <translation>%1 necesita una carpeta.</translation>
    </message>
    <message id="commandLine.nmea">
        <source>Take the positions from the NMEA track in &lt;file&gt;, replayed at its own pace, instead of the system's positioning service.</source>
        <translation>Tomar las posiciones de la ruta NMEA de &lt;file&gt;, reproducida a su propio ritmo, en lugar del servicio de ubicación del sistema.</translation>
    </message>
    <message id="commandLine.nmeaWithScenario">
        <source>--nmea is for the real radio; a scenario brings its own positions.</source>
        <translation>--nmea es para la radio real; un escenario trae sus propias posiciones.</translation>
    </message>
    <message id="commandLine.output">
        <source>With --tone and --seconds: write the tone to the WAV file &lt;file&gt; (16-bit stereo, 44100 Hz) instead of playing it.</source>
        <translation>Con --tone y --seconds: escribir el tono en el archivo WAV &lt;file&gt; (16 bits, estéreo, 44100 Hz) en lugar de reproducirlo.</translation>
    </message>
    <message id="commandLine.outputNeedsSeconds">
        <source>--output needs --seconds: how long the tone is.</source>
        <translation>--output necesita --seconds: la duración del tono.</translation>
    </message>
    <message id="commandLine.outputWithTone">
        <source>--output goes with --tone.</source>
        <translation>--output se usa con --tone.</translation>
    </message>
    <message id="commandLine.scenario">
        <source>Play &lt;file&gt; on a simulated radio and positions (the format is in the README).</source>
        <translation>Reproducir &lt;file&gt; con una radio y posiciones simuladas (el formato se describe en el README).</translation>
    </message>
    <message id="commandLine.seconds">
        <source>Stop after &lt;n&gt; seconds.</source>
        <translation>Parar al cabo de &lt;n&gt; segundos.</translation>
    </message>
    <message id="commandLine.secondsNumber">
        <source>--seconds needs a number of seconds greater than 0.</source>
        <translation>--seconds necesita un número de segundos mayor que 0.</translation>
    </message>
    <message id="commandLine.tiles">
        <source>Draw the map from the MBTiles &lt;file&gt; instead of fetching tiles from the web.</source>
        <translation>Dibujar el mapa a partir del archivo MBTiles &lt;file&gt; en lugar de descargar teselas de internet.</translation>
    </message>
    <message id="commandLine.tone">
        <source>Play the speaker test's sine tone of &lt;hz&gt; hertz (0 to 25000), for --seconds or until stopped, instead of opening the window.</source>
        <translation>Reproducir el tono sinusoidal de la prueba de altavoz a &lt;hz&gt; hercios (de 0 a 25000), durante --seconds o hasta que se detenga, en lugar de abrir la ventana.</translation>
    </message>
    <message id="commandLine.toneAlone">
        <source>--tone only plays a tone; use it with --seconds and --output alone.</source>
        <translation>--tone solo reproduce un tono; úsalo únicamente con --seconds y --output.</translation>
    </message>
    <message id="commandLine.toneFrequency">
        <source>--tone needs a frequency from 0 to 25000 hertz.</source>
        <translation>--tone necesita una frecuencia de 0 a 25000 hercios.</translation>
    </message>
    <message id="commandLine.toneLongest">
        <source>--tone plays for at most 20000 seconds.</source>
        <translation>--tone suena como máximo 20000 segundos.</translation>
    </message>
    <message id="commandLine.tryHelp">
        <source>Try '--help' for the options.</source>
        <translation>Prueba '--help' para ver las opciones.</translation>
    </message>
    <message id="commandLine.unexpectedArgument">
        <source>Unexpected argument: %1</source>
        <translation>Argumento inesperado: %1</translation>
    </message>
    <message id="details.beeps">
        <source>Beeps</source>
        <translation>Pitidos</translation>
    </message>
    <message id="details.colder">
        <source>Colder</source>
        <translation>Más frío</translation>
    </message>
    <message id="details.connect">
        <source>Connect Bluetooth</source>
        <translation>Conectado</translation>
    </message>
    <message id="details.enterName">
        <source>Enter Name</source>
        <translation>Escribe un nombre</translation>
    </message>
    <message id="details.holdStill">
        <source>Hold still</source>
        <translation>No te muevas</translation>
    </message>
    <message id="details.id">
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message id="details.keepWalking">
        <source>Keep walking</source>
        <translation>Sigue caminando</translation>
    </message>
    <message id="details.last">
        <source>Last Seen</source>
        <translation>Última señal</translation>
    </message>
    <message id="details.level">
        <source>Level RSSI</source>
        <translation>Nivel RSSI</translation>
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
        <translation>Ubicación</translation>
    </message>
    <message id="details.move">
        <source>Move around so that the 
signal increases</source>
        <translation>Muévete para que 
la señal aumente</translation>
    </message>
    <message id="details.name">
        <source>Device Name</source>
        <translation>Nombre</translation>
    </message>
    <message id="details.notification">
        <source>Notify When Lost</source>
        <translation>Avisar si se pierde</translation>
    </message>
    <message id="details.signalGraph">
        <extracomment>Screen reader name of the find screen's graph of the signal.</extracomment>
        <source>Signal strength over the last minute</source>
        <translation>Intensidad de la señal en el último minuto</translation>
    </message>
    <message id="details.spokenSignal">
        <extracomment>Read by screen readers; %1 is the percentage in the find screen's circle ("45%").</extracomment>
        <source>Signal strength %1</source>
        <translation>Intensidad de la señal %1</translation>
    </message>
    <message id="details.walkSlowly">
        <source>Walk slowly</source>
        <translation>Camina despacio</translation>
    </message>
    <message id="details.warmer">
        <source>Warmer</source>
        <translation>Más caliente</translation>
    </message>
    <message id="faq.answerHowToFind">
        <source>To find lost headphone, lock the other one in the case. Then refresh the device list. When your lost headphone appears in the list, click on it. Make sure you are using the phone your headphones are connected to.</source>
        <translation>Para encontrar un auricular perdido, guarda el otro en el estuche y ciérralo. Después, actualiza la lista de dispositivos. Cuando el auricular perdido aparezca en la lista, tócalo. Asegúrate de usar el teléfono al que están conectados tus auriculares.</translation>
    </message>
    <message id="faq.answerHowToFindCase">
        <source>The headphones case can be found if there is one or two headphones in it. The headphones case itself doesn't send a signal.</source>
        <translation>El estuche se puede encontrar si tiene dentro uno o los dos auriculares. El estuche por sí solo no emite ninguna señal.</translation>
    </message>
    <message id="faq.answerHowToFindTwo">
        <source>Two headphones can be detected only if they are not in the case and connected to your Phone.</source>
        <translation>Los dos auriculares solo se detectan si están fuera del estuche y conectados a tu teléfono.</translation>
    </message>
    <message id="faq.answerHowToUse">
        <source>Turn on Bluetooth in order to detect your lost device. Select the lost device from the list. A list of devices will appear after scanning. Move around slowly and follow the distance indicators on the screen.</source>
        <translation>Activa Bluetooth para detectar tu dispositivo perdido. Selecciona el dispositivo perdido en la lista. La lista de dispositivos aparece después del escaneo. Muévete despacio y sigue los indicadores de distancia de la pantalla.</translation>
    </message>
    <message id="faq.answerWhyCantSee">
        <source>Devices may not be reflected in the application if they are turned off, not sending a Bluetooth signal, or are too far away from the system. Remember that your device must be on and actively broadcasting Bluetooth. Try retracing your steps to another area.</source>
        <translation>Es posible que un dispositivo no aparezca en la app si está apagado, si no emite señal Bluetooth o si está demasiado lejos. Recuerda que tu dispositivo debe estar encendido y emitiendo por Bluetooth. Intenta volver sobre tus pasos y buscar en otra zona.</translation>
    </message>
    <message id="faq.answerWhyUnstable">
        <source>The displayed signal strength is unstable due to the type of connection and possible obstacles between you and your device.</source>
        <translation>La intensidad de la señal que se muestra varía por el tipo de conexión y los posibles obstáculos entre tú y tu dispositivo.</translation>
    </message>
    <message id="faq.answerwhyMapScreen">
        <source>The Map screen displays and tracks devices added to favorites on the scan screen. Add a device to your favorites by clicking the star button. Once added, the device will appear on the screen's list and will be displayed with a tag on the map. Tap the tag for detailed device information.</source>
        <translation>La pantalla Mapa muestra y sigue los dispositivos que añadiste a favoritos en la pantalla Escanear. Para añadir un dispositivo a favoritos, toca la estrella. Después aparecerá en la lista de esta pantalla y como marcador en el mapa. Toca el marcador para ver la información detallada del dispositivo.</translation>
    </message>
    <message id="faq.howToFind">
        <source>How to find a single headphone?</source>
        <translation>¿Cómo encuentro un solo auricular?</translation>
    </message>
    <message id="faq.howToFindCase">
        <source>How to find the headphones case?</source>
        <translation>¿Cómo encuentro el estuche de los auriculares?</translation>
    </message>
    <message id="faq.howToFindTwo">
        <source>How to find two headphones?</source>
        <translation>¿Cómo encuentro los dos auriculares?</translation>
    </message>
    <message id="faq.howToUse">
        <source>How to use the application?</source>
        <translation>¿Cómo se usa la app?</translation>
    </message>
    <message id="faq.whyCantSee">
        <source>Why can't I see my device?</source>
        <translation>¿Por qué no veo mi dispositivo?</translation>
    </message>
    <message id="faq.whyMapScreen">
        <source>Why don't devices appear on the map screen?</source>
        <translation>¿Por qué no aparecen dispositivos en el mapa?</translation>
    </message>
    <message id="faq.whyUnstable">
        <source>Why are the numbers unstable?</source>
        <translation>¿Por qué cambian tanto los valores?</translation>
    </message>
    <message id="find.latest">
        <source>latest %1</source>
        <translation>último %1</translation>
    </message>
    <message id="find.smoothed">
        <source>smoothed %1</source>
        <translation>suavizado %1</translation>
    </message>
    <message id="folder.cannotCreate">
        <source>Cannot create the data folder %1.</source>
        <translation>No se puede crear la carpeta de datos %1.</translation>
    </message>
    <message id="folder.otherOwner">
        <source>Wendlebrook does not use %1: the folder belongs to another user, who could read or change the saved devices. Choose a folder of your own with --data-dir.</source>
        <translation>Wendlebrook no usa %1: la carpeta pertenece a otro usuario, que podría leer o cambiar los dispositivos guardados. Elige una carpeta propia con --data-dir.</translation>
    </message>
    <message id="folder.unsafeParent">
        <source>Wendlebrook does not use %1: other users may change the folder %2 above it, and could swap it for a folder of their own. Choose a folder with --data-dir whose parent folders only you or the system can change.</source>
        <translation>Wendlebrook no usa %1: otros usuarios pueden cambiar la carpeta %2 que la contiene y sustituirla por una suya. Elija con --data-dir una carpeta cuyas carpetas superiores solo usted o el sistema puedan cambiar.</translation>
    </message>
    <message id="folder.writableByOthers">
        <source>Wendlebrook does not use %1: other users may write to the folder, and could change the saved devices. Make it yours alone (chmod 700 %1) or choose another folder with --data-dir.</source>
        <translation>Wendlebrook no usa %1: otros usuarios pueden escribir en la carpeta y podrían cambiar los dispositivos guardados. Haz que solo tú tengas acceso (chmod 700 %1) o elige otra carpeta con --data-dir.</translation>
    </message>
    <message id="launch.cannotLockWindow">
        <source>Cannot lock the data folder %1 for the window: %2</source>
        <translation>No se puede bloquear la carpeta de datos %1 para la ventana: %2</translation>
    </message>
    <message id="launch.cannotOpenStore">
        <source>Cannot open the saved devices at %1: %2</source>
        <translation>No se pueden abrir los dispositivos guardados en %1: %2</translation>
    </message>
    <message id="launch.cannotStartWindow">
        <source>Cannot start the window: %1: %2</source>
        <translation>No se puede iniciar la ventana: %1: %2</translation>
    </message>
    <message id="launch.windowNotAnswering">
        <source>A Wendlebrook window is already open on %1 but does not answer. Close it, or wait until it answers, and try again.</source>
        <translation>Ya hay una ventana de Wendlebrook abierta en %1, pero no responde. Ciérrela o espere a que responda e inténtelo de nuevo.</translation>
    </message>
    <message id="leftBehind.allDevices">
        <extracomment>A safe place that keeps back the alerts of every watched device.</extracomment>
        <source>All devices</source>
        <translation>Todos los dispositivos</translation>
    </message>
    <message id="leftBehind.distance">
        <extracomment>Section title; shown in upper case.</extracomment>
        <source>Alert Distance</source>
        <translation>Distancia de aviso</translation>
    </message>
    <message id="leftBehind.distanceFooter">
        <source>An alert goes out when you are this far from where a watched device was last heard.</source>
        <translation>Recibirás un aviso cuando estés a esta distancia del lugar donde se detectó por última vez un dispositivo vigilado.</translation>
    </message>
    <message id="leftBehind.endEarlier">
        <extracomment>Read by screen readers: the button that moves the end of the quiet hours a quarter of an hour earlier.</extracomment>
        <source>End earlier</source>
        <translation>Terminar antes</translation>
    </message>
    <message id="leftBehind.endLater">
        <extracomment>Read by screen readers: the button that moves the end of the quiet hours a quarter of an hour later.</extracomment>
        <source>End later</source>
        <translation>Terminar más tarde</translation>
    </message>
    <message id="leftBehind.feet">
        <extracomment>%1 is a number of feet.</extracomment>
        <source>%1 ft</source>
        <translation>%1 ft</translation>
    </message>
    <message id="leftBehind.forgottenDevice">
        <extracomment>A safe place for one device that is no longer saved.</extracomment>
        <source>A forgotten device</source>
        <translation>Un dispositivo eliminado</translation>
    </message>
    <message id="leftBehind.from">
        <extracomment>The start of the quiet hours.</extracomment>
        <source>From</source>
        <translation>Desde</translation>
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
        <translation>Nombre del lugar</translation>
    </message>
    <message id="leftBehind.noSafePlaces">
        <extracomment>“Leave It Here” is the button of the left-behind notification (alert.actionLeaveHere).</extracomment>
        <source>No safe places. Choose “Leave It Here” on an alert to add one.</source>
        <translation>No hay lugares seguros. Elige «Dejarlo aquí» en un aviso para añadir uno.</translation>
    </message>
    <message id="leftBehind.placeDetails">
        <extracomment>%1 is the place's radius (“150 m”), %2 the devices it is for (“All devices” or a device's name).</extracomment>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message id="leftBehind.quietHours">
        <extracomment>Section title, shown in upper case, and the name of its switch.</extracomment>
        <source>Quiet Hours</source>
        <translation>Horas de silencio</translation>
    </message>
    <message id="leftBehind.quietHoursFooter">
        <source>Alerts that come up in these hours wait until they end.</source>
        <translation>Los avisos que lleguen en estas horas esperarán a que terminen.</translation>
    </message>
    <message id="leftBehind.remove">
        <extracomment>The button that confirms removing a safe place.</extracomment>
        <source>Remove</source>
        <translation>Eliminar</translation>
    </message>
    <message id="leftBehind.removeMessage">
        <extracomment>%1 is the safe place's name.</extracomment>
        <source>Alerts will go out again for devices left at %1.</source>
        <translation>%1 dejará de ser un lugar seguro: los dispositivos olvidados allí volverán a generar avisos.</translation>
    </message>
    <message id="leftBehind.removePlace">
        <extracomment>Read by screen readers; %1 is the safe place's name.</extracomment>
        <source>Remove %1</source>
        <translation>Eliminar %1</translation>
    </message>
    <message id="leftBehind.removeTitle">
        <source>Remove Safe Place?</source>
        <translation>¿Eliminar lugar seguro?</translation>
    </message>
    <message id="leftBehind.renamePlace">
        <extracomment>Read by screen readers; %1 is the safe place's name.</extracomment>
        <source>Rename %1</source>
        <translation>Renombrar %1</translation>
    </message>
    <message id="leftBehind.renameTitle">
        <source>Rename Safe Place</source>
        <translation>Renombrar lugar seguro</translation>
    </message>
    <message id="leftBehind.safePlaces">
        <extracomment>Section title; shown in upper case.</extracomment>
        <source>Safe Places</source>
        <translation>Lugares seguros</translation>
    </message>
    <message id="leftBehind.spokenPlace">
        <extracomment>Read by screen readers for a safe place: %1 its name, %2 its radius, %3 the devices it is for.</extracomment>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message id="leftBehind.startEarlier">
        <extracomment>Read by screen readers: the button that moves the start of the quiet hours a quarter of an hour earlier.</extracomment>
        <source>Start earlier</source>
        <translation>Empezar antes</translation>
    </message>
    <message id="leftBehind.startLater">
        <extracomment>Read by screen readers: the button that moves the start of the quiet hours a quarter of an hour later.</extracomment>
        <source>Start later</source>
        <translation>Empezar más tarde</translation>
    </message>
    <message id="leftBehind.until">
        <extracomment>The end of the quiet hours.</extracomment>
        <source>Until</source>
        <translation>Hasta</translation>
    </message>
    <message id="mail.deviceLabel">
        <source>Device:</source>
        <translation>Dispositivo:</translation>
    </message>
    <message id="mail.unknownMachine">
        <source>unknown</source>
        <translation>desconocido</translation>
    </message>
    <message id="mail.errorMessage">
        <source>Your device has not been configured to send e-mails</source>
        <translation>Tu dispositivo no está configurado para enviar correos</translation>
    </message>
    <message id="mail.errorTitle">
        <source>Mail Error</source>
        <translation>Error de correo</translation>
    </message>
    <message id="mail.subject">
        <source>Wendlebrook - User Question</source>
        <translation>Wendlebrook – Consulta de usuario</translation>
    </message>
    <message id="mail.systemLabel">
        <source>iOS:</source>
        <translation>iOS:</translation>
    </message>
    <message id="mail.versionLabel">
        <source>App Version:</source>
        <translation>Versión de la app:</translation>
    </message>
    <message id="map.allDevices">
        <source>All Devices</source>
        <translation>Todos los dispositivos</translation>
    </message>
    <message id="map.chooseDevice">
        <extracomment>Screen reader description of the button over the map that opens the device list.</extracomment>
        <source>Chooses the devices the map shows</source>
        <translation>Elige los dispositivos que muestra el mapa</translation>
    </message>
    <message id="map.information">
        <extracomment>Screen reader name of the card with a device's details over the map.</extracomment>
        <source>Device Information</source>
        <translation>Información del dispositivo</translation>
    </message>
    <message id="map.keyboardHint">
        <extracomment>Screen reader description of the map.</extracomment>
        <source>Arrow keys move the map</source>
        <translation>Las flechas del teclado mueven el mapa</translation>
    </message>
    <message id="map.name">
        <extracomment>Screen reader name of the map.</extracomment>
        <source>Map</source>
        <translation>Mapa</translation>
    </message>
    <message id="map.noTiles">
        <source>No map tiles are available</source>
        <translation>No hay teselas de mapa disponibles</translation>
    </message>
    <message id="map.shareText">
        <source>Location %1
 %2</source>
        <translation>Ubicación de %1
 %2</translation>
    </message>
    <message id="map.tutorialDetails">
        <source>Tap to see detailed information about the device</source>
        <translation>Toca para ver la información detallada del dispositivo</translation>
    </message>
    <message id="map.tutorialDisplay">
        <source>This screen displays and tracks devices you have added to your favorites on the scan screen</source>
        <translation>Esta pantalla muestra y sigue los dispositivos que añadiste a favoritos en la pantalla Escanear</translation>
    </message>
    <message id="measurement.feet">
        <source>Feet</source>
        <translation>Pies</translation>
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
        <translation>Metros</translation>
    </message>
    <message id="onboarding.first">
        <source>Find your 
lost devices</source>
        <translation>Encuentra lo que 
has perdido</translation>
    </message>
    <message id="onboarding.second">
        <source>Detect devices 
near you</source>
        <translation>Dispositivos 
cerca de ti</translation>
    </message>
    <message id="onboarding.third">
        <source>Map view 
with location</source>
        <translation>Vista de mapa 
con ubicación</translation>
    </message>
    <message id="safePlace.leftHere">
        <source>Where %1 was left</source>
        <translation>Donde se dejó %1</translation>
    </message>
    <message id="scanner.access">
        <source>Give the App Bluetooth Access to Continue</source>
        <translation>Permite el acceso a Bluetooth para continuar</translation>
    </message>
    <message id="scanner.agoDays" numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>hace %n día</numerusform>
            <numerusform>hace %n días</numerusform>
        </translation>
    </message>
    <message id="scanner.agoHours" numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>hace %n hora</numerusform>
            <numerusform>hace %n horas</numerusform>
        </translation>
    </message>
    <message id="scanner.agoMinutes" numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>hace %n minuto</numerusform>
            <numerusform>hace %n minutos</numerusform>
        </translation>
    </message>
    <message id="scanner.agoMonths" numerus="yes">
        <source>%n months ago</source>
        <translation>
            <numerusform>hace %n mes</numerusform>
            <numerusform>hace %n meses</numerusform>
        </translation>
    </message>
    <message id="scanner.agoSeconds" numerus="yes">
        <source>%n seconds ago</source>
        <translation>
            <numerusform>hace %n segundo</numerusform>
            <numerusform>hace %n segundos</numerusform>
        </translation>
    </message>
    <message id="scanner.agoWeeks" numerus="yes">
        <source>%n weeks ago</source>
        <translation>
            <numerusform>hace %n semana</numerusform>
            <numerusform>hace %n semanas</numerusform>
        </translation>
    </message>
    <message id="scanner.agoYears" numerus="yes">
        <source>%n years ago</source>
        <translation>
            <numerusform>hace %n año</numerusform>
            <numerusform>hace %n años</numerusform>
        </translation>
    </message>
    <message id="scanner.offline">
        <source>Offline</source>
        <translation>Sin conexión</translation>
    </message>
    <message id="scanner.online">
        <source>Online</source>
        <translation>En línea</translation>
    </message>
    <message id="scanner.otherDevices">
        <source>Other Devices</source>
        <translation>Otros dispositivos</translation>
    </message>
    <message id="scanner.spokenDistance">
        <extracomment>Read by screen readers; %1 is the distance as the list shows it ("2m").</extracomment>
        <source>%1 away</source>
        <translation>a %1</translation>
    </message>
    <message id="scanner.spokenNoDistance">
        <extracomment>Read by screen readers for a device without a signal.</extracomment>
        <source>distance unknown</source>
        <translation>distancia desconocida</translation>
    </message>
    <message id="scanner.spokenNoName">
        <extracomment>Read by screen readers for a device that advertises no name.</extracomment>
        <source>Unnamed device</source>
        <translation>Dispositivo sin nombre</translation>
    </message>
    <message id="scanner.spokenRow">
        <extracomment>A device row as screen readers read it: name, section, distance, last seen.</extracomment>
        <source>%1, %2, %3, %4</source>
        <translation>%1, %2, %3, %4</translation>
    </message>
    <message id="scanner.yourDevices">
        <source>Your Devices</source>
        <translation>Tus dispositivos</translation>
    </message>
    <message id="settings.Distance">
        <source>Distance</source>
        <translation>Distancia</translation>
    </message>
    <message id="settings.documents">
        <source>public documents</source>
        <translation>Información legal</translation>
    </message>
    <message id="settings.faq">
        <source>FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message id="settings.feedback">
        <source>feedback</source>
        <translation>Comentarios</translation>
    </message>
    <message id="settings.leftBehind">
        <source>Left-Behind Alerts</source>
        <translation>Avisos de olvido</translation>
    </message>
    <message id="settings.other">
        <source>other</source>
        <translation>Otros</translation>
    </message>
    <message id="settings.privacy">
        <source>Privacy Policy</source>
        <translation>Privacidad</translation>
    </message>
    <message id="settings.rate">
        <source>Rate Us</source>
        <translation>Valóranos</translation>
    </message>
    <message id="settings.share">
        <source>Share With Friends</source>
        <translation>Compartir con amigos</translation>
    </message>
    <message id="settings.shareText">
        <source>This app will help you to find lost Bluetooth devices: </source>
        <translation>Esta app te ayuda a encontrar dispositivos Bluetooth perdidos: </translation>
    </message>
    <message id="settings.support">
        <source>Support</source>
        <translation>Soporte</translation>
    </message>
    <message id="settings.terms">
        <source>Terms of Use</source>
        <translation>Términos de uso</translation>
    </message>
    <message id="tabBar.map">
        <source>Map</source>
        <translation>Mapa</translation>
    </message>
    <message id="tabBar.scanner">
        <source>Scan</source>
        <translation>Escanear</translation>
    </message>
    <message id="tabBar.settings">
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message id="tabBar.test">
        <source>Test Device</source>
        <translation>Probar sonido</translation>
    </message>
    <message id="test.frequency">
        <extracomment>Screen reader name of the speaker test's round slider; its value is the frequency.</extracomment>
        <source>Frequency</source>
        <translation>Frecuencia</translation>
    </message>
    <message id="test.text">
        <source>Sound will be produced at different frequencies.
 If you don’t hear any sound,
 this speaker doesn’t play the frequency or the device’s volume needs to be increased.</source>
        <translation>Se reproducirán sonidos a distintas frecuencias.
 Si no oyes nada,
 este altavoz no reproduce esa frecuencia o hay que subir el volumen del dispositivo.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message id="share.copy">
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message id="share.mail">
        <source>Send by Mail</source>
        <translation>Enviar por correo</translation>
    </message>
    <message id="share.openLink">
        <source>Open Link</source>
        <translation>Abrir enlace</translation>
    </message>
    <message id="share.cannotOpenLink">
        <source>No application can open this link</source>
        <translation>Ninguna app puede abrir este enlace</translation>
    </message>
    <message id="share.title">
        <extracomment>Screen reader name of the share sheet.</extracomment>
        <source>Share</source>
        <translation>Compartir</translation>
    </message>
    <message id="tone.cannotWrite">
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message id="tone.noOutputWhileWriting">
        <source>No audio output while writing a file</source>
        <translation>Sin salida de audio mientras se escribe un archivo</translation>
    </message>
    <message id="watcher.alreadyRunning">
        <source>A background watcher is already running for %1 (process %2). Only one may watch a data folder.</source>
        <translation>Ya hay una vigilancia en segundo plano en marcha para %1 (proceso %2). Solo una puede vigilar cada carpeta de datos.</translation>
    </message>
    <message id="watcher.asleep">
        <source>The computer goes to sleep: scanning stops.</source>
        <translation>El equipo entra en suspensión: el escaneo se detiene.</translation>
    </message>
    <message id="watcher.cannotLock">
        <source>Cannot lock the data folder %1 for the background watcher.</source>
        <translation>No se puede bloquear la carpeta de datos %1 para la vigilancia en segundo plano.</translation>
    </message>
    <message id="watcher.cannotShowMap">
        <extracomment>%1 is the path of the program that was to open the window.</extracomment>
        <source>Cannot start %1 to show the map.</source>
        <translation>No se puede iniciar %1 para mostrar el mapa.</translation>
    </message>
    <message id="watcher.noNotifications">
        <source>No notification service answers on the session bus: devices left behind cannot be notified.</source>
        <translation>Ningún servicio de notificaciones responde en el bus de sesión: no se puede avisar de los dispositivos olvidados.</translation>
    </message>
    <message id="watcher.scanningBursts">
        <source>Scanning for %1 s every %2 s.</source>
        <translation>Escaneando %1 s cada %2 s.</translation>
    </message>
    <message id="watcher.scanningWithoutPause">
        <source>Scanning without pause.</source>
        <translation>Escaneando sin pausa.</translation>
    </message>
    <message id="watcher.watching">
        <source>Watching for devices left behind; saved devices are in %1</source>
        <translation>Vigilando dispositivos olvidados; los dispositivos guardados están en %1</translation>
    </message>
    <message id="watcher.woke">
        <source>The computer woke: scanning goes on.</source>
        <translation>El equipo se ha reactivado: el escaneo continúa.</translation>
    </message>
    <message id="web.failedTitle">
        <source>This page could not be loaded</source>
        <translation>No se pudo cargar esta página</translation>
    </message>
    <message id="web.failedMessage">
        <source>Check your internet connection and try again.</source>
        <translation>Comprueba tu conexión a internet y vuelve a intentarlo.</translation>
    </message>
    <message id="web.cannotOpenLink">
        <source>No application can open this link</source>
        <translation>Ninguna app puede abrir este enlace</translation>
    </message>
    <message id="web.invalidAddress">
        <source>The address of this page is not valid.</source>
        <translation>La dirección de esta página no es válida.</translation>
    </message>
    <message id="web.loading">
        <extracomment>Screen reader name of the spinner while a web page loads.</extracomment>
        <source>Loading</source>
        <translation>Cargando</translation>
    </message>
    <message id="web.retry">
        <source>Try Again</source>
        <translation>Reintentar</translation>
    </message>
</context>
</TS>
