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
    <message id="details.holdStill">
        <source>Hold still</source>
        <translation>No te muevas</translation>
    </message>
    <message id="details.id">
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message id="details.last">
        <source>Last Seen</source>
        <translation>Última señal</translation>
    </message>
    <message id="details.level">
        <source>Level RSSI</source>
        <translation>Nivel RSSI</translation>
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
    <message id="folder.cannotCreate">
        <source>Cannot create the data folder %1.</source>
        <translation>No se puede crear la carpeta de datos %1.</translation>
    </message>
    <message id="folder.otherOwner">
        <source>Wendlebrook does not use %1: the folder belongs to another user, who could read or change the saved devices. Choose a folder of your own with --data-dir.</source>
        <translation>Wendlebrook no usa %1: la carpeta pertenece a otro usuario, que podría leer o cambiar los dispositivos guardados. Elige una carpeta propia con --data-dir.</translation>
    </message>
    <message id="folder.writableByOthers">
        <source>Wendlebrook does not use %1: other users may write to the folder, and could change the saved devices. Make it yours alone (chmod 700 %1) or choose another folder with --data-dir.</source>
        <translation>Wendlebrook no usa %1: otros usuarios pueden escribir en la carpeta y podrían cambiar los dispositivos guardados. Haz que solo tú tengas acceso (chmod 700 %1) o elige otra carpeta con --data-dir.</translation>
    </message>
    <message id="launch.cannotStartWindow">
        <source>Cannot start the window: %1: %2</source>
        <translation>No se puede iniciar la ventana: %1: %2</translation>
    </message>
    <message id="map.allDevices">
        <source>All Devices</source>
        <translation>Todos los dispositivos</translation>
    </message>
    <message id="map.noTiles">
        <source>No map tiles are available</source>
        <translation>No hay teselas de mapa disponibles</translation>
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
    <message id="scanner.dayAgo">
        <source>1 day ago</source>
        <translation>1 día atrás</translation>
    </message>
    <message id="scanner.daysAgo">
        <source>days ago</source>
        <translation>días atrás</translation>
    </message>
    <message id="scanner.hourAgo">
        <source>1 hour ago</source>
        <translation>1 hora atrás</translation>
    </message>
    <message id="scanner.hoursAgo">
        <source>hours ago</source>
        <translation>horas atrás</translation>
    </message>
    <message id="scanner.minuteAgo">
        <source>1 minute ago</source>
        <translation>1 minuto atrás</translation>
    </message>
    <message id="scanner.minutesAgo">
        <source>minutes ago</source>
        <translation>minutos atrás</translation>
    </message>
    <message id="scanner.monthAgo">
        <source>1 month ago</source>
        <translation>1 mes atrás</translation>
    </message>
    <message id="scanner.monthsAgo">
        <source>months ago</source>
        <translation>meses atrás</translation>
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
    <message id="scanner.secondsAgo">
        <source>seconds ago</source>
        <translation>segundos atrás</translation>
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
    <message id="scanner.weekAgo">
        <source>1 week ago</source>
        <translation>1 semana atrás</translation>
    </message>
    <message id="scanner.weeksAgo">
        <source>weeks ago</source>
        <translation>semanas atrás</translation>
    </message>
    <message id="scanner.yearAgo">
        <source>1 year ago</source>
        <translation>1 año atrás</translation>
    </message>
    <message id="scanner.yearsAgo">
        <source>years ago</source>
        <translation>años atrás</translation>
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
    <message id="test.text">
        <source>Sound will be produced at different frequencies.
 If you don’t hear any sound,
 this speaker doesn’t play the frequency or the device’s volume needs to be increased.</source>
        <translation>Se reproducirán sonidos a distintas frecuencias.
 Si no oyes nada,
 este altavoz no reproduce esa frecuencia o hay que subir el volumen del dispositivo.</translation>
    </message>
</context>
<!-- The in-app share sheet and the web page viewer of the settings. -->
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
    <message id="web.retry">
        <source>Try Again</source>
        <translation>Reintentar</translation>
    </message>
</context>
</TS>
