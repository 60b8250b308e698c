<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eu" sourcelanguage="es">
<context>
    <name>Asistente</name>
    <message>
        <source>Cerrar</source>
        <translation>Itxi</translation>
    </message>
    <message>
        <source>Minimizar</source>
        <translation>Minimizatu</translation>
    </message>
    <message>
        <source>Programa de instalación de %1</source>
        <translation>%1 instalatzeko programa</translation>
    </message>
    <message>
        <source>Este programa de instalación lo guiará a través de los pasos requeridos para instalar %1 en su computadora</source>
        <translation>Instalazio-programa honek %1 ordenagailuan instalatzeko behar diren urratsetan zehar gidatuko zaitu</translation>
    </message>
    <message>
        <source>Presione &apos;Siguiente&apos; para continuar</source>
        <translation>Sakatu &apos;Hurrengoa&apos; jarraitzeko</translation>
    </message>
    <message>
        <source>Acuerdo de licencia</source>
        <translation>Lizentzia-hitzarmena</translation>
    </message>
    <message>
        <source>ACUERDO DE LICENCIA DE SOFTWARE</source>
        <translation>SOFTWARE-LIZENTZIAREN HITZARMENA</translation>
    </message>
    <message>
        <source>Si esta de acuerdo presione &apos;Siguiente&apos; para continuar</source>
        <translation>Ados bazaude, sakatu &apos;Hurrengoa&apos; jarraitzeko</translation>
    </message>
    <message>
        <source>Explorar (Alt+E)</source>
        <translation>Arakatu (Alt+E)</translation>
    </message>
    <message>
        <source>El programa de instalación instalará %1 en la siguiente carpeta</source>
        <translation>Instalazio-programak %1 karpeta honetan instalatuko du</translation>
    </message>
    <message>
        <source>Para instalar en esta carpeta presione &apos;Siguiente&apos;. Para instalar en una carpeta diferente presione &apos;Explorar&apos;</source>
        <translation>Karpeta honetan instalatzeko, sakatu &apos;Hurrengoa&apos;. Beste karpeta batean instalatzeko, sakatu &apos;Arakatu&apos;</translation>
    </message>
    <message>
        <source>Carpeta</source>
        <translation>Karpeta</translation>
    </message>
    <message>
        <source>Ruta de instalación</source>
        <translation>Instalazio-bidea</translation>
    </message>
    <message>
        <source>&amp;Carpeta:</source>
        <translation>&amp;Karpeta:</translation>
    </message>
    <message>
        <source>Aceptar (Intro)</source>
        <translation>Ados (Sartu)</translation>
    </message>
    <message>
        <source>Cancelar (Esc)</source>
        <translation>Utzi (Esc)</translation>
    </message>
    <message>
        <source>Progreso de la instalación</source>
        <translation>Instalazioaren aurrerapena</translation>
    </message>
    <message>
        <source>Instalando componentes.....</source>
        <translation>Osagaiak instalatzen.....</translation>
    </message>
    <message>
        <source>La instalación no se ha completado.</source>
        <translation>Instalazioa ez da osatu.</translation>
    </message>
    <message>
        <source>El paquete de instalación está dañado.</source>
        <translation>Instalazio-paketea hondatuta dago.</translation>
    </message>
    <message>
        <source>Instalación terminada. Presione &apos;Finalizar&apos; para salir</source>
        <translation>Instalazioa amaitu da. Sakatu &apos;Amaitu&apos; irteteko</translation>
    </message>
    <message>
        <source>Siguiente (Alt+S, Intro)</source>
        <translation>Hurrengoa (Alt+S, Sartu)</translation>
    </message>
    <message>
        <source>Cancelar (Alt+C, Esc)</source>
        <translation>Utzi (Alt+C, Esc)</translation>
    </message>
    <message>
        <source>Elija una carpeta de instalación.</source>
        <translation>Aukeratu instalazio-karpeta bat.</translation>
    </message>
    <message>
        <source>Escriba la ruta completa de la carpeta de instalación, por ejemplo «%1».</source>
        <translation>Idatzi instalazio-karpetaren bide osoa, adibidez «%1».</translation>
    </message>
    <message>
        <source>¿Está seguro de cancelar la instalación?</source>
        <translation>Ziur instalazioa bertan behera utzi nahi duzula?</translation>
    </message>
    <message>
        <source>Finalizar (Alt+F, Intro)</source>
        <translation>Amaitu (Alt+F, Sartu)</translation>
    </message>
</context>
<context>
    <name>BenchAccessible</name>
    <message>
        <source>Seleccionar</source>
        <translation>Hautatu</translation>
    </message>
    <message>
        <source>%1 ml de %2 ml</source>
        <translation>%1 ml / %2 ml</translation>
    </message>
    <message>
        <source>entregados %1 ml</source>
        <translation>%1 ml emanda</translation>
    </message>
    <message>
        <source>Apagada</source>
        <translation>Itzalita</translation>
    </message>
    <message>
        <source>Nivel %1</source>
        <translation>%1. maila</translation>
    </message>
    <message>
        <source>Sin avisos</source>
        <translation>Abisurik ez</translation>
    </message>
    <message>
        <source>Avisos de la mesa</source>
        <translation>Mahaiko abisuak</translation>
    </message>
    <message>
        <source>La mesa está vacía</source>
        <translation>Mahaia hutsik dago</translation>
    </message>
    <message numerus="yes">
        <source>%n piezas en la mesa</source>
        <translation>
            <numerusform>Pieza %n mahaian</numerusform>
            <numerusform>%n pieza mahaian</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BenchDocument</name>
    <message>
        <source>Insertar %1</source>
        <translation>Txertatu: %1</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Ezabatu</translation>
    </message>
    <message>
        <source>Limpiar mesa de trabajo</source>
        <translation>Garbitu lan-mahaia</translation>
    </message>
    <message>
        <source>Mover</source>
        <translation>Mugitu</translation>
    </message>
    <message>
        <source>Escribir resultados</source>
        <translation>Idatzi emaitzak</translation>
    </message>
    <message>
        <source>Respuestas</source>
        <translation>Erantzunak</translation>
    </message>
    <message>
        <source>Transferir</source>
        <translation>Trasbasatu</translation>
    </message>
    <message>
        <source>Decantar</source>
        <translation>Dekantatu</translation>
    </message>
    <message>
        <source>El recipiente está lleno</source>
        <translation>Ontzia beteta dago</translation>
    </message>
    <message>
        <source>El recipiente se ha quedado seco</source>
        <translation>Ontzia lehor geratu da</translation>
    </message>
</context>
<context>
    <name>BenchFile</name>
    <message>
        <source>un equipo está fuera de la mesa de trabajo (%1, %2)</source>
        <translation>ekipo bat lan-mahaitik kanpo dago (%1, %2)</translation>
    </message>
    <message>
        <source>tipo de equipo desconocido (%1)</source>
        <translation>ekipo mota ezezaguna (%1)</translation>
    </message>
    <message>
        <source>%1 El archivo anterior no se modificó.</source>
        <translation>%1 Aurreko fitxategia ez da aldatu.</translation>
    </message>
    <message>
        <source>los ajustes nombran un equipo que no está en la mesa (%1)</source>
        <translation>ezarpenek mahaian ez dagoen pieza bat aipatzen dute (%1)</translation>
    </message>
    <message>
        <source>nivel de parrilla imposible (%1)</source>
        <translation>plaka beroaren maila ezinezkoa (%1)</translation>
    </message>
    <message>
        <source>tara de balanza imposible</source>
        <translation>balantzaren tara ezinezkoa</translation>
    </message>
    <message>
        <source>los ajustes nombran un equipo que no tiene ajustes (%1)</source>
        <translation>ezarpenek ezarpenik ez duen pieza bat aipatzen dute (%1)</translation>
    </message>
</context>
<context>
    <name>ByteReader</name>
    <message>
        <source>contenidos</source>
        <translation>edukiak</translation>
    </message>
    <message>
        <source>indicadores</source>
        <translation>adierazleak</translation>
    </message>
    <message>
        <source>el archivo termina antes de tiempo</source>
        <translation>fitxategia garaiz aurretik amaitzen da</translation>
    </message>
    <message>
        <source>archivo dañado</source>
        <translation>fitxategi hondatua</translation>
    </message>
    <message>
        <source>el archivo contiene un número no válido</source>
        <translation>fitxategiak zenbaki baliogabe bat du</translation>
    </message>
    <message>
        <source>un texto del archivo es más largo que el resto del archivo</source>
        <translation>fitxategiko testu bat fitxategiaren gainerakoa baino luzeagoa da</translation>
    </message>
    <message>
        <source>el número de %1 declarado (%2) no cabe en el resto del archivo</source>
        <translation>adierazitako %1 kopurua (%2) ez da sartzen fitxategiaren gainerakoan</translation>
    </message>
    <message>
        <source>reacciones</source>
        <translation>erreakzioak</translation>
    </message>
    <message>
        <source>reactivos</source>
        <translation>erreaktiboak</translation>
    </message>
    <message>
        <source>sustancias</source>
        <translation>substantziak</translation>
    </message>
    <message>
        <source>líneas de receta</source>
        <translation>errezeta-lerroak</translation>
    </message>
    <message>
        <source>equipos</source>
        <translation>ekipoak</translation>
    </message>
    <message>
        <source>la sección «%1» no se puede leer: %2</source>
        <translation>«%1» atala ezin da irakurri: %2</translation>
    </message>
    <message>
        <source>muestras problema</source>
        <translation>lagin problemak</translation>
    </message>
    <message>
        <source>una muestra problema se refiere a una línea de reactivo que no existe (%1, %2)</source>
        <translation>lagin problema batek existitzen ez den erreaktibo-lerro bati egiten dio erreferentzia (%1, %2)</translation>
    </message>
    <message>
        <source>respuestas</source>
        <translation>erantzunak</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Aceptar</source>
        <translation>Ados</translation>
    </message>
    <message>
        <source>Ayuda de Korvo</source>
        <translation>Korvoren laguntza</translation>
    </message>
    <message>
        <source>No hay una dirección web configurada: abre el contenido de la ayuda</source>
        <translation>Ez dago web helbiderik konfiguratuta: laguntzaren edukia irekitzen du</translation>
    </message>
    <message>
        <source>Abre %1</source>
        <translation>Ireki %1</translation>
    </message>
    <message>
        <source>Korvo Vol. 1 - Laboratorio virtual de química</source>
        <translation>Korvo Vol. 1 - Kimikako laborategi birtuala</translation>
    </message>
    <message>
        <source>Versión %1. © DANTOR Soft. Todos los derechos reservados.</source>
        <translation>%1 bertsioa. © DANTOR Soft. Eskubide guztiak erreserbatuta.</translation>
    </message>
    <message>
        <source>Este programa está protegido por las leyes de derechos de autor</source>
        <translation>Programa hau egile-eskubideen legeek</translation>
    </message>
    <message>
        <source>y por los tratados internacionales. Su reproducción o distribución</source>
        <translation>eta nazioarteko itunek babesten dute. Baimenik gabe osorik edo zati batean</translation>
    </message>
    <message>
        <source>sin autorización, total o parcial, puede dar lugar a sanciones.</source>
        <translation>erreproduzitzeak edo banatzeak zigorrak ekar ditzake.</translation>
    </message>
    <message>
        <source>Soporte técnico: consulte la ayuda del programa.</source>
        <translation>Laguntza teknikoa: begiratu programaren laguntza.</translation>
    </message>
    <message>
        <source>Soporte técnico: %1</source>
        <translation>Laguntza teknikoa: %1</translation>
    </message>
</context>
<context>
    <name>CArbolCarpetas</name>
    <message>
        <source>Carpetas</source>
        <translation>Karpetak</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Unitateak</translation>
    </message>
</context>
<context>
    <name>CChildView</name>
    <message>
        <source>Mesa de trabajo</source>
        <translation>Lan-mahaia</translation>
    </message>
    <message>
        <source>Decantar: haga clic en el recipiente que recibirá el líquido (Esc cancela).</source>
        <translation>Dekantatu: egin klik likidoa jasoko duen ontzian (Esc: utzi).</translation>
    </message>
    <message>
        <source>Transferir: haga clic en el recipiente que recibirá todo el contenido (Esc cancela).</source>
        <translation>Trasbasatu: egin klik eduki osoa jasoko duen ontzian (Esc: utzi).</translation>
    </message>
    <message>
        <source>Recipiente de destino: %1. Pulse Intro para verter o Esc para cancelar.</source>
        <translation>Helburuko ontzia: %1. Sakatu Sartu isurtzeko edo Esc uzteko.</translation>
    </message>
    <message>
        <source>La bureta quedó en posición de titulación sobre «%1».</source>
        <translation>Bureta balorazio-posizioan geratu da «%1» ontziaren gainean.</translation>
    </message>
    <message>
        <source>Las piezas del laboratorio. Espacio elige una pieza, L la lee, la tecla de menú abre sus órdenes.</source>
        <translation>Laborategiko piezak. Zuriuneak pieza bat hautatzen du, L-k irakurtzen du, menu-teklak bere aginduak irekitzen ditu.</translation>
    </message>
</context>
<context>
    <name>CDlgGrafica</name>
    <message>
        <source>Texto separado por tabulaciones (*.txt)</source>
        <translation>Tabulazioz bereizitako testua (*.txt)</translation>
    </message>
    <message>
        <source>Valores separados por comas (*.csv)</source>
        <translation>Komaz bereizitako balioak (*.csv)</translation>
    </message>
    <message>
        <source>Grafica de titulación</source>
        <translation>Balorazio-grafikoa</translation>
    </message>
    <message>
        <source>&amp;Escala eje X:</source>
        <translation>X ardatzaren &amp;eskala:</translation>
    </message>
    <message>
        <source>Guardar datos</source>
        <translation>Gorde datuak</translation>
    </message>
    <message>
        <source>&amp;Guardar datos</source>
        <translation>Gorde &amp;datuak</translation>
    </message>
    <message>
        <source>&amp;Copiar gráfica</source>
        <translation>&amp;Kopiatu grafikoa</translation>
    </message>
    <message>
        <source>No hay datos que guardar</source>
        <translation>Ez dago gordetzeko daturik</translation>
    </message>
    <message>
        <source>Copiado al portapapeles</source>
        <translation>Arbelean kopiatu da</translation>
    </message>
</context>
<context>
    <name>CDlgLecturas</name>
    <message>
        <source>Mueva el ratón sobre la gráfica, o use las flechas, para leer un punto.</source>
        <translation>Mugitu sagua grafikoaren gainean, edo erabili geziak, puntu bat irakurtzeko.</translation>
    </message>
    <message>
        <source>Aún no hay lecturas.</source>
        <translation>Oraindik ez dago irakurketarik.</translation>
    </message>
</context>
<context>
    <name>CDlgTitulacion</name>
    <message>
        <source>Titulación</source>
        <translation>Balorazioa</translation>
    </message>
    <message>
        <source>&amp;Lectura:</source>
        <translation>&amp;Irakurketa:</translation>
    </message>
    <message>
        <source>&amp;Ver grafica</source>
        <translation>Erakutsi &amp;grafikoa</translation>
    </message>
    <message>
        <source>&amp;Inicializar grafica</source>
        <translation>&amp;Berrabiarazi grafikoa</translation>
    </message>
</context>
<context>
    <name>CElegirPracticaDlg</name>
    <message>
        <source>Abrir práctica</source>
        <translation>Ireki praktika</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Utzi</translation>
    </message>
    <message>
        <source>&amp;Abrir</source>
        <translation>&amp;Ireki</translation>
    </message>
    <message>
        <source>Ca&amp;rpetas:</source>
        <translation>&amp;Karpetak:</translation>
    </message>
    <message>
        <source>&amp;Prácticas:</source>
        <translation>&amp;Praktikak:</translation>
    </message>
    <message>
        <source>Seleccione la práctica a iniciar</source>
        <translation>Hautatu hasi nahi duzun praktika</translation>
    </message>
    <message>
        <source>Seleccione la práctica a abrir</source>
        <translation>Hautatu ireki nahi duzun praktika</translation>
    </message>
</context>
<context>
    <name>CFase</name>
    <message>
        <source>Solido</source>
        <translation>Solidoa</translation>
    </message>
    <message>
        <source>Liquido</source>
        <translation>Likidoa</translation>
    </message>
    <message>
        <source>Gaseoso</source>
        <translation>Gasa</translation>
    </message>
    <message>
        <source>Disolución</source>
        <translation>Disoluzioa</translation>
    </message>
    <message>
        <source>En solución</source>
        <translation>Disoluzioan</translation>
    </message>
</context>
<context>
    <name>CGraficaTitulacion</name>
    <message>
        <source>Grafica de titulación</source>
        <translation>Balorazio-grafikoa</translation>
    </message>
    <message>
        <source>Vol.(ml)</source>
        <translation>Bol.(ml)</translation>
    </message>
    <message>
        <source>Vol=%1, pH=%2</source>
        <translation>Bol.=%1, pH=%2</translation>
    </message>
</context>
<context>
    <name>CImagen</name>
    <message>
        <source>Read Error!</source>
        <translation>Irakurketa-errorea!</translation>
    </message>
    <message>
        <source>Not a valid BMP File</source>
        <translation>Ez da baliozko BMP fitxategia</translation>
    </message>
    <message>
        <source>Unknown BMP header size</source>
        <translation>BMP goiburuaren tamaina ezezaguna</translation>
    </message>
    <message>
        <source>This is a compressed file.</source>
        <translation>Fitxategi konprimatua da.</translation>
    </message>
    <message>
        <source>Bad pixel data offset</source>
        <translation>Pixel-datuen desplazamendu okerra</translation>
    </message>
    <message>
        <source>Corrupt palette</source>
        <translation>Paleta hondatua</translation>
    </message>
    <message>
        <source>Memory alloc Failed</source>
        <translation>Ezin izan da memoria erreserbatu</translation>
    </message>
    <message>
        <source>Read Error</source>
        <translation>Irakurketa-errorea</translation>
    </message>
    <message>
        <source>Can&apos;t open file for reading :
</source>
        <translation>Ezin da fitxategia ireki irakurtzeko:
</translation>
    </message>
</context>
<context>
    <name>CKorvoApp</name>
    <message>
        <source>No se encontró el archivo de práctica.</source>
        <translation>Ez da aurkitu praktika-fitxategia.</translation>
    </message>
    <message>
        <source>La práctica %1 no está disponible.</source>
        <translation>%1 praktika ez dago eskuragarri.</translation>
    </message>
    <message>
        <source>No se pudo preparar la práctica. %1</source>
        <translation>Ezin izan da praktika prestatu. %1</translation>
    </message>
</context>
<context>
    <name>CLlaveBureta</name>
    <message>
        <source>Llave de la bureta</source>
        <translation>Buretaren giltza</translation>
    </message>
    <message>
        <source>Arrastre la manija hacia arriba para abrir la llave (flechas arriba y abajo)</source>
        <translation>Arrastatu heldulekua gora giltza irekitzeko (gora eta behera geziak)</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>Preparado</source>
        <translation>Prest</translation>
    </message>
    <message>
        <source>Practica de química (*.krs1)</source>
        <translation>Kimikako praktika (*.krs1)</translation>
    </message>
    <message>
        <source>Notas de la práctica</source>
        <translation>Praktikaren oharrak</translation>
    </message>
    <message>
        <source>Cambiar rótulo</source>
        <translation>Aldatu etiketa</translation>
    </message>
    <message>
        <source>&amp;Iniciar práctica</source>
        <translation>&amp;Hasi praktika</translation>
    </message>
    <message>
        <source>&amp;Abrir práctica</source>
        <translation>&amp;Ireki praktika</translation>
    </message>
    <message>
        <source>&amp;Guardar práctica</source>
        <translation>&amp;Gorde praktika</translation>
    </message>
    <message>
        <source>&amp;Exportar informe…</source>
        <translation>&amp;Esportatu txostena…</translation>
    </message>
    <message>
        <source>&amp;Limpiar mesa de trabajo</source>
        <translation>Garbitu &amp;lan-mahaia</translation>
    </message>
    <message>
        <source>&amp;Salir</source>
        <translation>Ir&amp;ten</translation>
    </message>
    <message>
        <source>&amp;Deshacer</source>
        <translation>&amp;Desegin</translation>
    </message>
    <message>
        <source>&amp;Rehacer</source>
        <translation>&amp;Berregin</translation>
    </message>
    <message>
        <source>&amp;Preferencias…</source>
        <translation>&amp;Hobespenak…</translation>
    </message>
    <message>
        <source>Barra de &amp;herramientas</source>
        <translation>&amp;Tresna-barra</translation>
    </message>
    <message>
        <source>Barra de &amp;velocidad</source>
        <translation>&amp;Abiadura-barra</translation>
    </message>
    <message>
        <source>Barra de &amp;estado</source>
        <translation>&amp;Egoera-barra</translation>
    </message>
    <message>
        <source>&amp;Propiedades</source>
        <translation>&amp;Propietateak</translation>
    </message>
    <message>
        <source>&amp;Anotar lecturas</source>
        <translation>&amp;Idatzi irakurketak</translation>
    </message>
    <message>
        <source>&amp;Cuaderno de laboratorio</source>
        <translation>Laborategiko &amp;koadernoa</translation>
    </message>
    <message>
        <source>&amp;Agua</source>
        <translation>&amp;Ura</translation>
    </message>
    <message>
        <source>&amp;Reactivo</source>
        <translation>&amp;Erreaktiboa</translation>
    </message>
    <message>
        <source>&amp;Indicadores</source>
        <translation>&amp;Adierazleak</translation>
    </message>
    <message>
        <source>&amp;Decantar</source>
        <translation>&amp;Dekantatu</translation>
    </message>
    <message>
        <source>&amp;Transferir</source>
        <translation>&amp;Trasbasatu</translation>
    </message>
    <message>
        <source>&amp;Acerca de Korvo...</source>
        <translation>Korvori &amp;buruz...</translation>
    </message>
    <message>
        <source>&amp;Contenido</source>
        <translation>&amp;Edukia</translation>
    </message>
    <message>
        <source>Siguiente sección</source>
        <translation>Hurrengo atala</translation>
    </message>
    <message>
        <source>Sección anterior</source>
        <translation>Aurreko atala</translation>
    </message>
    <message>
        <source>&amp;Archivo</source>
        <translation>&amp;Fitxategia</translation>
    </message>
    <message>
        <source>E&amp;ditor de prácticas…</source>
        <translation>Praktika-e&amp;ditorea…</translation>
    </message>
    <message>
        <source>&amp;Edición</source>
        <translation>&amp;Editatu</translation>
    </message>
    <message>
        <source>&amp;Ver</source>
        <translation>&amp;Ikusi</translation>
    </message>
    <message>
        <source>&amp;Equipo</source>
        <translation>E&amp;kipamendua</translation>
    </message>
    <message>
        <source>&amp;Reactivos</source>
        <translation>E&amp;rreaktiboak</translation>
    </message>
    <message>
        <source>&amp;Procesos</source>
        <translation>&amp;Prozesuak</translation>
    </message>
    <message>
        <source>Ay&amp;uda</source>
        <translation>&amp;Laguntza</translation>
    </message>
    <message>
        <source>Barra de herramientas</source>
        <translation>Tresna-barra</translation>
    </message>
    <message>
        <source>Velocidad de simulación</source>
        <translation>Simulazioaren abiadura</translation>
    </message>
    <message>
        <source>Velocidad de simulación: </source>
        <translation>Simulazioaren abiadura: </translation>
    </message>
    <message>
        <source>Velocidad de simulación: de 1 (lenta) a 5 (rápida)</source>
        <translation>Simulazioaren abiadura: 1etik (motela) 5era (azkarra)</translation>
    </message>
    <message>
        <source>DESP</source>
        <translation>KORR</translation>
    </message>
    <message>
        <source>MAY</source>
        <translation>MAIUS</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>ZENB</translation>
    </message>
    <message>
        <source>&amp;Deshacer %1</source>
        <translation>&amp;Desegin: %1</translation>
    </message>
    <message>
        <source>&amp;Rehacer %1</source>
        <translation>&amp;Berregin: %1</translation>
    </message>
    <message>
        <source>Korvo - %1[*]</source>
        <translation>Korvo - %1[*]</translation>
    </message>
    <message>
        <source>Practica</source>
        <translation>Praktika</translation>
    </message>
    <message>
        <source>¿Desea guardar sus cambios?</source>
        <translation>Aldaketak gorde nahi dituzu?</translation>
    </message>
    <message>
        <source>Korvo se cerró sin guardar la mesa de trabajo. ¿Desea recuperarla?</source>
        <translation>Korvo lan-mahaia gorde gabe itxi zen. Berreskuratu nahi duzu?</translation>
    </message>
    <message>
        <source>%1

El archivo de recuperación se conservó como «%2».</source>
        <translation>%1

Berreskuratze-fitxategia «%2» izenarekin gorde da.</translation>
    </message>
    <message>
        <source>Se recuperó la sesión.</source>
        <translation>Saioa berreskuratu da.</translation>
    </message>
    <message>
        <source>No se encontró el archivo «%1».</source>
        <translation>Ez da aurkitu «%1» fitxategia.</translation>
    </message>
    <message>
        <source>Guardar práctica</source>
        <translation>Gorde praktika</translation>
    </message>
    <message>
        <source>Exportar informe</source>
        <translation>Esportatu txostena</translation>
    </message>
    <message>
        <source>&amp;Nombre del alumno:</source>
        <translation>Ikaslearen &amp;izena:</translation>
    </message>
    <message>
        <source>Documento PDF (*.pdf)</source>
        <translation>PDF dokumentua (*.pdf)</translation>
    </message>
    <message>
        <source>E&amp;ntregar…</source>
        <translation>&amp;Entregatu…</translation>
    </message>
    <message>
        <source>Guarda la práctica con su nombre, sus respuestas y el cuaderno para entregarla</source>
        <translation>Praktika zure izenarekin, erantzunekin eta koadernoarekin gordetzen du, entregatzeko</translation>
    </message>
    <message>
        <source>&amp;Respuestas…</source>
        <translation>E&amp;rantzunak…</translation>
    </message>
    <message>
        <source>Escribe los resultados que pide la práctica</source>
        <translation>Idatzi praktikak eskatzen dituen emaitzak</translation>
    </message>
    <message>
        <source>Re&amp;sultados</source>
        <translation>E&amp;maitzak</translation>
    </message>
</context>
<context>
    <name>CNotasView</name>
    <message>
        <source>Marco teórico</source>
        <translation>Marko teorikoa</translation>
    </message>
    <message>
        <source>Procedimiento</source>
        <translation>Prozedura</translation>
    </message>
    <message>
        <source>Resultados y conclusiones</source>
        <translation>Emaitzak eta ondorioak</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Inprimatu</translation>
    </message>
    <message>
        <source>Notas de la práctica</source>
        <translation>Praktikaren oharrak</translation>
    </message>
</context>
<context>
    <name>CPropiedadesDlg</name>
    <message>
        <source>Propiedades</source>
        <translation>Propietateak</translation>
    </message>
    <message>
        <source>&amp;Rotulo:</source>
        <translation>&amp;Etiketa:</translation>
    </message>
    <message>
        <source>Volumen:%1 ml</source>
        <translation>Bolumena: %1 ml</translation>
    </message>
    <message>
        <source>Temperatura: %1</source>
        <translation>Tenperatura: %1</translation>
    </message>
    <message>
        <source>pH: %1</source>
        <translation>pH: %1</translation>
    </message>
    <message>
        <source>Reactivo</source>
        <translation>Erreaktiboa</translation>
    </message>
    <message>
        <source>Moles</source>
        <translation>Molak</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Masa</translation>
    </message>
    <message>
        <source>Volumen</source>
        <translation>Bolumena</translation>
    </message>
    <message>
        <source>Estado</source>
        <translation>Egoera</translation>
    </message>
    <message>
        <source>Fase</source>
        <translation>Fasea</translation>
    </message>
    <message>
        <source>&amp;Composición:</source>
        <translation>&amp;Osaera:</translation>
    </message>
    <message>
        <source>&amp;Mostrar Iones</source>
        <translation>Erakutsi &amp;ioiak</translation>
    </message>
    <message>
        <source>El recipiente se ha quedado seco</source>
        <translation>Ontzia lehor geratu da</translation>
    </message>
</context>
<context>
    <name>CRecipiente</name>
    <message>
        <source>La cantidad requerida no cabe en el equipo</source>
        <translation>Eskatutako kantitatea ez da ekipoan sartzen</translation>
    </message>
</context>
<context>
    <name>Carga</name>
    <message>
        <source>El paquete de instalación está dañado.</source>
        <translation>Instalazio-paketea hondatuta dago.</translation>
    </message>
    <message>
        <source>El archivo de instalación no contiene un archivo ZIP válido.</source>
        <translation>Instalazio-fitxategiak ez du baliozko ZIP fitxategirik.</translation>
    </message>
    <message>
        <source>El archivo ZIP de instalación está dañado.</source>
        <translation>Instalazioko ZIP fitxategia hondatuta dago.</translation>
    </message>
    <message>
        <source>El archivo ZIP de instalación está vacío.</source>
        <translation>Instalazioko ZIP fitxategia hutsik dago.</translation>
    </message>
    <message>
        <source>El archivo ZIP de instalación ocupa varios discos.</source>
        <translation>Instalazioko ZIP fitxategiak hainbat disko hartzen ditu.</translation>
    </message>
    <message>
        <source>El archivo ZIP de instalación usa un método de compresión desconocido.</source>
        <translation>Instalazioko ZIP fitxategiak konpresio-metodo ezezagun bat erabiltzen du.</translation>
    </message>
    <message>
        <source>No se puede abrir el contenido del archivo ZIP.</source>
        <translation>Ezin da ZIP fitxategiaren edukia ireki.</translation>
    </message>
    <message>
        <source>No se puede escribir el archivo temporal.</source>
        <translation>Ezin da aldi baterako fitxategia idatzi.</translation>
    </message>
    <message>
        <source>La suma de control del archivo ZIP de instalación no coincide.</source>
        <translation>Instalazioko ZIP fitxategiaren kontrol-batura ez dator bat.</translation>
    </message>
    <message>
        <source>No se puede leer el archivo temporal.</source>
        <translation>Ezin da aldi baterako fitxategia irakurri.</translation>
    </message>
    <message>
        <source>Descomprimiendo....</source>
        <translation>Deskonprimatzen....</translation>
    </message>
    <message>
        <source>No se puede crear un archivo temporal.</source>
        <translation>Ezin da aldi baterako fitxategirik sortu.</translation>
    </message>
    <message>
        <source>No se puede leer el programa de instalación.</source>
        <translation>Ezin da instalazio-programa irakurri.</translation>
    </message>
    <message>
        <source>El programa de instalación no lleva ningún paquete o está dañado.</source>
        <translation>Instalazio-programak ez darama paketerik edo hondatuta dago.</translation>
    </message>
    <message>
        <source>Procesando....</source>
        <translation>Prozesatzen....</translation>
    </message>
</context>
<context>
    <name>ClassCommands</name>
    <message>
        <source>no existe el archivo «%1».</source>
        <translation>ez dago «%1» fitxategirik.</translation>
    </message>
    <message>
        <source>«%1» es un banco guardado; las variantes se hacen de una plantilla de práctica (.krv).</source>
        <translation>«%1» gordetako mahai bat da; aldaerak praktika-txantiloi batetik (.krv) egiten dira.</translation>
    </message>
    <message>
        <source>la práctica no declara ninguna respuesta (&quot;answers&quot;): no habría nada que calificar.</source>
        <translation>praktikak ez du erantzunik adierazten (&quot;answers&quot;): ez legoke ezer kalifikatzeko.</translation>
    </message>
    <message>
        <source>es la variante de un alumno (%1); las variantes se hacen de la práctica del profesor.</source>
        <translation>ikasle baten aldaera da (%1); aldaerak irakaslearen praktikatik egiten dira.</translation>
    </message>
    <message>
        <source>No se escribió nada.</source>
        <translation>Ez da ezer idatzi.</translation>
    </message>
    <message>
        <source>no se pudo crear la carpeta «%1».</source>
        <translation>ezin izan da «%1» karpeta sortu.</translation>
    </message>
    <message>
        <source>%1 variantes en «%2» y la clave en «%3» (semilla %4).</source>
        <translation>%1 aldaera «%2» karpetan eta gakoa «%3» fitxategian (hazia: %4).</translation>
    </message>
    <message>
        <source>no es un banco guardado (.krs1).</source>
        <translation>ez da gordetako mahai bat (.krs1).</translation>
    </message>
    <message>
        <source>el archivo está dañado: %1</source>
        <translation>fitxategia hondatuta dago: %1</translation>
    </message>
    <message>
        <source>no es un archivo ZIP que se pueda leer.</source>
        <translation>ez da irakur daitekeen ZIP fitxategi bat.</translation>
    </message>
    <message>
        <source>tiene demasiadas entradas; se leyeron las primeras %1.</source>
        <translation>sarrera gehiegi ditu; lehenengo %1ak irakurri dira.</translation>
    </message>
    <message>
        <source>una entrada del ZIP está dañada.</source>
        <translation>ZIParen sarrera bat hondatuta dago.</translation>
    </message>
    <message>
        <source>no es una entrega (.krs1); se omite.</source>
        <translation>ez da entrega bat (.krs1); ez da kontuan hartzen.</translation>
    </message>
    <message>
        <source>es demasiado grande para ser una entrega.</source>
        <translation>handiegia da entrega bat izateko.</translation>
    </message>
    <message>
        <source>no se puede descomprimir (¿protegido con contraseña?).</source>
        <translation>ezin da deskonprimatu (pasahitzez babestuta?).</translation>
    </message>
    <message>
        <source>no se puede descomprimir: el ZIP está dañado.</source>
        <translation>ezin da deskonprimatu: ZIPa hondatuta dago.</translation>
    </message>
    <message>
        <source>no es una entrega (.krs1 o .zip); se omite.</source>
        <translation>ez da entrega bat (.krs1 edo .zip); ez da kontuan hartzen.</translation>
    </message>
    <message>
        <source>no se encontró.</source>
        <translation>ez da aurkitu.</translation>
    </message>
    <message>
        <source>es un enlace, no un archivo; se omite.</source>
        <translation>esteka bat da, ez fitxategi bat; ez da kontuan hartzen.</translation>
    </message>
    <message>
        <source>no es un archivo normal; se omite.</source>
        <translation>ez da fitxategi arrunt bat; ez da kontuan hartzen.</translation>
    </message>
    <message>
        <source>Alumno</source>
        <translation>Ikaslea</translation>
    </message>
    <message>
        <source>Identificador</source>
        <translation>Identifikatzailea</translation>
    </message>
    <message>
        <source>Esperado</source>
        <translation>Espero dena</translation>
    </message>
    <message>
        <source>Nota</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>varias entregas</source>
        <translation>hainbat entrega</translation>
    </message>
    <message>
        <source>sin entrega</source>
        <translation>entregarik gabe</translation>
    </message>
    <message>
        <source>no existe «%1».</source>
        <translation>ez dago «%1»-rik.</translation>
    </message>
    <message>
        <source>no corresponde a ningún alumno de la clave (%1, «%2»).</source>
        <translation>ez dator bat gakoko inongo ikaslerekin (%1, «%2»).</translation>
    </message>
    <message>
        <source>%1 (%2) tiene varias entregas: %3; no se calificó ninguna.</source>
        <translation>%1 (%2) ikasleak hainbat entrega ditu: %3; ez da bat ere kalifikatu.</translation>
    </message>
    <message>
        <source>%1 (%2): %3. %4</source>
        <translation>%1 (%2): %3. %4</translation>
    </message>
    <message>
        <source>[reconocido por el nombre]</source>
        <translation>[izenagatik ezagutua]</translation>
    </message>
    <message>
        <source>%1 (%2): sin entrega.</source>
        <translation>%1 (%2): entregarik gabe.</translation>
    </message>
    <message>
        <source>%1 calificados, %2 sin entrega, %3 problema; notas en «%4».</source>
        <translation>%1 kalifikatuta, %2 entregarik gabe, %3 arazo; notak «%4» fitxategian.</translation>
    </message>
    <message>
        <source>%1 calificados, %2 sin entrega, %3 problemas; notas en «%4».</source>
        <translation>%1 kalifikatuta, %2 entregarik gabe, %3 arazo; notak «%4» fitxategian.</translation>
    </message>
</context>
<context>
    <name>ClassKey</name>
    <message>
        <source>el intervalo de la muestra problema de «%1» debe ir de un número positivo a otro mayor.</source>
        <translation>«%1»-ren lagin problemaren tarteak zenbaki positibo batetik handiago batera joan behar du.</translation>
    </message>
    <message>
        <source>la práctica no tiene ninguna muestra problema (una línea de reactivo con &quot;unknown&quot;): todas las variantes serían iguales.</source>
        <translation>praktikak ez du lagin problemarik (&quot;unknown&quot; duen erreaktibo-lerro bat): aldaera guztiak berdinak lirateke.</translation>
    </message>
    <message>
        <source>la respuesta «%1» se refiere a «%2», que no es un reactivo con muestra problema.</source>
        <translation>«%1» erantzunak «%2»-ri egiten dio erreferentzia, eta hori ez da lagin problema duen erreaktibo bat.</translation>
    </message>
    <message>
        <source>el archivo es demasiado grande para ser una clave.</source>
        <translation>fitxategia handiegia da gako bat izateko.</translation>
    </message>
    <message>
        <source>la clave está vacía.</source>
        <translation>gakoa hutsik dago.</translation>
    </message>
    <message>
        <source>línea 1: falta la columna «%1»; ¿es la clave.csv que escribió variants?</source>
        <translation>1. lerroa: «%1» zutabea falta da; variants-ek idatzitako clave.csv al da?</translation>
    </message>
    <message>
        <source>línea 1: falta la columna «%1».</source>
        <translation>1. lerroa: «%1» zutabea falta da.</translation>
    </message>
    <message>
        <source>línea 1: la clave no tiene ninguna columna «Esperado: …»: la práctica no pide respuestas.</source>
        <translation>1. lerroa: gakoak ez du «Esperado: …» zutaberik: praktikak ez du erantzunik eskatzen.</translation>
    </message>
    <message>
        <source>línea %1: falta el identificador del alumno.</source>
        <translation>%1. lerroa: ikaslearen identifikatzailea falta da.</translation>
    </message>
    <message>
        <source>línea %1: el identificador «%2» ya está en otra fila.</source>
        <translation>%1. lerroa: «%2» identifikatzailea beste errenkada batean dago.</translation>
    </message>
    <message>
        <source>línea %1: «%2» no es un número («%3»).</source>
        <translation>%1. lerroa: «%2» ez da zenbaki bat («%3»).</translation>
    </message>
    <message>
        <source>línea %1: «%2» no es una tolerancia (p. ej. «2 %» o «0.005»).</source>
        <translation>%1. lerroa: «%2» ez da tolerantzia bat (adib. «2 %» edo «0.005»).</translation>
    </message>
    <message>
        <source>la clave no tiene ningún alumno.</source>
        <translation>gakoak ez du ikaslerik.</translation>
    </message>
</context>
<context>
    <name>ClassList</name>
    <message>
        <source>línea %1: %2</source>
        <translation>%1. lerroa: %2</translation>
    </message>
    <message>
        <source>unas comillas abiertas no se cierran.</source>
        <translation>irekitako komatxo batzuk ez dira ixten.</translation>
    </message>
    <message>
        <source>hay texto después de unas comillas de cierre.</source>
        <translation>testua dago ixteko komatxo batzuen ondoren.</translation>
    </message>
    <message>
        <source>el archivo es demasiado grande para ser una lista de clase.</source>
        <translation>fitxategia handiegia da klase-zerrenda bat izateko.</translation>
    </message>
    <message>
        <source>no es un archivo de texto (contiene bytes nulos).</source>
        <translation>ez da testu-fitxategi bat (byte nuluak ditu).</translation>
    </message>
    <message>
        <source>el archivo está vacío: falta la fila de encabezados.</source>
        <translation>fitxategia hutsik dago: goiburu-errenkada falta da.</translation>
    </message>
    <message>
        <source>falta la columna del identificador (por ejemplo «Número de ID», «DNI» o «Dirección de correo») en la fila de encabezados.</source>
        <translation>identifikatzailearen zutabea (adibidez «Número de ID», «DNI» edo «Dirección de correo») falta da goiburu-errenkadan.</translation>
    </message>
    <message>
        <source>falta la columna «Nombre» en la fila de encabezados.</source>
        <translation>«Nombre» zutabea falta da goiburu-errenkadan.</translation>
    </message>
    <message>
        <source>la fila tiene %1 campos y hacen falta %2.</source>
        <translation>errenkadak %1 eremu ditu eta %2 behar dira.</translation>
    </message>
    <message>
        <source>falta el identificador del alumno.</source>
        <translation>ikaslearen identifikatzailea falta da.</translation>
    </message>
    <message>
        <source>falta el nombre del alumno.</source>
        <translation>ikaslearen izena falta da.</translation>
    </message>
    <message>
        <source>el identificador tiene caracteres de control.</source>
        <translation>identifikatzaileak kontrol-karaktereak ditu.</translation>
    </message>
    <message>
        <source>el identificador «%1» ya está en otra fila.</source>
        <translation>«%1» identifikatzailea beste errenkada batean dago.</translation>
    </message>
    <message>
        <source>la lista no tiene ningún alumno (solo la fila de encabezados).</source>
        <translation>zerrendak ez du ikaslerik (goiburu-errenkada bakarrik).</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Idioma desconocido: «%1» (puede ser %2).</source>
        <translation>Hizkuntza ezezaguna: «%1» (hauetako bat izan daiteke: %2).</translation>
    </message>
    <message>
        <source>Opción desconocida: %1</source>
        <translation>Aukera ezezaguna: %1</translation>
    </message>
    <message>
        <source>Solo se puede abrir un archivo a la vez.</source>
        <translation>Fitxategi bakarra ireki daiteke aldi berean.</translation>
    </message>
    <message>
        <source>Uso: korvo [opciones] [ARCHIVO]

Abre el laboratorio virtual de química Korvo.

  ARCHIVO                  una práctica guardada (.krs1) o una plantilla de práctica (.krv)
  --editar [ARCHIVO]       abrir el editor de prácticas (con una plantilla .krv)
  --idioma CÓDIGO          la interfaz en ese idioma (es, en, ca, gl, eu)
  -Embedding, -Automation  no mostrar la pantalla de presentación
  -h, --help               mostrar esta ayuda
  --version                mostrar la versión
</source>
        <translation>Erabilera: korvo [aukerak] [FITXATEGIA]

Korvo kimikako laborategi birtuala irekitzen du.

  FITXATEGIA               gordetako praktika bat (.krs1) edo praktika-txantiloi bat (.krv)
  --editar [FITXATEGIA]    praktika-editorea ireki (.krv txantiloi batekin)
  --idioma KODEA           interfazea hizkuntza horretan (es, en, ca, gl, eu)
  -Embedding, -Automation  ez erakutsi aurkezpen-pantaila
  -h, --help               erakutsi laguntza hau
  --version                erakutsi bertsioa
</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>&amp;Matraz bola</source>
        <translation>&amp;Hondo biribileko matrazea</translation>
    </message>
    <message>
        <source>&amp;Reactor</source>
        <translation>&amp;Erreaktorea</translation>
    </message>
    <message>
        <source>&amp;Volumetrica de 10 ml</source>
        <translation>&amp;Bolumetrikoa, 10 ml</translation>
    </message>
    <message>
        <source>&amp;Graduada de 10 ml</source>
        <translation>&amp;Graduatua, 10 ml</translation>
    </message>
    <message>
        <source>&amp;Tubo de ensaye</source>
        <translation>&amp;Saiakuntza-hodia</translation>
    </message>
    <message>
        <source>p&amp;Hmetro</source>
        <translation>p&amp;H-metroa</translation>
    </message>
    <message>
        <source>&amp;Termómetro</source>
        <translation>&amp;Termometroa</translation>
    </message>
    <message>
        <source>&amp;Conductímetro</source>
        <translation>&amp;Konduktimetroa</translation>
    </message>
    <message>
        <source>&amp;Balanza</source>
        <translation>&amp;Balantza</translation>
    </message>
    <message>
        <source>&amp;Mechero Bunsen</source>
        <translation>&amp;Bunsen metxeroa</translation>
    </message>
    <message>
        <source>&amp;Parrilla</source>
        <translation>Berotzeko &amp;plaka</translation>
    </message>
    <message>
        <source>&amp;Baño de hielo</source>
        <translation>&amp;Izotz-bainua</translation>
    </message>
    <message>
        <source>&amp;Agitador de vidrio</source>
        <translation>Beirazko &amp;nahasgailua</translation>
    </message>
    <message>
        <source>&amp;Vidrio de reloj</source>
        <translation>Erloju-&amp;beira</translation>
    </message>
    <message>
        <source>Cápsula de &amp;porcelana</source>
        <translation>&amp;Portzelanazko kapsula</translation>
    </message>
    <message>
        <source>&amp;Calorímetro</source>
        <translation>&amp;Kalorimetroa</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio un vaso de precipitados de 250 ml
Vaso pp 250 ml</source>
        <translation>250 ml-ko prezipitatu-ontzi bat jartzen du laborategian
Prezipitatu-ontzia 250 ml</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio un vaso de precipitados de 100 ml
Vaso pp 100 ml</source>
        <translation>100 ml-ko prezipitatu-ontzi bat jartzen du laborategian
Prezipitatu-ontzia 100 ml</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio un vaso de precipitados de 600 ml
Vaso pp 600 ml</source>
        <translation>600 ml-ko prezipitatu-ontzi bat jartzen du laborategian
Prezipitatu-ontzia 600 ml</translation>
    </message>
    <message>
        <source>Agrega agua al material seleccionado
Agua</source>
        <translation>Ura gehitzen dio hautatutako materialari
Ura</translation>
    </message>
    <message>
        <source>Agrega reactivo al material seleccionado
Reactivo</source>
        <translation>Erreaktiboa gehitzen dio hautatutako materialari
Erreaktiboa</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio un mechero bunsen
Mechero</source>
        <translation>Bunsen metxero bat jartzen du laborategian
Metxeroa</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio un termometro
Termómetro</source>
        <translation>Termometro bat jartzen du laborategian
Termometroa</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio un Agitador
Agitador</source>
        <translation>Nahasgailu bat jartzen du laborategian
Nahasgailua</translation>
    </message>
    <message>
        <source>Transfiere el liquido de un recipiente a otro
Decantar</source>
        <translation>Likidoa ontzi batetik bestera pasatzen du
Dekantatu</translation>
    </message>
    <message>
        <source>Transfiere todo el contenido de un recipiente a otro
Transferir</source>
        <translation>Eduki osoa ontzi batetik bestera pasatzen du
Trasbasatu</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio un pHmetro
pHmetro</source>
        <translation>pH-metro bat jartzen du laborategian
pH-metroa</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio una bureta de 50 ml
Bureta de 50 ml</source>
        <translation>50 ml-ko bureta bat jartzen du laborategian
50 ml-ko bureta</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio una bureta de 10 ml
Bureta de 10 ml</source>
        <translation>10 ml-ko bureta bat jartzen du laborategian
10 ml-ko bureta</translation>
    </message>
    <message>
        <source>Abre un archivo de práctica
Seleccione la práctica a abrir</source>
        <translation>Praktika-fitxategi bat irekitzen du
Hautatu ireki nahi duzun praktika</translation>
    </message>
    <message>
        <source>Despliega una ventana con las propiedades del material seleccionado
Propiedades</source>
        <translation>Hautatutako materialaren propietateak leiho batean erakusten ditu
Propietateak</translation>
    </message>
    <message>
        <source>Agrega unas gotas del indicador especificado al material
Indicadores</source>
        <translation>Aukeratutako adierazlearen tanta batzuk gehitzen dizkio materialari
Adierazleak</translation>
    </message>
    <message>
        <source>Inserta un matraz bola en el laboratorio
Matraz bola</source>
        <translation>Hondo biribileko matraze bat jartzen du laborategian
Hondo biribileko matrazea</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio un matraz erlenmeyer de 100 ml
Matraz 100 ml</source>
        <translation>100 ml-ko Erlenmeyer matraze bat jartzen du laborategian
Matrazea 100 ml</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio un matraz erlenmeyer de 250 ml
Matraz 250 ml</source>
        <translation>250 ml-ko Erlenmeyer matraze bat jartzen du laborategian
Matrazea 250 ml</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio una probeta de 10 ml
Probeta 10 ml</source>
        <translation>10 ml-ko probeta bat jartzen du laborategian
Probeta 10 ml</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio una probeta de 100 ml
Probeta 100 ml</source>
        <translation>100 ml-ko probeta bat jartzen du laborategian
Probeta 100 ml</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio una pipeta volumétrica de 10 ml
Pipeta volumétrica de 10 ml</source>
        <translation>10 ml-ko pipeta bolumetriko bat jartzen du laborategian
10 ml-ko pipeta bolumetrikoa</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio una pipeta graduada de 10 ml
Pipeta graduada de 10 ml</source>
        <translation>10 ml-ko pipeta graduatu bat jartzen du laborategian
10 ml-ko pipeta graduatua</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio un conductimetro
Conductímetro</source>
        <translation>Konduktimetro bat jartzen du laborategian
Konduktimetroa</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio una parrilla
Parrilla</source>
        <translation>Berotzeko plaka bat jartzen du laborategian
Berotzeko plaka</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio un tubo de ensaye
Tubo de ensaye</source>
        <translation>Saiakuntza-hodi bat jartzen du laborategian
Saiakuntza-hodia</translation>
    </message>
    <message>
        <source>Guarda la practica
Guardar</source>
        <translation>Praktika gordetzen du
Gorde</translation>
    </message>
    <message>
        <source>Crera una nueva práctica a partir de un archivo krv
Seleccione la práctica a iniciar</source>
        <translation>Praktika berri bat sortzen du krv fitxategi batetik
Hautatu hasi nahi duzun praktika</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio una balanza
Balanza</source>
        <translation>Balantza bat jartzen du laborategian
Balantza</translation>
    </message>
    <message>
        <source>Inserat en el laboratorio un vidrio de relog de 50 ml
Vidrio de relog</source>
        <translation>50 ml-ko erloju-beira bat jartzen du laborategian
Erloju-beira</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio una cápsula de porcelana
Cápsula de porcelana</source>
        <translation>Portzelanazko kapsula bat jartzen du laborategian
Portzelanazko kapsula</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio un calorímetro
Calorímetro</source>
        <translation>Kalorimetro bat jartzen du laborategian
Kalorimetroa</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio un baño de hielo
Baño de hielo</source>
        <translation>Izotz-bainu bat jartzen du laborategian
Izotz-bainua</translation>
    </message>
    <message>
        <source>Inserta un matraz para reacciones entre gases en el laboratorio
Matraz gases</source>
        <translation>Gasen arteko erreakzioetarako matraze bat jartzen du laborategian
Gas-matrazea</translation>
    </message>
    <message>
        <source>Elimina todo el equipo del área de trabajo
Limpiar</source>
        <translation>Ekipo guztia kentzen du lan-mahaitik
Garbitu</translation>
    </message>
    <message>
        <source>Sale de la aplicación; pregunta si desea guardar los cambios
Salir</source>
        <translation>Aplikaziotik irteten da; aldaketak gorde nahi dituzun galdetzen du
Irten</translation>
    </message>
    <message>
        <source>Deshace la última acción sobre la mesa de trabajo
Deshacer</source>
        <translation>Lan-mahaiko azken ekintza desegiten du
Desegin</translation>
    </message>
    <message>
        <source>Vuelve a hacer la última acción deshecha
Rehacer</source>
        <translation>Desegindako azken ekintza berriro egiten du
Berregin</translation>
    </message>
    <message>
        <source>Cambia las preferencias del programa, como cada cuánto se autoguarda
Preferencias</source>
        <translation>Programaren hobespenak aldatzen ditu, adibidez zenbatean behin gordetzen den automatikoki
Hobespenak</translation>
    </message>
    <message>
        <source>Muestra u oculta la barra de herramientas
Alternar barra de herramientas</source>
        <translation>Tresna-barra erakutsi edo ezkutatzen du
Tresna-barra aktibatu/desaktibatu</translation>
    </message>
    <message>
        <source>Muestra u oculta la barra de estado
Alternar barra de estado</source>
        <translation>Egoera-barra erakutsi edo ezkutatzen du
Egoera-barra aktibatu/desaktibatu</translation>
    </message>
    <message>
        <source>Muestra u oculta la velocidad de simulación
Alternar barra de velocidad</source>
        <translation>Simulazioaren abiadura erakutsi edo ezkutatzen du
Abiadura-barra aktibatu/desaktibatu</translation>
    </message>
    <message>
        <source>Muestra la información del programa, su número de versión y copyright
Acerca de</source>
        <translation>Programaren informazioa, bertsio-zenbakia eta copyrighta erakusten ditu
Honi buruz</translation>
    </message>
    <message>
        <source>Muestra el contenido de la ayuda
Contenido de la ayuda</source>
        <translation>Laguntzaren edukia erakusten du
Laguntzaren edukia</translation>
    </message>
    <message>
        <source>Cambia a la siguiente sección de ventana
Siguiente sección</source>
        <translation>Leihoaren hurrengo atalera pasatzen da
Hurrengo atala</translation>
    </message>
    <message>
        <source>Vuelve a la sección de ventana anterior
Sección anterior</source>
        <translation>Leihoaren aurreko atalera itzultzen da
Aurreko atala</translation>
    </message>
    <message>
        <source>Vas&amp;os de precipitados</source>
        <translation>Prezipitatu-&amp;ontziak</translation>
    </message>
    <message>
        <source>Matraces &amp;Erlenmeyer</source>
        <translation>Erlenmeyer &amp;matrazeak</translation>
    </message>
    <message>
        <source>B&amp;uretas</source>
        <translation>B&amp;uretak</translation>
    </message>
    <message>
        <source>Pro&amp;betas</source>
        <translation>P&amp;robetak</translation>
    </message>
    <message>
        <source>P&amp;ipetas</source>
        <translation>P&amp;ipetak</translation>
    </message>
    <message>
        <source>Equipo de Me&amp;dición</source>
        <translation>Neurketa-ekipo&amp;a</translation>
    </message>
    <message>
        <source>E&amp;quipo térmico</source>
        <translation>Ekipo &amp;termikoa</translation>
    </message>
    <message>
        <source>&amp;100 ml</source>
        <translation>&amp;100 ml</translation>
    </message>
    <message>
        <source>&amp;250 ml</source>
        <translation>&amp;250 ml</translation>
    </message>
    <message>
        <source>&amp;600 ml</source>
        <translation>&amp;600 ml</translation>
    </message>
    <message>
        <source>Bureta de &amp;50 ml</source>
        <translation>&amp;50 ml-ko bureta</translation>
    </message>
    <message>
        <source>Bureta de &amp;10 ml</source>
        <translation>&amp;10 ml-ko bureta</translation>
    </message>
    <message>
        <source>&amp;10 ml</source>
        <translation>&amp;10 ml</translation>
    </message>
    <message>
        <source>10&amp;0 ml</source>
        <translation>10&amp;0 ml</translation>
    </message>
</context>
<context>
    <name>DialogSupport</name>
    <message>
        <source>Introduzca un número.</source>
        <translation>Idatzi zenbaki bat.</translation>
    </message>
    <message>
        <source>Introduzca un número entero.</source>
        <translation>Idatzi zenbaki oso bat.</translation>
    </message>
    <message>
        <source>Introduzca un número entero entre %1 y %2.</source>
        <translation>Idatzi %1 eta %2 arteko zenbaki oso bat.</translation>
    </message>
</context>
<context>
    <name>EditorDelegate</name>
    <message>
        <source>Ctrl+, subíndice; Ctrl+. superíndice</source>
        <translation>Ctrl+, azpiindizea; Ctrl+. goi-indizea</translation>
    </message>
    <message>
        <source>&amp;Color…</source>
        <translation>&amp;Kolorea…</translation>
    </message>
    <message>
        <source>&amp;Incolora</source>
        <translation>Ko&amp;lorerik gabe</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kolorea</translation>
    </message>
</context>
<context>
    <name>Equipo</name>
    <message>
        <source>Mechero Bunsen</source>
        <translation>Bunsen metxeroa</translation>
    </message>
    <message>
        <source>Parrilla</source>
        <translation>Berotzeko plaka</translation>
    </message>
    <message>
        <source>Baño de hielo</source>
        <translation>Izotz-bainua</translation>
    </message>
    <message>
        <source>Termometro</source>
        <translation>Termometroa</translation>
    </message>
    <message>
        <source>Phmitro</source>
        <translation>pH-metroa</translation>
    </message>
    <message>
        <source>Conductimetro</source>
        <translation>Konduktimetroa</translation>
    </message>
    <message>
        <source>Balanza</source>
        <translation>Balantza</translation>
    </message>
    <message>
        <source>Agitador</source>
        <translation>Nahasgailua</translation>
    </message>
    <message>
        <source>Tapa calorímetro</source>
        <translation>Kalorimetroaren estalkia</translation>
    </message>
    <message>
        <source>Vaso de presipitados 100 ml</source>
        <translation>Prezipitatu-ontzia 100 ml</translation>
    </message>
    <message>
        <source>Vaso de presipitados 250 ml</source>
        <translation>Prezipitatu-ontzia 250 ml</translation>
    </message>
    <message>
        <source>Vaso de presipitados 600 ml</source>
        <translation>Prezipitatu-ontzia 600 ml</translation>
    </message>
    <message>
        <source>Matraz Erlenmeyer 100 ml</source>
        <translation>Erlenmeyer matrazea 100 ml</translation>
    </message>
    <message>
        <source>Matraz Erlenmeyer 250 ml</source>
        <translation>Erlenmeyer matrazea 250 ml</translation>
    </message>
    <message>
        <source>Matraz de balón 250 ml</source>
        <translation>Hondo biribileko matrazea 250 ml</translation>
    </message>
    <message>
        <source>Matraz para reacciones entre gases</source>
        <translation>Gasen arteko erreakzioetarako matrazea</translation>
    </message>
    <message>
        <source>Probeta 10 ml</source>
        <translation>Probeta 10 ml</translation>
    </message>
    <message>
        <source>Probeta 100 ml</source>
        <translation>Probeta 100 ml</translation>
    </message>
    <message>
        <source>Tubo de ensaye de 50 ml</source>
        <translation>Saiakuntza-hodia 50 ml</translation>
    </message>
    <message>
        <source>Vidrio de relog 50 ml</source>
        <translation>Erloju-beira 50 ml</translation>
    </message>
    <message>
        <source>Crisol de porcelana</source>
        <translation>Portzelanazko arragoa</translation>
    </message>
    <message>
        <source>Calorimetro</source>
        <translation>Kalorimetroa</translation>
    </message>
    <message>
        <source>Bureta de 10 ml</source>
        <translation>10 ml-ko bureta</translation>
    </message>
    <message>
        <source>Bureta de 50 ml</source>
        <translation>50 ml-ko bureta</translation>
    </message>
    <message>
        <source>Pipeta graduada 10 ml</source>
        <translation>Pipeta graduatua 10 ml</translation>
    </message>
    <message>
        <source>Pipeta volumetrica 10 ml</source>
        <translation>Pipeta bolumetrikoa 10 ml</translation>
    </message>
    <message>
        <source>Cabeza de destilación</source>
        <translation>Destilazio-burua</translation>
    </message>
    <message>
        <source>Condensador</source>
        <translation>Hozkailua</translation>
    </message>
    <message>
        <source>Take Off</source>
        <translation>Destilazio-ukondoa</translation>
    </message>
    <message>
        <source>Filtro Buchner</source>
        <translation>Büchner iragazkia</translation>
    </message>
    <message>
        <source>Tubo de vidrio</source>
        <translation>Beirazko hodia</translation>
    </message>
    <message>
        <source>Condensador de reflujo</source>
        <translation>Errefluxu-hozkailua</translation>
    </message>
</context>
<context>
    <name>Extensions</name>
    <message>
        <source>el archivo tiene datos de una versión posterior del programa (extensión %1)</source>
        <translation>fitxategiak programaren bertsio berriago bateko datuak ditu (%1 luzapena)</translation>
    </message>
    <message>
        <source>la sección «%1» de la extensión es más larga que el archivo</source>
        <translation>«%1» luzapen-atala fitxategia baino luzeagoa da</translation>
    </message>
    <message>
        <source>la sección «%1» de la extensión está repetida</source>
        <translation>«%1» luzapen-atala errepikatuta dago</translation>
    </message>
</context>
<context>
    <name>FileIO</name>
    <message>
        <source>No se puede acceder al archivo %1.</source>
        <translation>Ezin da %1 fitxategia atzitu.</translation>
    </message>
    <message>
        <source>La ruta %1 no es un archivo.</source>
        <translation>%1 bidea ez da fitxategi bat.</translation>
    </message>
    <message>
        <source>No se puede abrir el archivo %1.</source>
        <translation>Ezin da %1 fitxategia ireki.</translation>
    </message>
    <message>
        <source>No se puede leer el archivo %1.</source>
        <translation>Ezin da %1 fitxategia irakurri.</translation>
    </message>
    <message>
        <source>El archivo %1 es demasiado grande para ser una práctica.</source>
        <translation>%1 fitxategia handiegia da praktika bat izateko.</translation>
    </message>
    <message>
        <source>No se pudo escribir el archivo %1.</source>
        <translation>Ezin izan da %1 fitxategia idatzi.</translation>
    </message>
    <message>
        <source>No se puede usar la carpeta temporal %1.</source>
        <translation>Ezin da %1 aldi baterako karpeta erabili.</translation>
    </message>
    <message>
        <source>No se pudo crear la carpeta temporal %1.</source>
        <translation>Ezin izan da %1 aldi baterako karpeta sortu.</translation>
    </message>
</context>
<context>
    <name>Grading</name>
    <message>
        <source>correcta</source>
        <translation>zuzena</translation>
    </message>
    <message>
        <source>fuera de la tolerancia</source>
        <translation>tolerantziatik kanpo</translation>
    </message>
    <message>
        <source>unidad incorrecta</source>
        <translation>unitate okerra</translation>
    </message>
    <message>
        <source>sin respuesta</source>
        <translation>erantzunik gabe</translation>
    </message>
    <message>
        <source>no es un número</source>
        <translation>ez da zenbaki bat</translation>
    </message>
    <message>
        <source>sin valor esperado en la clave</source>
        <translation>gakoan ez dago espero den baliorik</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>no es una entrega de una variante de esta práctica (el archivo no se preparó para ningún alumno).</source>
        <translation>ez da praktika honen aldaera baten entrega (fitxategia ez zen inongo ikaslerentzat prestatu).</translation>
    </message>
    <message>
        <source>es de otra práctica.</source>
        <translation>beste praktika batekoa da.</translation>
    </message>
    <message>
        <source>Identificador</source>
        <translation>Identifikatzailea</translation>
    </message>
    <message>
        <source>Calificación</source>
        <translation>Kalifikazioa</translation>
    </message>
    <message>
        <source>Comentarios</source>
        <translation>Iruzkinak</translation>
    </message>
    <message>
        <source>su muestra problema no es la que la clave tiene para ese alumno (¿una clave de otra semilla?).</source>
        <translation>bere lagin problema ez da gakoak ikasle horrentzat duena (beste hazi bateko gakoa?).</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Ayuda de Korvo</source>
        <translation>Korvoren laguntza</translation>
    </message>
    <message>
        <source>Navegación</source>
        <translation>Nabigazioa</translation>
    </message>
    <message>
        <source>&amp;Atrás</source>
        <translation>&amp;Atzera</translation>
    </message>
    <message>
        <source>Página anterior (Alt+Izquierda)</source>
        <translation>Aurreko orria (Alt+Ezkerra)</translation>
    </message>
    <message>
        <source>A&amp;delante</source>
        <translation>Au&amp;rrera</translation>
    </message>
    <message>
        <source>Página siguiente (Alt+Derecha)</source>
        <translation>Hurrengo orria (Alt+Eskuina)</translation>
    </message>
    <message>
        <source>&amp;Inicio</source>
        <translation>&amp;Hasiera</translation>
    </message>
    <message>
        <source>Página de inicio de la ayuda (Alt+Inicio)</source>
        <translation>Laguntzaren hasiera-orria (Alt+Hasiera)</translation>
    </message>
    <message>
        <source>&amp;Contenido</source>
        <translation>&amp;Edukia</translation>
    </message>
    <message>
        <source>&amp;Buscar palabra clave:</source>
        <translation>Bilatu &amp;gako-hitza:</translation>
    </message>
    <message>
        <source>Í&amp;ndice</source>
        <translation>A&amp;urkibidea</translation>
    </message>
    <message>
        <source>&amp;Palabras que busca:</source>
        <translation>Bilatu nahi dituzun hi&amp;tzak:</translation>
    </message>
    <message>
        <source>B&amp;uscar</source>
        <translation>Bi&amp;latu</translation>
    </message>
    <message>
        <source>Bu&amp;scar</source>
        <translation>&amp;Bilaketa</translation>
    </message>
    <message>
        <source>Escriba las palabras que busca.</source>
        <translation>Idatzi bilatzen dituzun hitzak.</translation>
    </message>
    <message>
        <source>Preparando el índice de búsqueda...</source>
        <translation>Bilaketa-aurkibidea prestatzen...</translation>
    </message>
    <message>
        <source>No se encontró ninguna página.</source>
        <translation>Ez da orririk aurkitu.</translation>
    </message>
    <message>
        <source>Se encontró 1 página.</source>
        <translation>Orri 1 aurkitu da.</translation>
    </message>
    <message>
        <source>Se encontraron %1 páginas.</source>
        <translation>%1 orri aurkitu dira.</translation>
    </message>
    <message>
        <source>No se encontró la ayuda de Korvo.</source>
        <translation>Ez da aurkitu Korvoren laguntza.</translation>
    </message>
</context>
<context>
    <name>Instalacion</name>
    <message>
        <source>El paquete de instalación está dañado.</source>
        <translation>Instalazio-paketea hondatuta dago.</translation>
    </message>
    <message>
        <source>Elija una carpeta de instalación.</source>
        <translation>Aukeratu instalazio-karpeta bat.</translation>
    </message>
    <message>
        <source>La carpeta de instalación debe ser una ruta completa: %1.</source>
        <translation>Instalazio-karpetak bide osoa izan behar du: %1.</translation>
    </message>
    <message>
        <source>No se puede crear la carpeta %1.</source>
        <translation>Ezin da %1 karpeta sortu.</translation>
    </message>
    <message>
        <source>No se puede leer el paquete de instalación.</source>
        <translation>Ezin da instalazio-paketea irakurri.</translation>
    </message>
    <message>
        <source>El paquete de instalación contiene un nombre de archivo no permitido: &quot;%1&quot;.</source>
        <translation>Instalazio-paketeak baimenik gabeko fitxategi-izen bat du: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>No se puede crear el archivo %1.</source>
        <translation>Ezin da %1 fitxategia sortu.</translation>
    </message>
    <message>
        <source>No se puede escribir el archivo %1.</source>
        <translation>Ezin da %1 fitxategia idatzi.</translation>
    </message>
    <message>
        <source>No se puede reemplazar el archivo %1.</source>
        <translation>Ezin da %1 fitxategia ordeztu.</translation>
    </message>
</context>
<context>
    <name>LabNotebook</name>
    <message>
        <source>sin lectura</source>
        <translation>irakurketarik gabe</translation>
    </message>
    <message>
        <source>pH %1</source>
        <translation>pH %1</translation>
    </message>
    <message>
        <source>%1 mol/L de iones</source>
        <translation>%1 mol/L ioi</translation>
    </message>
    <message>
        <source>Se agregaron %1 ml de agua a %2.</source>
        <translation>%2: %1 ml ur gehitu dira.</translation>
    </message>
    <message>
        <source>Se agregaron %1 %2 de %3 a %4.</source>
        <translation>%4: %3 erreaktiboaren %1 %2 gehitu dira.</translation>
    </message>
    <message>
        <source>Se agregó el indicador %1 a %2.</source>
        <translation>%2: %1 adierazlea gehitu da.</translation>
    </message>
    <message>
        <source>Se eliminó el contenido de %1.</source>
        <translation>%1: edukia ezabatu da.</translation>
    </message>
    <message>
        <source>Se llenó %1 con %2 ml de %3.</source>
        <translation>%1: %3 ontzitik %2 ml bete dira.</translation>
    </message>
    <message>
        <source>Se vaciaron %1 ml de %2 en %3.</source>
        <translation>%2: %1 ml hustu dira %3 ontzira.</translation>
    </message>
    <message>
        <source>%1: apagada.</source>
        <translation>%1: itzalita.</translation>
    </message>
    <message>
        <source>%1: nivel %2.</source>
        <translation>%1: %2. maila.</translation>
    </message>
    <message>
        <source>Se montó la cabeza de destilación en %1.</source>
        <translation>%1: destilazio-burua muntatu da.</translation>
    </message>
    <message>
        <source>Se montó el condensador en %1.</source>
        <translation>%1: hozkailua muntatu da.</translation>
    </message>
    <message>
        <source>Se montó el codo de destilación en %1.</source>
        <translation>%1: destilazio-ukondoa muntatu da.</translation>
    </message>
    <message>
        <source>Se montó el condensador de reflujo en %1.</source>
        <translation>%1: errefluxu-hozkailua muntatu da.</translation>
    </message>
    <message>
        <source>Se montó el embudo Buchner en %1.</source>
        <translation>%1: Büchner inbutua muntatu da.</translation>
    </message>
    <message>
        <source>Se montó el tubo de desprendimiento en %1.</source>
        <translation>%1: gas-hodia muntatu da.</translation>
    </message>
    <message>
        <source>Se desmontó el equipo de destilación de %1.</source>
        <translation>%1: destilazio-ekipoa desmuntatu da.</translation>
    </message>
    <message>
        <source>Se desmontó el condensador de reflujo de %1.</source>
        <translation>%1: errefluxu-hozkailua desmuntatu da.</translation>
    </message>
    <message>
        <source>Se desmontó el embudo Buchner de %1.</source>
        <translation>%1: Büchner inbutua desmuntatu da.</translation>
    </message>
    <message>
        <source>Se desmontó el tubo de desprendimiento de %1.</source>
        <translation>%1: gas-hodia desmuntatu da.</translation>
    </message>
    <message>
        <source>Se tapó %1.</source>
        <translation>%1: estali da.</translation>
    </message>
    <message>
        <source>Se destapó %1.</source>
        <translation>%1: estalkia kendu da.</translation>
    </message>
    <message>
        <source>Se taró %1.</source>
        <translation>%1: taratu da.</translation>
    </message>
    <message>
        <source>Se colocó %1 en la mesa.</source>
        <translation>%1: mahaian jarri da.</translation>
    </message>
    <message>
        <source>Se limpió la mesa de trabajo.</source>
        <translation>Lan-mahaia garbitu da.</translation>
    </message>
    <message>
        <source>Práctica: %1.</source>
        <translation>Praktika: %1.</translation>
    </message>
    <message>
        <source>Se retiró %1 de la mesa.</source>
        <translation>%1: mahaitik kendu da.</translation>
    </message>
    <message>
        <source>Se transfirió el contenido de %1 a %2 (%3 ml de líquido).</source>
        <translation>%1: edukia %2 ontzira trasbasatu da (%3 ml likido).</translation>
    </message>
    <message>
        <source>Se decantaron %1 ml de %2 en %3.</source>
        <translation>%2: %1 ml dekantatu dira %3 ontzira.</translation>
    </message>
    <message>
        <source>Lecturas:</source>
        <translation>Irakurketak:</translation>
    </message>
    <message>
        <source>%1: %2 ml, %3 ºC, pH %4</source>
        <translation>%1: %2 ml, %3 °C, pH %4</translation>
    </message>
    <message>
        <source>No hay instrumentos ni recipientes en la mesa.</source>
        <translation>Ez dago tresnarik ez ontzirik mahaian.</translation>
    </message>
    <message>
        <source>Titulación iniciada: %1 (%2 ml) sobre %3 (pH %4).</source>
        <translation>Balorazioa hasi da: %1 (%2 ml), %3 ontziaren gainean (pH %4).</translation>
    </message>
    <message>
        <source>Titulación terminada: se entregaron %1 ml de %2</source>
        <translation>Balorazioa amaitu da: %2 buretak %1 ml eman ditu</translation>
    </message>
    <message>
        <source> a %1 (pH final %2)</source>
        <translation> %1 ontzira (azken pH-a %2)</translation>
    </message>
</context>
<context>
    <name>MaterialDialogs</name>
    <message>
        <source>Introduzca un número mayor que cero.</source>
        <translation>Idatzi zero baino handiagoa den zenbaki bat.</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>Ados</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Utzi</translation>
    </message>
    <message>
        <source>Adicionar Agua</source>
        <translation>Gehitu ura</translation>
    </message>
    <message>
        <source>&amp;Adicionar:</source>
        <translation>&amp;Gehitu:</translation>
    </message>
    <message>
        <source>A&amp;forar a:</source>
        <translation>A&amp;foratu hona:</translation>
    </message>
    <message>
        <source>El volumen de aforo debe ser mayor que el volumen actual (%1 ml).</source>
        <translation>Aforo-bolumenak uneko bolumena (%1 ml) baino handiagoa izan behar du.</translation>
    </message>
    <message>
        <source>Adicionar reactivo</source>
        <translation>Gehitu erreaktiboa</translation>
    </message>
    <message>
        <source>&amp;Reactivos disponibles:</source>
        <translation>Erreaktibo &amp;erabilgarriak:</translation>
    </message>
    <message>
        <source>&amp;Cantidad:</source>
        <translation>&amp;Kantitatea:</translation>
    </message>
    <message>
        <source>Adicionar indicador</source>
        <translation>Gehitu adierazlea</translation>
    </message>
    <message>
        <source>&amp;Indicadores disponibles:</source>
        <translation>Adierazle &amp;erabilgarriak:</translation>
    </message>
    <message>
        <source>Gotas</source>
        <translation>Tantak</translation>
    </message>
    <message>
        <source>&amp;Mililitros:</source>
        <translation>&amp;Mililitroak:</translation>
    </message>
    <message>
        <source>Salida a la &amp;derecha</source>
        <translation>Irteera &amp;eskuinean</translation>
    </message>
    <message>
        <source>Salida a la &amp;izquierda</source>
        <translation>Irteera e&amp;zkerrean</translation>
    </message>
    <message>
        <source>Mililitros de agua a adicionar</source>
        <translation>Gehitu beharreko ur-mililitroak</translation>
    </message>
    <message>
        <source>Volumen final en mililitros</source>
        <translation>Azken bolumena mililitrotan</translation>
    </message>
    <message>
        <source>Reactivos disponibles</source>
        <translation>Erreaktibo erabilgarriak</translation>
    </message>
    <message>
        <source>Indicadores disponibles</source>
        <translation>Adierazle erabilgarriak</translation>
    </message>
    <message>
        <source>mililitros</source>
        <translation>mililitro</translation>
    </message>
    <message>
        <source>gramos</source>
        <translation>gramo</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Condensador de reflujo</source>
        <translation>Errefluxu-hozkailua</translation>
    </message>
    <message>
        <source>Codo de destilación</source>
        <translation>Destilazio-ukondoa</translation>
    </message>
    <message>
        <source>Condensador</source>
        <translation>Hozkailua</translation>
    </message>
    <message>
        <source>Cabeza de destilación</source>
        <translation>Destilazio-burua</translation>
    </message>
    <message>
        <source>Eliminar condensador de reflujo</source>
        <translation>Kendu errefluxu-hozkailua</translation>
    </message>
    <message>
        <source>Tarar</source>
        <translation>Taratu</translation>
    </message>
    <message>
        <source>Destapar Calorímetro</source>
        <translation>Kendu kalorimetroaren estalkia</translation>
    </message>
    <message>
        <source>Tapar Calorímetro</source>
        <translation>Estali kalorimetroa</translation>
    </message>
    <message>
        <source>Eliminar tubo de desprendimiento</source>
        <translation>Kendu gas-hodia</translation>
    </message>
    <message>
        <source>Tubo de desprendimiento</source>
        <translation>Gas-hodia</translation>
    </message>
    <message>
        <source>Eliminar equipo de destilación</source>
        <translation>Kendu destilazio-ekipoa</translation>
    </message>
    <message>
        <source>Apagar</source>
        <translation>Itzali</translation>
    </message>
    <message>
        <source>Nivel 5</source>
        <translation>5. maila</translation>
    </message>
    <message>
        <source>Nivel 4</source>
        <translation>4. maila</translation>
    </message>
    <message>
        <source>Nivel 3</source>
        <translation>3. maila</translation>
    </message>
    <message>
        <source>Nivel 2</source>
        <translation>2. maila</translation>
    </message>
    <message>
        <source>Nivel 1</source>
        <translation>1. maila</translation>
    </message>
    <message>
        <source>Eliminar Embudo</source>
        <translation>Kendu inbutua</translation>
    </message>
    <message>
        <source>Embudo Buchner</source>
        <translation>Büchner inbutua</translation>
    </message>
    <message>
        <source>Vaciar en</source>
        <translation>Hustu hona:</translation>
    </message>
    <message>
        <source>Llenar desde</source>
        <translation>Bete hemendik:</translation>
    </message>
    <message>
        <source>Titular</source>
        <translation>Baloratu</translation>
    </message>
    <message>
        <source>Propiedades</source>
        <translation>Propietateak</translation>
    </message>
    <message>
        <source>Agregar indicador</source>
        <translation>Gehitu adierazlea</translation>
    </message>
    <message>
        <source>Agregar agua</source>
        <translation>Gehitu ura</translation>
    </message>
    <message>
        <source>Agregar reactivo</source>
        <translation>Gehitu erreaktiboa</translation>
    </message>
    <message>
        <source>Eliminar contenido</source>
        <translation>Ezabatu edukia</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Ezabatu</translation>
    </message>
    <message>
        <source>Gráfica</source>
        <translation>Grafikoa</translation>
    </message>
    <message>
        <source>Gráfica de destilación</source>
        <translation>Destilazio-grafikoa</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Aceptar</source>
        <translation>Ados</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Utzi</translation>
    </message>
    <message>
        <source>Sí</source>
        <translation>Bai</translation>
    </message>
</context>
<context>
    <name>MountedParts</name>
    <message>
        <source>El filtro tiene un presipitado, ¿Desea eliminarlo de cualquier forma?</source>
        <translation>Iragazkiak prezipitatu bat du. Hala ere ezabatu nahi duzu?</translation>
    </message>
</context>
<context>
    <name>NotebookDock</name>
    <message>
        <source>Cuaderno de laboratorio</source>
        <translation>Laborategiko koadernoa</translation>
    </message>
    <message>
        <source>Copiar &amp;todo</source>
        <translation>Kopiatu &amp;dena</translation>
    </message>
</context>
<context>
    <name>NotesPage</name>
    <message>
        <source>&amp;Negrita</source>
        <translation>&amp;Lodia</translation>
    </message>
    <message>
        <source>&amp;Cursiva</source>
        <translation>&amp;Etzana</translation>
    </message>
    <message>
        <source>&amp;Subrayado</source>
        <translation>A&amp;zpimarratua</translation>
    </message>
    <message>
        <source>Su&amp;bíndice</source>
        <translation>Azp&amp;iindizea</translation>
    </message>
    <message>
        <source>Su&amp;períndice</source>
        <translation>&amp;Goi-indizea</translation>
    </message>
    <message>
        <source>C&amp;olor del texto…</source>
        <translation>&amp;Testuaren kolorea…</translation>
    </message>
    <message>
        <source>Color del texto</source>
        <translation>Testuaren kolorea</translation>
    </message>
    <message>
        <source>&amp;Tamaño:</source>
        <translation>Ta&amp;maina:</translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation>Tamaina</translation>
    </message>
    <message>
        <source>&amp;Viñetas</source>
        <translation>&amp;Buletak</translation>
    </message>
    <message>
        <source>A la &amp;izquierda</source>
        <translation>Ezkerrer&amp;a</translation>
    </message>
    <message>
        <source>Ce&amp;ntrado</source>
        <translation>Er&amp;dian</translation>
    </message>
    <message>
        <source>A la &amp;derecha</source>
        <translation>Eskuine&amp;ra</translation>
    </message>
    <message>
        <source>&amp;Justificado</source>
        <translation>&amp;Justifikatua</translation>
    </message>
    <message>
        <source>Escribir en %1</source>
        <translation>Idatzi hemen: %1</translation>
    </message>
</context>
<context>
    <name>NotesPrinter</name>
    <message>
        <source>Your computer is out of memory, shut down some applications and/or some windows and try again.</source>
        <translation>Ordenagailuak memoriarik gabe geratu da; itxi aplikazio edo leiho batzuk eta saiatu berriro.</translation>
    </message>
    <message>
        <source>The print spooler is out of disk space, free up some disk space and try again.</source>
        <translation>Inprimatze-ilarak diskoan lekurik gabe geratu da; egin lekua diskoan eta saiatu berriro.</translation>
    </message>
    <message>
        <source>There was a general printing error, please check printer is working properly, connected, on line etc.</source>
        <translation>Inprimatzeko errore orokor bat gertatu da; egiaztatu inprimagailua ondo dabilela, konektatuta eta linean dagoela.</translation>
    </message>
</context>
<context>
    <name>PieceDescription</name>
    <message>
        <source>%1 y %2</source>
        <translation>%1 eta %2</translation>
    </message>
    <message>
        <source>%1 ml de %2</source>
        <translation>%1 ml %2</translation>
    </message>
    <message>
        <source> con %1</source>
        <translation> (%1-rekin)</translation>
    </message>
    <message>
        <source>%1 g de sólido (%2)</source>
        <translation>%1 g solido (%2)</translation>
    </message>
    <message>
        <source>vacío</source>
        <translation>hutsik</translation>
    </message>
    <message>
        <source>%1 ºC</source>
        <translation>%1 ºC</translation>
    </message>
    <message>
        <source>hierve</source>
        <translation>irakiten</translation>
    </message>
    <message>
        <source>lleno</source>
        <translation>beteta</translation>
    </message>
    <message>
        <source>sin lectura</source>
        <translation>irakurketarik gabe</translation>
    </message>
    <message>
        <source>pH %1</source>
        <translation>pH %1</translation>
    </message>
    <message>
        <source>%1 mol/L de iones</source>
        <translation>%1 mol/L ioi</translation>
    </message>
    <message>
        <source>%1 g</source>
        <translation>%1 g</translation>
    </message>
    <message>
        <source>con %1 montado</source>
        <translation>%1 muntatuta</translation>
    </message>
    <message>
        <source>dentro de %1</source>
        <translation>%1 barruan</translation>
    </message>
    <message>
        <source>sobre %1</source>
        <translation>%1 gainean</translation>
    </message>
    <message>
        <source>entregados %1 ml</source>
        <translation>%1 ml emanda</translation>
    </message>
    <message>
        <source>montado en %1</source>
        <translation>%1 piezan muntatuta</translation>
    </message>
    <message>
        <source>sin montar</source>
        <translation>muntatu gabe</translation>
    </message>
    <message>
        <source>termómetro: %1 ºC</source>
        <translation>termometroa: %1 ºC</translation>
    </message>
    <message>
        <source>%1 ml de líquido</source>
        <translation>%1 ml likido</translation>
    </message>
    <message>
        <source>lectura: %1</source>
        <translation>irakurketa: %1</translation>
    </message>
    <message>
        <source>agitando</source>
        <translation>nahasten</translation>
    </message>
    <message>
        <source>en reposo</source>
        <translation>geldirik</translation>
    </message>
    <message>
        <source>pesa %1</source>
        <translation>pisua: %1</translation>
    </message>
    <message>
        <source>en %1</source>
        <translation>%1 ontzian</translation>
    </message>
    <message>
        <source>fuera de todo recipiente</source>
        <translation>inongo ontzitan ez</translation>
    </message>
    <message>
        <source>apagada</source>
        <translation>itzalita</translation>
    </message>
    <message>
        <source>nivel %1 de 5</source>
        <translation>%1. maila 5etik</translation>
    </message>
    <message>
        <source>encendido</source>
        <translation>piztuta</translation>
    </message>
    <message>
        <source>con %1 dentro</source>
        <translation>barruan: %1</translation>
    </message>
    <message>
        <source>con %1 encima</source>
        <translation>gainean: %1</translation>
    </message>
    <message>
        <source>sin recipiente</source>
        <translation>ontzirik gabe</translation>
    </message>
    <message>
        <source>%1, rótulo %2</source>
        <translation>%1, etiketa: %2</translation>
    </message>
    <message>
        <source>incolora</source>
        <translation>kolorerik gabea</translation>
    </message>
    <message>
        <source>negra</source>
        <translation>beltza</translation>
    </message>
    <message>
        <source>blanca</source>
        <translation>zuria</translation>
    </message>
    <message>
        <source>gris</source>
        <translation>grisa</translation>
    </message>
    <message>
        <source>rosa</source>
        <translation>arrosa</translation>
    </message>
    <message>
        <source>roja</source>
        <translation>gorria</translation>
    </message>
    <message>
        <source>marrón</source>
        <translation>marroia</translation>
    </message>
    <message>
        <source>naranja</source>
        <translation>laranja</translation>
    </message>
    <message>
        <source>amarilla</source>
        <translation>horia</translation>
    </message>
    <message>
        <source>verde</source>
        <translation>berdea</translation>
    </message>
    <message>
        <source>turquesa</source>
        <translation>turkesa</translation>
    </message>
    <message>
        <source>azul</source>
        <translation>urdina</translation>
    </message>
    <message>
        <source>violeta</source>
        <translation>morea</translation>
    </message>
    <message>
        <source>%1: ahora %2</source>
        <translation>%1: orain %2</translation>
    </message>
    <message>
        <source>%1: empieza a hervir</source>
        <translation>%1: irakiten hasi da</translation>
    </message>
    <message>
        <source>%1: deja de hervir</source>
        <translation>%1: irakiteari utzi dio</translation>
    </message>
    <message>
        <source>%1: se vació</source>
        <translation>%1: hustu da</translation>
    </message>
    <message>
        <source>%1: está lleno</source>
        <translation>%1: beteta dago</translation>
    </message>
    <message>
        <source>%1 e %2</source>
        <translation>%1 eta %2</translation>
    </message>
    <message>
        <source>hielo</source>
        <translation>izotza</translation>
    </message>
    <message>
        <source>se ha quedado seco</source>
        <translation>lehor geratu da</translation>
    </message>
    <message>
        <source>%1: se ha quedado seco</source>
        <translation>%1: lehor geratu da</translation>
    </message>
</context>
<context>
    <name>PracticeCheck</name>
    <message>
        <source>%1: %2 en los reactivos y %3 en los productos</source>
        <translation>%1: %2 erreaktiboetan eta %3 produktuetan</translation>
    </message>
    <message>
        <source>%1 no es un número finito.</source>
        <translation>%1: ez da zenbaki finitua.</translation>
    </message>
    <message>
        <source>%1 debe ser mayor que 0 (es %2).</source>
        <translation>%1: 0 baino handiagoa izan behar du (%2 da).</translation>
    </message>
    <message>
        <source>%1 no puede ser negativa (es %2).</source>
        <translation>%1: ezin da negatiboa izan (%2 da).</translation>
    </message>
    <message>
        <source>%1 no puede ser negativo (es %2).</source>
        <translation>%1: ezin da negatiboa izan (%2 da).</translation>
    </message>
    <message>
        <source>valor %1 no válido: %2.</source>
        <translation>%1 balioa ez da baliozkoa: %2.</translation>
    </message>
    <message>
        <source>tiene caracteres que no caben en la página de códigos del archivo (Windows-1252): %1.</source>
        <translation>fitxategiaren kode-orrian (Windows-1252) sartzen ez diren karaktereak ditu: %1.</translation>
    </message>
    <message>
        <source>el color tiene bits por encima de 0xFFFFFF.</source>
        <translation>koloreak 0xFFFFFF-tik gorako bitak ditu.</translation>
    </message>
    <message>
        <source>falta la sustancia.</source>
        <translation>substantzia falta da.</translation>
    </message>
    <message>
        <source>no hay ninguna sustancia con el identificador %1.</source>
        <translation>ez dago %1 identifikatzailea duen substantziarik.</translation>
    </message>
    <message>
        <source>toda práctica empieza por el agua (H2O) y el oxígeno molecular (O2).</source>
        <translation>praktika orok ura (H2O) eta oxigeno molekularra (O2) ditu lehenik.</translation>
    </message>
    <message>
        <source>la primera sustancia debe ser el agua, &quot;H2O&quot; (es %1).</source>
        <translation>lehenengo substantziak ura izan behar du, &quot;H2O&quot; (%1 da).</translation>
    </message>
    <message>
        <source>la segunda sustancia debe ser el oxígeno molecular, &quot;O2&quot; (es %1).</source>
        <translation>bigarren substantziak oxigeno molekularra izan behar du, &quot;O2&quot; (%1 da).</translation>
    </message>
    <message>
        <source>el identificador debe ser mayor que 0 (0 quiere decir &quot;ninguna sustancia&quot;).</source>
        <translation>identifikatzaileak 0 baino handiagoa izan behar du (0 &quot;substantziarik ez&quot; da).</translation>
    </message>
    <message>
        <source>identificador repetido: %1 ya es el de %2.</source>
        <translation>identifikatzaile errepikatua: %1 dagoeneko %2 elementuarena da.</translation>
    </message>
    <message>
        <source>falta la fórmula.</source>
        <translation>formula falta da.</translation>
    </message>
    <message>
        <source>la masa molar</source>
        <translation>masa molarra</translation>
    </message>
    <message>
        <source>la densidad</source>
        <translation>dentsitatea</translation>
    </message>
    <message>
        <source>el calor específico</source>
        <translation>bero espezifikoa</translation>
    </message>
    <message>
        <source>0 sólido, 1 líquido, 2 gas</source>
        <translation>0 solidoa, 1 likidoa, 2 gasa</translation>
    </message>
    <message>
        <source>la constante de disociación no es un número finito.</source>
        <translation>disoziazio-konstantea ez da zenbaki finitua.</translation>
    </message>
    <message>
        <source>la constante de disociación debe ser -1 (electrolito fuerte), 0 (no se disocia) o positiva.</source>
        <translation>disoziazio-konstanteak -1 (elektrolito sendoa), 0 (ez da disoziatzen) edo positiboa izan behar du.</translation>
    </message>
    <message>
        <source>una sustancia que se disocia necesita cationes o aniones.</source>
        <translation>disoziatzen den substantzia batek katioiak edo anioiak behar ditu.</translation>
    </message>
    <message>
        <source>el punto de fusión</source>
        <translation>fusio-puntua</translation>
    </message>
    <message>
        <source>el punto de ebullición</source>
        <translation>irakite-puntua</translation>
    </message>
    <message>
        <source>el punto de fusión (%1 ºC) es mayor que el de ebullición (%2 ºC).</source>
        <translation>fusio-puntua (%1 ºC) irakite-puntua (%2 ºC) baino handiagoa da.</translation>
    </message>
    <message>
        <source>no puede ser negativo.</source>
        <translation>ezin da negatiboa izan.</translation>
    </message>
    <message>
        <source>la solubilidad</source>
        <translation>disolbagarritasuna</translation>
    </message>
    <message>
        <source>la temperatura</source>
        <translation>tenperatura</translation>
    </message>
    <message>
        <source>las texturas van de 0 (ninguna) a 6</source>
        <translation>testurak 0tik (bat ere ez) 6ra doaz</translation>
    </message>
    <message>
        <source>el reactivo necesita un nombre.</source>
        <translation>erreaktiboak izen bat behar du.</translation>
    </message>
    <message>
        <source>1 líquido (en mililitros), 0 sólido (en gramos)</source>
        <translation>1 likidoa (mililitrotan), 0 solidoa (gramotan)</translation>
    </message>
    <message>
        <source>0 la receta es por 1000 ml o 1000 g, 1 la receta misma es la referencia</source>
        <translation>0 errezeta 1000 mL edo 1000 g-rako da, 1 errezeta bera da erreferentzia</translation>
    </message>
    <message>
        <source>el reactivo no tiene ninguna línea.</source>
        <translation>erreaktiboak ez du lerrorik.</translation>
    </message>
    <message>
        <source>la cantidad</source>
        <translation>kantitatea</translation>
    </message>
    <message>
        <source>la masa</source>
        <translation>masa</translation>
    </message>
    <message>
        <source>el volumen</source>
        <translation>bolumena</translation>
    </message>
    <message>
        <source>la cantidad de aniones</source>
        <translation>anioien kantitatea</translation>
    </message>
    <message>
        <source>la cantidad de cationes</source>
        <translation>katioien kantitatea</translation>
    </message>
    <message>
        <source>el calor de reacción</source>
        <translation>erreakzio-beroa</translation>
    </message>
    <message>
        <source>la temperatura mínima</source>
        <translation>tenperatura minimoa</translation>
    </message>
    <message>
        <source>el avance máximo por paso</source>
        <translation>urratseko gehieneko aurrerapena</translation>
    </message>
    <message>
        <source>la constante de equilibrio</source>
        <translation>oreka-konstantea</translation>
    </message>
    <message>
        <source>el límite de equilibrio necesita productos.</source>
        <translation>oreka-mugak produktuak behar ditu.</translation>
    </message>
    <message>
        <source>el avance con catalizador</source>
        <translation>katalizatzailearekin aurrerapena</translation>
    </message>
    <message>
        <source>la reacción no está balanceada con sus coeficientes: %1.</source>
        <translation>erreakzioa ez dago doituta bere koefizienteekin: %1.</translation>
    </message>
    <message>
        <source>el primer reactivo no puede quedar vacío.</source>
        <translation>lehen erreaktiboa ezin da hutsik geratu.</translation>
    </message>
    <message>
        <source>un hueco vacío lleva coeficiente 0.</source>
        <translation>hutsune batek 0 koefizientea darama.</translation>
    </message>
    <message>
        <source>el coeficiente debe ser mayor que 0 (es %1).</source>
        <translation>koefizienteak 0 baino handiagoa izan behar du (%1 da).</translation>
    </message>
    <message>
        <source>0 ionizado, 1 sólido, 2 líquido, 3 gas</source>
        <translation>0 ionizatua, 1 solidoa, 2 likidoa, 3 gasa</translation>
    </message>
    <message>
        <source>el valor inferior</source>
        <translation>beheko balioa</translation>
    </message>
    <message>
        <source>el valor superior</source>
        <translation>goiko balioa</translation>
    </message>
    <message>
        <source>el valor superior (%1) debe ser mayor que el inferior (%2).</source>
        <translation>goiko balioak (%1) behekoa (%2) baino handiagoa izan behar du.</translation>
    </message>
    <message>
        <source>la práctica necesita un título.</source>
        <translation>praktikak izenburu bat behar du.</translation>
    </message>
    <message>
        <source>las notas no son un documento RTF: deben empezar por &quot;{\rtf&quot; y cerrar todas sus llaves (o nombrar un archivo .rtf junto al fuente).</source>
        <translation>oharrak ez dira RTF dokumentu bat: &quot;{\rtf&quot; hasiera izan behar dute eta giltza guztiak itxi (edo iturburuaren ondoko .rtf fitxategi bat izendatu).</translation>
    </message>
    <message>
        <source>la fecha</source>
        <translation>data</translation>
    </message>
    <message>
        <source>el producto de solubilidad debe ser 0 (no tiene) o positivo.</source>
        <translation>disolbagarritasun-biderkadurak 0 (ez du) edo positiboa izan behar du.</translation>
    </message>
    <message>
        <source>una sal poco soluble necesita su catión y su anión.</source>
        <translation>gatz gutxi disolbagarri batek bere katioia eta anioia behar ditu.</translation>
    </message>
    <message>
        <source>debe tener de una a tres constantes sucesivas.</source>
        <translation>urrats hurrenkerako konstante bat eta hiru artean izan behar ditu.</translation>
    </message>
    <message>
        <source>solo un ácido (catión &quot;H+&quot;) o una base (anión &quot;OH-&quot;) tiene constantes sucesivas.</source>
        <translation>azido batek (katioia &quot;H+&quot;) edo base batek (anioia &quot;OH-&quot;) bakarrik ditu urratsez urratseko konstanteak.</translation>
    </message>
    <message>
        <source>hay %1 constantes y %2 %3 en la fórmula: debe haber una por cada uno.</source>
        <translation>%1 konstante eta %2 %3 daude formulan: bakoitzeko bat egon behar da.</translation>
    </message>
    <message>
        <source>cada constante debe ser positiva o -1 (paso fuerte).</source>
        <translation>konstante bakoitzak positiboa edo -1 (urrats sendoa) izan behar du.</translation>
    </message>
    <message>
        <source>un paso fuerte (-1) solo puede ir antes de los débiles.</source>
        <translation>urrats sendo bat (-1) ahulen aurretik bakarrik joan daiteke.</translation>
    </message>
    <message>
        <source>cada constante sucesiva debe ser menor o igual que la anterior.</source>
        <translation>urratsez urratseko konstante bakoitzak aurrekoa baino txikiagoa edo berdina izan behar du.</translation>
    </message>
    <message>
        <source>el mínimo del intervalo</source>
        <translation>tartearen minimoa</translation>
    </message>
    <message>
        <source>el máximo del intervalo</source>
        <translation>tartearen maximoa</translation>
    </message>
    <message>
        <source>el máximo del intervalo debe ser mayor que el mínimo.</source>
        <translation>tartearen maximoak minimoa baino handiagoa izan behar du.</translation>
    </message>
    <message>
        <source>un reactivo tiene a lo sumo una línea con muestra problema (&quot;unknown&quot;).</source>
        <translation>erreaktibo batek gehienez lagin problema duen lerro bat du (&quot;unknown&quot;).</translation>
    </message>
    <message>
        <source>la respuesta necesita un nombre.</source>
        <translation>erantzunak izen bat behar du.</translation>
    </message>
    <message>
        <source>ya hay otra respuesta con el nombre «%1».</source>
        <translation>badago «%1» izena duen beste erantzun bat.</translation>
    </message>
    <message>
        <source>la respuesta necesita su unidad (p. ej. «mol/L»).</source>
        <translation>erantzunak bere unitatea behar du (adib. «mol/l»).</translation>
    </message>
    <message>
        <source>la tolerancia</source>
        <translation>tolerantzia</translation>
    </message>
    <message>
        <source>1 tolerancia en %, 0 en la unidad de la respuesta</source>
        <translation>1 tolerantzia %-tan, 0 erantzunaren unitatean</translation>
    </message>
    <message>
        <source>el valor no es un número finito.</source>
        <translation>balioa ez da zenbaki finitua.</translation>
    </message>
    <message>
        <source>el factor debe ser un número distinto de 0.</source>
        <translation>faktoreak 0 ez den zenbaki bat izan behar du.</translation>
    </message>
    <message>
        <source>la respuesta necesita un valor fijo (&quot;value&quot;) o el nombre del reactivo problema (&quot;unknown&quot;).</source>
        <translation>erantzunak balio finko bat (&quot;value&quot;) edo erreaktibo problemaren izena (&quot;unknown&quot;) behar du.</translation>
    </message>
    <message>
        <source>no hay ningún reactivo llamado «%1».</source>
        <translation>ez dago «%1» izeneko erreaktiborik.</translation>
    </message>
    <message>
        <source>el reactivo «%1» no tiene ninguna línea con muestra problema (&quot;unknown&quot;).</source>
        <translation>«%1» erreaktiboak ez du lagin problema duen lerrorik (&quot;unknown&quot;).</translation>
    </message>
    <message>
        <source>la energía de activación</source>
        <translation>aktibazio-energia</translation>
    </message>
</context>
<context>
    <name>PracticeDraft</name>
    <message>
        <source>No existe el archivo «%1».</source>
        <translation>Ez dago «%1» fitxategirik.</translation>
    </message>
    <message>
        <source>«%1» es una práctica guardada con su mesa de trabajo; el editor abre plantillas de práctica (.krv).</source>
        <translation>«%1» lan-mahaiarekin gordetako praktika bat da; editoreak praktika-txantiloiak (.krv) irekitzen ditu.</translation>
    </message>
    <message>
        <source>La práctica tiene 1 problema; corríjalo antes de guardarla.</source>
        <translation>Praktikak arazo 1 du; zuzendu gorde aurretik.</translation>
    </message>
    <message>
        <source>La práctica tiene %1 problemas; corríjalos antes de guardarla.</source>
        <translation>Praktikak %1 arazo ditu; zuzendu gorde aurretik.</translation>
    </message>
</context>
<context>
    <name>PracticeEditor</name>
    <message>
        <source>Plantillas de práctica (*.krv)</source>
        <translation>Praktika-txantiloiak (*.krv)</translation>
    </message>
    <message>
        <source>Teoría</source>
        <translation>Teoria</translation>
    </message>
    <message>
        <source>Procedimiento</source>
        <translation>Prozedura</translation>
    </message>
    <message>
        <source>Resultados</source>
        <translation>Emaitzak</translation>
    </message>
    <message>
        <source>Vire del indicador</source>
        <translation>Adierazlearen birakera</translation>
    </message>
    <message>
        <source>Genera&amp;l</source>
        <translation>&amp;Orokorra</translation>
    </message>
    <message>
        <source>&amp;Sustancias</source>
        <translation>&amp;Substantziak</translation>
    </message>
    <message>
        <source>&amp;Reactivos</source>
        <translation>E&amp;rreaktiboak</translation>
    </message>
    <message>
        <source>reacción</source>
        <translation>erreakzioa</translation>
    </message>
    <message>
        <source>Rea&amp;cciones</source>
        <translation>Erreak&amp;zioak</translation>
    </message>
    <message>
        <source>&amp;Indicadores</source>
        <translation>&amp;Adierazleak</translation>
    </message>
    <message>
        <source>&amp;Notas</source>
        <translation>O&amp;harrak</translation>
    </message>
    <message>
        <source>Problemas</source>
        <translation>Arazoak</translation>
    </message>
    <message>
        <source>&amp;Archivo</source>
        <translation>&amp;Fitxategia</translation>
    </message>
    <message>
        <source>&amp;Nueva práctica</source>
        <translation>Praktika &amp;berria</translation>
    </message>
    <message>
        <source>&amp;Abrir…</source>
        <translation>&amp;Ireki…</translation>
    </message>
    <message>
        <source>Abrir práctica</source>
        <translation>Ireki praktika</translation>
    </message>
    <message>
        <source>Abrir práctica &amp;incorporada…</source>
        <translation>Ireki praktika i&amp;ntegratua…</translation>
    </message>
    <message>
        <source>&amp;Guardar</source>
        <translation>&amp;Gorde</translation>
    </message>
    <message>
        <source>Guardar &amp;como…</source>
        <translation>Gorde &amp;honela…</translation>
    </message>
    <message>
        <source>&amp;Probar en el laboratorio</source>
        <translation>&amp;Probatu laborategian</translation>
    </message>
    <message>
        <source>&amp;Cerrar</source>
        <translation>It&amp;xi</translation>
    </message>
    <message>
        <source>&amp;Edición</source>
        <translation>&amp;Editatu</translation>
    </message>
    <message>
        <source>&amp;Deshacer</source>
        <translation>&amp;Desegin</translation>
    </message>
    <message>
        <source>&amp;Rehacer</source>
        <translation>&amp;Berregin</translation>
    </message>
    <message>
        <source>&amp;Agregar fila</source>
        <translation>Gehitu &amp;errenkada</translation>
    </message>
    <message>
        <source>&amp;Quitar fila</source>
        <translation>&amp;Kendu errenkada</translation>
    </message>
    <message>
        <source>Ay&amp;uda</source>
        <translation>&amp;Laguntza</translation>
    </message>
    <message>
        <source>&amp;Editor de prácticas</source>
        <translation>&amp;Praktika-editorea</translation>
    </message>
    <message>
        <source>&amp;Velocidad ajustable</source>
        <translation>A&amp;biadura doigarria</translation>
    </message>
    <message>
        <source>&amp;Propiedades permitidas</source>
        <translation>&amp;Propietateak baimenduta</translation>
    </message>
    <message>
        <source>El alumno puede cambiar la velocidad de la simulación.</source>
        <translation>Ikasleak simulazioaren abiadura alda dezake.</translation>
    </message>
    <message>
        <source>El alumno puede ver las propiedades de lo que hay en los recipientes.</source>
        <translation>Ikasleak ontzietan dagoenaren propietateak ikus ditzake.</translation>
    </message>
    <message>
        <source>&amp;Título:</source>
        <translation>&amp;Izenburua:</translation>
    </message>
    <message>
        <source>&amp;Descripción:</source>
        <translation>&amp;Deskribapena:</translation>
    </message>
    <message>
        <source>Aut&amp;or:</source>
        <translation>E&amp;gilea:</translation>
    </message>
    <message>
        <source>Escribir %1</source>
        <translation>Idatzi: %1</translation>
    </message>
    <message>
        <source>el título</source>
        <translation>izenburua</translation>
    </message>
    <message>
        <source>la descripción</source>
        <translation>deskribapena</translation>
    </message>
    <message>
        <source>el autor</source>
        <translation>egilea</translation>
    </message>
    <message>
        <source>A&amp;gregar %1</source>
        <translation>&amp;Gehitu: %1</translation>
    </message>
    <message>
        <source>&amp;Quitar %1</source>
        <translation>Ke&amp;ndu: %1</translation>
    </message>
    <message>
        <source>El agua y el oxígeno molecular empiezan toda práctica y no se pueden quitar.</source>
        <translation>Ura eta oxigeno molekularra praktika ororen hasieran daude eta ezin dira kendu.</translation>
    </message>
    <message>
        <source>Frascos de reactivo</source>
        <translation>Erreaktibo-flaskoak</translation>
    </message>
    <message>
        <source>Receta del reactivo elegido</source>
        <translation>Aukeratutako erreaktiboaren errezeta</translation>
    </message>
    <message>
        <source>A&amp;gregar reactivo</source>
        <translation>&amp;Gehitu erreaktiboa</translation>
    </message>
    <message>
        <source>&amp;Quitar reactivo</source>
        <translation>Ke&amp;ndu erreaktiboa</translation>
    </message>
    <message>
        <source>Agregar &amp;fila</source>
        <translation>Gehi&amp;tu lerroa</translation>
    </message>
    <message>
        <source>Qui&amp;tar fila</source>
        <translation>Ken&amp;du lerroa</translation>
    </message>
    <message>
        <source>, fila %1</source>
        <translation>, %1. errenkada</translation>
    </message>
    <message>
        <source>, línea %1</source>
        <translation>, %1. lerroa</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>Izenburua</translation>
    </message>
    <message>
        <source>Descripción</source>
        <translation>Deskribapena</translation>
    </message>
    <message>
        <source>Autor</source>
        <translation>Egilea</translation>
    </message>
    <message>
        <source>Notas: Teoría</source>
        <translation>Oharrak: Teoria</translation>
    </message>
    <message>
        <source>Notas: Procedimiento</source>
        <translation>Oharrak: Prozedura</translation>
    </message>
    <message>
        <source>Notas: Resultados</source>
        <translation>Oharrak: Emaitzak</translation>
    </message>
    <message>
        <source>Fecha de creación</source>
        <translation>Sortze-data</translation>
    </message>
    <message>
        <source>Texto reservado</source>
        <translation>Testu erreserbatua</translation>
    </message>
    <message>
        <source>Proble&amp;mas: ninguno. La práctica se puede guardar y probar.</source>
        <translation>Arazoa&amp;k: bat ere ez. Praktika gorde eta proba daiteke.</translation>
    </message>
    <message>
        <source>Proble&amp;mas (%1):</source>
        <translation>Arazoa&amp;k (%1):</translation>
    </message>
    <message>
        <source>No hay reacciones.</source>
        <translation>Ez dago erreakziorik.</translation>
    </message>
    <message>
        <source>Elija una reacción para ver su ecuación.</source>
        <translation>Aukeratu erreakzio bat bere ekuazioa ikusteko.</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:#aa0000&apos;&gt;No está balanceada: %1.&lt;/span&gt;</source>
        <translation>&lt;span style=&apos;color:#aa0000&apos;&gt;Ez dago doituta: %1.&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:#006600&apos;&gt;Balanceada.&lt;/span&gt;</source>
        <translation>&lt;span style=&apos;color:#006600&apos;&gt;Doituta.&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; &amp;nbsp; %2 &amp;rarr; %3 &amp;nbsp; %4</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; &amp;nbsp; %2 &amp;rarr; %3 &amp;nbsp; %4</translation>
    </message>
    <message>
        <source>Práctica nueva</source>
        <translation>Praktika berria</translation>
    </message>
    <message>
        <source>Editor de prácticas - %1[*]</source>
        <translation>Praktika-editorea - %1[*]</translation>
    </message>
    <message>
        <source>… y %1 más.</source>
        <translation>… eta beste %1.</translation>
    </message>
    <message>
        <source>No se puede %1: la práctica tiene 1 problema.

%2</source>
        <translation>Ezin da egin (%1): praktikak arazo 1 du.

%2</translation>
    </message>
    <message>
        <source>No se puede %1: la práctica tiene %2 problemas.

%3</source>
        <translation>Ezin da egin (%1): praktikak %2 arazo ditu.

%3</translation>
    </message>
    <message>
        <source>Editor de prácticas</source>
        <translation>Praktika-editorea</translation>
    </message>
    <message>
        <source>La práctica %1 no está disponible.</source>
        <translation>%1 praktika ez dago eskuragarri.</translation>
    </message>
    <message>
        <source>guardar</source>
        <translation>gorde</translation>
    </message>
    <message>
        <source>Guardar práctica</source>
        <translation>Gorde praktika</translation>
    </message>
    <message>
        <source>probar la práctica</source>
        <translation>probatu praktika</translation>
    </message>
    <message>
        <source>¿Desea guardar los cambios de la práctica?</source>
        <translation>Praktikaren aldaketak gorde nahi dituzu?</translation>
    </message>
    <message>
        <source>respuesta</source>
        <translation>erantzuna</translation>
    </message>
    <message>
        <source>Res&amp;puestas</source>
        <translation>Erantz&amp;unak</translation>
    </message>
    <message>
        <source>sin fecha</source>
        <translation>datarik gabe</translation>
    </message>
    <message>
        <source>&amp;Fecha de creación:</source>
        <translation>Sor&amp;tze-data:</translation>
    </message>
    <message>
        <source>Te&amp;xto reservado:</source>
        <translation>Testu e&amp;rreserbatua:</translation>
    </message>
    <message>
        <source>el texto reservado</source>
        <translation>testu erreserbatua</translation>
    </message>
    <message>
        <source>Cambiar la fecha de creación</source>
        <translation>Aldatu sortze-data</translation>
    </message>
    <message>
        <source>la fecha de creación</source>
        <translation>sortze-data</translation>
    </message>
</context>
<context>
    <name>PracticeFile</name>
    <message>
        <source>El archivo de práctica está dañado o incompleto: %1 (posición %2).</source>
        <translation>Praktika-fitxategia hondatuta edo osatu gabe dago: %1 (%2 posizioa).</translation>
    </message>
    <message>
        <source>la sustancia %1 no existe.</source>
        <translation>%1 substantzia ez dago.</translation>
    </message>
    <message>
        <source>una sustancia tiene a lo sumo tres constantes sucesivas.</source>
        <translation>substantzia batek gehienez urratsez urratseko hiru konstante ditu.</translation>
    </message>
    <message>
        <source>la reacción %1 no existe.</source>
        <translation>%1 erreakzioa ez dago.</translation>
    </message>
</context>
<context>
    <name>PracticeModels</name>
    <message>
        <source>(ninguna)</source>
        <translation>(bat ere ez)</translation>
    </message>
    <message>
        <source>Ninguna</source>
        <translation>Bat ere ez</translation>
    </message>
    <message>
        <source>Textura %1</source>
        <translation>%1 testura</translation>
    </message>
    <message>
        <source>Cambiar %1</source>
        <translation>Aldatu: %1</translation>
    </message>
    <message>
        <source>Agregar fila</source>
        <translation>Gehitu errenkada</translation>
    </message>
    <message>
        <source>Quitar fila</source>
        <translation>Kendu errenkada</translation>
    </message>
    <message>
        <source>Número que identifica la sustancia en las recetas, reacciones e indicadores.</source>
        <translation>Substantzia errezetetan, erreakzioetan eta adierazleetan identifikatzen duen zenbakia.</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Izena</translation>
    </message>
    <message>
        <source>Fórmula</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>Los números tras un símbolo van como subíndices; Ctrl+, y Ctrl+. cambian el carácter elegido a subíndice o superíndice.</source>
        <translation>Ikur baten ondoko zenbakiak azpiindize dira; Ctrl+, eta Ctrl+. teklek aukeratutako karakterea azpiindize edo goi-indize bihurtzen dute.</translation>
    </message>
    <message>
        <source>Masa molar (g/mol)</source>
        <translation>Masa molarra (g/mol)</translation>
    </message>
    <message>
        <source>Densidad (g/ml)</source>
        <translation>Dentsitatea (g/mL)</translation>
    </message>
    <message>
        <source>Calor específico (cal/g·ºC)</source>
        <translation>Bero espezifikoa (cal/g·ºC)</translation>
    </message>
    <message>
        <source>0: no se conoce.</source>
        <translation>0: ez da ezagutzen.</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kolorea</translation>
    </message>
    <message>
        <source>Estado a 20 ºC</source>
        <translation>Egoera 20 ºC-tan</translation>
    </message>
    <message>
        <source>Sólido</source>
        <translation>Solidoa</translation>
    </message>
    <message>
        <source>Líquido</source>
        <translation>Likidoa</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gasa</translation>
    </message>
    <message>
        <source>Fusión (ºC)</source>
        <translation>Fusioa (ºC)</translation>
    </message>
    <message>
        <source>Ebullición (ºC)</source>
        <translation>Irakitea (ºC)</translation>
    </message>
    <message>
        <source>Disociación (K)</source>
        <translation>Disoziazioa (K)</translation>
    </message>
    <message>
        <source>-1: electrolito fuerte; 0: no se disocia; mayor que 0: constante de un electrolito débil.</source>
        <translation>-1: elektrolito sendoa; 0: ez da disoziatzen; 0 baino handiagoa: elektrolito ahul baten konstantea.</translation>
    </message>
    <message>
        <source>%1 por fórmula</source>
        <translation>%1 formulako</translation>
    </message>
    <message>
        <source>Carga del %1</source>
        <translation>Karga (%1)</translation>
    </message>
    <message>
        <source>Catión</source>
        <translation>Katioia</translation>
    </message>
    <message>
        <source>Anión</source>
        <translation>Anioia</translation>
    </message>
    <message>
        <source>Solubilidad 1 (g/100 ml)</source>
        <translation>Disolbagarritasuna 1 (g/100 mL)</translation>
    </message>
    <message>
        <source>Gramos que se disuelven en 100 ml de agua a la temperatura 1; 0: insoluble.</source>
        <translation>1. tenperaturan 100 mL uretan disolbatzen diren gramoak; 0: disolbaezina.</translation>
    </message>
    <message>
        <source>Temperatura 1 (ºC)</source>
        <translation>1. tenperatura (ºC)</translation>
    </message>
    <message>
        <source>Solubilidad 2 (g/100 ml)</source>
        <translation>Disolbagarritasuna 2 (g/100 mL)</translation>
    </message>
    <message>
        <source>Temperatura 2 (ºC)</source>
        <translation>2. tenperatura (ºC)</translation>
    </message>
    <message>
        <source>Textura</source>
        <translation>Testura</translation>
    </message>
    <message>
        <source>El dibujo con que se ve el sólido en los recipientes.</source>
        <translation>Solidoa ontzietan ikusten den marrazkia.</translation>
    </message>
    <message>
        <source>Se mide en</source>
        <translation>Neurtzeko unitatea</translation>
    </message>
    <message>
        <source>Un líquido se sirve en mililitros; un sólido, en gramos.</source>
        <translation>Likidoa mililitrotan ematen da; solidoa, gramotan.</translation>
    </message>
    <message>
        <source>Sólido (gramos)</source>
        <translation>Solidoa (gramoak)</translation>
    </message>
    <message>
        <source>Líquido (mililitros)</source>
        <translation>Likidoa (mililitroak)</translation>
    </message>
    <message>
        <source>Receta</source>
        <translation>Errezeta</translation>
    </message>
    <message>
        <source>Por 1000 ml o 1000 g</source>
        <translation>1000 mL edo 1000 g-rako</translation>
    </message>
    <message>
        <source>Tal cual</source>
        <translation>Dagoen bezala</translation>
    </message>
    <message>
        <source>Ionizado</source>
        <translation>Ionizatua</translation>
    </message>
    <message>
        <source>Coef. %1 %2</source>
        <translation>Koef. %1 %2</translation>
    </message>
    <message>
        <source>Fase %1 %2</source>
        <translation>Fasea %1 %2</translation>
    </message>
    <message>
        <source>Reactivo</source>
        <translation>Erreaktiboa</translation>
    </message>
    <message>
        <source>Producto</source>
        <translation>Produktua</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Balantzea</translation>
    </message>
    <message>
        <source>No balanceada: %1</source>
        <translation>Doitu gabea: %1</translation>
    </message>
    <message>
        <source>Balanceada</source>
        <translation>Doituta</translation>
    </message>
    <message>
        <source>Calor (kcal/mol)</source>
        <translation>Beroa (kcal/mol)</translation>
    </message>
    <message>
        <source>Calor que desprende cada mol de avance; positivo calienta.</source>
        <translation>Aurrerapen-mol bakoitzak askatzen duen beroa; positiboa bada, berotu egiten du.</translation>
    </message>
    <message>
        <source>Necesita temperatura</source>
        <translation>Tenperatura behar du</translation>
    </message>
    <message>
        <source>Temperatura mínima (ºC)</source>
        <translation>Tenperatura minimoa (ºC)</translation>
    </message>
    <message>
        <source>Sin límite de avance</source>
        <translation>Aurrerapen-mugarik gabe</translation>
    </message>
    <message>
        <source>Avance máximo (mol/paso)</source>
        <translation>Gehieneko aurrerapena (mol/urrats)</translation>
    </message>
    <message>
        <source>Equilibrio</source>
        <translation>Oreka</translation>
    </message>
    <message>
        <source>Constante de equilibrio</source>
        <translation>Oreka-konstantea</translation>
    </message>
    <message>
        <source>Catalizador</source>
        <translation>Katalizatzailea</translation>
    </message>
    <message>
        <source>Avance con catalizador (mol/paso)</source>
        <translation>Aurrerapena katalizatzailearekin (mol/urrats)</translation>
    </message>
    <message>
        <source>Descripción</source>
        <translation>Deskribapena</translation>
    </message>
    <message>
        <source>Sigue</source>
        <translation>Jarraitzen du</translation>
    </message>
    <message>
        <source>El pH del líquido o la concentración de una sustancia.</source>
        <translation>Likidoaren pH-a edo substantzia baten kontzentrazioa.</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Aldagaia</translation>
    </message>
    <message>
        <source>Valor inferior</source>
        <translation>Beheko balioa</translation>
    </message>
    <message>
        <source>Color por debajo</source>
        <translation>Kolorea azpitik</translation>
    </message>
    <message>
        <source>Valor superior</source>
        <translation>Goiko balioa</translation>
    </message>
    <message>
        <source>Color por encima</source>
        <translation>Kolorea gainetik</translation>
    </message>
    <message>
        <source>Vire</source>
        <translation>Birakera</translation>
    </message>
    <message>
        <source>El color del indicador a lo largo de su intervalo.</source>
        <translation>Adierazlearen kolorea bere tarte osoan.</translation>
    </message>
    <message>
        <source>Sustancia</source>
        <translation>Substantzia</translation>
    </message>
    <message>
        <source>Cantidad (mol)</source>
        <translation>Kantitatea (mol)</translation>
    </message>
    <message>
        <source>Cantidad (mol por 1000 ml)</source>
        <translation>Kantitatea (mol 1000 mL-ko)</translation>
    </message>
    <message>
        <source>Cantidad (mol por 1000 g)</source>
        <translation>Kantitatea (mol 1000 g-ko)</translation>
    </message>
    <message>
        <source>Agregar línea</source>
        <translation>Gehitu lerroa</translation>
    </message>
    <message>
        <source>Quitar línea</source>
        <translation>Kendu lerroa</translation>
    </message>
    <message>
        <source>Constantes sucesivas</source>
        <translation>Urratsez urratseko konstanteak</translation>
    </message>
    <message>
        <source>De un ácido con catión &quot;H+&quot; o una base con anión &quot;OH-&quot; de varios pasos: una constante por cada H+ u OH-, separadas por punto y coma (-1: paso fuerte). Vacío: vale la constante de disociación.</source>
        <translation>Hainbat urratseko azido baten (&quot;H+&quot; katioia) edo base baten (&quot;OH-&quot; anioia) konstanteak: H+ edo OH- bakoitzeko bat, puntu eta komaz bereizita (-1: urrats sendoa). Hutsik: disoziazio-konstantea erabiltzen da.</translation>
    </message>
    <message>
        <source>Producto de solubilidad (Ksp)</source>
        <translation>Disolbagarritasun-biderkadura (Ksp)</translation>
    </message>
    <message>
        <source>En mol/L, de una sal poco soluble que precipita y se redisuelve según el equilibrio; 0: la solubilidad en g/100 ml decide.</source>
        <translation>Mol/L-tan, orekaren arabera prezipitatzen eta berriro disolbatzen den gatz gutxi disolbagarri batena; 0: g/100 mL-ko disolbagarritasunak erabakitzen du.</translation>
    </message>
    <message>
        <source>Energía de activación (kJ/mol)</source>
        <translation>Aktibazio-energia (kJ/mol)</translation>
    </message>
    <message>
        <source>El avance por paso se multiplica por el factor de Arrhenius respecto de 25 ºC (con 53 kJ/mol se duplica a 35 ºC); 0: no depende de la temperatura.</source>
        <translation>Urrats bakoitzeko aurrerapena Arrheniusen faktoreaz biderkatzen da, 25 ºC-rekiko (53 kJ/mol-ekin bikoiztu egiten da 35 ºC-tan); 0: ez dago tenperaturaren mende.</translation>
    </message>
    <message>
        <source>Marca reservada</source>
        <translation>Marka erreserbatua</translation>
    </message>
    <message>
        <source>Respuesta</source>
        <translation>Erantzuna</translation>
    </message>
    <message>
        <source>Lo que el alumno entrega, p. ej. «Concentración del problema».</source>
        <translation>Ikasleak entregatzen duena, adib. «Problemaren kontzentrazioa».</translation>
    </message>
    <message>
        <source>Unidad</source>
        <translation>Unitatea</translation>
    </message>
    <message>
        <source>Tolerancia</source>
        <translation>Tolerantzia</translation>
    </message>
    <message>
        <source>En %</source>
        <translation>%-tan</translation>
    </message>
    <message>
        <source>Marcada: la tolerancia es un porcentaje del valor esperado; sin marcar, está en la unidad de la respuesta.</source>
        <translation>Markatuta: tolerantzia espero den balioaren ehuneko bat da; markatu gabe, erantzunaren unitatean dago.</translation>
    </message>
    <message>
        <source>Reactivo problema</source>
        <translation>Erreaktibo problema</translation>
    </message>
    <message>
        <source>El nombre del reactivo cuya línea problema da el valor esperado.</source>
        <translation>Lerro problemak espero den balioa ematen duen erreaktiboaren izena.</translation>
    </message>
    <message>
        <source>Factor</source>
        <translation>Faktorea</translation>
    </message>
    <message>
        <source>El valor esperado es la cantidad sorteada por este factor.</source>
        <translation>Espero den balioa zozketatutako kantitatea bider faktore hau da.</translation>
    </message>
    <message>
        <source>Valor fijo</source>
        <translation>Balio finkoa</translation>
    </message>
    <message>
        <source>En vez del reactivo problema, un valor esperado igual para todos; vacío: ninguno.</source>
        <translation>Erreaktibo problemaren ordez, guztientzat berdina den espero den balio bat; hutsik: bat ere ez.</translation>
    </message>
    <message>
        <source>Problema</source>
        <translation>Problema</translation>
    </message>
    <message>
        <source>La cantidad de esta línea se sortea para cada alumno entre el mínimo y el máximo.</source>
        <translation>Lerro honen kantitatea ikasle bakoitzarentzat zozketatzen da minimoaren eta maximoaren artean.</translation>
    </message>
    <message>
        <source>Mínimo</source>
        <translation>Minimoa</translation>
    </message>
    <message>
        <source>Máximo</source>
        <translation>Maximoa</translation>
    </message>
    <message>
        <source>Disuelto</source>
        <translation>Disolbatua</translation>
    </message>
    <message>
        <source>Un sólido que ya está disuelto en el líquido del reactivo</source>
        <translation>Erreaktiboaren likidoan dagoeneko disolbatuta dagoen solido bat</translation>
    </message>
    <message>
        <source>Masa (g)</source>
        <translation>Masa (g)</translation>
    </message>
    <message>
        <source>Volumen (ml)</source>
        <translation>Bolumena (mL)</translation>
    </message>
    <message>
        <source>Moles de anión</source>
        <translation>Anioi-molak</translation>
    </message>
    <message>
        <source>Moles de catión</source>
        <translation>Katioi-molak</translation>
    </message>
    <message>
        <source>El nombre de la línea; al elegir la sustancia toma el suyo</source>
        <translation>Lerroaren izena; substantzia aukeratzean, harena hartzen du</translation>
    </message>
</context>
<context>
    <name>PracticeSource</name>
    <message>
        <source>campo desconocido.</source>
        <translation>eremu ezezaguna.</translation>
    </message>
    <message>
        <source>falta este campo.</source>
        <translation>eremu hau falta da.</translation>
    </message>
    <message>
        <source>el número entero está fuera del intervalo permitido.</source>
        <translation>zenbaki osoa baimendutako tartetik kanpo dago.</translation>
    </message>
    <message>
        <source>debe ser un número entero.</source>
        <translation>zenbaki oso bat izan behar du.</translation>
    </message>
    <message>
        <source>debe ser un número.</source>
        <translation>zenbaki bat izan behar du.</translation>
    </message>
    <message>
        <source>debe ser un texto entre comillas.</source>
        <translation>komatxo arteko testu bat izan behar du.</translation>
    </message>
    <message>
        <source>debe ser un color &quot;0xBBGGRR&quot; (azul, verde, rojo en hexadecimal), p. ej. &quot;0xFEFEFE&quot;.</source>
        <translation>&quot;0xBBGGRR&quot; kolore bat izan behar du (urdina, berdea, gorria hamaseitarrean), adib. &quot;0xFEFEFE&quot;.</translation>
    </message>
    <message>
        <source>debe ser el identificador de una sustancia, un objeto con &quot;id&quot; o null.</source>
        <translation>substantzia baten identifikatzailea, &quot;id&quot; duen objektu bat edo null izan behar du.</translation>
    </message>
    <message>
        <source>debe ser un texto o null.</source>
        <translation>testu bat edo null izan behar du.</translation>
    </message>
    <message>
        <source>debe ser una lista entre corchetes.</source>
        <translation>kortxete arteko zerrenda bat izan behar du.</translation>
    </message>
    <message>
        <source>una reacción tiene a lo sumo tres reactivos y tres productos.</source>
        <translation>erreakzio batek gehienez hiru erreaktibo eta hiru produktu ditu.</translation>
    </message>
    <message>
        <source>aquí no se leen archivos de notas: escriba el documento RTF en el campo.</source>
        <translation>hemen ez da ohar-fitxategirik irakurtzen: idatzi RTF dokumentua eremuan.</translation>
    </message>
    <message>
        <source>no existe el archivo de notas %1.</source>
        <translation>ez dago %1 ohar-fitxategirik.</translation>
    </message>
    <message>
        <source>debe ser una fecha &quot;AAAA-MM-DD&quot; o &quot;AAAA-MM-DD hh:mm:ss&quot;.</source>
        <translation>&quot;UUUU-HH-EE&quot; edo &quot;UUUU-HH-EE hh:mm:ss&quot; data bat izan behar du.</translation>
    </message>
    <message>
        <source>la fecha %1 no tiene la forma &quot;AAAA-MM-DD&quot; o &quot;AAAA-MM-DD hh:mm:ss&quot;.</source>
        <translation>%1 datak ez du &quot;UUUU-HH-EE&quot; edo &quot;UUUU-HH-EE hh:mm:ss&quot; forma.</translation>
    </message>
    <message>
        <source>la sustancia %1 es %2, no %3.</source>
        <translation>%1 substantzia %2 da, ez %3.</translation>
    </message>
    <message>
        <source>cada línea debe ser un objeto con &quot;component&quot; y &quot;moles&quot;.</source>
        <translation>lerro bakoitzak &quot;component&quot; eta &quot;moles&quot; dituen objektu bat izan behar du.</translation>
    </message>
    <message>
        <source>debe ser &quot;pH&quot; o una referencia a una sustancia.</source>
        <translation>&quot;pH&quot; edo substantzia baten erreferentzia izan behar du.</translation>
    </message>
    <message>
        <source>debe ser un objeto entre llaves.</source>
        <translation>giltza arteko objektu bat izan behar du.</translation>
    </message>
    <message>
        <source>línea %1, columna %2</source>
        <translation>%1. lerroa, %2. zutabea</translation>
    </message>
    <message>
        <source>no es JSON válido (%1).</source>
        <translation>ez da baliozko JSON (%1).</translation>
    </message>
    <message>
        <source>no es JSON válido (hay un número demasiado grande).</source>
        <translation>ez da baliozko JSON (zenbaki handiegi bat dago).</translation>
    </message>
    <message>
        <source>el documento debe ser un objeto JSON entre llaves.</source>
        <translation>dokumentuak giltza arteko JSON objektu bat izan behar du.</translation>
    </message>
    <message>
        <source>debe tener de una a tres constantes sucesivas.</source>
        <translation>urrats hurrenkerako konstante bat eta hiru artean izan behar ditu.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Karpeta</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unitatea</translation>
    </message>
</context>
<context>
    <name>Readings</name>
    <message>
        <source>Gráfica de destilación: %1</source>
        <translation>Destilazio-grafikoa: %1</translation>
    </message>
    <message>
        <source>Gráfica: %1</source>
        <translation>Grafikoa: %1</translation>
    </message>
    <message>
        <source>Volumen recogido (ml)</source>
        <translation>Bildutako bolumena (ml)</translation>
    </message>
    <message>
        <source>Tiempo (s)</source>
        <translation>Denbora (s)</translation>
    </message>
    <message>
        <source>Temperatura (ºC)</source>
        <translation>Tenperatura (°C)</translation>
    </message>
    <message>
        <source>Conductividad</source>
        <translation>Eroankortasuna</translation>
    </message>
    <message>
        <source>Masa (g)</source>
        <translation>Masa (g)</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>%1 %2 ml</source>
        <translation>%1 %2 ml</translation>
    </message>
    <message>
        <source>vacío</source>
        <translation>hutsik</translation>
    </message>
    <message>
        <source>Recipiente</source>
        <translation>Ontzia</translation>
    </message>
    <message>
        <source>Contenido</source>
        <translation>Edukia</translation>
    </message>
    <message>
        <source>Volumen (ml)</source>
        <translation>Bolumena (ml)</translation>
    </message>
    <message>
        <source>Temperatura (ºC)</source>
        <translation>Tenperatura (°C)</translation>
    </message>
    <message>
        <source>Práctica</source>
        <translation>Praktika</translation>
    </message>
    <message>
        <source>Informe de la práctica de laboratorio</source>
        <translation>Laborategiko praktikaren txostena</translation>
    </message>
    <message>
        <source>Alumno: %1</source>
        <translation>Ikaslea: %1</translation>
    </message>
    <message>
        <source>d &apos;de&apos; MMMM &apos;de&apos; yyyy</source>
        <translation>yyyy&apos;(e)ko&apos; MMMM&apos;ren&apos; d</translation>
    </message>
    <message>
        <source>Fecha: %1</source>
        <translation>Data: %1</translation>
    </message>
    <message>
        <source>Resultados y conclusiones</source>
        <translation>Emaitzak eta ondorioak</translation>
    </message>
    <message>
        <source>(Sin resultados escritos.)</source>
        <translation>(Ez dago emaitzarik idatzita.)</translation>
    </message>
    <message>
        <source>Cuaderno de laboratorio</source>
        <translation>Laborategiko koadernoa</translation>
    </message>
    <message>
        <source>(El cuaderno está vacío.)</source>
        <translation>(Koadernoa hutsik dago.)</translation>
    </message>
    <message>
        <source>Gráficas</source>
        <translation>Grafikoak</translation>
    </message>
    <message>
        <source>Mesa de trabajo</source>
        <translation>Lan-mahaia</translation>
    </message>
    <message>
        <source>Recipientes</source>
        <translation>Ontziak</translation>
    </message>
    <message>
        <source>No se pudo preparar el informe.</source>
        <translation>Ezin izan da txostena prestatu.</translation>
    </message>
    <message>
        <source>No se pudo guardar el informe en «%1»: %2</source>
        <translation>Ezin izan da txostena «%1» fitxategian gorde: %2</translation>
    </message>
    <message>
        <source>Respuesta</source>
        <translation>Erantzuna</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Balioa</translation>
    </message>
    <message>
        <source>Unidad</source>
        <translation>Unitatea</translation>
    </message>
    <message>
        <source>(sin respuesta)</source>
        <translation>(erantzunik gabe)</translation>
    </message>
    <message>
        <source>Respuestas</source>
        <translation>Erantzunak</translation>
    </message>
    <message>
        <source>Desviación respecto al valor verdadero de cada alumno</source>
        <translation>Ikasle bakoitzaren benetako baliotik dagoen desbideratzea</translation>
    </message>
    <message>
        <source>Alumnos: %1</source>
        <translation>Ikasleak: %1</translation>
    </message>
    <message>
        <source>Calificaciones: %1</source>
        <translation>Kalifikazioak: %1</translation>
    </message>
    <message>
        <source>Alumnos</source>
        <translation>Ikasleak</translation>
    </message>
    <message>
        <source>Entregas sin calificar</source>
        <translation>Kalifikatu gabeko entregak</translation>
    </message>
    <message>
        <source>Resultados: %1</source>
        <translation>Emaitzak: %1</translation>
    </message>
    <message>
        <source>La banda verde es la tolerancia (±%1 %); la línea roja, el valor verdadero.</source>
        <translation>Banda berdea tolerantzia da (±%1 %); lerro gorria, benetako balioa.</translation>
    </message>
</context>
<context>
    <name>ReportExport</name>
    <message>
        <source>Titulación: %1</source>
        <translation>Balorazioa: %1</translation>
    </message>
</context>
<context>
    <name>SavedBench</name>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 nombra una sustancia que no existe (%2)</source>
        <translation>%1: existitzen ez den substantzia bat izendatzen du (%2)</translation>
    </message>
    <message>
        <source>un contenido de un recipiente</source>
        <translation>ontzi baten eduki bat</translation>
    </message>
    <message>
        <source>una fase de un recipiente contiene dos veces la sustancia %1</source>
        <translation>ontzi baten fase batek %1 substantzia bi aldiz du</translation>
    </message>
    <message>
        <source>un recipiente contiene un indicador que no existe (%1)</source>
        <translation>ontzi batek existitzen ez den adierazle bat du (%1)</translation>
    </message>
    <message>
        <source>la reacción</source>
        <translation>erreakzioa</translation>
    </message>
    <message>
        <source>el reactivo</source>
        <translation>erreaktiboa</translation>
    </message>
    <message>
        <source>el indicador</source>
        <translation>adierazlea</translation>
    </message>
    <message>
        <source>- Formato incompatible -</source>
        <translation>- Formatu bateraezina -</translation>
    </message>
</context>
<context>
    <name>Titration</name>
    <message>
        <source>No esta definido el equipo para titulación</source>
        <translation>Ez dago balorazio-ekipoa zehaztuta</translation>
    </message>
    <message>
        <source>Titular</source>
        <translation>Baloratu</translation>
    </message>
</context>
<context>
    <name>TitrationData</name>
    <message>
        <source>No se pudieron guardar los datos en &quot;%1&quot;: %2</source>
        <translation>Ezin izan dira datuak &quot;%1&quot; fitxategian gorde: %2</translation>
    </message>
</context>
<context>
    <name>VesselRecord</name>
    <message>
        <source>Estado de fase incorrecto</source>
        <translation>Fase-egoera okerra</translation>
    </message>
</context>
<context>
    <name>korvo-practice</name>
    <message>
        <source>no se pudo escribir la salida.</source>
        <translation>ezin izan da irteera idatzi.</translation>
    </message>
    <message>
        <source>no existe el archivo «%1».</source>
        <translation>ez dago «%1» fitxategirik.</translation>
    </message>
    <message>
        <source>1 problema.</source>
        <translation>arazo 1.</translation>
    </message>
    <message>
        <source>%1 problemas.</source>
        <translation>%1 arazo.</translation>
    </message>
    <message>
        <source>«%1» es un banco guardado; check revisa plantillas de práctica (.krv).</source>
        <translation>«%1» gordetako mahai bat da; check-ek praktika-txantiloiak (.krv) berrikusten ditu.</translation>
    </message>
    <message>
        <source>%1: sin problemas.</source>
        <translation>%1: arazorik gabe.</translation>
    </message>
    <message>
        <source>«%1» no es una práctica incorporada (900-904).</source>
        <translation>«%1» ez da praktika integratu bat (900-904).</translation>
    </message>
    <message>
        <source>la práctica %1 no está en el programa.</source>
        <translation>%1 praktika ez dago programan.</translation>
    </message>
    <message>
        <source>%1 «%2» no es un banco guardado (.krs1).</source>
        <translation>%1 «%2» ez da gordetako mahai bat (.krs1).</translation>
    </message>
    <message>
        <source>%1 pasos son demasiados; una ejecución avanza como mucho %2.</source>
        <translation>%1 urrats gehiegi dira; exekuzio batek gehienez %2 aurreratzen du.</translation>
    </message>
    <message>
        <source>la práctica no tiene el reactivo «%1».</source>
        <translation>praktikak ez du «%1» erreaktiborik.</translation>
    </message>
    <message>
        <source>el reactivo «%1» no tiene receta que medir.</source>
        <translation>«%1» erreaktiboak ez du neurtzeko errezetarik.</translation>
    </message>
    <message>
        <source>uso:
  korvo-practice dump ARCHIVO
      muestra la práctica del archivo en JSON (y el equipo de un banco guardado)
  korvo-practice build FUENTE.json SALIDA.krv
      revisa el fuente JSON de una práctica y, si no tiene problemas, escribe la práctica
  korvo-practice check ARCHIVO
      revisa una práctica (.krv) o su fuente JSON y lista todos sus problemas
  korvo-practice builtin N ARCHIVO
      escribe la práctica incorporada N (900-904) en el archivo
  korvo-practice run BANCO.krs1 --steps N -o SALIDA.krs1 [--every K]
      avanza el banco guardado N pasos de simulación (de 0 a 10000000), como el reloj
      del laboratorio con las buretas cerradas, y guarda el resultado en SALIDA.krs1;
      con --every, escribe una línea en el paso 0 y cada K pasos (K, 2K...) con el
      volumen del líquido, la temperatura y el pH (-- si no tiene) de cada recipiente:
        paso 10: Vaso de presipitados 250 ml: 100.00 ml, 95.23 ºC, pH 7.00; Probeta ...
  korvo-practice report BANCO.krs1 -o SALIDA.pdf
      escribe el informe del banco guardado en PDF: el título de la práctica, los
      resultados, una imagen de la mesa y el contenido, volumen, temperatura y pH de
      cada recipiente
  korvo-practice mix PRÁCTICA REACTIVO=CANTIDAD... [--temperature C] [--steps N]
      pone los reactivos de la práctica (.krv o fuente JSON), por su nombre, en un vaso
      grande abierto (CANTIDAD en ml para los líquidos y en g para los sólidos), avanza
      N pasos (sin --steps, hasta que se asienta) a C ºC (25 sin --temperature) y
      escribe una línea por cantidad: volumen, temperatura, pH, y por sustancia
      disuelto FÓRMULA mol/l, sólido FÓRMULA g y gas FÓRMULA g (el que salió):
        korvo-practice mix practica.json &quot;Ácido clorhídrico 1 M=50&quot; &quot;Carbonato de calcio=1&quot;
  korvo-practice variants PRACTICA.krv --class LISTA.csv [--seed N] -o CARPETA
      escribe en CARPETA una práctica por alumno de la lista de clase, con su muestra
      problema sorteada (la misma con la misma semilla), y la clave clave.csv
  korvo-practice grade ENTREGAS --key clave.csv -o notas.csv [--report informe.pdf]
      califica cada entrega (.krs1) de la carpeta o del ZIP ENTREGAS con la clave y
      escribe las notas para importarlas en Moodle y, con --report, el informe de la clase
  korvo-practice --help | --version

Estado de salida: 0 sin problemas, 1 con problemas o errores, 2 uso incorrecto.
</source>
        <translation>erabilera:
  korvo-practice dump FITXATEGIA
      fitxategiko praktika JSON formatuan erakusten du (eta gordetako mahai baten ekipoa)
  korvo-practice build ITURBURUA.json IRTEERA.krv
      praktika baten JSON iturburua berrikusten du eta, arazorik ez badu, praktika idazten du
  korvo-practice check FITXATEGIA
      praktika bat (.krv) edo bere JSON iturburua berrikusten du eta arazo guztiak zerrendatzen ditu
  korvo-practice builtin N FITXATEGIA
      N praktika integratua (900-904) fitxategian idazten du
  korvo-practice run MAHAIA.krs1 --steps N -o IRTEERA.krs1 [--every K]
      gordetako mahaia N simulazio-urrats aurreratzen du (0tik 10000000ra), laborategiko
      erlojuak buretak itxita dituela egiten duen bezala, eta emaitza IRTEERA.krs1-en gordetzen du;
      --every erabilita, lerro bat idazten du 0. urratsean eta K urratsero (K, 2K...)
      ontzi bakoitzaren likido-bolumenarekin, tenperaturarekin eta pH-arekin (-- ez badu):
        paso 10: Vaso de presipitados 250 ml: 100.00 ml, 95.23 ºC, pH 7.00; Probeta ...
  korvo-practice report MAHAIA.krs1 -o IRTEERA.pdf
      gordetako mahaiaren txostena PDF formatuan idazten du: praktikaren izenburua,
      emaitzak, mahaiaren irudi bat eta ontzi bakoitzaren edukia, bolumena, tenperatura
      eta pH-a
  korvo-practice mix PRAKTIKA ERREAKTIBOA=KANTITATEA... [--temperature C] [--steps N]
      praktikaren erreaktiboak (.krv edo JSON iturburua), izenez, ontzi handi ireki batean
      jartzen ditu (KANTITATEA ml-tan likidoentzat eta g-tan solidoentzat), N urrats
      aurreratzen ditu (--steps gabe, egonkortu arte) C ºC-tan (25, --temperature gabe) eta
      lerro bat idazten du kantitate bakoitzeko: bolumena, tenperatura, pH-a, eta
      substantzia bakoitzeko disolbatua FORMULA mol/l, solidoa FORMULA g eta gasa FORMULA g
      (irten dena):
        korvo-practice mix practica.json &quot;Ácido clorhídrico 1 M=50&quot; &quot;Carbonato de calcio=1&quot;
  korvo-practice variants PRAKTIKA.krv --class ZERRENDA.csv [--seed N] -o KARPETA
      klase-zerrendako ikasle bakoitzeko praktika bat idazten du KARPETAn, bere lagin
      problema zozketatuarekin (hazi berarekin, bera), eta clave.csv gakoa
  korvo-practice grade ENTREGAK --key clave.csv -o notas.csv [--report informe.pdf]
      ENTREGAK karpetako edo ZIPeko entrega (.krs1) bakoitza gakoarekin kalifikatzen du eta
      notak idazten ditu Moodlen inportatzeko, eta --report erabilita, klasearen txostena
  korvo-practice --help | --version

Irteera-egoera: 0 arazorik gabe, 1 arazoekin edo erroreekin, 2 erabilera okerra.
</translation>
    </message>
    <message>
        <source>«%1» es un banco guardado; mix usa una práctica (.krv o fuente JSON).</source>
        <translation>«%1» gordetako mahai bat da; mix-ek praktika bat erabiltzen du (.krv edo JSON iturburua).</translation>
    </message>
    <message>
        <source>«%1» no es un número de pasos válido (de 0 a %2).</source>
        <translation>«%1» ez da urrats-kopuru baliozkoa (0tik %2ra).</translation>
    </message>
    <message>
        <source>«%1» no es una temperatura válida (de 0 a 1000 ºC).</source>
        <translation>«%1» ez da tenperatura baliozkoa (0tik 1000 ºC-ra).</translation>
    </message>
    <message>
        <source>«%1» no tiene la forma REACTIVO=CANTIDAD.</source>
        <translation>«%1» ez dago ERREAKTIBOA=KANTITATEA forman.</translation>
    </message>
    <message>
        <source>la cantidad de «%1» debe ser un número mayor que 0 (ml o g), con punto decimal.</source>
        <translation>«%1»-ren kantitateak 0 baino handiagoa den zenbaki bat izan behar du (ml edo g), puntu hamartarrarekin.</translation>
    </message>
</context>
<context>
    <name>korvo::CChildView</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>La mesa está vacía.</source>
        <translation>Mahaia hutsik dago.</translation>
    </message>
    <message>
        <source>En la mesa: %1.</source>
        <translation>Mahaian: %1.</translation>
    </message>
    <message>
        <source>%1 quedó sobre %2.</source>
        <translation>%1 %2 piezaren gainean geratu da.</translation>
    </message>
    <message>
        <source>No hay dónde montar %1.</source>
        <translation>Ez dago %1 muntatzeko lekurik.</translation>
    </message>
</context>
<context>
    <name>korvo::CDlgRespuestas</name>
    <message>
        <source>Respuestas</source>
        <translation>Erantzunak</translation>
    </message>
    <message>
        <source>Escriba cada resultado con su unidad. Puede cambiarlos hasta que entregue la práctica.</source>
        <translation>Idatzi emaitza bakoitza bere unitatearekin. Praktika entregatu arte alda ditzakezu.</translation>
    </message>
    <message>
        <source>&amp;Alumno:</source>
        <translation>&amp;Ikaslea:</translation>
    </message>
    <message>
        <source>sin respuesta</source>
        <translation>erantzunik gabe</translation>
    </message>
    <message>
        <source>Unidad de %1</source>
        <translation>%1-ren unitatea</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>Ados</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Utzi</translation>
    </message>
    <message>
        <source>«%1» no es un número (%2). Escriba, por ejemplo, 0,0834 o 8.34e-2.</source>
        <translation>«%1» ez da zenbaki bat (%2). Idatzi, adibidez, 0,0834 edo 8.34e-2.</translation>
    </message>
</context>
<context>
    <name>korvo::CElegirPracticaDlg</name>
    <message>
        <source>Practica</source>
        <translation>Praktika</translation>
    </message>
    <message>
        <source>Resumen</source>
        <translation>Laburpena</translation>
    </message>
    <message>
        <source>Archivo</source>
        <translation>Fitxategia</translation>
    </message>
    <message>
        <source>Guardada</source>
        <translation>Gordeta</translation>
    </message>
    <message>
        <source>Nivel</source>
        <translation>Maila</translation>
    </message>
    <message>
        <source>&amp;Biblioteca de prácticas</source>
        <translation>Praktiken &amp;liburutegia</translation>
    </message>
    <message>
        <source>Las prácticas instaladas con Korvo, con su nivel</source>
        <translation>Korvorekin instalatutako praktikak, beren mailarekin</translation>
    </message>
    <message>
        <source>Prácticas</source>
        <translation>Praktikak</translation>
    </message>
</context>
<context>
    <name>korvo::CMainFrame</name>
    <message>
        <source>Alto c&amp;ontraste</source>
        <translation>K&amp;ontraste handia</translation>
    </message>
    <message>
        <source>Dibuja la mesa con los colores del escritorio y contornos bien contrastados</source>
        <translation>Mahaia mahaigainaren koloreekin eta ondo kontrastatutako ertzekin marrazten du</translation>
    </message>
    <message>
        <source>&amp;Nombre del alumno:</source>
        <translation>Ikaslearen &amp;izena:</translation>
    </message>
    <message>
        <source>Práctica con respuestas</source>
        <translation>Erantzunak dituen praktika</translation>
    </message>
    <message>
        <source>Esta práctica no pide respuestas.</source>
        <translation>Praktika honek ez du erantzunik eskatzen.</translation>
    </message>
    <message>
        <source>Entregar</source>
        <translation>Entregatu</translation>
    </message>
    <message>
        <source>Entregar: carpeta de las entregas</source>
        <translation>Entregatu: entregen karpeta</translation>
    </message>
    <message>
        <source>Ya hay una entrega «%1» en esa carpeta. ¿Desea reemplazarla?</source>
        <translation>Badago «%1» entrega bat karpeta horretan. Ordeztu nahi duzu?</translation>
    </message>
    <message>
        <source>No se pudo guardar la entrega: %1</source>
        <translation>Ezin izan da entrega gorde: %1</translation>
    </message>
    <message>
        <source>Su práctica está entregada.

Alumno: %1
Archivo: %2</source>
        <translation>Zure praktika entregatu da.

Ikaslea: %1
Fitxategia: %2</translation>
    </message>
    <message>
        <source>Respuestas: %1 de %2</source>
        <translation>Erantzunak: %1 / %2</translation>
    </message>
    <message>
        <source>Si vuelve a entregarla, se reemplazará esta entrega.</source>
        <translation>Berriro entregatzen baduzu, entrega hau ordeztuko da.</translation>
    </message>
</context>
<context>
    <name>korvo::CPreferenciasDlg</name>
    <message>
        <source>Preferencias</source>
        <translation>Hobespenak</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>Ados</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Utzi</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Cada cuántos segundos se guarda una copia de la mesa de trabajo modificada, que se ofrece al volver a abrir Korvo si se cerró sin guardar</source>
        <translation>Zenbat segundoan behin gordetzen den aldatutako lan-mahaiaren kopia bat, Korvo gorde gabe itxi bada berriro irekitzean eskaintzen dena</translation>
    </message>
    <message>
        <source>&amp;Autoguardado cada:</source>
        <translation>&amp;Gorde automatikoki, tartea:</translation>
    </message>
    <message>
        <source>El del sistema</source>
        <translation>Sistemarena</translation>
    </message>
    <message>
        <source>El idioma de los menús y las ventanas; el cambio se aplica la próxima vez que se abre Korvo</source>
        <translation>Menuen eta leihoen hizkuntza; aldaketa Korvo irekitzen den hurrengo aldian aplikatzen da</translation>
    </message>
    <message>
        <source>&amp;Idioma:</source>
        <translation>&amp;Hizkuntza:</translation>
    </message>
    <message>
        <source>El idioma elegido se usa desde la próxima vez que se abre Korvo.</source>
        <translation>Aukeratutako hizkuntza Korvo irekitzen den hurrengo alditik aurrera erabiltzen da.</translation>
    </message>
</context>
<context>
    <name>korvo::CPropiedadesDlg</name>
    <message>
        <source>Composición</source>
        <translation>Osaera</translation>
    </message>
</context>
</TS>
