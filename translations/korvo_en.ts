<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="es">
<context>
    <name>Asistente</name>
    <message>
        <source>Cerrar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Minimizar</source>
        <translation>Minimise</translation>
    </message>
    <message>
        <source>Programa de instalación de %1</source>
        <translation>%1 Setup</translation>
    </message>
    <message>
        <source>Este programa de instalación lo guiará a través de los pasos requeridos para instalar %1 en su computadora</source>
        <translation>This setup program will guide you through the steps needed to install %1 on your computer</translation>
    </message>
    <message>
        <source>Presione &apos;Siguiente&apos; para continuar</source>
        <translation>Press &apos;Next&apos; to continue</translation>
    </message>
    <message>
        <source>Acuerdo de licencia</source>
        <translation>Licence agreement</translation>
    </message>
    <message>
        <source>ACUERDO DE LICENCIA DE SOFTWARE</source>
        <translation>SOFTWARE LICENCE AGREEMENT</translation>
    </message>
    <message>
        <source>Si esta de acuerdo presione &apos;Siguiente&apos; para continuar</source>
        <translation>If you agree, press &apos;Next&apos; to continue</translation>
    </message>
    <message>
        <source>Explorar (Alt+E)</source>
        <translation>Browse (Alt+E)</translation>
    </message>
    <message>
        <source>El programa de instalación instalará %1 en la siguiente carpeta</source>
        <translation>Setup will install %1 in the following folder</translation>
    </message>
    <message>
        <source>Para instalar en esta carpeta presione &apos;Siguiente&apos;. Para instalar en una carpeta diferente presione &apos;Explorar&apos;</source>
        <translation>To install in this folder press &apos;Next&apos;. To install in a different folder press &apos;Browse&apos;</translation>
    </message>
    <message>
        <source>Carpeta</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Ruta de instalación</source>
        <translation>Installation path</translation>
    </message>
    <message>
        <source>&amp;Carpeta:</source>
        <translation>&amp;Folder:</translation>
    </message>
    <message>
        <source>Aceptar (Intro)</source>
        <translation>OK (Enter)</translation>
    </message>
    <message>
        <source>Cancelar (Esc)</source>
        <translation>Cancel (Esc)</translation>
    </message>
    <message>
        <source>Progreso de la instalación</source>
        <translation>Installation progress</translation>
    </message>
    <message>
        <source>Instalando componentes.....</source>
        <translation>Installing components.....</translation>
    </message>
    <message>
        <source>La instalación no se ha completado.</source>
        <translation>The installation has not been completed.</translation>
    </message>
    <message>
        <source>El paquete de instalación está dañado.</source>
        <translation>The installation package is damaged.</translation>
    </message>
    <message>
        <source>Instalación terminada. Presione &apos;Finalizar&apos; para salir</source>
        <translation>Installation finished. Press &apos;Finish&apos; to exit</translation>
    </message>
    <message>
        <source>Siguiente (Alt+S, Intro)</source>
        <translation>Next (Alt+S, Enter)</translation>
    </message>
    <message>
        <source>Cancelar (Alt+C, Esc)</source>
        <translation>Cancel (Alt+C, Esc)</translation>
    </message>
    <message>
        <source>Elija una carpeta de instalación.</source>
        <translation>Choose an installation folder.</translation>
    </message>
    <message>
        <source>Escriba la ruta completa de la carpeta de instalación, por ejemplo «%1».</source>
        <translation>Type the full path of the installation folder, for example “%1”.</translation>
    </message>
    <message>
        <source>¿Está seguro de cancelar la instalación?</source>
        <translation>Are you sure you want to cancel the installation?</translation>
    </message>
    <message>
        <source>Finalizar (Alt+F, Intro)</source>
        <translation>Finish (Alt+F, Enter)</translation>
    </message>
</context>
<context>
    <name>BenchAccessible</name>
    <message>
        <source>Seleccionar</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>%1 ml de %2 ml</source>
        <translation>%1 ml of %2 ml</translation>
    </message>
    <message>
        <source>entregados %1 ml</source>
        <translation>%1 ml delivered</translation>
    </message>
    <message>
        <source>Apagada</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Nivel %1</source>
        <translation>Level %1</translation>
    </message>
    <message>
        <source>Sin avisos</source>
        <translation>No notices</translation>
    </message>
    <message>
        <source>Avisos de la mesa</source>
        <translation>Bench notices</translation>
    </message>
    <message>
        <source>La mesa está vacía</source>
        <translation>The bench is empty</translation>
    </message>
    <message numerus="yes">
        <source>%n piezas en la mesa</source>
        <translation>
            <numerusform>%n piece on the bench</numerusform>
            <numerusform>%n pieces on the bench</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BenchDocument</name>
    <message>
        <source>Insertar %1</source>
        <translation>Insert %1</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Limpiar mesa de trabajo</source>
        <translation>Clear the bench</translation>
    </message>
    <message>
        <source>Mover</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Escribir resultados</source>
        <translation>Write results</translation>
    </message>
    <message>
        <source>Respuestas</source>
        <translation>Answers</translation>
    </message>
    <message>
        <source>Transferir</source>
        <translation>Transfer</translation>
    </message>
    <message>
        <source>Decantar</source>
        <translation>Decant</translation>
    </message>
    <message>
        <source>El recipiente está lleno</source>
        <translation>The vessel is full</translation>
    </message>
    <message>
        <source>El recipiente se ha quedado seco</source>
        <translation>The vessel has boiled dry</translation>
    </message>
</context>
<context>
    <name>BenchFile</name>
    <message>
        <source>un equipo está fuera de la mesa de trabajo (%1, %2)</source>
        <translation>a piece of equipment is outside the bench (%1, %2)</translation>
    </message>
    <message>
        <source>tipo de equipo desconocido (%1)</source>
        <translation>unknown kind of equipment (%1)</translation>
    </message>
    <message>
        <source>%1 El archivo anterior no se modificó.</source>
        <translation>%1 The previous file was not changed.</translation>
    </message>
    <message>
        <source>los ajustes nombran un equipo que no está en la mesa (%1)</source>
        <translation>the settings name a piece that is not on the bench (%1)</translation>
    </message>
    <message>
        <source>nivel de parrilla imposible (%1)</source>
        <translation>impossible hot plate level (%1)</translation>
    </message>
    <message>
        <source>tara de balanza imposible</source>
        <translation>impossible balance tare</translation>
    </message>
    <message>
        <source>los ajustes nombran un equipo que no tiene ajustes (%1)</source>
        <translation>the settings name a piece that has no settings (%1)</translation>
    </message>
</context>
<context>
    <name>ByteReader</name>
    <message>
        <source>contenidos</source>
        <translation>contents</translation>
    </message>
    <message>
        <source>indicadores</source>
        <translation>indicators</translation>
    </message>
    <message>
        <source>el archivo termina antes de tiempo</source>
        <translation>the file ends too early</translation>
    </message>
    <message>
        <source>archivo dañado</source>
        <translation>damaged file</translation>
    </message>
    <message>
        <source>el archivo contiene un número no válido</source>
        <translation>the file contains an invalid number</translation>
    </message>
    <message>
        <source>un texto del archivo es más largo que el resto del archivo</source>
        <translation>a text in the file is longer than the rest of the file</translation>
    </message>
    <message>
        <source>el número de %1 declarado (%2) no cabe en el resto del archivo</source>
        <translation>the declared number of %1 (%2) does not fit in the rest of the file</translation>
    </message>
    <message>
        <source>reacciones</source>
        <translation>reactions</translation>
    </message>
    <message>
        <source>reactivos</source>
        <translation>reagents</translation>
    </message>
    <message>
        <source>sustancias</source>
        <translation>substances</translation>
    </message>
    <message>
        <source>líneas de receta</source>
        <translation>recipe lines</translation>
    </message>
    <message>
        <source>equipos</source>
        <translation>pieces of equipment</translation>
    </message>
    <message>
        <source>la sección «%1» no se puede leer: %2</source>
        <translation>the section “%1” cannot be read: %2</translation>
    </message>
    <message>
        <source>muestras problema</source>
        <translation>unknown samples</translation>
    </message>
    <message>
        <source>una muestra problema se refiere a una línea de reactivo que no existe (%1, %2)</source>
        <translation>an unknown sample refers to a reagent line that does not exist (%1, %2)</translation>
    </message>
    <message>
        <source>respuestas</source>
        <translation>answers</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Ayuda de Korvo</source>
        <translation>Korvo Help</translation>
    </message>
    <message>
        <source>No hay una dirección web configurada: abre el contenido de la ayuda</source>
        <translation>No web address is set: opens the help contents</translation>
    </message>
    <message>
        <source>Abre %1</source>
        <translation>Opens %1</translation>
    </message>
    <message>
        <source>Korvo Vol. 1 - Laboratorio virtual de química</source>
        <translation>Korvo Vol. 1 - Virtual chemistry laboratory</translation>
    </message>
    <message>
        <source>Versión %1. © DANTOR Soft. Todos los derechos reservados.</source>
        <translation>Version %1. © DANTOR Soft. All rights reserved.</translation>
    </message>
    <message>
        <source>Este programa está protegido por las leyes de derechos de autor</source>
        <translation>This program is protected by copyright law</translation>
    </message>
    <message>
        <source>y por los tratados internacionales. Su reproducción o distribución</source>
        <translation>and international treaties. Unauthorised reproduction or distribution,</translation>
    </message>
    <message>
        <source>sin autorización, total o parcial, puede dar lugar a sanciones.</source>
        <translation>in whole or in part, may result in penalties.</translation>
    </message>
    <message>
        <source>Soporte técnico: consulte la ayuda del programa.</source>
        <translation>Technical support: see the program&apos;s help.</translation>
    </message>
    <message>
        <source>Soporte técnico: %1</source>
        <translation>Technical support: %1</translation>
    </message>
</context>
<context>
    <name>CArbolCarpetas</name>
    <message>
        <source>Carpetas</source>
        <translation>Folders</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Drives</translation>
    </message>
</context>
<context>
    <name>CChildView</name>
    <message>
        <source>Mesa de trabajo</source>
        <translation>Lab bench</translation>
    </message>
    <message>
        <source>Decantar: haga clic en el recipiente que recibirá el líquido (Esc cancela).</source>
        <translation>Decant: click the vessel that will receive the liquid (Esc cancels).</translation>
    </message>
    <message>
        <source>Transferir: haga clic en el recipiente que recibirá todo el contenido (Esc cancela).</source>
        <translation>Transfer: click the vessel that will receive all the contents (Esc cancels).</translation>
    </message>
    <message>
        <source>Recipiente de destino: %1. Pulse Intro para verter o Esc para cancelar.</source>
        <translation>Target vessel: %1. Press Enter to pour or Esc to cancel.</translation>
    </message>
    <message>
        <source>La bureta quedó en posición de titulación sobre «%1».</source>
        <translation>The burette is now in titration position over “%1”.</translation>
    </message>
    <message>
        <source>Las piezas del laboratorio. Espacio elige una pieza, L la lee, la tecla de menú abre sus órdenes.</source>
        <translation>The laboratory&apos;s pieces. Space selects a piece, L reads it, the menu key opens its commands.</translation>
    </message>
</context>
<context>
    <name>CDlgGrafica</name>
    <message>
        <source>Texto separado por tabulaciones (*.txt)</source>
        <translation>Tab-separated text (*.txt)</translation>
    </message>
    <message>
        <source>Valores separados por comas (*.csv)</source>
        <translation>Comma-separated values (*.csv)</translation>
    </message>
    <message>
        <source>Grafica de titulación</source>
        <translation>Titration graph</translation>
    </message>
    <message>
        <source>&amp;Escala eje X:</source>
        <translation>X-axis &amp;scale:</translation>
    </message>
    <message>
        <source>Guardar datos</source>
        <translation>Save data</translation>
    </message>
    <message>
        <source>&amp;Guardar datos</source>
        <translation>Save &amp;data</translation>
    </message>
    <message>
        <source>&amp;Copiar gráfica</source>
        <translation>&amp;Copy graph</translation>
    </message>
    <message>
        <source>No hay datos que guardar</source>
        <translation>There is no data to save</translation>
    </message>
    <message>
        <source>Copiado al portapapeles</source>
        <translation>Copied to the clipboard</translation>
    </message>
</context>
<context>
    <name>CDlgLecturas</name>
    <message>
        <source>Mueva el ratón sobre la gráfica, o use las flechas, para leer un punto.</source>
        <translation>Move the mouse over the graph, or use the arrow keys, to read a point.</translation>
    </message>
    <message>
        <source>Aún no hay lecturas.</source>
        <translation>No readings yet.</translation>
    </message>
</context>
<context>
    <name>CDlgTitulacion</name>
    <message>
        <source>Titulación</source>
        <translation>Titration</translation>
    </message>
    <message>
        <source>&amp;Lectura:</source>
        <translation>&amp;Reading:</translation>
    </message>
    <message>
        <source>&amp;Ver grafica</source>
        <translation>Show &amp;graph</translation>
    </message>
    <message>
        <source>&amp;Inicializar grafica</source>
        <translation>&amp;Clear graph</translation>
    </message>
</context>
<context>
    <name>CElegirPracticaDlg</name>
    <message>
        <source>Abrir práctica</source>
        <translation>Open practice</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Abrir</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>Ca&amp;rpetas:</source>
        <translation>&amp;Folders:</translation>
    </message>
    <message>
        <source>&amp;Prácticas:</source>
        <translation>&amp;Practices:</translation>
    </message>
    <message>
        <source>Seleccione la práctica a iniciar</source>
        <translation>Select the practice to start</translation>
    </message>
    <message>
        <source>Seleccione la práctica a abrir</source>
        <translation>Select the practice to open</translation>
    </message>
</context>
<context>
    <name>CFase</name>
    <message>
        <source>Solido</source>
        <translation>Solid</translation>
    </message>
    <message>
        <source>Liquido</source>
        <translation>Liquid</translation>
    </message>
    <message>
        <source>Gaseoso</source>
        <translation>Gas</translation>
    </message>
    <message>
        <source>Disolución</source>
        <translation>Dissolved</translation>
    </message>
    <message>
        <source>En solución</source>
        <translation>In solution</translation>
    </message>
</context>
<context>
    <name>CGraficaTitulacion</name>
    <message>
        <source>Grafica de titulación</source>
        <translation>Titration graph</translation>
    </message>
    <message>
        <source>Vol.(ml)</source>
        <translation>Vol.(ml)</translation>
    </message>
    <message>
        <source>Vol=%1, pH=%2</source>
        <translation>Vol=%1, pH=%2</translation>
    </message>
</context>
<context>
    <name>CImagen</name>
    <message>
        <source>Read Error!</source>
        <translation>Read error!</translation>
    </message>
    <message>
        <source>Not a valid BMP File</source>
        <translation>Not a valid BMP file</translation>
    </message>
    <message>
        <source>Unknown BMP header size</source>
        <translation>Unknown BMP header size</translation>
    </message>
    <message>
        <source>This is a compressed file.</source>
        <translation>This is a compressed file.</translation>
    </message>
    <message>
        <source>Bad pixel data offset</source>
        <translation>Bad pixel data offset</translation>
    </message>
    <message>
        <source>Corrupt palette</source>
        <translation>Corrupt palette</translation>
    </message>
    <message>
        <source>Memory alloc Failed</source>
        <translation>Memory allocation failed</translation>
    </message>
    <message>
        <source>Read Error</source>
        <translation>Read error</translation>
    </message>
    <message>
        <source>Can&apos;t open file for reading :
</source>
        <translation>Can&apos;t open file for reading:
</translation>
    </message>
</context>
<context>
    <name>CKorvoApp</name>
    <message>
        <source>No se encontró el archivo de práctica.</source>
        <translation>The practice file was not found.</translation>
    </message>
    <message>
        <source>La práctica %1 no está disponible.</source>
        <translation>Practice %1 is not available.</translation>
    </message>
    <message>
        <source>No se pudo preparar la práctica. %1</source>
        <translation>The practice could not be prepared. %1</translation>
    </message>
</context>
<context>
    <name>CLlaveBureta</name>
    <message>
        <source>Llave de la bureta</source>
        <translation>Burette stopcock</translation>
    </message>
    <message>
        <source>Arrastre la manija hacia arriba para abrir la llave (flechas arriba y abajo)</source>
        <translation>Drag the handle upwards to open the stopcock (up and down arrow keys)</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>Preparado</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>Practica de química (*.krs1)</source>
        <translation>Chemistry practice (*.krs1)</translation>
    </message>
    <message>
        <source>Notas de la práctica</source>
        <translation>Practice notes</translation>
    </message>
    <message>
        <source>Cambiar rótulo</source>
        <translation>Change label</translation>
    </message>
    <message>
        <source>&amp;Iniciar práctica</source>
        <translation>St&amp;art practice</translation>
    </message>
    <message>
        <source>&amp;Abrir práctica</source>
        <translation>&amp;Open practice</translation>
    </message>
    <message>
        <source>&amp;Guardar práctica</source>
        <translation>&amp;Save practice</translation>
    </message>
    <message>
        <source>&amp;Exportar informe…</source>
        <translation>&amp;Export report…</translation>
    </message>
    <message>
        <source>&amp;Limpiar mesa de trabajo</source>
        <translation>&amp;Clear the bench</translation>
    </message>
    <message>
        <source>&amp;Salir</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Deshacer</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Rehacer</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>&amp;Preferencias…</source>
        <translation>&amp;Preferences…</translation>
    </message>
    <message>
        <source>Barra de &amp;herramientas</source>
        <translation>&amp;Toolbar</translation>
    </message>
    <message>
        <source>Barra de &amp;velocidad</source>
        <translation>&amp;Speed bar</translation>
    </message>
    <message>
        <source>Barra de &amp;estado</source>
        <translation>Status &amp;bar</translation>
    </message>
    <message>
        <source>&amp;Propiedades</source>
        <translation>&amp;Properties</translation>
    </message>
    <message>
        <source>&amp;Anotar lecturas</source>
        <translation>Note rea&amp;dings</translation>
    </message>
    <message>
        <source>&amp;Cuaderno de laboratorio</source>
        <translation>Lab &amp;notebook</translation>
    </message>
    <message>
        <source>&amp;Agua</source>
        <translation>&amp;Water</translation>
    </message>
    <message>
        <source>&amp;Reactivo</source>
        <translation>&amp;Reagent</translation>
    </message>
    <message>
        <source>&amp;Indicadores</source>
        <translation>&amp;Indicators</translation>
    </message>
    <message>
        <source>&amp;Decantar</source>
        <translation>&amp;Decant</translation>
    </message>
    <message>
        <source>&amp;Transferir</source>
        <translation>&amp;Transfer</translation>
    </message>
    <message>
        <source>&amp;Acerca de Korvo...</source>
        <translation>&amp;About Korvo...</translation>
    </message>
    <message>
        <source>&amp;Contenido</source>
        <translation>&amp;Contents</translation>
    </message>
    <message>
        <source>Siguiente sección</source>
        <translation>Next pane</translation>
    </message>
    <message>
        <source>Sección anterior</source>
        <translation>Previous pane</translation>
    </message>
    <message>
        <source>&amp;Archivo</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>E&amp;ditor de prácticas…</source>
        <translation>Practice e&amp;ditor…</translation>
    </message>
    <message>
        <source>&amp;Edición</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Ver</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Equipo</source>
        <translation>E&amp;quipment</translation>
    </message>
    <message>
        <source>&amp;Reactivos</source>
        <translation>&amp;Reagents</translation>
    </message>
    <message>
        <source>&amp;Procesos</source>
        <translation>&amp;Processes</translation>
    </message>
    <message>
        <source>Ay&amp;uda</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Barra de herramientas</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>Velocidad de simulación</source>
        <translation>Simulation speed</translation>
    </message>
    <message>
        <source>Velocidad de simulación: </source>
        <translation>Simulation speed: </translation>
    </message>
    <message>
        <source>Velocidad de simulación: de 1 (lenta) a 5 (rápida)</source>
        <translation>Simulation speed: from 1 (slow) to 5 (fast)</translation>
    </message>
    <message>
        <source>DESP</source>
        <translation>SCRL</translation>
    </message>
    <message>
        <source>MAY</source>
        <translation>CAPS</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>&amp;Deshacer %1</source>
        <translation>&amp;Undo %1</translation>
    </message>
    <message>
        <source>&amp;Rehacer %1</source>
        <translation>&amp;Redo %1</translation>
    </message>
    <message>
        <source>Korvo - %1[*]</source>
        <translation>Korvo - %1[*]</translation>
    </message>
    <message>
        <source>Practica</source>
        <translation>Practice</translation>
    </message>
    <message>
        <source>¿Desea guardar sus cambios?</source>
        <translation>Do you want to save your changes?</translation>
    </message>
    <message>
        <source>Korvo se cerró sin guardar la mesa de trabajo. ¿Desea recuperarla?</source>
        <translation>Korvo closed without saving the bench. Do you want to recover it?</translation>
    </message>
    <message>
        <source>%1

El archivo de recuperación se conservó como «%2».</source>
        <translation>%1

The recovery file was kept as “%2”.</translation>
    </message>
    <message>
        <source>Se recuperó la sesión.</source>
        <translation>The session was recovered.</translation>
    </message>
    <message>
        <source>No se encontró el archivo «%1».</source>
        <translation>The file “%1” was not found.</translation>
    </message>
    <message>
        <source>Guardar práctica</source>
        <translation>Save practice</translation>
    </message>
    <message>
        <source>Exportar informe</source>
        <translation>Export report</translation>
    </message>
    <message>
        <source>&amp;Nombre del alumno:</source>
        <translation>Student&apos;s &amp;name:</translation>
    </message>
    <message>
        <source>Documento PDF (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>E&amp;ntregar…</source>
        <translation>Hand &amp;in…</translation>
    </message>
    <message>
        <source>Guarda la práctica con su nombre, sus respuestas y el cuaderno para entregarla</source>
        <translation>Saves the practice with your name, your answers and the notebook to hand it in</translation>
    </message>
    <message>
        <source>&amp;Respuestas…</source>
        <translation>&amp;Answers…</translation>
    </message>
    <message>
        <source>Escribe los resultados que pide la práctica</source>
        <translation>Write the results the practice asks for</translation>
    </message>
    <message>
        <source>Re&amp;sultados</source>
        <translation>Re&amp;sults</translation>
    </message>
</context>
<context>
    <name>CNotasView</name>
    <message>
        <source>Marco teórico</source>
        <translation>Theory</translation>
    </message>
    <message>
        <source>Procedimiento</source>
        <translation>Procedure</translation>
    </message>
    <message>
        <source>Resultados y conclusiones</source>
        <translation>Results and conclusions</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Notas de la práctica</source>
        <translation>Practice notes</translation>
    </message>
</context>
<context>
    <name>CPropiedadesDlg</name>
    <message>
        <source>Propiedades</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>&amp;Rotulo:</source>
        <translation>&amp;Label:</translation>
    </message>
    <message>
        <source>Volumen:%1 ml</source>
        <translation>Volume: %1 ml</translation>
    </message>
    <message>
        <source>Temperatura: %1</source>
        <translation>Temperature: %1</translation>
    </message>
    <message>
        <source>pH: %1</source>
        <translation>pH: %1</translation>
    </message>
    <message>
        <source>Reactivo</source>
        <translation>Reagent</translation>
    </message>
    <message>
        <source>Moles</source>
        <translation>Moles</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Mass</translation>
    </message>
    <message>
        <source>Volumen</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Estado</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Fase</source>
        <translation>Phase</translation>
    </message>
    <message>
        <source>&amp;Composición:</source>
        <translation>&amp;Composition:</translation>
    </message>
    <message>
        <source>&amp;Mostrar Iones</source>
        <translation>Show &amp;ions</translation>
    </message>
    <message>
        <source>El recipiente se ha quedado seco</source>
        <translation>The vessel has boiled dry</translation>
    </message>
</context>
<context>
    <name>CRecipiente</name>
    <message>
        <source>La cantidad requerida no cabe en el equipo</source>
        <translation>The required amount does not fit in the equipment</translation>
    </message>
</context>
<context>
    <name>Carga</name>
    <message>
        <source>El paquete de instalación está dañado.</source>
        <translation>The installation package is damaged.</translation>
    </message>
    <message>
        <source>El archivo de instalación no contiene un archivo ZIP válido.</source>
        <translation>The setup file does not contain a valid ZIP file.</translation>
    </message>
    <message>
        <source>El archivo ZIP de instalación está dañado.</source>
        <translation>The setup ZIP file is damaged.</translation>
    </message>
    <message>
        <source>El archivo ZIP de instalación está vacío.</source>
        <translation>The setup ZIP file is empty.</translation>
    </message>
    <message>
        <source>El archivo ZIP de instalación ocupa varios discos.</source>
        <translation>The setup ZIP file spans several disks.</translation>
    </message>
    <message>
        <source>El archivo ZIP de instalación usa un método de compresión desconocido.</source>
        <translation>The setup ZIP file uses an unknown compression method.</translation>
    </message>
    <message>
        <source>No se puede abrir el contenido del archivo ZIP.</source>
        <translation>The contents of the ZIP file cannot be opened.</translation>
    </message>
    <message>
        <source>No se puede escribir el archivo temporal.</source>
        <translation>The temporary file cannot be written.</translation>
    </message>
    <message>
        <source>La suma de control del archivo ZIP de instalación no coincide.</source>
        <translation>The checksum of the setup ZIP file does not match.</translation>
    </message>
    <message>
        <source>No se puede leer el archivo temporal.</source>
        <translation>The temporary file cannot be read.</translation>
    </message>
    <message>
        <source>Descomprimiendo....</source>
        <translation>Decompressing....</translation>
    </message>
    <message>
        <source>No se puede crear un archivo temporal.</source>
        <translation>A temporary file cannot be created.</translation>
    </message>
    <message>
        <source>No se puede leer el programa de instalación.</source>
        <translation>The setup program cannot be read.</translation>
    </message>
    <message>
        <source>El programa de instalación no lleva ningún paquete o está dañado.</source>
        <translation>The setup program carries no package or is damaged.</translation>
    </message>
    <message>
        <source>Procesando....</source>
        <translation>Processing....</translation>
    </message>
</context>
<context>
    <name>ClassCommands</name>
    <message>
        <source>no existe el archivo «%1».</source>
        <translation>the file “%1” does not exist.</translation>
    </message>
    <message>
        <source>«%1» es un banco guardado; las variantes se hacen de una plantilla de práctica (.krv).</source>
        <translation>“%1” is a saved bench; variants are made from a practice template (.krv).</translation>
    </message>
    <message>
        <source>la práctica no declara ninguna respuesta (&quot;answers&quot;): no habría nada que calificar.</source>
        <translation>the practice declares no answers (&quot;answers&quot;): there would be nothing to grade.</translation>
    </message>
    <message>
        <source>es la variante de un alumno (%1); las variantes se hacen de la práctica del profesor.</source>
        <translation>it is a student&apos;s variant (%1); variants are made from the teacher&apos;s practice.</translation>
    </message>
    <message>
        <source>No se escribió nada.</source>
        <translation>Nothing was written.</translation>
    </message>
    <message>
        <source>no se pudo crear la carpeta «%1».</source>
        <translation>the folder “%1” could not be created.</translation>
    </message>
    <message>
        <source>%1 variantes en «%2» y la clave en «%3» (semilla %4).</source>
        <translation>%1 variants in “%2” and the key in “%3” (seed %4).</translation>
    </message>
    <message>
        <source>no es un banco guardado (.krs1).</source>
        <translation>is not a saved bench (.krs1).</translation>
    </message>
    <message>
        <source>el archivo está dañado: %1</source>
        <translation>the file is damaged: %1</translation>
    </message>
    <message>
        <source>no es un archivo ZIP que se pueda leer.</source>
        <translation>is not a ZIP file that can be read.</translation>
    </message>
    <message>
        <source>tiene demasiadas entradas; se leyeron las primeras %1.</source>
        <translation>has too many entries; the first %1 were read.</translation>
    </message>
    <message>
        <source>una entrada del ZIP está dañada.</source>
        <translation>an entry of the ZIP is damaged.</translation>
    </message>
    <message>
        <source>no es una entrega (.krs1); se omite.</source>
        <translation>is not a submission (.krs1); skipped.</translation>
    </message>
    <message>
        <source>es demasiado grande para ser una entrega.</source>
        <translation>is too large to be a submission.</translation>
    </message>
    <message>
        <source>no se puede descomprimir (¿protegido con contraseña?).</source>
        <translation>cannot be decompressed (password-protected?).</translation>
    </message>
    <message>
        <source>no se puede descomprimir: el ZIP está dañado.</source>
        <translation>cannot be decompressed: the ZIP is damaged.</translation>
    </message>
    <message>
        <source>no es una entrega (.krs1 o .zip); se omite.</source>
        <translation>is not a submission (.krs1 or .zip); skipped.</translation>
    </message>
    <message>
        <source>no se encontró.</source>
        <translation>was not found.</translation>
    </message>
    <message>
        <source>es un enlace, no un archivo; se omite.</source>
        <translation>is a link, not a file; skipped.</translation>
    </message>
    <message>
        <source>no es un archivo normal; se omite.</source>
        <translation>is not a regular file; skipped.</translation>
    </message>
    <message>
        <source>Alumno</source>
        <translation>Student</translation>
    </message>
    <message>
        <source>Identificador</source>
        <translation>Identifier</translation>
    </message>
    <message>
        <source>Esperado</source>
        <translation>Expected</translation>
    </message>
    <message>
        <source>Nota</source>
        <translation>Mark</translation>
    </message>
    <message>
        <source>varias entregas</source>
        <translation>several submissions</translation>
    </message>
    <message>
        <source>sin entrega</source>
        <translation>no submission</translation>
    </message>
    <message>
        <source>no existe «%1».</source>
        <translation>“%1” does not exist.</translation>
    </message>
    <message>
        <source>no corresponde a ningún alumno de la clave (%1, «%2»).</source>
        <translation>does not match any student of the key (%1, “%2”).</translation>
    </message>
    <message>
        <source>%1 (%2) tiene varias entregas: %3; no se calificó ninguna.</source>
        <translation>%1 (%2) has several submissions: %3; none was graded.</translation>
    </message>
    <message>
        <source>%1 (%2): %3. %4</source>
        <translation>%1 (%2): %3. %4</translation>
    </message>
    <message>
        <source>[reconocido por el nombre]</source>
        <translation>[recognised by the name]</translation>
    </message>
    <message>
        <source>%1 (%2): sin entrega.</source>
        <translation>%1 (%2): no submission.</translation>
    </message>
    <message>
        <source>%1 calificados, %2 sin entrega, %3 problema; notas en «%4».</source>
        <translation>%1 graded, %2 without submission, %3 problem; marks in “%4”.</translation>
    </message>
    <message>
        <source>%1 calificados, %2 sin entrega, %3 problemas; notas en «%4».</source>
        <translation>%1 graded, %2 without submission, %3 problems; marks in “%4”.</translation>
    </message>
</context>
<context>
    <name>ClassKey</name>
    <message>
        <source>el intervalo de la muestra problema de «%1» debe ir de un número positivo a otro mayor.</source>
        <translation>the range of the unknown sample of “%1” must go from a positive number to a larger one.</translation>
    </message>
    <message>
        <source>la práctica no tiene ninguna muestra problema (una línea de reactivo con &quot;unknown&quot;): todas las variantes serían iguales.</source>
        <translation>the practice has no unknown sample (a reagent line with &quot;unknown&quot;): all the variants would be the same.</translation>
    </message>
    <message>
        <source>la respuesta «%1» se refiere a «%2», que no es un reactivo con muestra problema.</source>
        <translation>the answer “%1” refers to “%2”, which is not a reagent with an unknown sample.</translation>
    </message>
    <message>
        <source>el archivo es demasiado grande para ser una clave.</source>
        <translation>the file is too large to be a key.</translation>
    </message>
    <message>
        <source>la clave está vacía.</source>
        <translation>the key is empty.</translation>
    </message>
    <message>
        <source>línea 1: falta la columna «%1»; ¿es la clave.csv que escribió variants?</source>
        <translation>line 1: the column “%1” is missing; is it the key.csv that variants wrote?</translation>
    </message>
    <message>
        <source>línea 1: falta la columna «%1».</source>
        <translation>line 1: the column “%1” is missing.</translation>
    </message>
    <message>
        <source>línea 1: la clave no tiene ninguna columna «Esperado: …»: la práctica no pide respuestas.</source>
        <translation>line 1: the key has no “Esperado: …” column: the practice asks for no answers.</translation>
    </message>
    <message>
        <source>línea %1: falta el identificador del alumno.</source>
        <translation>line %1: the student&apos;s identifier is missing.</translation>
    </message>
    <message>
        <source>línea %1: el identificador «%2» ya está en otra fila.</source>
        <translation>line %1: the identifier “%2” is already in another row.</translation>
    </message>
    <message>
        <source>línea %1: «%2» no es un número («%3»).</source>
        <translation>line %1: “%2” is not a number (“%3”).</translation>
    </message>
    <message>
        <source>línea %1: «%2» no es una tolerancia (p. ej. «2 %» o «0.005»).</source>
        <translation>line %1: “%2” is not a tolerance (e.g. “2 %” or “0.005”).</translation>
    </message>
    <message>
        <source>la clave no tiene ningún alumno.</source>
        <translation>the key has no students.</translation>
    </message>
</context>
<context>
    <name>ClassList</name>
    <message>
        <source>línea %1: %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>unas comillas abiertas no se cierran.</source>
        <translation>an opening quotation mark is not closed.</translation>
    </message>
    <message>
        <source>hay texto después de unas comillas de cierre.</source>
        <translation>there is text after a closing quotation mark.</translation>
    </message>
    <message>
        <source>el archivo es demasiado grande para ser una lista de clase.</source>
        <translation>the file is too large to be a class list.</translation>
    </message>
    <message>
        <source>no es un archivo de texto (contiene bytes nulos).</source>
        <translation>is not a text file (it contains null bytes).</translation>
    </message>
    <message>
        <source>el archivo está vacío: falta la fila de encabezados.</source>
        <translation>the file is empty: the header row is missing.</translation>
    </message>
    <message>
        <source>falta la columna del identificador (por ejemplo «Número de ID», «DNI» o «Dirección de correo») en la fila de encabezados.</source>
        <translation>the identifier column (for example “ID number”, “DNI” or “Email address”) is missing from the header row.</translation>
    </message>
    <message>
        <source>falta la columna «Nombre» en la fila de encabezados.</source>
        <translation>the column “Nombre” is missing from the header row.</translation>
    </message>
    <message>
        <source>la fila tiene %1 campos y hacen falta %2.</source>
        <translation>the row has %1 fields and %2 are needed.</translation>
    </message>
    <message>
        <source>falta el identificador del alumno.</source>
        <translation>the student&apos;s identifier is missing.</translation>
    </message>
    <message>
        <source>falta el nombre del alumno.</source>
        <translation>the student&apos;s name is missing.</translation>
    </message>
    <message>
        <source>el identificador tiene caracteres de control.</source>
        <translation>the identifier has control characters.</translation>
    </message>
    <message>
        <source>el identificador «%1» ya está en otra fila.</source>
        <translation>the identifier “%1” is already in another row.</translation>
    </message>
    <message>
        <source>la lista no tiene ningún alumno (solo la fila de encabezados).</source>
        <translation>the list has no students (only the header row).</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Idioma desconocido: «%1» (puede ser %2).</source>
        <translation>Unknown language: “%1” (it can be %2).</translation>
    </message>
    <message>
        <source>Opción desconocida: %1</source>
        <translation>Unknown option: %1</translation>
    </message>
    <message>
        <source>Solo se puede abrir un archivo a la vez.</source>
        <translation>Only one file can be opened at a time.</translation>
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
        <translation>Usage: korvo [options] [FILE]

Opens Korvo, the virtual chemistry laboratory.

  FILE                     a saved practice (.krs1) or a practice template (.krv)
  --editar [FILE]          open the practice editor (on a .krv template)
  --idioma CODE            the interface in that language (es, en, ca, gl, eu)
  -Embedding, -Automation  do not show the splash screen
  -h, --help               show this help
  --version                show the version
</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>&amp;Matraz bola</source>
        <translation>Round-&amp;bottom flask</translation>
    </message>
    <message>
        <source>&amp;Reactor</source>
        <translation>&amp;Reactor</translation>
    </message>
    <message>
        <source>&amp;Volumetrica de 10 ml</source>
        <translation>&amp;Volumetric, 10 ml</translation>
    </message>
    <message>
        <source>&amp;Graduada de 10 ml</source>
        <translation>&amp;Graduated, 10 ml</translation>
    </message>
    <message>
        <source>&amp;Tubo de ensaye</source>
        <translation>&amp;Test tube</translation>
    </message>
    <message>
        <source>p&amp;Hmetro</source>
        <translation>p&amp;H meter</translation>
    </message>
    <message>
        <source>&amp;Termómetro</source>
        <translation>&amp;Thermometer</translation>
    </message>
    <message>
        <source>&amp;Conductímetro</source>
        <translation>&amp;Conductivity meter</translation>
    </message>
    <message>
        <source>&amp;Balanza</source>
        <translation>&amp;Balance</translation>
    </message>
    <message>
        <source>&amp;Mechero Bunsen</source>
        <translation>&amp;Bunsen burner</translation>
    </message>
    <message>
        <source>&amp;Parrilla</source>
        <translation>&amp;Hot plate</translation>
    </message>
    <message>
        <source>&amp;Baño de hielo</source>
        <translation>&amp;Ice bath</translation>
    </message>
    <message>
        <source>&amp;Agitador de vidrio</source>
        <translation>&amp;Stirring rod</translation>
    </message>
    <message>
        <source>&amp;Vidrio de reloj</source>
        <translation>&amp;Watch glass</translation>
    </message>
    <message>
        <source>Cápsula de &amp;porcelana</source>
        <translation>&amp;Porcelain dish</translation>
    </message>
    <message>
        <source>&amp;Calorímetro</source>
        <translation>&amp;Calorimeter</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio un vaso de precipitados de 250 ml
Vaso pp 250 ml</source>
        <translation>Puts a 250 ml beaker on the bench
Beaker 250 ml</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio un vaso de precipitados de 100 ml
Vaso pp 100 ml</source>
        <translation>Puts a 100 ml beaker on the bench
Beaker 100 ml</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio un vaso de precipitados de 600 ml
Vaso pp 600 ml</source>
        <translation>Puts a 600 ml beaker on the bench
Beaker 600 ml</translation>
    </message>
    <message>
        <source>Agrega agua al material seleccionado
Agua</source>
        <translation>Adds water to the selected equipment
Water</translation>
    </message>
    <message>
        <source>Agrega reactivo al material seleccionado
Reactivo</source>
        <translation>Adds a reagent to the selected equipment
Reagent</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio un mechero bunsen
Mechero</source>
        <translation>Puts a Bunsen burner on the bench
Bunsen burner</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio un termometro
Termómetro</source>
        <translation>Puts a thermometer on the bench
Thermometer</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio un Agitador
Agitador</source>
        <translation>Puts a stirring rod on the bench
Stirring rod</translation>
    </message>
    <message>
        <source>Transfiere el liquido de un recipiente a otro
Decantar</source>
        <translation>Pours the liquid from one vessel into another
Decant</translation>
    </message>
    <message>
        <source>Transfiere todo el contenido de un recipiente a otro
Transferir</source>
        <translation>Transfers all the contents from one vessel into another
Transfer</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio un pHmetro
pHmetro</source>
        <translation>Puts a pH meter on the bench
pH meter</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio una bureta de 50 ml
Bureta de 50 ml</source>
        <translation>Puts a 50 ml burette on the bench
50 ml burette</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio una bureta de 10 ml
Bureta de 10 ml</source>
        <translation>Puts a 10 ml burette on the bench
10 ml burette</translation>
    </message>
    <message>
        <source>Abre un archivo de práctica
Seleccione la práctica a abrir</source>
        <translation>Opens a practice file
Select the practice to open</translation>
    </message>
    <message>
        <source>Despliega una ventana con las propiedades del material seleccionado
Propiedades</source>
        <translation>Opens a window with the properties of the selected equipment
Properties</translation>
    </message>
    <message>
        <source>Agrega unas gotas del indicador especificado al material
Indicadores</source>
        <translation>Adds a few drops of the chosen indicator to the equipment
Indicators</translation>
    </message>
    <message>
        <source>Inserta un matraz bola en el laboratorio
Matraz bola</source>
        <translation>Puts a round-bottom flask on the bench
Round-bottom flask</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio un matraz erlenmeyer de 100 ml
Matraz 100 ml</source>
        <translation>Puts a 100 ml Erlenmeyer flask on the bench
Flask 100 ml</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio un matraz erlenmeyer de 250 ml
Matraz 250 ml</source>
        <translation>Puts a 250 ml Erlenmeyer flask on the bench
Flask 250 ml</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio una probeta de 10 ml
Probeta 10 ml</source>
        <translation>Puts a 10 ml graduated cylinder on the bench
Graduated cylinder 10 ml</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio una probeta de 100 ml
Probeta 100 ml</source>
        <translation>Puts a 100 ml graduated cylinder on the bench
Graduated cylinder 100 ml</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio una pipeta volumétrica de 10 ml
Pipeta volumétrica de 10 ml</source>
        <translation>Puts a 10 ml volumetric pipette on the bench
10 ml volumetric pipette</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio una pipeta graduada de 10 ml
Pipeta graduada de 10 ml</source>
        <translation>Puts a 10 ml graduated pipette on the bench
10 ml graduated pipette</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio un conductimetro
Conductímetro</source>
        <translation>Puts a conductivity meter on the bench
Conductivity meter</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio una parrilla
Parrilla</source>
        <translation>Puts a hot plate on the bench
Hot plate</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio un tubo de ensaye
Tubo de ensaye</source>
        <translation>Puts a test tube on the bench
Test tube</translation>
    </message>
    <message>
        <source>Guarda la practica
Guardar</source>
        <translation>Saves the practice
Save</translation>
    </message>
    <message>
        <source>Crera una nueva práctica a partir de un archivo krv
Seleccione la práctica a iniciar</source>
        <translation>Creates a new practice from a krv file
Select the practice to start</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio una balanza
Balanza</source>
        <translation>Puts a balance on the bench
Balance</translation>
    </message>
    <message>
        <source>Inserat en el laboratorio un vidrio de relog de 50 ml
Vidrio de relog</source>
        <translation>Puts a 50 ml watch glass on the bench
Watch glass</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio una cápsula de porcelana
Cápsula de porcelana</source>
        <translation>Puts a porcelain dish on the bench
Porcelain dish</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio un calorímetro
Calorímetro</source>
        <translation>Puts a calorimeter on the bench
Calorimeter</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio un baño de hielo
Baño de hielo</source>
        <translation>Puts an ice bath on the bench
Ice bath</translation>
    </message>
    <message>
        <source>Inserta un matraz para reacciones entre gases en el laboratorio
Matraz gases</source>
        <translation>Puts a flask for reactions between gases on the bench
Gas flask</translation>
    </message>
    <message>
        <source>Elimina todo el equipo del área de trabajo
Limpiar</source>
        <translation>Removes all the equipment from the bench
Clear</translation>
    </message>
    <message>
        <source>Sale de la aplicación; pregunta si desea guardar los cambios
Salir</source>
        <translation>Quits the application; asks whether to save the changes
Exit</translation>
    </message>
    <message>
        <source>Deshace la última acción sobre la mesa de trabajo
Deshacer</source>
        <translation>Undoes the last action on the bench
Undo</translation>
    </message>
    <message>
        <source>Vuelve a hacer la última acción deshecha
Rehacer</source>
        <translation>Redoes the last action undone
Redo</translation>
    </message>
    <message>
        <source>Cambia las preferencias del programa, como cada cuánto se autoguarda
Preferencias</source>
        <translation>Changes the program&apos;s preferences, such as how often it autosaves
Preferences</translation>
    </message>
    <message>
        <source>Muestra u oculta la barra de herramientas
Alternar barra de herramientas</source>
        <translation>Shows or hides the toolbar
Toggle toolbar</translation>
    </message>
    <message>
        <source>Muestra u oculta la barra de estado
Alternar barra de estado</source>
        <translation>Shows or hides the status bar
Toggle status bar</translation>
    </message>
    <message>
        <source>Muestra u oculta la velocidad de simulación
Alternar barra de velocidad</source>
        <translation>Shows or hides the simulation speed
Toggle speed bar</translation>
    </message>
    <message>
        <source>Muestra la información del programa, su número de versión y copyright
Acerca de</source>
        <translation>Shows the program information, its version number and copyright
About</translation>
    </message>
    <message>
        <source>Muestra el contenido de la ayuda
Contenido de la ayuda</source>
        <translation>Shows the help contents
Help contents</translation>
    </message>
    <message>
        <source>Cambia a la siguiente sección de ventana
Siguiente sección</source>
        <translation>Switches to the next window pane
Next pane</translation>
    </message>
    <message>
        <source>Vuelve a la sección de ventana anterior
Sección anterior</source>
        <translation>Goes back to the previous window pane
Previous pane</translation>
    </message>
    <message>
        <source>Vas&amp;os de precipitados</source>
        <translation>Bea&amp;kers</translation>
    </message>
    <message>
        <source>Matraces &amp;Erlenmeyer</source>
        <translation>&amp;Erlenmeyer flasks</translation>
    </message>
    <message>
        <source>B&amp;uretas</source>
        <translation>B&amp;urettes</translation>
    </message>
    <message>
        <source>Pro&amp;betas</source>
        <translation>Graduated c&amp;ylinders</translation>
    </message>
    <message>
        <source>P&amp;ipetas</source>
        <translation>P&amp;ipettes</translation>
    </message>
    <message>
        <source>Equipo de Me&amp;dición</source>
        <translation>&amp;Measuring instruments</translation>
    </message>
    <message>
        <source>E&amp;quipo térmico</source>
        <translation>&amp;Heating and cooling</translation>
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
        <translation>&amp;50 ml burette</translation>
    </message>
    <message>
        <source>Bureta de &amp;10 ml</source>
        <translation>&amp;10 ml burette</translation>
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
        <translation>Enter a number.</translation>
    </message>
    <message>
        <source>Introduzca un número entero.</source>
        <translation>Enter a whole number.</translation>
    </message>
    <message>
        <source>Introduzca un número entero entre %1 y %2.</source>
        <translation>Enter a whole number between %1 and %2.</translation>
    </message>
</context>
<context>
    <name>EditorDelegate</name>
    <message>
        <source>Ctrl+, subíndice; Ctrl+. superíndice</source>
        <translation>Ctrl+, subscript; Ctrl+. superscript</translation>
    </message>
    <message>
        <source>&amp;Color…</source>
        <translation>&amp;Colour…</translation>
    </message>
    <message>
        <source>&amp;Incolora</source>
        <translation>&amp;Colourless</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colour</translation>
    </message>
</context>
<context>
    <name>Equipo</name>
    <message>
        <source>Mechero Bunsen</source>
        <translation>Bunsen burner</translation>
    </message>
    <message>
        <source>Parrilla</source>
        <translation>Hot plate</translation>
    </message>
    <message>
        <source>Baño de hielo</source>
        <translation>Ice bath</translation>
    </message>
    <message>
        <source>Termometro</source>
        <translation>Thermometer</translation>
    </message>
    <message>
        <source>Phmitro</source>
        <translation>pH meter</translation>
    </message>
    <message>
        <source>Conductimetro</source>
        <translation>Conductivity meter</translation>
    </message>
    <message>
        <source>Balanza</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Agitador</source>
        <translation>Stirring rod</translation>
    </message>
    <message>
        <source>Tapa calorímetro</source>
        <translation>Calorimeter lid</translation>
    </message>
    <message>
        <source>Vaso de presipitados 100 ml</source>
        <translation>Beaker 100 ml</translation>
    </message>
    <message>
        <source>Vaso de presipitados 250 ml</source>
        <translation>Beaker 250 ml</translation>
    </message>
    <message>
        <source>Vaso de presipitados 600 ml</source>
        <translation>Beaker 600 ml</translation>
    </message>
    <message>
        <source>Matraz Erlenmeyer 100 ml</source>
        <translation>Erlenmeyer flask 100 ml</translation>
    </message>
    <message>
        <source>Matraz Erlenmeyer 250 ml</source>
        <translation>Erlenmeyer flask 250 ml</translation>
    </message>
    <message>
        <source>Matraz de balón 250 ml</source>
        <translation>Round-bottom flask 250 ml</translation>
    </message>
    <message>
        <source>Matraz para reacciones entre gases</source>
        <translation>Flask for reactions between gases</translation>
    </message>
    <message>
        <source>Probeta 10 ml</source>
        <translation>Graduated cylinder 10 ml</translation>
    </message>
    <message>
        <source>Probeta 100 ml</source>
        <translation>Graduated cylinder 100 ml</translation>
    </message>
    <message>
        <source>Tubo de ensaye de 50 ml</source>
        <translation>Test tube 50 ml</translation>
    </message>
    <message>
        <source>Vidrio de relog 50 ml</source>
        <translation>Watch glass 50 ml</translation>
    </message>
    <message>
        <source>Crisol de porcelana</source>
        <translation>Porcelain crucible</translation>
    </message>
    <message>
        <source>Calorimetro</source>
        <translation>Calorimeter</translation>
    </message>
    <message>
        <source>Bureta de 10 ml</source>
        <translation>10 ml burette</translation>
    </message>
    <message>
        <source>Bureta de 50 ml</source>
        <translation>50 ml burette</translation>
    </message>
    <message>
        <source>Pipeta graduada 10 ml</source>
        <translation>Graduated pipette 10 ml</translation>
    </message>
    <message>
        <source>Pipeta volumetrica 10 ml</source>
        <translation>Volumetric pipette 10 ml</translation>
    </message>
    <message>
        <source>Cabeza de destilación</source>
        <translation>Distillation head</translation>
    </message>
    <message>
        <source>Condensador</source>
        <translation>Condenser</translation>
    </message>
    <message>
        <source>Take Off</source>
        <translation>Take-off adapter</translation>
    </message>
    <message>
        <source>Filtro Buchner</source>
        <translation>Buchner funnel</translation>
    </message>
    <message>
        <source>Tubo de vidrio</source>
        <translation>Glass tube</translation>
    </message>
    <message>
        <source>Condensador de reflujo</source>
        <translation>Reflux condenser</translation>
    </message>
</context>
<context>
    <name>Extensions</name>
    <message>
        <source>el archivo tiene datos de una versión posterior del programa (extensión %1)</source>
        <translation>the file holds data of a later version of the program (extension %1)</translation>
    </message>
    <message>
        <source>la sección «%1» de la extensión es más larga que el archivo</source>
        <translation>the extension section “%1” is longer than the file</translation>
    </message>
    <message>
        <source>la sección «%1» de la extensión está repetida</source>
        <translation>the extension section “%1” is repeated</translation>
    </message>
</context>
<context>
    <name>FileIO</name>
    <message>
        <source>No se puede acceder al archivo %1.</source>
        <translation>The file %1 cannot be accessed.</translation>
    </message>
    <message>
        <source>La ruta %1 no es un archivo.</source>
        <translation>The path %1 is not a file.</translation>
    </message>
    <message>
        <source>No se puede abrir el archivo %1.</source>
        <translation>The file %1 cannot be opened.</translation>
    </message>
    <message>
        <source>No se puede leer el archivo %1.</source>
        <translation>The file %1 cannot be read.</translation>
    </message>
    <message>
        <source>El archivo %1 es demasiado grande para ser una práctica.</source>
        <translation>The file %1 is too large to be a practice.</translation>
    </message>
    <message>
        <source>No se pudo escribir el archivo %1.</source>
        <translation>The file %1 could not be written.</translation>
    </message>
    <message>
        <source>No se puede usar la carpeta temporal %1.</source>
        <translation>The temporary folder %1 cannot be used.</translation>
    </message>
    <message>
        <source>No se pudo crear la carpeta temporal %1.</source>
        <translation>The temporary folder %1 could not be created.</translation>
    </message>
</context>
<context>
    <name>Grading</name>
    <message>
        <source>correcta</source>
        <translation>correct</translation>
    </message>
    <message>
        <source>fuera de la tolerancia</source>
        <translation>outside the tolerance</translation>
    </message>
    <message>
        <source>unidad incorrecta</source>
        <translation>wrong unit</translation>
    </message>
    <message>
        <source>sin respuesta</source>
        <translation>no answer</translation>
    </message>
    <message>
        <source>no es un número</source>
        <translation>not a number</translation>
    </message>
    <message>
        <source>sin valor esperado en la clave</source>
        <translation>no expected value in the key</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>no es una entrega de una variante de esta práctica (el archivo no se preparó para ningún alumno).</source>
        <translation>is not a submission of a variant of this practice (the file was not prepared for any student).</translation>
    </message>
    <message>
        <source>es de otra práctica.</source>
        <translation>is from another practice.</translation>
    </message>
    <message>
        <source>Identificador</source>
        <translation>Identifier</translation>
    </message>
    <message>
        <source>Calificación</source>
        <translation>Grade</translation>
    </message>
    <message>
        <source>Comentarios</source>
        <translation>Comments</translation>
    </message>
    <message>
        <source>su muestra problema no es la que la clave tiene para ese alumno (¿una clave de otra semilla?).</source>
        <translation>their unknown sample is not the one the key has for that student (a key from another seed?).</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Ayuda de Korvo</source>
        <translation>Korvo Help</translation>
    </message>
    <message>
        <source>Navegación</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>&amp;Atrás</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <source>Página anterior (Alt+Izquierda)</source>
        <translation>Previous page (Alt+Left)</translation>
    </message>
    <message>
        <source>A&amp;delante</source>
        <translation>&amp;Forward</translation>
    </message>
    <message>
        <source>Página siguiente (Alt+Derecha)</source>
        <translation>Next page (Alt+Right)</translation>
    </message>
    <message>
        <source>&amp;Inicio</source>
        <translation>&amp;Home</translation>
    </message>
    <message>
        <source>Página de inicio de la ayuda (Alt+Inicio)</source>
        <translation>Help home page (Alt+Home)</translation>
    </message>
    <message>
        <source>&amp;Contenido</source>
        <translation>&amp;Contents</translation>
    </message>
    <message>
        <source>&amp;Buscar palabra clave:</source>
        <translation>Find &amp;keyword:</translation>
    </message>
    <message>
        <source>Í&amp;ndice</source>
        <translation>I&amp;ndex</translation>
    </message>
    <message>
        <source>&amp;Palabras que busca:</source>
        <translation>&amp;Words to search for:</translation>
    </message>
    <message>
        <source>B&amp;uscar</source>
        <translation>Fin&amp;d</translation>
    </message>
    <message>
        <source>Bu&amp;scar</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>Escriba las palabras que busca.</source>
        <translation>Type the words you are looking for.</translation>
    </message>
    <message>
        <source>Preparando el índice de búsqueda...</source>
        <translation>Preparing the search index...</translation>
    </message>
    <message>
        <source>No se encontró ninguna página.</source>
        <translation>No page was found.</translation>
    </message>
    <message>
        <source>Se encontró 1 página.</source>
        <translation>1 page was found.</translation>
    </message>
    <message>
        <source>Se encontraron %1 páginas.</source>
        <translation>%1 pages were found.</translation>
    </message>
    <message>
        <source>No se encontró la ayuda de Korvo.</source>
        <translation>Korvo&apos;s help was not found.</translation>
    </message>
</context>
<context>
    <name>Instalacion</name>
    <message>
        <source>El paquete de instalación está dañado.</source>
        <translation>The installation package is damaged.</translation>
    </message>
    <message>
        <source>Elija una carpeta de instalación.</source>
        <translation>Choose an installation folder.</translation>
    </message>
    <message>
        <source>La carpeta de instalación debe ser una ruta completa: %1.</source>
        <translation>The installation folder must be a full path: %1.</translation>
    </message>
    <message>
        <source>No se puede crear la carpeta %1.</source>
        <translation>The folder %1 cannot be created.</translation>
    </message>
    <message>
        <source>No se puede leer el paquete de instalación.</source>
        <translation>The installation package cannot be read.</translation>
    </message>
    <message>
        <source>El paquete de instalación contiene un nombre de archivo no permitido: &quot;%1&quot;.</source>
        <translation>The installation package contains a file name that is not allowed: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>No se puede crear el archivo %1.</source>
        <translation>The file %1 cannot be created.</translation>
    </message>
    <message>
        <source>No se puede escribir el archivo %1.</source>
        <translation>The file %1 cannot be written.</translation>
    </message>
    <message>
        <source>No se puede reemplazar el archivo %1.</source>
        <translation>The file %1 cannot be replaced.</translation>
    </message>
</context>
<context>
    <name>LabNotebook</name>
    <message>
        <source>sin lectura</source>
        <translation>no reading</translation>
    </message>
    <message>
        <source>pH %1</source>
        <translation>pH %1</translation>
    </message>
    <message>
        <source>%1 mol/L de iones</source>
        <translation>%1 mol/L of ions</translation>
    </message>
    <message>
        <source>Se agregaron %1 ml de agua a %2.</source>
        <translation>%1 ml of water were added to %2.</translation>
    </message>
    <message>
        <source>Se agregaron %1 %2 de %3 a %4.</source>
        <translation>%1 %2 of %3 were added to %4.</translation>
    </message>
    <message>
        <source>Se agregó el indicador %1 a %2.</source>
        <translation>The indicator %1 was added to %2.</translation>
    </message>
    <message>
        <source>Se eliminó el contenido de %1.</source>
        <translation>The contents of %1 were removed.</translation>
    </message>
    <message>
        <source>Se llenó %1 con %2 ml de %3.</source>
        <translation>%1 was filled with %2 ml from %3.</translation>
    </message>
    <message>
        <source>Se vaciaron %1 ml de %2 en %3.</source>
        <translation>%1 ml from %2 were emptied into %3.</translation>
    </message>
    <message>
        <source>%1: apagada.</source>
        <translation>%1: off.</translation>
    </message>
    <message>
        <source>%1: nivel %2.</source>
        <translation>%1: level %2.</translation>
    </message>
    <message>
        <source>Se montó la cabeza de destilación en %1.</source>
        <translation>The distillation head was fitted to %1.</translation>
    </message>
    <message>
        <source>Se montó el condensador en %1.</source>
        <translation>The condenser was fitted to %1.</translation>
    </message>
    <message>
        <source>Se montó el codo de destilación en %1.</source>
        <translation>The take-off adapter was fitted to %1.</translation>
    </message>
    <message>
        <source>Se montó el condensador de reflujo en %1.</source>
        <translation>The reflux condenser was fitted to %1.</translation>
    </message>
    <message>
        <source>Se montó el embudo Buchner en %1.</source>
        <translation>The Buchner funnel was fitted to %1.</translation>
    </message>
    <message>
        <source>Se montó el tubo de desprendimiento en %1.</source>
        <translation>The gas delivery tube was fitted to %1.</translation>
    </message>
    <message>
        <source>Se desmontó el equipo de destilación de %1.</source>
        <translation>The distillation apparatus was removed from %1.</translation>
    </message>
    <message>
        <source>Se desmontó el condensador de reflujo de %1.</source>
        <translation>The reflux condenser was removed from %1.</translation>
    </message>
    <message>
        <source>Se desmontó el embudo Buchner de %1.</source>
        <translation>The Buchner funnel was removed from %1.</translation>
    </message>
    <message>
        <source>Se desmontó el tubo de desprendimiento de %1.</source>
        <translation>The gas delivery tube was removed from %1.</translation>
    </message>
    <message>
        <source>Se tapó %1.</source>
        <translation>%1 was covered.</translation>
    </message>
    <message>
        <source>Se destapó %1.</source>
        <translation>%1 was uncovered.</translation>
    </message>
    <message>
        <source>Se taró %1.</source>
        <translation>%1 was tared.</translation>
    </message>
    <message>
        <source>Se colocó %1 en la mesa.</source>
        <translation>%1 was placed on the bench.</translation>
    </message>
    <message>
        <source>Se limpió la mesa de trabajo.</source>
        <translation>The bench was cleared.</translation>
    </message>
    <message>
        <source>Práctica: %1.</source>
        <translation>Practice: %1.</translation>
    </message>
    <message>
        <source>Se retiró %1 de la mesa.</source>
        <translation>%1 was taken off the bench.</translation>
    </message>
    <message>
        <source>Se transfirió el contenido de %1 a %2 (%3 ml de líquido).</source>
        <translation>The contents of %1 were transferred to %2 (%3 ml of liquid).</translation>
    </message>
    <message>
        <source>Se decantaron %1 ml de %2 en %3.</source>
        <translation>%1 ml were decanted from %2 into %3.</translation>
    </message>
    <message>
        <source>Lecturas:</source>
        <translation>Readings:</translation>
    </message>
    <message>
        <source>%1: %2 ml, %3 ºC, pH %4</source>
        <translation>%1: %2 ml, %3 °C, pH %4</translation>
    </message>
    <message>
        <source>No hay instrumentos ni recipientes en la mesa.</source>
        <translation>There are no instruments or vessels on the bench.</translation>
    </message>
    <message>
        <source>Titulación iniciada: %1 (%2 ml) sobre %3 (pH %4).</source>
        <translation>Titration started: %1 (%2 ml) over %3 (pH %4).</translation>
    </message>
    <message>
        <source>Titulación terminada: se entregaron %1 ml de %2</source>
        <translation>Titration finished: %1 ml of %2 were delivered</translation>
    </message>
    <message>
        <source> a %1 (pH final %2)</source>
        <translation> to %1 (final pH %2)</translation>
    </message>
</context>
<context>
    <name>MaterialDialogs</name>
    <message>
        <source>Introduzca un número mayor que cero.</source>
        <translation>Enter a number greater than zero.</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Adicionar Agua</source>
        <translation>Add water</translation>
    </message>
    <message>
        <source>&amp;Adicionar:</source>
        <translation>&amp;Add:</translation>
    </message>
    <message>
        <source>A&amp;forar a:</source>
        <translation>&amp;Make up to:</translation>
    </message>
    <message>
        <source>El volumen de aforo debe ser mayor que el volumen actual (%1 ml).</source>
        <translation>The make-up volume must be greater than the current volume (%1 ml).</translation>
    </message>
    <message>
        <source>Adicionar reactivo</source>
        <translation>Add reagent</translation>
    </message>
    <message>
        <source>&amp;Reactivos disponibles:</source>
        <translation>Available &amp;reagents:</translation>
    </message>
    <message>
        <source>&amp;Cantidad:</source>
        <translation>&amp;Amount:</translation>
    </message>
    <message>
        <source>Adicionar indicador</source>
        <translation>Add indicator</translation>
    </message>
    <message>
        <source>&amp;Indicadores disponibles:</source>
        <translation>Available &amp;indicators:</translation>
    </message>
    <message>
        <source>Gotas</source>
        <translation>drops</translation>
    </message>
    <message>
        <source>&amp;Mililitros:</source>
        <translation>&amp;Millilitres:</translation>
    </message>
    <message>
        <source>Salida a la &amp;derecha</source>
        <translation>Outlet on the &amp;right</translation>
    </message>
    <message>
        <source>Salida a la &amp;izquierda</source>
        <translation>Outlet on the &amp;left</translation>
    </message>
    <message>
        <source>Mililitros de agua a adicionar</source>
        <translation>Millilitres of water to add</translation>
    </message>
    <message>
        <source>Volumen final en mililitros</source>
        <translation>Final volume in millilitres</translation>
    </message>
    <message>
        <source>Reactivos disponibles</source>
        <translation>Available reagents</translation>
    </message>
    <message>
        <source>Indicadores disponibles</source>
        <translation>Available indicators</translation>
    </message>
    <message>
        <source>mililitros</source>
        <translation>millilitres</translation>
    </message>
    <message>
        <source>gramos</source>
        <translation>grams</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Condensador de reflujo</source>
        <translation>Reflux condenser</translation>
    </message>
    <message>
        <source>Codo de destilación</source>
        <translation>Take-off adapter</translation>
    </message>
    <message>
        <source>Condensador</source>
        <translation>Condenser</translation>
    </message>
    <message>
        <source>Cabeza de destilación</source>
        <translation>Distillation head</translation>
    </message>
    <message>
        <source>Eliminar condensador de reflujo</source>
        <translation>Remove reflux condenser</translation>
    </message>
    <message>
        <source>Tarar</source>
        <translation>Tare</translation>
    </message>
    <message>
        <source>Destapar Calorímetro</source>
        <translation>Uncover calorimeter</translation>
    </message>
    <message>
        <source>Tapar Calorímetro</source>
        <translation>Cover calorimeter</translation>
    </message>
    <message>
        <source>Eliminar tubo de desprendimiento</source>
        <translation>Remove gas delivery tube</translation>
    </message>
    <message>
        <source>Tubo de desprendimiento</source>
        <translation>Gas delivery tube</translation>
    </message>
    <message>
        <source>Eliminar equipo de destilación</source>
        <translation>Remove distillation apparatus</translation>
    </message>
    <message>
        <source>Apagar</source>
        <translation>Switch off</translation>
    </message>
    <message>
        <source>Nivel 5</source>
        <translation>Level 5</translation>
    </message>
    <message>
        <source>Nivel 4</source>
        <translation>Level 4</translation>
    </message>
    <message>
        <source>Nivel 3</source>
        <translation>Level 3</translation>
    </message>
    <message>
        <source>Nivel 2</source>
        <translation>Level 2</translation>
    </message>
    <message>
        <source>Nivel 1</source>
        <translation>Level 1</translation>
    </message>
    <message>
        <source>Eliminar Embudo</source>
        <translation>Remove funnel</translation>
    </message>
    <message>
        <source>Embudo Buchner</source>
        <translation>Buchner funnel</translation>
    </message>
    <message>
        <source>Vaciar en</source>
        <translation>Empty into</translation>
    </message>
    <message>
        <source>Llenar desde</source>
        <translation>Fill from</translation>
    </message>
    <message>
        <source>Titular</source>
        <translation>Titrate</translation>
    </message>
    <message>
        <source>Propiedades</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>Agregar indicador</source>
        <translation>Add indicator</translation>
    </message>
    <message>
        <source>Agregar agua</source>
        <translation>Add water</translation>
    </message>
    <message>
        <source>Agregar reactivo</source>
        <translation>Add reagent</translation>
    </message>
    <message>
        <source>Eliminar contenido</source>
        <translation>Remove contents</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Gráfica</source>
        <translation>Graph</translation>
    </message>
    <message>
        <source>Gráfica de destilación</source>
        <translation>Distillation graph</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Sí</source>
        <translation>Yes</translation>
    </message>
</context>
<context>
    <name>MountedParts</name>
    <message>
        <source>El filtro tiene un presipitado, ¿Desea eliminarlo de cualquier forma?</source>
        <translation>The filter holds a precipitate. Do you want to remove it anyway?</translation>
    </message>
</context>
<context>
    <name>NotebookDock</name>
    <message>
        <source>Cuaderno de laboratorio</source>
        <translation>Lab notebook</translation>
    </message>
    <message>
        <source>Copiar &amp;todo</source>
        <translation>Copy &amp;all</translation>
    </message>
</context>
<context>
    <name>NotesPage</name>
    <message>
        <source>&amp;Negrita</source>
        <translation>&amp;Bold</translation>
    </message>
    <message>
        <source>&amp;Cursiva</source>
        <translation>&amp;Italic</translation>
    </message>
    <message>
        <source>&amp;Subrayado</source>
        <translation>&amp;Underline</translation>
    </message>
    <message>
        <source>Su&amp;bíndice</source>
        <translation>Subs&amp;cript</translation>
    </message>
    <message>
        <source>Su&amp;períndice</source>
        <translation>Su&amp;perscript</translation>
    </message>
    <message>
        <source>C&amp;olor del texto…</source>
        <translation>Text c&amp;olour…</translation>
    </message>
    <message>
        <source>Color del texto</source>
        <translation>Text colour</translation>
    </message>
    <message>
        <source>&amp;Tamaño:</source>
        <translation>Si&amp;ze:</translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>&amp;Viñetas</source>
        <translation>Bullet&amp;s</translation>
    </message>
    <message>
        <source>A la &amp;izquierda</source>
        <translation>Align &amp;left</translation>
    </message>
    <message>
        <source>Ce&amp;ntrado</source>
        <translation>Ce&amp;ntre</translation>
    </message>
    <message>
        <source>A la &amp;derecha</source>
        <translation>Align &amp;right</translation>
    </message>
    <message>
        <source>&amp;Justificado</source>
        <translation>&amp;Justify</translation>
    </message>
    <message>
        <source>Escribir en %1</source>
        <translation>Write in %1</translation>
    </message>
</context>
<context>
    <name>NotesPrinter</name>
    <message>
        <source>Your computer is out of memory, shut down some applications and/or some windows and try again.</source>
        <translation>Your computer is out of memory, shut down some applications and/or some windows and try again.</translation>
    </message>
    <message>
        <source>The print spooler is out of disk space, free up some disk space and try again.</source>
        <translation>The print spooler is out of disk space, free up some disk space and try again.</translation>
    </message>
    <message>
        <source>There was a general printing error, please check printer is working properly, connected, on line etc.</source>
        <translation>There was a general printing error, please check printer is working properly, connected, on line etc.</translation>
    </message>
</context>
<context>
    <name>PieceDescription</name>
    <message>
        <source>%1 y %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>%1 ml de %2</source>
        <translation>%1 ml of %2</translation>
    </message>
    <message>
        <source> con %1</source>
        <translation> with %1</translation>
    </message>
    <message>
        <source>%1 g de sólido (%2)</source>
        <translation>%1 g of solid (%2)</translation>
    </message>
    <message>
        <source>vacío</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>%1 ºC</source>
        <translation>%1 ºC</translation>
    </message>
    <message>
        <source>hierve</source>
        <translation>boiling</translation>
    </message>
    <message>
        <source>lleno</source>
        <translation>full</translation>
    </message>
    <message>
        <source>sin lectura</source>
        <translation>no reading</translation>
    </message>
    <message>
        <source>pH %1</source>
        <translation>pH %1</translation>
    </message>
    <message>
        <source>%1 mol/L de iones</source>
        <translation>%1 mol/L of ions</translation>
    </message>
    <message>
        <source>%1 g</source>
        <translation>%1 g</translation>
    </message>
    <message>
        <source>con %1 montado</source>
        <translation>with %1 fitted</translation>
    </message>
    <message>
        <source>dentro de %1</source>
        <translation>inside %1</translation>
    </message>
    <message>
        <source>sobre %1</source>
        <translation>on %1</translation>
    </message>
    <message>
        <source>entregados %1 ml</source>
        <translation>%1 ml delivered</translation>
    </message>
    <message>
        <source>montado en %1</source>
        <translation>fitted to %1</translation>
    </message>
    <message>
        <source>sin montar</source>
        <translation>not fitted</translation>
    </message>
    <message>
        <source>termómetro: %1 ºC</source>
        <translation>thermometer: %1 ºC</translation>
    </message>
    <message>
        <source>%1 ml de líquido</source>
        <translation>%1 ml of liquid</translation>
    </message>
    <message>
        <source>lectura: %1</source>
        <translation>reading: %1</translation>
    </message>
    <message>
        <source>agitando</source>
        <translation>stirring</translation>
    </message>
    <message>
        <source>en reposo</source>
        <translation>at rest</translation>
    </message>
    <message>
        <source>pesa %1</source>
        <translation>weighs %1</translation>
    </message>
    <message>
        <source>en %1</source>
        <translation>in %1</translation>
    </message>
    <message>
        <source>fuera de todo recipiente</source>
        <translation>outside every vessel</translation>
    </message>
    <message>
        <source>apagada</source>
        <translation>off</translation>
    </message>
    <message>
        <source>nivel %1 de 5</source>
        <translation>level %1 of 5</translation>
    </message>
    <message>
        <source>encendido</source>
        <translation>lit</translation>
    </message>
    <message>
        <source>con %1 dentro</source>
        <translation>with %1 inside</translation>
    </message>
    <message>
        <source>con %1 encima</source>
        <translation>with %1 on it</translation>
    </message>
    <message>
        <source>sin recipiente</source>
        <translation>no vessel</translation>
    </message>
    <message>
        <source>%1, rótulo %2</source>
        <translation>%1, label %2</translation>
    </message>
    <message>
        <source>incolora</source>
        <translation>colourless</translation>
    </message>
    <message>
        <source>negra</source>
        <translation>black</translation>
    </message>
    <message>
        <source>blanca</source>
        <translation>white</translation>
    </message>
    <message>
        <source>gris</source>
        <translation>grey</translation>
    </message>
    <message>
        <source>rosa</source>
        <translation>pink</translation>
    </message>
    <message>
        <source>roja</source>
        <translation>red</translation>
    </message>
    <message>
        <source>marrón</source>
        <translation>brown</translation>
    </message>
    <message>
        <source>naranja</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>amarilla</source>
        <translation>yellow</translation>
    </message>
    <message>
        <source>verde</source>
        <translation>green</translation>
    </message>
    <message>
        <source>turquesa</source>
        <translation>turquoise</translation>
    </message>
    <message>
        <source>azul</source>
        <translation>blue</translation>
    </message>
    <message>
        <source>violeta</source>
        <translation>violet</translation>
    </message>
    <message>
        <source>%1: ahora %2</source>
        <translation>%1: now %2</translation>
    </message>
    <message>
        <source>%1: empieza a hervir</source>
        <translation>%1: starts boiling</translation>
    </message>
    <message>
        <source>%1: deja de hervir</source>
        <translation>%1: stops boiling</translation>
    </message>
    <message>
        <source>%1: se vació</source>
        <translation>%1: emptied</translation>
    </message>
    <message>
        <source>%1: está lleno</source>
        <translation>%1: is full</translation>
    </message>
    <message>
        <source>%1 e %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>hielo</source>
        <translation>ice</translation>
    </message>
    <message>
        <source>se ha quedado seco</source>
        <translation>boiled dry</translation>
    </message>
    <message>
        <source>%1: se ha quedado seco</source>
        <translation>%1: boiled dry</translation>
    </message>
</context>
<context>
    <name>PracticeCheck</name>
    <message>
        <source>%1: %2 en los reactivos y %3 en los productos</source>
        <translation>%1: %2 in the reactants and %3 in the products</translation>
    </message>
    <message>
        <source>%1 no es un número finito.</source>
        <translation>%1 is not a finite number.</translation>
    </message>
    <message>
        <source>%1 debe ser mayor que 0 (es %2).</source>
        <translation>%1 must be greater than 0 (it is %2).</translation>
    </message>
    <message>
        <source>%1 no puede ser negativa (es %2).</source>
        <translation>%1 cannot be negative (it is %2).</translation>
    </message>
    <message>
        <source>%1 no puede ser negativo (es %2).</source>
        <translation>%1 cannot be negative (it is %2).</translation>
    </message>
    <message>
        <source>valor %1 no válido: %2.</source>
        <translation>value %1 not valid: %2.</translation>
    </message>
    <message>
        <source>tiene caracteres que no caben en la página de códigos del archivo (Windows-1252): %1.</source>
        <translation>has characters that do not fit the file&apos;s code page (Windows-1252): %1.</translation>
    </message>
    <message>
        <source>el color tiene bits por encima de 0xFFFFFF.</source>
        <translation>the colour has bits above 0xFFFFFF.</translation>
    </message>
    <message>
        <source>falta la sustancia.</source>
        <translation>the substance is missing.</translation>
    </message>
    <message>
        <source>no hay ninguna sustancia con el identificador %1.</source>
        <translation>there is no substance with the identifier %1.</translation>
    </message>
    <message>
        <source>toda práctica empieza por el agua (H2O) y el oxígeno molecular (O2).</source>
        <translation>every practice starts with water (H2O) and molecular oxygen (O2).</translation>
    </message>
    <message>
        <source>la primera sustancia debe ser el agua, &quot;H2O&quot; (es %1).</source>
        <translation>the first substance must be water, &quot;H2O&quot; (it is %1).</translation>
    </message>
    <message>
        <source>la segunda sustancia debe ser el oxígeno molecular, &quot;O2&quot; (es %1).</source>
        <translation>the second substance must be molecular oxygen, &quot;O2&quot; (it is %1).</translation>
    </message>
    <message>
        <source>el identificador debe ser mayor que 0 (0 quiere decir &quot;ninguna sustancia&quot;).</source>
        <translation>the identifier must be greater than 0 (0 means &quot;no substance&quot;).</translation>
    </message>
    <message>
        <source>identificador repetido: %1 ya es el de %2.</source>
        <translation>repeated identifier: %1 is already that of %2.</translation>
    </message>
    <message>
        <source>falta la fórmula.</source>
        <translation>the formula is missing.</translation>
    </message>
    <message>
        <source>la masa molar</source>
        <translation>the molar mass</translation>
    </message>
    <message>
        <source>la densidad</source>
        <translation>the density</translation>
    </message>
    <message>
        <source>el calor específico</source>
        <translation>the specific heat</translation>
    </message>
    <message>
        <source>0 sólido, 1 líquido, 2 gas</source>
        <translation>0 solid, 1 liquid, 2 gas</translation>
    </message>
    <message>
        <source>la constante de disociación no es un número finito.</source>
        <translation>the dissociation constant is not a finite number.</translation>
    </message>
    <message>
        <source>la constante de disociación debe ser -1 (electrolito fuerte), 0 (no se disocia) o positiva.</source>
        <translation>the dissociation constant must be -1 (strong electrolyte), 0 (does not dissociate) or positive.</translation>
    </message>
    <message>
        <source>una sustancia que se disocia necesita cationes o aniones.</source>
        <translation>a substance that dissociates needs cations or anions.</translation>
    </message>
    <message>
        <source>el punto de fusión</source>
        <translation>the melting point</translation>
    </message>
    <message>
        <source>el punto de ebullición</source>
        <translation>the boiling point</translation>
    </message>
    <message>
        <source>el punto de fusión (%1 ºC) es mayor que el de ebullición (%2 ºC).</source>
        <translation>the melting point (%1 ºC) is higher than the boiling point (%2 ºC).</translation>
    </message>
    <message>
        <source>no puede ser negativo.</source>
        <translation>cannot be negative.</translation>
    </message>
    <message>
        <source>la solubilidad</source>
        <translation>the solubility</translation>
    </message>
    <message>
        <source>la temperatura</source>
        <translation>the temperature</translation>
    </message>
    <message>
        <source>las texturas van de 0 (ninguna) a 6</source>
        <translation>textures go from 0 (none) to 6</translation>
    </message>
    <message>
        <source>el reactivo necesita un nombre.</source>
        <translation>the reagent needs a name.</translation>
    </message>
    <message>
        <source>1 líquido (en mililitros), 0 sólido (en gramos)</source>
        <translation>1 liquid (in millilitres), 0 solid (in grams)</translation>
    </message>
    <message>
        <source>0 la receta es por 1000 ml o 1000 g, 1 la receta misma es la referencia</source>
        <translation>0 the recipe is per 1000 mL or 1000 g, 1 the recipe itself is the reference</translation>
    </message>
    <message>
        <source>el reactivo no tiene ninguna línea.</source>
        <translation>the reagent has no lines.</translation>
    </message>
    <message>
        <source>la cantidad</source>
        <translation>the amount</translation>
    </message>
    <message>
        <source>la masa</source>
        <translation>the mass</translation>
    </message>
    <message>
        <source>el volumen</source>
        <translation>the volume</translation>
    </message>
    <message>
        <source>la cantidad de aniones</source>
        <translation>the amount of anions</translation>
    </message>
    <message>
        <source>la cantidad de cationes</source>
        <translation>the amount of cations</translation>
    </message>
    <message>
        <source>el calor de reacción</source>
        <translation>the heat of reaction</translation>
    </message>
    <message>
        <source>la temperatura mínima</source>
        <translation>the minimum temperature</translation>
    </message>
    <message>
        <source>el avance máximo por paso</source>
        <translation>the maximum extent per step</translation>
    </message>
    <message>
        <source>la constante de equilibrio</source>
        <translation>the equilibrium constant</translation>
    </message>
    <message>
        <source>el límite de equilibrio necesita productos.</source>
        <translation>the equilibrium limit needs products.</translation>
    </message>
    <message>
        <source>el avance con catalizador</source>
        <translation>the extent with catalyst</translation>
    </message>
    <message>
        <source>la reacción no está balanceada con sus coeficientes: %1.</source>
        <translation>the reaction is not balanced with its coefficients: %1.</translation>
    </message>
    <message>
        <source>el primer reactivo no puede quedar vacío.</source>
        <translation>the first reactant cannot be left empty.</translation>
    </message>
    <message>
        <source>un hueco vacío lleva coeficiente 0.</source>
        <translation>an empty slot takes coefficient 0.</translation>
    </message>
    <message>
        <source>el coeficiente debe ser mayor que 0 (es %1).</source>
        <translation>the coefficient must be greater than 0 (it is %1).</translation>
    </message>
    <message>
        <source>0 ionizado, 1 sólido, 2 líquido, 3 gas</source>
        <translation>0 ionised, 1 solid, 2 liquid, 3 gas</translation>
    </message>
    <message>
        <source>el valor inferior</source>
        <translation>the lower value</translation>
    </message>
    <message>
        <source>el valor superior</source>
        <translation>the upper value</translation>
    </message>
    <message>
        <source>el valor superior (%1) debe ser mayor que el inferior (%2).</source>
        <translation>the upper value (%1) must be greater than the lower one (%2).</translation>
    </message>
    <message>
        <source>la práctica necesita un título.</source>
        <translation>the practice needs a title.</translation>
    </message>
    <message>
        <source>las notas no son un documento RTF: deben empezar por &quot;{\rtf&quot; y cerrar todas sus llaves (o nombrar un archivo .rtf junto al fuente).</source>
        <translation>the notes are not an RTF document: they must start with &quot;{\rtf&quot; and close all their braces (or name an .rtf file beside the source).</translation>
    </message>
    <message>
        <source>la fecha</source>
        <translation>the date</translation>
    </message>
    <message>
        <source>el producto de solubilidad debe ser 0 (no tiene) o positivo.</source>
        <translation>the solubility product must be 0 (none) or positive.</translation>
    </message>
    <message>
        <source>una sal poco soluble necesita su catión y su anión.</source>
        <translation>a sparingly soluble salt needs its cation and its anion.</translation>
    </message>
    <message>
        <source>debe tener de una a tres constantes sucesivas.</source>
        <translation>must have one to three stepwise constants.</translation>
    </message>
    <message>
        <source>solo un ácido (catión &quot;H+&quot;) o una base (anión &quot;OH-&quot;) tiene constantes sucesivas.</source>
        <translation>only an acid (cation &quot;H+&quot;) or a base (anion &quot;OH-&quot;) has stepwise constants.</translation>
    </message>
    <message>
        <source>hay %1 constantes y %2 %3 en la fórmula: debe haber una por cada uno.</source>
        <translation>there are %1 constants and %2 %3 in the formula: there must be one for each.</translation>
    </message>
    <message>
        <source>cada constante debe ser positiva o -1 (paso fuerte).</source>
        <translation>each constant must be positive or -1 (strong step).</translation>
    </message>
    <message>
        <source>un paso fuerte (-1) solo puede ir antes de los débiles.</source>
        <translation>a strong step (-1) can only come before the weak ones.</translation>
    </message>
    <message>
        <source>cada constante sucesiva debe ser menor o igual que la anterior.</source>
        <translation>each stepwise constant must be less than or equal to the previous one.</translation>
    </message>
    <message>
        <source>el mínimo del intervalo</source>
        <translation>the minimum of the range</translation>
    </message>
    <message>
        <source>el máximo del intervalo</source>
        <translation>the maximum of the range</translation>
    </message>
    <message>
        <source>el máximo del intervalo debe ser mayor que el mínimo.</source>
        <translation>the maximum of the range must be greater than the minimum.</translation>
    </message>
    <message>
        <source>un reactivo tiene a lo sumo una línea con muestra problema (&quot;unknown&quot;).</source>
        <translation>a reagent has at most one line with an unknown sample (&quot;unknown&quot;).</translation>
    </message>
    <message>
        <source>la respuesta necesita un nombre.</source>
        <translation>the answer needs a name.</translation>
    </message>
    <message>
        <source>ya hay otra respuesta con el nombre «%1».</source>
        <translation>there is already another answer named “%1”.</translation>
    </message>
    <message>
        <source>la respuesta necesita su unidad (p. ej. «mol/L»).</source>
        <translation>the answer needs its unit (e.g. “mol/l”).</translation>
    </message>
    <message>
        <source>la tolerancia</source>
        <translation>the tolerance</translation>
    </message>
    <message>
        <source>1 tolerancia en %, 0 en la unidad de la respuesta</source>
        <translation>1 tolerance in %, 0 in the answer&apos;s unit</translation>
    </message>
    <message>
        <source>el valor no es un número finito.</source>
        <translation>the value is not a finite number.</translation>
    </message>
    <message>
        <source>el factor debe ser un número distinto de 0.</source>
        <translation>the factor must be a number other than 0.</translation>
    </message>
    <message>
        <source>la respuesta necesita un valor fijo (&quot;value&quot;) o el nombre del reactivo problema (&quot;unknown&quot;).</source>
        <translation>the answer needs a fixed value (&quot;value&quot;) or the name of the unknown reagent (&quot;unknown&quot;).</translation>
    </message>
    <message>
        <source>no hay ningún reactivo llamado «%1».</source>
        <translation>there is no reagent called “%1”.</translation>
    </message>
    <message>
        <source>el reactivo «%1» no tiene ninguna línea con muestra problema (&quot;unknown&quot;).</source>
        <translation>the reagent “%1” has no line with an unknown sample (&quot;unknown&quot;).</translation>
    </message>
    <message>
        <source>la energía de activación</source>
        <translation>the activation energy</translation>
    </message>
</context>
<context>
    <name>PracticeDraft</name>
    <message>
        <source>No existe el archivo «%1».</source>
        <translation>The file “%1” does not exist.</translation>
    </message>
    <message>
        <source>«%1» es una práctica guardada con su mesa de trabajo; el editor abre plantillas de práctica (.krv).</source>
        <translation>“%1” is a practice saved with its bench; the editor opens practice templates (.krv).</translation>
    </message>
    <message>
        <source>La práctica tiene 1 problema; corríjalo antes de guardarla.</source>
        <translation>The practice has 1 problem; correct it before saving it.</translation>
    </message>
    <message>
        <source>La práctica tiene %1 problemas; corríjalos antes de guardarla.</source>
        <translation>The practice has %1 problems; correct them before saving it.</translation>
    </message>
</context>
<context>
    <name>PracticeEditor</name>
    <message>
        <source>Plantillas de práctica (*.krv)</source>
        <translation>Practice templates (*.krv)</translation>
    </message>
    <message>
        <source>Teoría</source>
        <translation>Theory</translation>
    </message>
    <message>
        <source>Procedimiento</source>
        <translation>Procedure</translation>
    </message>
    <message>
        <source>Resultados</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Vire del indicador</source>
        <translation>Indicator colour change</translation>
    </message>
    <message>
        <source>Genera&amp;l</source>
        <translation>&amp;General</translation>
    </message>
    <message>
        <source>&amp;Sustancias</source>
        <translation>&amp;Substances</translation>
    </message>
    <message>
        <source>&amp;Reactivos</source>
        <translation>&amp;Reagents</translation>
    </message>
    <message>
        <source>reacción</source>
        <translation>reaction</translation>
    </message>
    <message>
        <source>Rea&amp;cciones</source>
        <translation>Rea&amp;ctions</translation>
    </message>
    <message>
        <source>&amp;Indicadores</source>
        <translation>&amp;Indicators</translation>
    </message>
    <message>
        <source>&amp;Notas</source>
        <translation>&amp;Notes</translation>
    </message>
    <message>
        <source>Problemas</source>
        <translation>Problems</translation>
    </message>
    <message>
        <source>&amp;Archivo</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Nueva práctica</source>
        <translation>&amp;New practice</translation>
    </message>
    <message>
        <source>&amp;Abrir…</source>
        <translation>&amp;Open…</translation>
    </message>
    <message>
        <source>Abrir práctica</source>
        <translation>Open practice</translation>
    </message>
    <message>
        <source>Abrir práctica &amp;incorporada…</source>
        <translation>Open &amp;built-in practice…</translation>
    </message>
    <message>
        <source>&amp;Guardar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Guardar &amp;como…</source>
        <translation>Save &amp;as…</translation>
    </message>
    <message>
        <source>&amp;Probar en el laboratorio</source>
        <translation>&amp;Try in the laboratory</translation>
    </message>
    <message>
        <source>&amp;Cerrar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>&amp;Edición</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Deshacer</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Rehacer</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>&amp;Agregar fila</source>
        <translation>&amp;Add row</translation>
    </message>
    <message>
        <source>&amp;Quitar fila</source>
        <translation>&amp;Remove row</translation>
    </message>
    <message>
        <source>Ay&amp;uda</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Editor de prácticas</source>
        <translation>&amp;Practice editor</translation>
    </message>
    <message>
        <source>&amp;Velocidad ajustable</source>
        <translation>Ad&amp;justable speed</translation>
    </message>
    <message>
        <source>&amp;Propiedades permitidas</source>
        <translation>&amp;Properties allowed</translation>
    </message>
    <message>
        <source>El alumno puede cambiar la velocidad de la simulación.</source>
        <translation>The student can change the simulation speed.</translation>
    </message>
    <message>
        <source>El alumno puede ver las propiedades de lo que hay en los recipientes.</source>
        <translation>The student can see the properties of what is in the vessels.</translation>
    </message>
    <message>
        <source>&amp;Título:</source>
        <translation>&amp;Title:</translation>
    </message>
    <message>
        <source>&amp;Descripción:</source>
        <translation>&amp;Description:</translation>
    </message>
    <message>
        <source>Aut&amp;or:</source>
        <translation>Auth&amp;or:</translation>
    </message>
    <message>
        <source>Escribir %1</source>
        <translation>Write %1</translation>
    </message>
    <message>
        <source>el título</source>
        <translation>the title</translation>
    </message>
    <message>
        <source>la descripción</source>
        <translation>the description</translation>
    </message>
    <message>
        <source>el autor</source>
        <translation>the author</translation>
    </message>
    <message>
        <source>A&amp;gregar %1</source>
        <translation>A&amp;dd %1</translation>
    </message>
    <message>
        <source>&amp;Quitar %1</source>
        <translation>Remo&amp;ve %1</translation>
    </message>
    <message>
        <source>El agua y el oxígeno molecular empiezan toda práctica y no se pueden quitar.</source>
        <translation>Water and molecular oxygen start every practice and cannot be removed.</translation>
    </message>
    <message>
        <source>Frascos de reactivo</source>
        <translation>Reagent bottles</translation>
    </message>
    <message>
        <source>Receta del reactivo elegido</source>
        <translation>Recipe of the chosen reagent</translation>
    </message>
    <message>
        <source>A&amp;gregar reactivo</source>
        <translation>A&amp;dd reagent</translation>
    </message>
    <message>
        <source>&amp;Quitar reactivo</source>
        <translation>Remo&amp;ve reagent</translation>
    </message>
    <message>
        <source>Agregar &amp;fila</source>
        <translation>Add recipe &amp;line</translation>
    </message>
    <message>
        <source>Qui&amp;tar fila</source>
        <translation>Dele&amp;te recipe line</translation>
    </message>
    <message>
        <source>, fila %1</source>
        <translation>, row %1</translation>
    </message>
    <message>
        <source>, línea %1</source>
        <translation>, line %1</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Descripción</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Autor</source>
        <translation>Author</translation>
    </message>
    <message>
        <source>Notas: Teoría</source>
        <translation>Notes: Theory</translation>
    </message>
    <message>
        <source>Notas: Procedimiento</source>
        <translation>Notes: Procedure</translation>
    </message>
    <message>
        <source>Notas: Resultados</source>
        <translation>Notes: Results</translation>
    </message>
    <message>
        <source>Fecha de creación</source>
        <translation>Creation date</translation>
    </message>
    <message>
        <source>Texto reservado</source>
        <translation>Reserved text</translation>
    </message>
    <message>
        <source>Proble&amp;mas: ninguno. La práctica se puede guardar y probar.</source>
        <translation>Proble&amp;ms: none. The practice can be saved and tried.</translation>
    </message>
    <message>
        <source>Proble&amp;mas (%1):</source>
        <translation>Proble&amp;ms (%1):</translation>
    </message>
    <message>
        <source>No hay reacciones.</source>
        <translation>There are no reactions.</translation>
    </message>
    <message>
        <source>Elija una reacción para ver su ecuación.</source>
        <translation>Choose a reaction to see its equation.</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:#aa0000&apos;&gt;No está balanceada: %1.&lt;/span&gt;</source>
        <translation>&lt;span style=&apos;color:#aa0000&apos;&gt;Not balanced: %1.&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:#006600&apos;&gt;Balanceada.&lt;/span&gt;</source>
        <translation>&lt;span style=&apos;color:#006600&apos;&gt;Balanced.&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; &amp;nbsp; %2 &amp;rarr; %3 &amp;nbsp; %4</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; &amp;nbsp; %2 &amp;rarr; %3 &amp;nbsp; %4</translation>
    </message>
    <message>
        <source>Práctica nueva</source>
        <translation>New practice</translation>
    </message>
    <message>
        <source>Editor de prácticas - %1[*]</source>
        <translation>Practice editor - %1[*]</translation>
    </message>
    <message>
        <source>… y %1 más.</source>
        <translation>… and %1 more.</translation>
    </message>
    <message>
        <source>No se puede %1: la práctica tiene 1 problema.

%2</source>
        <translation>Cannot %1: the practice has 1 problem.

%2</translation>
    </message>
    <message>
        <source>No se puede %1: la práctica tiene %2 problemas.

%3</source>
        <translation>Cannot %1: the practice has %2 problems.

%3</translation>
    </message>
    <message>
        <source>Editor de prácticas</source>
        <translation>Practice editor</translation>
    </message>
    <message>
        <source>La práctica %1 no está disponible.</source>
        <translation>Practice %1 is not available.</translation>
    </message>
    <message>
        <source>guardar</source>
        <translation>save</translation>
    </message>
    <message>
        <source>Guardar práctica</source>
        <translation>Save practice</translation>
    </message>
    <message>
        <source>probar la práctica</source>
        <translation>try the practice</translation>
    </message>
    <message>
        <source>¿Desea guardar los cambios de la práctica?</source>
        <translation>Do you want to save the changes to the practice?</translation>
    </message>
    <message>
        <source>respuesta</source>
        <translation>answer</translation>
    </message>
    <message>
        <source>Res&amp;puestas</source>
        <translation>Ans&amp;wers</translation>
    </message>
    <message>
        <source>sin fecha</source>
        <translation>no date</translation>
    </message>
    <message>
        <source>&amp;Fecha de creación:</source>
        <translation>Creation d&amp;ate:</translation>
    </message>
    <message>
        <source>Te&amp;xto reservado:</source>
        <translation>Reser&amp;ved text:</translation>
    </message>
    <message>
        <source>el texto reservado</source>
        <translation>the reserved text</translation>
    </message>
    <message>
        <source>Cambiar la fecha de creación</source>
        <translation>Change the creation date</translation>
    </message>
    <message>
        <source>la fecha de creación</source>
        <translation>the creation date</translation>
    </message>
</context>
<context>
    <name>PracticeFile</name>
    <message>
        <source>El archivo de práctica está dañado o incompleto: %1 (posición %2).</source>
        <translation>The practice file is damaged or incomplete: %1 (position %2).</translation>
    </message>
    <message>
        <source>la sustancia %1 no existe.</source>
        <translation>the substance %1 does not exist.</translation>
    </message>
    <message>
        <source>una sustancia tiene a lo sumo tres constantes sucesivas.</source>
        <translation>a substance has at most three stepwise constants.</translation>
    </message>
    <message>
        <source>la reacción %1 no existe.</source>
        <translation>the reaction %1 does not exist.</translation>
    </message>
</context>
<context>
    <name>PracticeModels</name>
    <message>
        <source>(ninguna)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>Ninguna</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Textura %1</source>
        <translation>Texture %1</translation>
    </message>
    <message>
        <source>Cambiar %1</source>
        <translation>Change %1</translation>
    </message>
    <message>
        <source>Agregar fila</source>
        <translation>Add row</translation>
    </message>
    <message>
        <source>Quitar fila</source>
        <translation>Remove row</translation>
    </message>
    <message>
        <source>Número que identifica la sustancia en las recetas, reacciones e indicadores.</source>
        <translation>Number that identifies the substance in the recipes, reactions and indicators.</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Fórmula</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>Los números tras un símbolo van como subíndices; Ctrl+, y Ctrl+. cambian el carácter elegido a subíndice o superíndice.</source>
        <translation>Numbers after a symbol are subscripts; Ctrl+, and Ctrl+. turn the chosen character into a subscript or superscript.</translation>
    </message>
    <message>
        <source>Masa molar (g/mol)</source>
        <translation>Molar mass (g/mol)</translation>
    </message>
    <message>
        <source>Densidad (g/ml)</source>
        <translation>Density (g/mL)</translation>
    </message>
    <message>
        <source>Calor específico (cal/g·ºC)</source>
        <translation>Specific heat (cal/g·ºC)</translation>
    </message>
    <message>
        <source>0: no se conoce.</source>
        <translation>0: not known.</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Estado a 20 ºC</source>
        <translation>State at 20 ºC</translation>
    </message>
    <message>
        <source>Sólido</source>
        <translation>Solid</translation>
    </message>
    <message>
        <source>Líquido</source>
        <translation>Liquid</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gas</translation>
    </message>
    <message>
        <source>Fusión (ºC)</source>
        <translation>Melting (ºC)</translation>
    </message>
    <message>
        <source>Ebullición (ºC)</source>
        <translation>Boiling (ºC)</translation>
    </message>
    <message>
        <source>Disociación (K)</source>
        <translation>Dissociation (K)</translation>
    </message>
    <message>
        <source>-1: electrolito fuerte; 0: no se disocia; mayor que 0: constante de un electrolito débil.</source>
        <translation>-1: strong electrolyte; 0: does not dissociate; greater than 0: constant of a weak electrolyte.</translation>
    </message>
    <message>
        <source>%1 por fórmula</source>
        <translation>%1 per formula</translation>
    </message>
    <message>
        <source>Carga del %1</source>
        <translation>Charge of the %1</translation>
    </message>
    <message>
        <source>Catión</source>
        <translation>Cation</translation>
    </message>
    <message>
        <source>Anión</source>
        <translation>Anion</translation>
    </message>
    <message>
        <source>Solubilidad 1 (g/100 ml)</source>
        <translation>Solubility 1 (g/100 mL)</translation>
    </message>
    <message>
        <source>Gramos que se disuelven en 100 ml de agua a la temperatura 1; 0: insoluble.</source>
        <translation>Grams that dissolve in 100 mL of water at temperature 1; 0: insoluble.</translation>
    </message>
    <message>
        <source>Temperatura 1 (ºC)</source>
        <translation>Temperature 1 (ºC)</translation>
    </message>
    <message>
        <source>Solubilidad 2 (g/100 ml)</source>
        <translation>Solubility 2 (g/100 mL)</translation>
    </message>
    <message>
        <source>Temperatura 2 (ºC)</source>
        <translation>Temperature 2 (ºC)</translation>
    </message>
    <message>
        <source>Textura</source>
        <translation>Texture</translation>
    </message>
    <message>
        <source>El dibujo con que se ve el sólido en los recipientes.</source>
        <translation>The pattern with which the solid is seen in the vessels.</translation>
    </message>
    <message>
        <source>Se mide en</source>
        <translation>Measured in</translation>
    </message>
    <message>
        <source>Un líquido se sirve en mililitros; un sólido, en gramos.</source>
        <translation>A liquid is served in millilitres; a solid, in grams.</translation>
    </message>
    <message>
        <source>Sólido (gramos)</source>
        <translation>Solid (grams)</translation>
    </message>
    <message>
        <source>Líquido (mililitros)</source>
        <translation>Liquid (millilitres)</translation>
    </message>
    <message>
        <source>Receta</source>
        <translation>Recipe</translation>
    </message>
    <message>
        <source>Por 1000 ml o 1000 g</source>
        <translation>Per 1000 mL or 1000 g</translation>
    </message>
    <message>
        <source>Tal cual</source>
        <translation>As it is</translation>
    </message>
    <message>
        <source>Ionizado</source>
        <translation>Ionised</translation>
    </message>
    <message>
        <source>Coef. %1 %2</source>
        <translation>Coef. %1 %2</translation>
    </message>
    <message>
        <source>Fase %1 %2</source>
        <translation>Phase %1 %2</translation>
    </message>
    <message>
        <source>Reactivo</source>
        <translation>Reactant</translation>
    </message>
    <message>
        <source>Producto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>No balanceada: %1</source>
        <translation>Not balanced: %1</translation>
    </message>
    <message>
        <source>Balanceada</source>
        <translation>Balanced</translation>
    </message>
    <message>
        <source>Calor (kcal/mol)</source>
        <translation>Heat (kcal/mol)</translation>
    </message>
    <message>
        <source>Calor que desprende cada mol de avance; positivo calienta.</source>
        <translation>Heat given off by each mole of extent; positive heats.</translation>
    </message>
    <message>
        <source>Necesita temperatura</source>
        <translation>Needs temperature</translation>
    </message>
    <message>
        <source>Temperatura mínima (ºC)</source>
        <translation>Minimum temperature (ºC)</translation>
    </message>
    <message>
        <source>Sin límite de avance</source>
        <translation>No extent limit</translation>
    </message>
    <message>
        <source>Avance máximo (mol/paso)</source>
        <translation>Maximum extent (mol/step)</translation>
    </message>
    <message>
        <source>Equilibrio</source>
        <translation>Equilibrium</translation>
    </message>
    <message>
        <source>Constante de equilibrio</source>
        <translation>Equilibrium constant</translation>
    </message>
    <message>
        <source>Catalizador</source>
        <translation>Catalyst</translation>
    </message>
    <message>
        <source>Avance con catalizador (mol/paso)</source>
        <translation>Extent with catalyst (mol/step)</translation>
    </message>
    <message>
        <source>Descripción</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Sigue</source>
        <translation>Follows</translation>
    </message>
    <message>
        <source>El pH del líquido o la concentración de una sustancia.</source>
        <translation>The pH of the liquid or the concentration of a substance.</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>Valor inferior</source>
        <translation>Lower value</translation>
    </message>
    <message>
        <source>Color por debajo</source>
        <translation>Colour below</translation>
    </message>
    <message>
        <source>Valor superior</source>
        <translation>Upper value</translation>
    </message>
    <message>
        <source>Color por encima</source>
        <translation>Colour above</translation>
    </message>
    <message>
        <source>Vire</source>
        <translation>Colour change</translation>
    </message>
    <message>
        <source>El color del indicador a lo largo de su intervalo.</source>
        <translation>The colour of the indicator across its range.</translation>
    </message>
    <message>
        <source>Sustancia</source>
        <translation>Substance</translation>
    </message>
    <message>
        <source>Cantidad (mol)</source>
        <translation>Amount (mol)</translation>
    </message>
    <message>
        <source>Cantidad (mol por 1000 ml)</source>
        <translation>Amount (mol per 1000 mL)</translation>
    </message>
    <message>
        <source>Cantidad (mol por 1000 g)</source>
        <translation>Amount (mol per 1000 g)</translation>
    </message>
    <message>
        <source>Agregar línea</source>
        <translation>Add line</translation>
    </message>
    <message>
        <source>Quitar línea</source>
        <translation>Remove line</translation>
    </message>
    <message>
        <source>Constantes sucesivas</source>
        <translation>Stepwise constants</translation>
    </message>
    <message>
        <source>De un ácido con catión &quot;H+&quot; o una base con anión &quot;OH-&quot; de varios pasos: una constante por cada H+ u OH-, separadas por punto y coma (-1: paso fuerte). Vacío: vale la constante de disociación.</source>
        <translation>Of an acid with cation &quot;H+&quot; or a base with anion &quot;OH-&quot; in several steps: one constant for each H+ or OH-, separated by semicolons (-1: strong step). Empty: the dissociation constant applies.</translation>
    </message>
    <message>
        <source>Producto de solubilidad (Ksp)</source>
        <translation>Solubility product (Ksp)</translation>
    </message>
    <message>
        <source>En mol/L, de una sal poco soluble que precipita y se redisuelve según el equilibrio; 0: la solubilidad en g/100 ml decide.</source>
        <translation>In mol/L, of a sparingly soluble salt that precipitates and dissolves again by the equilibrium; 0: the solubility in g/100 mL decides.</translation>
    </message>
    <message>
        <source>Energía de activación (kJ/mol)</source>
        <translation>Activation energy (kJ/mol)</translation>
    </message>
    <message>
        <source>El avance por paso se multiplica por el factor de Arrhenius respecto de 25 ºC (con 53 kJ/mol se duplica a 35 ºC); 0: no depende de la temperatura.</source>
        <translation>The extent per step is multiplied by the Arrhenius factor relative to 25 ºC (with 53 kJ/mol it doubles at 35 ºC); 0: it does not depend on temperature.</translation>
    </message>
    <message>
        <source>Marca reservada</source>
        <translation>Reserved mark</translation>
    </message>
    <message>
        <source>Respuesta</source>
        <translation>Answer</translation>
    </message>
    <message>
        <source>Lo que el alumno entrega, p. ej. «Concentración del problema».</source>
        <translation>What the student hands in, e.g. “Concentration of the unknown”.</translation>
    </message>
    <message>
        <source>Unidad</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Tolerancia</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <source>En %</source>
        <translation>In %</translation>
    </message>
    <message>
        <source>Marcada: la tolerancia es un porcentaje del valor esperado; sin marcar, está en la unidad de la respuesta.</source>
        <translation>Ticked: the tolerance is a percentage of the expected value; unticked, it is in the answer&apos;s unit.</translation>
    </message>
    <message>
        <source>Reactivo problema</source>
        <translation>Unknown reagent</translation>
    </message>
    <message>
        <source>El nombre del reactivo cuya línea problema da el valor esperado.</source>
        <translation>The name of the reagent whose unknown line gives the expected value.</translation>
    </message>
    <message>
        <source>Factor</source>
        <translation>Factor</translation>
    </message>
    <message>
        <source>El valor esperado es la cantidad sorteada por este factor.</source>
        <translation>The expected value is the amount drawn times this factor.</translation>
    </message>
    <message>
        <source>Valor fijo</source>
        <translation>Fixed value</translation>
    </message>
    <message>
        <source>En vez del reactivo problema, un valor esperado igual para todos; vacío: ninguno.</source>
        <translation>Instead of the unknown reagent, an expected value that is the same for all; empty: none.</translation>
    </message>
    <message>
        <source>Problema</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>La cantidad de esta línea se sortea para cada alumno entre el mínimo y el máximo.</source>
        <translation>The amount of this line is drawn for each student between the minimum and the maximum.</translation>
    </message>
    <message>
        <source>Mínimo</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Máximo</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Disuelto</source>
        <translation>Dissolved</translation>
    </message>
    <message>
        <source>Un sólido que ya está disuelto en el líquido del reactivo</source>
        <translation>A solid that is already dissolved in the reagent&apos;s liquid</translation>
    </message>
    <message>
        <source>Masa (g)</source>
        <translation>Mass (g)</translation>
    </message>
    <message>
        <source>Volumen (ml)</source>
        <translation>Volume (mL)</translation>
    </message>
    <message>
        <source>Moles de anión</source>
        <translation>Moles of anion</translation>
    </message>
    <message>
        <source>Moles de catión</source>
        <translation>Moles of cation</translation>
    </message>
    <message>
        <source>El nombre de la línea; al elegir la sustancia toma el suyo</source>
        <translation>The line&apos;s name; choosing the substance gives it the substance&apos;s</translation>
    </message>
</context>
<context>
    <name>PracticeSource</name>
    <message>
        <source>campo desconocido.</source>
        <translation>unknown field.</translation>
    </message>
    <message>
        <source>falta este campo.</source>
        <translation>this field is missing.</translation>
    </message>
    <message>
        <source>el número entero está fuera del intervalo permitido.</source>
        <translation>the whole number is outside the allowed range.</translation>
    </message>
    <message>
        <source>debe ser un número entero.</source>
        <translation>must be a whole number.</translation>
    </message>
    <message>
        <source>debe ser un número.</source>
        <translation>must be a number.</translation>
    </message>
    <message>
        <source>debe ser un texto entre comillas.</source>
        <translation>must be a text in quotation marks.</translation>
    </message>
    <message>
        <source>debe ser un color &quot;0xBBGGRR&quot; (azul, verde, rojo en hexadecimal), p. ej. &quot;0xFEFEFE&quot;.</source>
        <translation>must be a colour &quot;0xBBGGRR&quot; (blue, green, red in hexadecimal), e.g. &quot;0xFEFEFE&quot;.</translation>
    </message>
    <message>
        <source>debe ser el identificador de una sustancia, un objeto con &quot;id&quot; o null.</source>
        <translation>must be the identifier of a substance, an object with &quot;id&quot; or null.</translation>
    </message>
    <message>
        <source>debe ser un texto o null.</source>
        <translation>must be a text or null.</translation>
    </message>
    <message>
        <source>debe ser una lista entre corchetes.</source>
        <translation>must be a list in square brackets.</translation>
    </message>
    <message>
        <source>una reacción tiene a lo sumo tres reactivos y tres productos.</source>
        <translation>a reaction has at most three reactants and three products.</translation>
    </message>
    <message>
        <source>aquí no se leen archivos de notas: escriba el documento RTF en el campo.</source>
        <translation>notes files are not read here: write the RTF document in the field.</translation>
    </message>
    <message>
        <source>no existe el archivo de notas %1.</source>
        <translation>the notes file %1 does not exist.</translation>
    </message>
    <message>
        <source>debe ser una fecha &quot;AAAA-MM-DD&quot; o &quot;AAAA-MM-DD hh:mm:ss&quot;.</source>
        <translation>must be a date &quot;YYYY-MM-DD&quot; or &quot;YYYY-MM-DD hh:mm:ss&quot;.</translation>
    </message>
    <message>
        <source>la fecha %1 no tiene la forma &quot;AAAA-MM-DD&quot; o &quot;AAAA-MM-DD hh:mm:ss&quot;.</source>
        <translation>the date %1 is not of the form &quot;YYYY-MM-DD&quot; or &quot;YYYY-MM-DD hh:mm:ss&quot;.</translation>
    </message>
    <message>
        <source>la sustancia %1 es %2, no %3.</source>
        <translation>substance %1 is %2, not %3.</translation>
    </message>
    <message>
        <source>cada línea debe ser un objeto con &quot;component&quot; y &quot;moles&quot;.</source>
        <translation>each line must be an object with &quot;component&quot; and &quot;moles&quot;.</translation>
    </message>
    <message>
        <source>debe ser &quot;pH&quot; o una referencia a una sustancia.</source>
        <translation>must be &quot;pH&quot; or a reference to a substance.</translation>
    </message>
    <message>
        <source>debe ser un objeto entre llaves.</source>
        <translation>must be an object in braces.</translation>
    </message>
    <message>
        <source>línea %1, columna %2</source>
        <translation>line %1, column %2</translation>
    </message>
    <message>
        <source>no es JSON válido (%1).</source>
        <translation>not valid JSON (%1).</translation>
    </message>
    <message>
        <source>no es JSON válido (hay un número demasiado grande).</source>
        <translation>not valid JSON (there is a number too large).</translation>
    </message>
    <message>
        <source>el documento debe ser un objeto JSON entre llaves.</source>
        <translation>the document must be a JSON object in braces.</translation>
    </message>
    <message>
        <source>debe tener de una a tres constantes sucesivas.</source>
        <translation>must have one to three stepwise constants.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Drive</translation>
    </message>
</context>
<context>
    <name>Readings</name>
    <message>
        <source>Gráfica de destilación: %1</source>
        <translation>Distillation graph: %1</translation>
    </message>
    <message>
        <source>Gráfica: %1</source>
        <translation>Graph: %1</translation>
    </message>
    <message>
        <source>Volumen recogido (ml)</source>
        <translation>Volume collected (ml)</translation>
    </message>
    <message>
        <source>Tiempo (s)</source>
        <translation>Time (s)</translation>
    </message>
    <message>
        <source>Temperatura (ºC)</source>
        <translation>Temperature (°C)</translation>
    </message>
    <message>
        <source>Conductividad</source>
        <translation>Conductivity</translation>
    </message>
    <message>
        <source>Masa (g)</source>
        <translation>Mass (g)</translation>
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
        <translation>empty</translation>
    </message>
    <message>
        <source>Recipiente</source>
        <translation>Vessel</translation>
    </message>
    <message>
        <source>Contenido</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>Volumen (ml)</source>
        <translation>Volume (ml)</translation>
    </message>
    <message>
        <source>Temperatura (ºC)</source>
        <translation>Temperature (°C)</translation>
    </message>
    <message>
        <source>Práctica</source>
        <translation>Practice</translation>
    </message>
    <message>
        <source>Informe de la práctica de laboratorio</source>
        <translation>Laboratory practice report</translation>
    </message>
    <message>
        <source>Alumno: %1</source>
        <translation>Student: %1</translation>
    </message>
    <message>
        <source>d &apos;de&apos; MMMM &apos;de&apos; yyyy</source>
        <translation>d MMMM yyyy</translation>
    </message>
    <message>
        <source>Fecha: %1</source>
        <translation>Date: %1</translation>
    </message>
    <message>
        <source>Resultados y conclusiones</source>
        <translation>Results and conclusions</translation>
    </message>
    <message>
        <source>(Sin resultados escritos.)</source>
        <translation>(No results written.)</translation>
    </message>
    <message>
        <source>Cuaderno de laboratorio</source>
        <translation>Lab notebook</translation>
    </message>
    <message>
        <source>(El cuaderno está vacío.)</source>
        <translation>(The notebook is empty.)</translation>
    </message>
    <message>
        <source>Gráficas</source>
        <translation>Graphs</translation>
    </message>
    <message>
        <source>Mesa de trabajo</source>
        <translation>Lab bench</translation>
    </message>
    <message>
        <source>Recipientes</source>
        <translation>Vessels</translation>
    </message>
    <message>
        <source>No se pudo preparar el informe.</source>
        <translation>The report could not be prepared.</translation>
    </message>
    <message>
        <source>No se pudo guardar el informe en «%1»: %2</source>
        <translation>The report could not be saved in “%1”: %2</translation>
    </message>
    <message>
        <source>Respuesta</source>
        <translation>Answer</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Unidad</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>(sin respuesta)</source>
        <translation>(no answer)</translation>
    </message>
    <message>
        <source>Respuestas</source>
        <translation>Answers</translation>
    </message>
    <message>
        <source>Desviación respecto al valor verdadero de cada alumno</source>
        <translation>Deviation from each student&apos;s true value</translation>
    </message>
    <message>
        <source>Alumnos: %1</source>
        <translation>Students: %1</translation>
    </message>
    <message>
        <source>Calificaciones: %1</source>
        <translation>Grades: %1</translation>
    </message>
    <message>
        <source>Alumnos</source>
        <translation>Students</translation>
    </message>
    <message>
        <source>Entregas sin calificar</source>
        <translation>Submissions not graded</translation>
    </message>
    <message>
        <source>Resultados: %1</source>
        <translation>Results: %1</translation>
    </message>
    <message>
        <source>La banda verde es la tolerancia (±%1 %); la línea roja, el valor verdadero.</source>
        <translation>The green band is the tolerance (±%1 %); the red line, the true value.</translation>
    </message>
</context>
<context>
    <name>ReportExport</name>
    <message>
        <source>Titulación: %1</source>
        <translation>Titration: %1</translation>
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
        <translation>%1 names a substance that does not exist (%2)</translation>
    </message>
    <message>
        <source>un contenido de un recipiente</source>
        <translation>a content of a vessel</translation>
    </message>
    <message>
        <source>una fase de un recipiente contiene dos veces la sustancia %1</source>
        <translation>a phase of a vessel contains the substance %1 twice</translation>
    </message>
    <message>
        <source>un recipiente contiene un indicador que no existe (%1)</source>
        <translation>a vessel contains an indicator that does not exist (%1)</translation>
    </message>
    <message>
        <source>la reacción</source>
        <translation>the reaction</translation>
    </message>
    <message>
        <source>el reactivo</source>
        <translation>the reagent</translation>
    </message>
    <message>
        <source>el indicador</source>
        <translation>the indicator</translation>
    </message>
    <message>
        <source>- Formato incompatible -</source>
        <translation>- Incompatible format -</translation>
    </message>
</context>
<context>
    <name>Titration</name>
    <message>
        <source>No esta definido el equipo para titulación</source>
        <translation>The titration equipment is not defined</translation>
    </message>
    <message>
        <source>Titular</source>
        <translation>Titrate</translation>
    </message>
</context>
<context>
    <name>TitrationData</name>
    <message>
        <source>No se pudieron guardar los datos en &quot;%1&quot;: %2</source>
        <translation>The data could not be saved in &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>VesselRecord</name>
    <message>
        <source>Estado de fase incorrecto</source>
        <translation>Wrong phase state</translation>
    </message>
</context>
<context>
    <name>korvo-practice</name>
    <message>
        <source>no se pudo escribir la salida.</source>
        <translation>the output could not be written.</translation>
    </message>
    <message>
        <source>no existe el archivo «%1».</source>
        <translation>the file “%1” does not exist.</translation>
    </message>
    <message>
        <source>1 problema.</source>
        <translation>1 problem.</translation>
    </message>
    <message>
        <source>%1 problemas.</source>
        <translation>%1 problems.</translation>
    </message>
    <message>
        <source>«%1» es un banco guardado; check revisa plantillas de práctica (.krv).</source>
        <translation>“%1” is a saved bench; check checks practice templates (.krv).</translation>
    </message>
    <message>
        <source>%1: sin problemas.</source>
        <translation>%1: no problems.</translation>
    </message>
    <message>
        <source>«%1» no es una práctica incorporada (900-904).</source>
        <translation>“%1” is not a built-in practice (900-904).</translation>
    </message>
    <message>
        <source>la práctica %1 no está en el programa.</source>
        <translation>practice %1 is not in the program.</translation>
    </message>
    <message>
        <source>%1 «%2» no es un banco guardado (.krs1).</source>
        <translation>%1 “%2” is not a saved bench (.krs1).</translation>
    </message>
    <message>
        <source>%1 pasos son demasiados; una ejecución avanza como mucho %2.</source>
        <translation>%1 steps are too many; one run advances at most %2.</translation>
    </message>
    <message>
        <source>la práctica no tiene el reactivo «%1».</source>
        <translation>the practice has no reagent “%1”.</translation>
    </message>
    <message>
        <source>el reactivo «%1» no tiene receta que medir.</source>
        <translation>the reagent “%1” has no recipe to measure.</translation>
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
        <translation>usage:
  korvo-practice dump FILE
      shows the practice of the file as JSON (and the equipment of a saved bench)
  korvo-practice build SOURCE.json OUTPUT.krv
      checks the JSON source of a practice and, if it has no problems, writes the practice
  korvo-practice check FILE
      checks a practice (.krv) or its JSON source and lists all its problems
  korvo-practice builtin N FILE
      writes the built-in practice N (900-904) to the file
  korvo-practice run BENCH.krs1 --steps N -o OUTPUT.krs1 [--every K]
      advances the saved bench N simulation steps (0 to 10000000), as the laboratory&apos;s
      clock does with the burettes closed, and saves the result in OUTPUT.krs1;
      with --every, writes a line at step 0 and every K steps (K, 2K...) with the
      liquid volume, the temperature and the pH (-- if it has none) of each vessel:
        paso 10: Vaso de presipitados 250 ml: 100.00 ml, 95.23 ºC, pH 7.00; Probeta ...
  korvo-practice report BENCH.krs1 -o OUTPUT.pdf
      writes the report of the saved bench as PDF: the practice&apos;s title, the
      results, a picture of the bench and the contents, volume, temperature and pH of
      each vessel
  korvo-practice mix PRACTICE REAGENT=AMOUNT... [--temperature C] [--steps N]
      puts the practice&apos;s reagents (.krv or JSON source), by name, into a large open
      beaker (AMOUNT in ml for liquids and in g for solids), advances N steps (without
      --steps, until it settles) at C ºC (25 without --temperature) and writes one line
      per quantity: volume, temperature, pH, and per substance dissolved FORMULA mol/l,
      solid FORMULA g and gas FORMULA g (what escaped):
        korvo-practice mix practica.json &quot;Ácido clorhídrico 1 M=50&quot; &quot;Carbonato de calcio=1&quot;
  korvo-practice variants PRACTICE.krv --class LIST.csv [--seed N] -o FOLDER
      writes in FOLDER one practice per student of the class list, each with its unknown
      sample drawn (the same with the same seed), and the key clave.csv
  korvo-practice grade SUBMISSIONS --key clave.csv -o notas.csv [--report informe.pdf]
      grades each submission (.krs1) of the folder or ZIP SUBMISSIONS with the key and
      writes the marks to import into Moodle and, with --report, the class report
  korvo-practice --help | --version

Exit status: 0 no problems, 1 problems or errors, 2 wrong usage.
</translation>
    </message>
    <message>
        <source>«%1» es un banco guardado; mix usa una práctica (.krv o fuente JSON).</source>
        <translation>“%1” is a saved bench; mix uses a practice (.krv or JSON source).</translation>
    </message>
    <message>
        <source>«%1» no es un número de pasos válido (de 0 a %2).</source>
        <translation>“%1” is not a valid number of steps (0 to %2).</translation>
    </message>
    <message>
        <source>«%1» no es una temperatura válida (de 0 a 1000 ºC).</source>
        <translation>“%1” is not a valid temperature (0 to 1000 ºC).</translation>
    </message>
    <message>
        <source>«%1» no tiene la forma REACTIVO=CANTIDAD.</source>
        <translation>“%1” is not of the form REAGENT=AMOUNT.</translation>
    </message>
    <message>
        <source>la cantidad de «%1» debe ser un número mayor que 0 (ml o g), con punto decimal.</source>
        <translation>the amount of “%1” must be a number greater than 0 (ml or g), with a decimal point.</translation>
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
        <translation>The bench is empty.</translation>
    </message>
    <message>
        <source>En la mesa: %1.</source>
        <translation>On the bench: %1.</translation>
    </message>
    <message>
        <source>%1 quedó sobre %2.</source>
        <translation>%1 is now on %2.</translation>
    </message>
    <message>
        <source>No hay dónde montar %1.</source>
        <translation>There is nowhere to fit %1.</translation>
    </message>
</context>
<context>
    <name>korvo::CDlgRespuestas</name>
    <message>
        <source>Respuestas</source>
        <translation>Answers</translation>
    </message>
    <message>
        <source>Escriba cada resultado con su unidad. Puede cambiarlos hasta que entregue la práctica.</source>
        <translation>Write each result with its unit. You can change them until you hand in the practice.</translation>
    </message>
    <message>
        <source>&amp;Alumno:</source>
        <translation>&amp;Student:</translation>
    </message>
    <message>
        <source>sin respuesta</source>
        <translation>no answer</translation>
    </message>
    <message>
        <source>Unidad de %1</source>
        <translation>Unit of %1</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>«%1» no es un número (%2). Escriba, por ejemplo, 0,0834 o 8.34e-2.</source>
        <translation>“%1” is not a number (%2). Write, for example, 0.0834 or 8.34e-2.</translation>
    </message>
</context>
<context>
    <name>korvo::CElegirPracticaDlg</name>
    <message>
        <source>Practica</source>
        <translation>Practice</translation>
    </message>
    <message>
        <source>Resumen</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>Archivo</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Guardada</source>
        <translation>Saved</translation>
    </message>
    <message>
        <source>Nivel</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>&amp;Biblioteca de prácticas</source>
        <translation>Practice &amp;library</translation>
    </message>
    <message>
        <source>Las prácticas instaladas con Korvo, con su nivel</source>
        <translation>The practices installed with Korvo, with their level</translation>
    </message>
    <message>
        <source>Prácticas</source>
        <translation>Practices</translation>
    </message>
</context>
<context>
    <name>korvo::CMainFrame</name>
    <message>
        <source>Alto c&amp;ontraste</source>
        <translation>High c&amp;ontrast</translation>
    </message>
    <message>
        <source>Dibuja la mesa con los colores del escritorio y contornos bien contrastados</source>
        <translation>Draws the bench with the desktop&apos;s colours and well-contrasted outlines</translation>
    </message>
    <message>
        <source>&amp;Nombre del alumno:</source>
        <translation>Student&apos;s &amp;name:</translation>
    </message>
    <message>
        <source>Práctica con respuestas</source>
        <translation>Practice with answers</translation>
    </message>
    <message>
        <source>Esta práctica no pide respuestas.</source>
        <translation>This practice asks for no answers.</translation>
    </message>
    <message>
        <source>Entregar</source>
        <translation>Hand in</translation>
    </message>
    <message>
        <source>Entregar: carpeta de las entregas</source>
        <translation>Hand in: folder of the submissions</translation>
    </message>
    <message>
        <source>Ya hay una entrega «%1» en esa carpeta. ¿Desea reemplazarla?</source>
        <translation>There is already a submission “%1” in that folder. Do you want to replace it?</translation>
    </message>
    <message>
        <source>No se pudo guardar la entrega: %1</source>
        <translation>The submission could not be saved: %1</translation>
    </message>
    <message>
        <source>Su práctica está entregada.

Alumno: %1
Archivo: %2</source>
        <translation>Your practice has been handed in.

Student: %1
File: %2</translation>
    </message>
    <message>
        <source>Respuestas: %1 de %2</source>
        <translation>Answers: %1 of %2</translation>
    </message>
    <message>
        <source>Si vuelve a entregarla, se reemplazará esta entrega.</source>
        <translation>If you hand it in again, this submission will be replaced.</translation>
    </message>
</context>
<context>
    <name>korvo::CPreferenciasDlg</name>
    <message>
        <source>Preferencias</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Cada cuántos segundos se guarda una copia de la mesa de trabajo modificada, que se ofrece al volver a abrir Korvo si se cerró sin guardar</source>
        <translation>How many seconds between copies of the modified bench, offered when Korvo is opened again after closing without saving</translation>
    </message>
    <message>
        <source>&amp;Autoguardado cada:</source>
        <translation>&amp;Autosave every:</translation>
    </message>
    <message>
        <source>El del sistema</source>
        <translation>The system&apos;s</translation>
    </message>
    <message>
        <source>El idioma de los menús y las ventanas; el cambio se aplica la próxima vez que se abre Korvo</source>
        <translation>The language of the menus and windows; the change takes effect the next time Korvo is opened</translation>
    </message>
    <message>
        <source>&amp;Idioma:</source>
        <translation>&amp;Language:</translation>
    </message>
    <message>
        <source>El idioma elegido se usa desde la próxima vez que se abre Korvo.</source>
        <translation>The chosen language is used from the next time Korvo is opened.</translation>
    </message>
</context>
<context>
    <name>korvo::CPropiedadesDlg</name>
    <message>
        <source>Composición</source>
        <translation>Composition</translation>
    </message>
</context>
</TS>
