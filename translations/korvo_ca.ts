<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca" sourcelanguage="es">
<context>
    <name>Asistente</name>
    <message>
        <source>Cerrar</source>
        <translation>Tanca</translation>
    </message>
    <message>
        <source>Minimizar</source>
        <translation>Minimitza</translation>
    </message>
    <message>
        <source>Programa de instalación de %1</source>
        <translation>Programa d&apos;instal·lació de %1</translation>
    </message>
    <message>
        <source>Este programa de instalación lo guiará a través de los pasos requeridos para instalar %1 en su computadora</source>
        <translation>Aquest programa d&apos;instal·lació us guiarà pels passos necessaris per instal·lar %1 a l&apos;ordinador</translation>
    </message>
    <message>
        <source>Presione &apos;Siguiente&apos; para continuar</source>
        <translation>Premeu &apos;Següent&apos; per continuar</translation>
    </message>
    <message>
        <source>Acuerdo de licencia</source>
        <translation>Acord de llicència</translation>
    </message>
    <message>
        <source>ACUERDO DE LICENCIA DE SOFTWARE</source>
        <translation>ACORD DE LLICÈNCIA DE PROGRAMARI</translation>
    </message>
    <message>
        <source>Si esta de acuerdo presione &apos;Siguiente&apos; para continuar</source>
        <translation>Si hi esteu d&apos;acord, premeu &apos;Següent&apos; per continuar</translation>
    </message>
    <message>
        <source>Explorar (Alt+E)</source>
        <translation>Explora (Alt+E)</translation>
    </message>
    <message>
        <source>El programa de instalación instalará %1 en la siguiente carpeta</source>
        <translation>El programa d&apos;instal·lació instal·larà %1 a la carpeta següent</translation>
    </message>
    <message>
        <source>Para instalar en esta carpeta presione &apos;Siguiente&apos;. Para instalar en una carpeta diferente presione &apos;Explorar&apos;</source>
        <translation>Per instal·lar-lo en aquesta carpeta premeu &apos;Següent&apos;. Per instal·lar-lo en una altra carpeta premeu &apos;Explora&apos;</translation>
    </message>
    <message>
        <source>Carpeta</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Ruta de instalación</source>
        <translation>Camí d&apos;instal·lació</translation>
    </message>
    <message>
        <source>&amp;Carpeta:</source>
        <translation>&amp;Carpeta:</translation>
    </message>
    <message>
        <source>Aceptar (Intro)</source>
        <translation>D&apos;acord (Retorn)</translation>
    </message>
    <message>
        <source>Cancelar (Esc)</source>
        <translation>Cancel·la (Esc)</translation>
    </message>
    <message>
        <source>Progreso de la instalación</source>
        <translation>Progrés de la instal·lació</translation>
    </message>
    <message>
        <source>Instalando componentes.....</source>
        <translation>S&apos;estan instal·lant els components.....</translation>
    </message>
    <message>
        <source>La instalación no se ha completado.</source>
        <translation>La instal·lació no s&apos;ha completat.</translation>
    </message>
    <message>
        <source>El paquete de instalación está dañado.</source>
        <translation>El paquet d&apos;instal·lació està malmès.</translation>
    </message>
    <message>
        <source>Instalación terminada. Presione &apos;Finalizar&apos; para salir</source>
        <translation>Instal·lació acabada. Premeu &apos;Finalitza&apos; per sortir</translation>
    </message>
    <message>
        <source>Siguiente (Alt+S, Intro)</source>
        <translation>Següent (Alt+S, Retorn)</translation>
    </message>
    <message>
        <source>Cancelar (Alt+C, Esc)</source>
        <translation>Cancel·la (Alt+C, Esc)</translation>
    </message>
    <message>
        <source>Elija una carpeta de instalación.</source>
        <translation>Trieu una carpeta d&apos;instal·lació.</translation>
    </message>
    <message>
        <source>Escriba la ruta completa de la carpeta de instalación, por ejemplo «%1».</source>
        <translation>Escriviu el camí complet de la carpeta d&apos;instal·lació, per exemple «%1».</translation>
    </message>
    <message>
        <source>¿Está seguro de cancelar la instalación?</source>
        <translation>Segur que voleu cancel·lar la instal·lació?</translation>
    </message>
    <message>
        <source>Finalizar (Alt+F, Intro)</source>
        <translation>Finalitza (Alt+F, Retorn)</translation>
    </message>
</context>
<context>
    <name>BenchAccessible</name>
    <message>
        <source>Seleccionar</source>
        <translation>Selecciona</translation>
    </message>
    <message>
        <source>%1 ml de %2 ml</source>
        <translation>%1 ml de %2 ml</translation>
    </message>
    <message>
        <source>entregados %1 ml</source>
        <translation>%1 ml abocats</translation>
    </message>
    <message>
        <source>Apagada</source>
        <translation>Apagada</translation>
    </message>
    <message>
        <source>Nivel %1</source>
        <translation>Nivell %1</translation>
    </message>
    <message>
        <source>Sin avisos</source>
        <translation>Sense avisos</translation>
    </message>
    <message>
        <source>Avisos de la mesa</source>
        <translation>Avisos de la taula</translation>
    </message>
    <message>
        <source>La mesa está vacía</source>
        <translation>La taula és buida</translation>
    </message>
    <message numerus="yes">
        <source>%n piezas en la mesa</source>
        <translation>
            <numerusform>%n peça a la taula</numerusform>
            <numerusform>%n peces a la taula</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BenchDocument</name>
    <message>
        <source>Insertar %1</source>
        <translation>Insereix %1</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Limpiar mesa de trabajo</source>
        <translation>Neteja la taula de treball</translation>
    </message>
    <message>
        <source>Mover</source>
        <translation>Mou</translation>
    </message>
    <message>
        <source>Escribir resultados</source>
        <translation>Escriu els resultats</translation>
    </message>
    <message>
        <source>Respuestas</source>
        <translation>Respostes</translation>
    </message>
    <message>
        <source>Transferir</source>
        <translation>Transvasa</translation>
    </message>
    <message>
        <source>Decantar</source>
        <translation>Decanta</translation>
    </message>
    <message>
        <source>El recipiente está lleno</source>
        <translation>El recipient és ple</translation>
    </message>
    <message>
        <source>El recipiente se ha quedado seco</source>
        <translation>El recipient s&apos;ha quedat sec</translation>
    </message>
</context>
<context>
    <name>BenchFile</name>
    <message>
        <source>un equipo está fuera de la mesa de trabajo (%1, %2)</source>
        <translation>un equip és fora de la taula de treball (%1, %2)</translation>
    </message>
    <message>
        <source>tipo de equipo desconocido (%1)</source>
        <translation>tipus d&apos;equip desconegut (%1)</translation>
    </message>
    <message>
        <source>%1 El archivo anterior no se modificó.</source>
        <translation>%1 El fitxer anterior no s&apos;ha modificat.</translation>
    </message>
    <message>
        <source>los ajustes nombran un equipo que no está en la mesa (%1)</source>
        <translation>la configuració esmenta una peça que no és a la taula (%1)</translation>
    </message>
    <message>
        <source>nivel de parrilla imposible (%1)</source>
        <translation>nivell de placa calefactora impossible (%1)</translation>
    </message>
    <message>
        <source>tara de balanza imposible</source>
        <translation>tara de balança impossible</translation>
    </message>
    <message>
        <source>los ajustes nombran un equipo que no tiene ajustes (%1)</source>
        <translation>la configuració esmenta una peça que no té configuració (%1)</translation>
    </message>
</context>
<context>
    <name>ByteReader</name>
    <message>
        <source>contenidos</source>
        <translation>continguts</translation>
    </message>
    <message>
        <source>indicadores</source>
        <translation>indicadors</translation>
    </message>
    <message>
        <source>el archivo termina antes de tiempo</source>
        <translation>el fitxer s&apos;acaba abans d&apos;hora</translation>
    </message>
    <message>
        <source>archivo dañado</source>
        <translation>fitxer malmès</translation>
    </message>
    <message>
        <source>el archivo contiene un número no válido</source>
        <translation>el fitxer conté un nombre no vàlid</translation>
    </message>
    <message>
        <source>un texto del archivo es más largo que el resto del archivo</source>
        <translation>un text del fitxer és més llarg que la resta del fitxer</translation>
    </message>
    <message>
        <source>el número de %1 declarado (%2) no cabe en el resto del archivo</source>
        <translation>el nombre de %1 declarat (%2) no cap a la resta del fitxer</translation>
    </message>
    <message>
        <source>reacciones</source>
        <translation>reaccions</translation>
    </message>
    <message>
        <source>reactivos</source>
        <translation>reactius</translation>
    </message>
    <message>
        <source>sustancias</source>
        <translation>substàncies</translation>
    </message>
    <message>
        <source>líneas de receta</source>
        <translation>línies de recepta</translation>
    </message>
    <message>
        <source>equipos</source>
        <translation>equips</translation>
    </message>
    <message>
        <source>la sección «%1» no se puede leer: %2</source>
        <translation>la secció «%1» no es pot llegir: %2</translation>
    </message>
    <message>
        <source>muestras problema</source>
        <translation>mostres problema</translation>
    </message>
    <message>
        <source>una muestra problema se refiere a una línea de reactivo que no existe (%1, %2)</source>
        <translation>una mostra problema es refereix a una línia de reactiu que no existeix (%1, %2)</translation>
    </message>
    <message>
        <source>respuestas</source>
        <translation>respostes</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Aceptar</source>
        <translation>D&apos;acord</translation>
    </message>
    <message>
        <source>Ayuda de Korvo</source>
        <translation>Ajuda de Korvo</translation>
    </message>
    <message>
        <source>No hay una dirección web configurada: abre el contenido de la ayuda</source>
        <translation>No hi ha cap adreça web configurada: obre el contingut de l&apos;ajuda</translation>
    </message>
    <message>
        <source>Abre %1</source>
        <translation>Obre %1</translation>
    </message>
    <message>
        <source>Korvo Vol. 1 - Laboratorio virtual de química</source>
        <translation>Korvo Vol. 1 - Laboratori virtual de química</translation>
    </message>
    <message>
        <source>Versión %1. © DANTOR Soft. Todos los derechos reservados.</source>
        <translation>Versió %1. © DANTOR Soft. Tots els drets reservats.</translation>
    </message>
    <message>
        <source>Este programa está protegido por las leyes de derechos de autor</source>
        <translation>Aquest programa està protegit per les lleis de drets d&apos;autor</translation>
    </message>
    <message>
        <source>y por los tratados internacionales. Su reproducción o distribución</source>
        <translation>i pels tractats internacionals. La reproducció o distribució</translation>
    </message>
    <message>
        <source>sin autorización, total o parcial, puede dar lugar a sanciones.</source>
        <translation>sense autorització, total o parcial, pot comportar sancions.</translation>
    </message>
    <message>
        <source>Soporte técnico: consulte la ayuda del programa.</source>
        <translation>Suport tècnic: consulteu l&apos;ajuda del programa.</translation>
    </message>
    <message>
        <source>Soporte técnico: %1</source>
        <translation>Suport tècnic: %1</translation>
    </message>
</context>
<context>
    <name>CArbolCarpetas</name>
    <message>
        <source>Carpetas</source>
        <translation>Carpetes</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Unitats</translation>
    </message>
</context>
<context>
    <name>CChildView</name>
    <message>
        <source>Mesa de trabajo</source>
        <translation>Taula de treball</translation>
    </message>
    <message>
        <source>Decantar: haga clic en el recipiente que recibirá el líquido (Esc cancela).</source>
        <translation>Decanta: feu clic al recipient que rebrà el líquid (Esc cancel·la).</translation>
    </message>
    <message>
        <source>Transferir: haga clic en el recipiente que recibirá todo el contenido (Esc cancela).</source>
        <translation>Transvasa: feu clic al recipient que rebrà tot el contingut (Esc cancel·la).</translation>
    </message>
    <message>
        <source>Recipiente de destino: %1. Pulse Intro para verter o Esc para cancelar.</source>
        <translation>Recipient de destinació: %1. Premeu Retorn per abocar o Esc per cancel·lar.</translation>
    </message>
    <message>
        <source>La bureta quedó en posición de titulación sobre «%1».</source>
        <translation>La bureta ha quedat en posició de valoració sobre «%1».</translation>
    </message>
    <message>
        <source>Las piezas del laboratorio. Espacio elige una pieza, L la lee, la tecla de menú abre sus órdenes.</source>
        <translation>Les peces del laboratori. Espai tria una peça, L la llegeix, la tecla de menú n&apos;obre les ordres.</translation>
    </message>
</context>
<context>
    <name>CDlgGrafica</name>
    <message>
        <source>Texto separado por tabulaciones (*.txt)</source>
        <translation>Text separat per tabulacions (*.txt)</translation>
    </message>
    <message>
        <source>Valores separados por comas (*.csv)</source>
        <translation>Valors separats per comes (*.csv)</translation>
    </message>
    <message>
        <source>Grafica de titulación</source>
        <translation>Gràfica de valoració</translation>
    </message>
    <message>
        <source>&amp;Escala eje X:</source>
        <translation>&amp;Escala de l&apos;eix X:</translation>
    </message>
    <message>
        <source>Guardar datos</source>
        <translation>Desa les dades</translation>
    </message>
    <message>
        <source>&amp;Guardar datos</source>
        <translation>&amp;Desa les dades</translation>
    </message>
    <message>
        <source>&amp;Copiar gráfica</source>
        <translation>&amp;Copia la gràfica</translation>
    </message>
    <message>
        <source>No hay datos que guardar</source>
        <translation>No hi ha dades per desar</translation>
    </message>
    <message>
        <source>Copiado al portapapeles</source>
        <translation>S&apos;ha copiat al porta-retalls</translation>
    </message>
</context>
<context>
    <name>CDlgLecturas</name>
    <message>
        <source>Mueva el ratón sobre la gráfica, o use las flechas, para leer un punto.</source>
        <translation>Moveu el ratolí per sobre de la gràfica, o feu servir les fletxes, per llegir un punt.</translation>
    </message>
    <message>
        <source>Aún no hay lecturas.</source>
        <translation>Encara no hi ha lectures.</translation>
    </message>
</context>
<context>
    <name>CDlgTitulacion</name>
    <message>
        <source>Titulación</source>
        <translation>Valoració</translation>
    </message>
    <message>
        <source>&amp;Lectura:</source>
        <translation>&amp;Lectura:</translation>
    </message>
    <message>
        <source>&amp;Ver grafica</source>
        <translation>&amp;Mostra la gràfica</translation>
    </message>
    <message>
        <source>&amp;Inicializar grafica</source>
        <translation>&amp;Reinicia la gràfica</translation>
    </message>
</context>
<context>
    <name>CElegirPracticaDlg</name>
    <message>
        <source>Abrir práctica</source>
        <translation>Obre una pràctica</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel·la</translation>
    </message>
    <message>
        <source>&amp;Abrir</source>
        <translation>&amp;Obre</translation>
    </message>
    <message>
        <source>Ca&amp;rpetas:</source>
        <translation>Ca&amp;rpetes:</translation>
    </message>
    <message>
        <source>&amp;Prácticas:</source>
        <translation>&amp;Pràctiques:</translation>
    </message>
    <message>
        <source>Seleccione la práctica a iniciar</source>
        <translation>Seleccioneu la pràctica que voleu iniciar</translation>
    </message>
    <message>
        <source>Seleccione la práctica a abrir</source>
        <translation>Seleccioneu la pràctica que voleu obrir</translation>
    </message>
</context>
<context>
    <name>CFase</name>
    <message>
        <source>Solido</source>
        <translation>Sòlid</translation>
    </message>
    <message>
        <source>Liquido</source>
        <translation>Líquid</translation>
    </message>
    <message>
        <source>Gaseoso</source>
        <translation>Gasós</translation>
    </message>
    <message>
        <source>Disolución</source>
        <translation>Dissolució</translation>
    </message>
    <message>
        <source>En solución</source>
        <translation>En dissolució</translation>
    </message>
</context>
<context>
    <name>CGraficaTitulacion</name>
    <message>
        <source>Grafica de titulación</source>
        <translation>Gràfica de valoració</translation>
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
        <translation>Error de lectura!</translation>
    </message>
    <message>
        <source>Not a valid BMP File</source>
        <translation>No és un fitxer BMP vàlid</translation>
    </message>
    <message>
        <source>Unknown BMP header size</source>
        <translation>Mida de capçalera BMP desconeguda</translation>
    </message>
    <message>
        <source>This is a compressed file.</source>
        <translation>És un fitxer comprimit.</translation>
    </message>
    <message>
        <source>Bad pixel data offset</source>
        <translation>Desplaçament de les dades de píxels incorrecte</translation>
    </message>
    <message>
        <source>Corrupt palette</source>
        <translation>Paleta malmesa</translation>
    </message>
    <message>
        <source>Memory alloc Failed</source>
        <translation>No s&apos;ha pogut reservar memòria</translation>
    </message>
    <message>
        <source>Read Error</source>
        <translation>Error de lectura</translation>
    </message>
    <message>
        <source>Can&apos;t open file for reading :
</source>
        <translation>No es pot obrir el fitxer per llegir-lo:
</translation>
    </message>
</context>
<context>
    <name>CKorvoApp</name>
    <message>
        <source>No se encontró el archivo de práctica.</source>
        <translation>No s&apos;ha trobat el fitxer de pràctica.</translation>
    </message>
    <message>
        <source>La práctica %1 no está disponible.</source>
        <translation>La pràctica %1 no està disponible.</translation>
    </message>
    <message>
        <source>No se pudo preparar la práctica. %1</source>
        <translation>No s&apos;ha pogut preparar la pràctica. %1</translation>
    </message>
</context>
<context>
    <name>CLlaveBureta</name>
    <message>
        <source>Llave de la bureta</source>
        <translation>Clau de la bureta</translation>
    </message>
    <message>
        <source>Arrastre la manija hacia arriba para abrir la llave (flechas arriba y abajo)</source>
        <translation>Arrossegueu la maneta cap amunt per obrir la clau (fletxes amunt i avall)</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>Preparado</source>
        <translation>A punt</translation>
    </message>
    <message>
        <source>Practica de química (*.krs1)</source>
        <translation>Pràctica de química (*.krs1)</translation>
    </message>
    <message>
        <source>Notas de la práctica</source>
        <translation>Notes de la pràctica</translation>
    </message>
    <message>
        <source>Cambiar rótulo</source>
        <translation>Canvia el rètol</translation>
    </message>
    <message>
        <source>&amp;Iniciar práctica</source>
        <translation>&amp;Inicia una pràctica</translation>
    </message>
    <message>
        <source>&amp;Abrir práctica</source>
        <translation>&amp;Obre una pràctica</translation>
    </message>
    <message>
        <source>&amp;Guardar práctica</source>
        <translation>&amp;Desa la pràctica</translation>
    </message>
    <message>
        <source>&amp;Exportar informe…</source>
        <translation>&amp;Exporta l&apos;informe…</translation>
    </message>
    <message>
        <source>&amp;Limpiar mesa de trabajo</source>
        <translation>&amp;Neteja la taula de treball</translation>
    </message>
    <message>
        <source>&amp;Salir</source>
        <translation>&amp;Surt</translation>
    </message>
    <message>
        <source>&amp;Deshacer</source>
        <translation>&amp;Desfés</translation>
    </message>
    <message>
        <source>&amp;Rehacer</source>
        <translation>&amp;Refés</translation>
    </message>
    <message>
        <source>&amp;Preferencias…</source>
        <translation>&amp;Preferències…</translation>
    </message>
    <message>
        <source>Barra de &amp;herramientas</source>
        <translation>Barra d&apos;&amp;eines</translation>
    </message>
    <message>
        <source>Barra de &amp;velocidad</source>
        <translation>Barra de &amp;velocitat</translation>
    </message>
    <message>
        <source>Barra de &amp;estado</source>
        <translation>Barra d&apos;e&amp;stat</translation>
    </message>
    <message>
        <source>&amp;Propiedades</source>
        <translation>&amp;Propietats</translation>
    </message>
    <message>
        <source>&amp;Anotar lecturas</source>
        <translation>A&amp;nota les lectures</translation>
    </message>
    <message>
        <source>&amp;Cuaderno de laboratorio</source>
        <translation>&amp;Quadern de laboratori</translation>
    </message>
    <message>
        <source>&amp;Agua</source>
        <translation>&amp;Aigua</translation>
    </message>
    <message>
        <source>&amp;Reactivo</source>
        <translation>&amp;Reactiu</translation>
    </message>
    <message>
        <source>&amp;Indicadores</source>
        <translation>&amp;Indicadors</translation>
    </message>
    <message>
        <source>&amp;Decantar</source>
        <translation>&amp;Decanta</translation>
    </message>
    <message>
        <source>&amp;Transferir</source>
        <translation>&amp;Transvasa</translation>
    </message>
    <message>
        <source>&amp;Acerca de Korvo...</source>
        <translation>&amp;Quant a Korvo...</translation>
    </message>
    <message>
        <source>&amp;Contenido</source>
        <translation>&amp;Contingut</translation>
    </message>
    <message>
        <source>Siguiente sección</source>
        <translation>Secció següent</translation>
    </message>
    <message>
        <source>Sección anterior</source>
        <translation>Secció anterior</translation>
    </message>
    <message>
        <source>&amp;Archivo</source>
        <translation>&amp;Fitxer</translation>
    </message>
    <message>
        <source>E&amp;ditor de prácticas…</source>
        <translation>Editor de &amp;pràctiques…</translation>
    </message>
    <message>
        <source>&amp;Edición</source>
        <translation>&amp;Edita</translation>
    </message>
    <message>
        <source>&amp;Ver</source>
        <translation>&amp;Visualitza</translation>
    </message>
    <message>
        <source>&amp;Equipo</source>
        <translation>E&amp;quipament</translation>
    </message>
    <message>
        <source>&amp;Reactivos</source>
        <translation>&amp;Reactius</translation>
    </message>
    <message>
        <source>&amp;Procesos</source>
        <translation>&amp;Processos</translation>
    </message>
    <message>
        <source>Ay&amp;uda</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>Barra de herramientas</source>
        <translation>Barra d&apos;eines</translation>
    </message>
    <message>
        <source>Velocidad de simulación</source>
        <translation>Velocitat de la simulació</translation>
    </message>
    <message>
        <source>Velocidad de simulación: </source>
        <translation>Velocitat de la simulació: </translation>
    </message>
    <message>
        <source>Velocidad de simulación: de 1 (lenta) a 5 (rápida)</source>
        <translation>Velocitat de la simulació: d&apos;1 (lenta) a 5 (ràpida)</translation>
    </message>
    <message>
        <source>DESP</source>
        <translation>DESP</translation>
    </message>
    <message>
        <source>MAY</source>
        <translation>MAJ</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>&amp;Deshacer %1</source>
        <translation>&amp;Desfés %1</translation>
    </message>
    <message>
        <source>&amp;Rehacer %1</source>
        <translation>&amp;Refés %1</translation>
    </message>
    <message>
        <source>Korvo - %1[*]</source>
        <translation>Korvo - %1[*]</translation>
    </message>
    <message>
        <source>Practica</source>
        <translation>Pràctica</translation>
    </message>
    <message>
        <source>¿Desea guardar sus cambios?</source>
        <translation>Voleu desar els canvis?</translation>
    </message>
    <message>
        <source>Korvo se cerró sin guardar la mesa de trabajo. ¿Desea recuperarla?</source>
        <translation>Korvo es va tancar sense desar la taula de treball. La voleu recuperar?</translation>
    </message>
    <message>
        <source>%1

El archivo de recuperación se conservó como «%2».</source>
        <translation>%1

El fitxer de recuperació s&apos;ha conservat com a «%2».</translation>
    </message>
    <message>
        <source>Se recuperó la sesión.</source>
        <translation>S&apos;ha recuperat la sessió.</translation>
    </message>
    <message>
        <source>No se encontró el archivo «%1».</source>
        <translation>No s&apos;ha trobat el fitxer «%1».</translation>
    </message>
    <message>
        <source>Guardar práctica</source>
        <translation>Desa la pràctica</translation>
    </message>
    <message>
        <source>Exportar informe</source>
        <translation>Exporta l&apos;informe</translation>
    </message>
    <message>
        <source>&amp;Nombre del alumno:</source>
        <translation>&amp;Nom de l&apos;alumne:</translation>
    </message>
    <message>
        <source>Documento PDF (*.pdf)</source>
        <translation>Document PDF (*.pdf)</translation>
    </message>
    <message>
        <source>E&amp;ntregar…</source>
        <translation>&amp;Lliura…</translation>
    </message>
    <message>
        <source>Guarda la práctica con su nombre, sus respuestas y el cuaderno para entregarla</source>
        <translation>Desa la pràctica amb el vostre nom, les respostes i el quadern per lliurar-la</translation>
    </message>
    <message>
        <source>&amp;Respuestas…</source>
        <translation>Res&amp;postes…</translation>
    </message>
    <message>
        <source>Escribe los resultados que pide la práctica</source>
        <translation>Escriviu els resultats que demana la pràctica</translation>
    </message>
    <message>
        <source>Re&amp;sultados</source>
        <translation>Re&amp;sultats</translation>
    </message>
</context>
<context>
    <name>CNotasView</name>
    <message>
        <source>Marco teórico</source>
        <translation>Marc teòric</translation>
    </message>
    <message>
        <source>Procedimiento</source>
        <translation>Procediment</translation>
    </message>
    <message>
        <source>Resultados y conclusiones</source>
        <translation>Resultats i conclusions</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Imprimeix</translation>
    </message>
    <message>
        <source>Notas de la práctica</source>
        <translation>Notes de la pràctica</translation>
    </message>
</context>
<context>
    <name>CPropiedadesDlg</name>
    <message>
        <source>Propiedades</source>
        <translation>Propietats</translation>
    </message>
    <message>
        <source>&amp;Rotulo:</source>
        <translation>&amp;Rètol:</translation>
    </message>
    <message>
        <source>Volumen:%1 ml</source>
        <translation>Volum: %1 ml</translation>
    </message>
    <message>
        <source>Temperatura: %1</source>
        <translation>Temperatura: %1</translation>
    </message>
    <message>
        <source>pH: %1</source>
        <translation>pH: %1</translation>
    </message>
    <message>
        <source>Reactivo</source>
        <translation>Reactiu</translation>
    </message>
    <message>
        <source>Moles</source>
        <translation>Mols</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Massa</translation>
    </message>
    <message>
        <source>Volumen</source>
        <translation>Volum</translation>
    </message>
    <message>
        <source>Estado</source>
        <translation>Estat</translation>
    </message>
    <message>
        <source>Fase</source>
        <translation>Fase</translation>
    </message>
    <message>
        <source>&amp;Composición:</source>
        <translation>&amp;Composició:</translation>
    </message>
    <message>
        <source>&amp;Mostrar Iones</source>
        <translation>&amp;Mostra els ions</translation>
    </message>
    <message>
        <source>El recipiente se ha quedado seco</source>
        <translation>El recipient s&apos;ha quedat sec</translation>
    </message>
</context>
<context>
    <name>CRecipiente</name>
    <message>
        <source>La cantidad requerida no cabe en el equipo</source>
        <translation>La quantitat demanada no cap a l&apos;equip</translation>
    </message>
</context>
<context>
    <name>Carga</name>
    <message>
        <source>El paquete de instalación está dañado.</source>
        <translation>El paquet d&apos;instal·lació està malmès.</translation>
    </message>
    <message>
        <source>El archivo de instalación no contiene un archivo ZIP válido.</source>
        <translation>El fitxer d&apos;instal·lació no conté cap fitxer ZIP vàlid.</translation>
    </message>
    <message>
        <source>El archivo ZIP de instalación está dañado.</source>
        <translation>El fitxer ZIP d&apos;instal·lació està malmès.</translation>
    </message>
    <message>
        <source>El archivo ZIP de instalación está vacío.</source>
        <translation>El fitxer ZIP d&apos;instal·lació és buit.</translation>
    </message>
    <message>
        <source>El archivo ZIP de instalación ocupa varios discos.</source>
        <translation>El fitxer ZIP d&apos;instal·lació ocupa diversos discos.</translation>
    </message>
    <message>
        <source>El archivo ZIP de instalación usa un método de compresión desconocido.</source>
        <translation>El fitxer ZIP d&apos;instal·lació fa servir un mètode de compressió desconegut.</translation>
    </message>
    <message>
        <source>No se puede abrir el contenido del archivo ZIP.</source>
        <translation>No es pot obrir el contingut del fitxer ZIP.</translation>
    </message>
    <message>
        <source>No se puede escribir el archivo temporal.</source>
        <translation>No es pot escriure el fitxer temporal.</translation>
    </message>
    <message>
        <source>La suma de control del archivo ZIP de instalación no coincide.</source>
        <translation>La suma de control del fitxer ZIP d&apos;instal·lació no coincideix.</translation>
    </message>
    <message>
        <source>No se puede leer el archivo temporal.</source>
        <translation>No es pot llegir el fitxer temporal.</translation>
    </message>
    <message>
        <source>Descomprimiendo....</source>
        <translation>S&apos;està descomprimint....</translation>
    </message>
    <message>
        <source>No se puede crear un archivo temporal.</source>
        <translation>No es pot crear un fitxer temporal.</translation>
    </message>
    <message>
        <source>No se puede leer el programa de instalación.</source>
        <translation>No es pot llegir el programa d&apos;instal·lació.</translation>
    </message>
    <message>
        <source>El programa de instalación no lleva ningún paquete o está dañado.</source>
        <translation>El programa d&apos;instal·lació no porta cap paquet o està malmès.</translation>
    </message>
    <message>
        <source>Procesando....</source>
        <translation>S&apos;està processant....</translation>
    </message>
</context>
<context>
    <name>ClassCommands</name>
    <message>
        <source>no existe el archivo «%1».</source>
        <translation>no existeix el fitxer «%1».</translation>
    </message>
    <message>
        <source>«%1» es un banco guardado; las variantes se hacen de una plantilla de práctica (.krv).</source>
        <translation>«%1» és una taula desada; les variants es fan d&apos;una plantilla de pràctica (.krv).</translation>
    </message>
    <message>
        <source>la práctica no declara ninguna respuesta (&quot;answers&quot;): no habría nada que calificar.</source>
        <translation>la pràctica no declara cap resposta (&quot;answers&quot;): no hi hauria res a qualificar.</translation>
    </message>
    <message>
        <source>es la variante de un alumno (%1); las variantes se hacen de la práctica del profesor.</source>
        <translation>és la variant d&apos;un alumne (%1); les variants es fan de la pràctica del professor.</translation>
    </message>
    <message>
        <source>No se escribió nada.</source>
        <translation>No s&apos;ha escrit res.</translation>
    </message>
    <message>
        <source>no se pudo crear la carpeta «%1».</source>
        <translation>no s&apos;ha pogut crear la carpeta «%1».</translation>
    </message>
    <message>
        <source>%1 variantes en «%2» y la clave en «%3» (semilla %4).</source>
        <translation>%1 variants a «%2» i la clau a «%3» (llavor %4).</translation>
    </message>
    <message>
        <source>no es un banco guardado (.krs1).</source>
        <translation>no és una taula desada (.krs1).</translation>
    </message>
    <message>
        <source>el archivo está dañado: %1</source>
        <translation>el fitxer està malmès: %1</translation>
    </message>
    <message>
        <source>no es un archivo ZIP que se pueda leer.</source>
        <translation>no és un fitxer ZIP que es pugui llegir.</translation>
    </message>
    <message>
        <source>tiene demasiadas entradas; se leyeron las primeras %1.</source>
        <translation>té massa entrades; se n&apos;han llegit les primeres %1.</translation>
    </message>
    <message>
        <source>una entrada del ZIP está dañada.</source>
        <translation>una entrada del ZIP està malmesa.</translation>
    </message>
    <message>
        <source>no es una entrega (.krs1); se omite.</source>
        <translation>no és un lliurament (.krs1); s&apos;omet.</translation>
    </message>
    <message>
        <source>es demasiado grande para ser una entrega.</source>
        <translation>és massa gran per ser un lliurament.</translation>
    </message>
    <message>
        <source>no se puede descomprimir (¿protegido con contraseña?).</source>
        <translation>no es pot descomprimir (protegit amb contrasenya?).</translation>
    </message>
    <message>
        <source>no se puede descomprimir: el ZIP está dañado.</source>
        <translation>no es pot descomprimir: el ZIP està malmès.</translation>
    </message>
    <message>
        <source>no es una entrega (.krs1 o .zip); se omite.</source>
        <translation>no és un lliurament (.krs1 o .zip); s&apos;omet.</translation>
    </message>
    <message>
        <source>no se encontró.</source>
        <translation>no s&apos;ha trobat.</translation>
    </message>
    <message>
        <source>es un enlace, no un archivo; se omite.</source>
        <translation>és un enllaç, no un fitxer; s&apos;omet.</translation>
    </message>
    <message>
        <source>no es un archivo normal; se omite.</source>
        <translation>no és un fitxer normal; s&apos;omet.</translation>
    </message>
    <message>
        <source>Alumno</source>
        <translation>Alumne</translation>
    </message>
    <message>
        <source>Identificador</source>
        <translation>Identificador</translation>
    </message>
    <message>
        <source>Esperado</source>
        <translation>Esperat</translation>
    </message>
    <message>
        <source>Nota</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>varias entregas</source>
        <translation>diversos lliuraments</translation>
    </message>
    <message>
        <source>sin entrega</source>
        <translation>sense lliurament</translation>
    </message>
    <message>
        <source>no existe «%1».</source>
        <translation>no existeix «%1».</translation>
    </message>
    <message>
        <source>no corresponde a ningún alumno de la clave (%1, «%2»).</source>
        <translation>no correspon a cap alumne de la clau (%1, «%2»).</translation>
    </message>
    <message>
        <source>%1 (%2) tiene varias entregas: %3; no se calificó ninguna.</source>
        <translation>%1 (%2) té diversos lliuraments: %3; no se n&apos;ha qualificat cap.</translation>
    </message>
    <message>
        <source>%1 (%2): %3. %4</source>
        <translation>%1 (%2): %3. %4</translation>
    </message>
    <message>
        <source>[reconocido por el nombre]</source>
        <translation>[reconegut pel nom]</translation>
    </message>
    <message>
        <source>%1 (%2): sin entrega.</source>
        <translation>%1 (%2): sense lliurament.</translation>
    </message>
    <message>
        <source>%1 calificados, %2 sin entrega, %3 problema; notas en «%4».</source>
        <translation>%1 qualificats, %2 sense lliurament, %3 problema; notes a «%4».</translation>
    </message>
    <message>
        <source>%1 calificados, %2 sin entrega, %3 problemas; notas en «%4».</source>
        <translation>%1 qualificats, %2 sense lliurament, %3 problemes; notes a «%4».</translation>
    </message>
</context>
<context>
    <name>ClassKey</name>
    <message>
        <source>el intervalo de la muestra problema de «%1» debe ir de un número positivo a otro mayor.</source>
        <translation>l&apos;interval de la mostra problema de «%1» ha d&apos;anar d&apos;un nombre positiu a un altre de més gran.</translation>
    </message>
    <message>
        <source>la práctica no tiene ninguna muestra problema (una línea de reactivo con &quot;unknown&quot;): todas las variantes serían iguales.</source>
        <translation>la pràctica no té cap mostra problema (una línia de reactiu amb &quot;unknown&quot;): totes les variants serien iguals.</translation>
    </message>
    <message>
        <source>la respuesta «%1» se refiere a «%2», que no es un reactivo con muestra problema.</source>
        <translation>la resposta «%1» es refereix a «%2», que no és un reactiu amb mostra problema.</translation>
    </message>
    <message>
        <source>el archivo es demasiado grande para ser una clave.</source>
        <translation>el fitxer és massa gran per ser una clau.</translation>
    </message>
    <message>
        <source>la clave está vacía.</source>
        <translation>la clau és buida.</translation>
    </message>
    <message>
        <source>línea 1: falta la columna «%1»; ¿es la clave.csv que escribió variants?</source>
        <translation>línia 1: hi falta la columna «%1»; és la clave.csv que va escriure variants?</translation>
    </message>
    <message>
        <source>línea 1: falta la columna «%1».</source>
        <translation>línia 1: hi falta la columna «%1».</translation>
    </message>
    <message>
        <source>línea 1: la clave no tiene ninguna columna «Esperado: …»: la práctica no pide respuestas.</source>
        <translation>línia 1: la clau no té cap columna «Esperado: …»: la pràctica no demana respostes.</translation>
    </message>
    <message>
        <source>línea %1: falta el identificador del alumno.</source>
        <translation>línia %1: hi falta l&apos;identificador de l&apos;alumne.</translation>
    </message>
    <message>
        <source>línea %1: el identificador «%2» ya está en otra fila.</source>
        <translation>línia %1: l&apos;identificador «%2» ja és en una altra fila.</translation>
    </message>
    <message>
        <source>línea %1: «%2» no es un número («%3»).</source>
        <translation>línia %1: «%2» no és un nombre («%3»).</translation>
    </message>
    <message>
        <source>línea %1: «%2» no es una tolerancia (p. ej. «2 %» o «0.005»).</source>
        <translation>línia %1: «%2» no és una tolerància (p. ex. «2 %» o «0.005»).</translation>
    </message>
    <message>
        <source>la clave no tiene ningún alumno.</source>
        <translation>la clau no té cap alumne.</translation>
    </message>
</context>
<context>
    <name>ClassList</name>
    <message>
        <source>línea %1: %2</source>
        <translation>línia %1: %2</translation>
    </message>
    <message>
        <source>unas comillas abiertas no se cierran.</source>
        <translation>unes cometes obertes no es tanquen.</translation>
    </message>
    <message>
        <source>hay texto después de unas comillas de cierre.</source>
        <translation>hi ha text després d&apos;unes cometes de tancament.</translation>
    </message>
    <message>
        <source>el archivo es demasiado grande para ser una lista de clase.</source>
        <translation>el fitxer és massa gran per ser una llista de classe.</translation>
    </message>
    <message>
        <source>no es un archivo de texto (contiene bytes nulos).</source>
        <translation>no és un fitxer de text (conté bytes nuls).</translation>
    </message>
    <message>
        <source>el archivo está vacío: falta la fila de encabezados.</source>
        <translation>el fitxer és buit: hi falta la fila de capçaleres.</translation>
    </message>
    <message>
        <source>falta la columna del identificador (por ejemplo «Número de ID», «DNI» o «Dirección de correo») en la fila de encabezados.</source>
        <translation>hi falta la columna de l&apos;identificador (per exemple «Número de ID», «DNI» o «Dirección de correo») a la fila de capçaleres.</translation>
    </message>
    <message>
        <source>falta la columna «Nombre» en la fila de encabezados.</source>
        <translation>hi falta la columna «Nombre» a la fila de capçaleres.</translation>
    </message>
    <message>
        <source>la fila tiene %1 campos y hacen falta %2.</source>
        <translation>la fila té %1 camps i en calen %2.</translation>
    </message>
    <message>
        <source>falta el identificador del alumno.</source>
        <translation>hi falta l&apos;identificador de l&apos;alumne.</translation>
    </message>
    <message>
        <source>falta el nombre del alumno.</source>
        <translation>hi falta el nom de l&apos;alumne.</translation>
    </message>
    <message>
        <source>el identificador tiene caracteres de control.</source>
        <translation>l&apos;identificador té caràcters de control.</translation>
    </message>
    <message>
        <source>el identificador «%1» ya está en otra fila.</source>
        <translation>l&apos;identificador «%1» ja és en una altra fila.</translation>
    </message>
    <message>
        <source>la lista no tiene ningún alumno (solo la fila de encabezados).</source>
        <translation>la llista no té cap alumne (només la fila de capçaleres).</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Idioma desconocido: «%1» (puede ser %2).</source>
        <translation>Idioma desconegut: «%1» (pot ser %2).</translation>
    </message>
    <message>
        <source>Opción desconocida: %1</source>
        <translation>Opció desconeguda: %1</translation>
    </message>
    <message>
        <source>Solo se puede abrir un archivo a la vez.</source>
        <translation>Només es pot obrir un fitxer alhora.</translation>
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
        <translation>Ús: korvo [opcions] [FITXER]

Obre Korvo, el laboratori virtual de química.

  FITXER                   una pràctica desada (.krs1) o una plantilla de pràctica (.krv)
  --editar [FITXER]        obre l&apos;editor de pràctiques (amb una plantilla .krv)
  --idioma CODI            la interfície en aquest idioma (es, en, ca, gl, eu)
  -Embedding, -Automation  no mostris la pantalla de presentació
  -h, --help               mostra aquesta ajuda
  --version                mostra la versió
</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>&amp;Matraz bola</source>
        <translation>Matràs de fons &amp;rodó</translation>
    </message>
    <message>
        <source>&amp;Reactor</source>
        <translation>R&amp;eactor</translation>
    </message>
    <message>
        <source>&amp;Volumetrica de 10 ml</source>
        <translation>&amp;Aforada de 10 ml</translation>
    </message>
    <message>
        <source>&amp;Graduada de 10 ml</source>
        <translation>&amp;Graduada de 10 ml</translation>
    </message>
    <message>
        <source>&amp;Tubo de ensaye</source>
        <translation>&amp;Tub d&apos;assaig</translation>
    </message>
    <message>
        <source>p&amp;Hmetro</source>
        <translation>p&amp;H-metre</translation>
    </message>
    <message>
        <source>&amp;Termómetro</source>
        <translation>&amp;Termòmetre</translation>
    </message>
    <message>
        <source>&amp;Conductímetro</source>
        <translation>&amp;Conductímetre</translation>
    </message>
    <message>
        <source>&amp;Balanza</source>
        <translation>&amp;Balança</translation>
    </message>
    <message>
        <source>&amp;Mechero Bunsen</source>
        <translation>&amp;Bec Bunsen</translation>
    </message>
    <message>
        <source>&amp;Parrilla</source>
        <translation>&amp;Placa calefactora</translation>
    </message>
    <message>
        <source>&amp;Baño de hielo</source>
        <translation>Bany de &amp;gel</translation>
    </message>
    <message>
        <source>&amp;Agitador de vidrio</source>
        <translation>&amp;Agitador de vidre</translation>
    </message>
    <message>
        <source>&amp;Vidrio de reloj</source>
        <translation>Vidre de re&amp;llotge</translation>
    </message>
    <message>
        <source>Cápsula de &amp;porcelana</source>
        <translation>Càpsula de &amp;porcellana</translation>
    </message>
    <message>
        <source>&amp;Calorímetro</source>
        <translation>&amp;Calorímetre</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio un vaso de precipitados de 250 ml
Vaso pp 250 ml</source>
        <translation>Insereix al laboratori un vas de precipitats de 250 ml
Vas pp 250 ml</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio un vaso de precipitados de 100 ml
Vaso pp 100 ml</source>
        <translation>Insereix al laboratori un vas de precipitats de 100 ml
Vas pp 100 ml</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio un vaso de precipitados de 600 ml
Vaso pp 600 ml</source>
        <translation>Insereix al laboratori un vas de precipitats de 600 ml
Vas pp 600 ml</translation>
    </message>
    <message>
        <source>Agrega agua al material seleccionado
Agua</source>
        <translation>Afegeix aigua al material seleccionat
Aigua</translation>
    </message>
    <message>
        <source>Agrega reactivo al material seleccionado
Reactivo</source>
        <translation>Afegeix reactiu al material seleccionat
Reactiu</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio un mechero bunsen
Mechero</source>
        <translation>Insereix al laboratori un bec Bunsen
Bec Bunsen</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio un termometro
Termómetro</source>
        <translation>Insereix al laboratori un termòmetre
Termòmetre</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio un Agitador
Agitador</source>
        <translation>Insereix al laboratori un agitador
Agitador</translation>
    </message>
    <message>
        <source>Transfiere el liquido de un recipiente a otro
Decantar</source>
        <translation>Transvasa el líquid d&apos;un recipient a un altre
Decanta</translation>
    </message>
    <message>
        <source>Transfiere todo el contenido de un recipiente a otro
Transferir</source>
        <translation>Transvasa tot el contingut d&apos;un recipient a un altre
Transvasa</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio un pHmetro
pHmetro</source>
        <translation>Insereix al laboratori un pH-metre
pH-metre</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio una bureta de 50 ml
Bureta de 50 ml</source>
        <translation>Insereix al laboratori una bureta de 50 ml
Bureta de 50 ml</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio una bureta de 10 ml
Bureta de 10 ml</source>
        <translation>Insereix al laboratori una bureta de 10 ml
Bureta de 10 ml</translation>
    </message>
    <message>
        <source>Abre un archivo de práctica
Seleccione la práctica a abrir</source>
        <translation>Obre un fitxer de pràctica
Seleccioneu la pràctica que voleu obrir</translation>
    </message>
    <message>
        <source>Despliega una ventana con las propiedades del material seleccionado
Propiedades</source>
        <translation>Obre una finestra amb les propietats del material seleccionat
Propietats</translation>
    </message>
    <message>
        <source>Agrega unas gotas del indicador especificado al material
Indicadores</source>
        <translation>Afegeix unes gotes de l&apos;indicador triat al material
Indicadors</translation>
    </message>
    <message>
        <source>Inserta un matraz bola en el laboratorio
Matraz bola</source>
        <translation>Insereix al laboratori un matràs de fons rodó
Matràs de fons rodó</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio un matraz erlenmeyer de 100 ml
Matraz 100 ml</source>
        <translation>Insereix al laboratori un matràs Erlenmeyer de 100 ml
Matràs 100 ml</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio un matraz erlenmeyer de 250 ml
Matraz 250 ml</source>
        <translation>Insereix al laboratori un matràs Erlenmeyer de 250 ml
Matràs 250 ml</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio una probeta de 10 ml
Probeta 10 ml</source>
        <translation>Insereix al laboratori una proveta de 10 ml
Proveta 10 ml</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio una probeta de 100 ml
Probeta 100 ml</source>
        <translation>Insereix al laboratori una proveta de 100 ml
Proveta 100 ml</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio una pipeta volumétrica de 10 ml
Pipeta volumétrica de 10 ml</source>
        <translation>Insereix al laboratori una pipeta aforada de 10 ml
Pipeta aforada de 10 ml</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio una pipeta graduada de 10 ml
Pipeta graduada de 10 ml</source>
        <translation>Insereix al laboratori una pipeta graduada de 10 ml
Pipeta graduada de 10 ml</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio un conductimetro
Conductímetro</source>
        <translation>Insereix al laboratori un conductímetre
Conductímetre</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio una parrilla
Parrilla</source>
        <translation>Insereix al laboratori una placa calefactora
Placa calefactora</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio un tubo de ensaye
Tubo de ensaye</source>
        <translation>Insereix al laboratori un tub d&apos;assaig
Tub d&apos;assaig</translation>
    </message>
    <message>
        <source>Guarda la practica
Guardar</source>
        <translation>Desa la pràctica
Desa</translation>
    </message>
    <message>
        <source>Crera una nueva práctica a partir de un archivo krv
Seleccione la práctica a iniciar</source>
        <translation>Crea una pràctica nova a partir d&apos;un fitxer krv
Seleccioneu la pràctica que voleu iniciar</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio una balanza
Balanza</source>
        <translation>Insereix al laboratori una balança
Balança</translation>
    </message>
    <message>
        <source>Inserat en el laboratorio un vidrio de relog de 50 ml
Vidrio de relog</source>
        <translation>Insereix al laboratori un vidre de rellotge de 50 ml
Vidre de rellotge</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio una cápsula de porcelana
Cápsula de porcelana</source>
        <translation>Insereix al laboratori una càpsula de porcellana
Càpsula de porcellana</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio un calorímetro
Calorímetro</source>
        <translation>Insereix al laboratori un calorímetre
Calorímetre</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio un baño de hielo
Baño de hielo</source>
        <translation>Insereix al laboratori un bany de gel
Bany de gel</translation>
    </message>
    <message>
        <source>Inserta un matraz para reacciones entre gases en el laboratorio
Matraz gases</source>
        <translation>Insereix al laboratori un matràs per a reaccions entre gasos
Matràs de gasos</translation>
    </message>
    <message>
        <source>Elimina todo el equipo del área de trabajo
Limpiar</source>
        <translation>Retira tot l&apos;equip de la taula de treball
Neteja</translation>
    </message>
    <message>
        <source>Sale de la aplicación; pregunta si desea guardar los cambios
Salir</source>
        <translation>Surt de l&apos;aplicació; pregunta si voleu desar els canvis
Surt</translation>
    </message>
    <message>
        <source>Deshace la última acción sobre la mesa de trabajo
Deshacer</source>
        <translation>Desfà l&apos;última acció sobre la taula de treball
Desfés</translation>
    </message>
    <message>
        <source>Vuelve a hacer la última acción deshecha
Rehacer</source>
        <translation>Torna a fer l&apos;última acció desfeta
Refés</translation>
    </message>
    <message>
        <source>Cambia las preferencias del programa, como cada cuánto se autoguarda
Preferencias</source>
        <translation>Canvia les preferències del programa, com ara cada quant es desa automàticament
Preferències</translation>
    </message>
    <message>
        <source>Muestra u oculta la barra de herramientas
Alternar barra de herramientas</source>
        <translation>Mostra o amaga la barra d&apos;eines
Commuta la barra d&apos;eines</translation>
    </message>
    <message>
        <source>Muestra u oculta la barra de estado
Alternar barra de estado</source>
        <translation>Mostra o amaga la barra d&apos;estat
Commuta la barra d&apos;estat</translation>
    </message>
    <message>
        <source>Muestra u oculta la velocidad de simulación
Alternar barra de velocidad</source>
        <translation>Mostra o amaga la velocitat de la simulació
Commuta la barra de velocitat</translation>
    </message>
    <message>
        <source>Muestra la información del programa, su número de versión y copyright
Acerca de</source>
        <translation>Mostra la informació del programa, el número de versió i el copyright
Quant a</translation>
    </message>
    <message>
        <source>Muestra el contenido de la ayuda
Contenido de la ayuda</source>
        <translation>Mostra el contingut de l&apos;ajuda
Contingut de l&apos;ajuda</translation>
    </message>
    <message>
        <source>Cambia a la siguiente sección de ventana
Siguiente sección</source>
        <translation>Passa a la secció següent de la finestra
Secció següent</translation>
    </message>
    <message>
        <source>Vuelve a la sección de ventana anterior
Sección anterior</source>
        <translation>Torna a la secció anterior de la finestra
Secció anterior</translation>
    </message>
    <message>
        <source>Vas&amp;os de precipitados</source>
        <translation>&amp;Vasos de precipitats</translation>
    </message>
    <message>
        <source>Matraces &amp;Erlenmeyer</source>
        <translation>Matrassos Erlen&amp;meyer</translation>
    </message>
    <message>
        <source>B&amp;uretas</source>
        <translation>B&amp;uretes</translation>
    </message>
    <message>
        <source>Pro&amp;betas</source>
        <translation>Pr&amp;ovetes</translation>
    </message>
    <message>
        <source>P&amp;ipetas</source>
        <translation>P&amp;ipetes</translation>
    </message>
    <message>
        <source>Equipo de Me&amp;dición</source>
        <translation>Equip de me&amp;sura</translation>
    </message>
    <message>
        <source>E&amp;quipo térmico</source>
        <translation>E&amp;quip tèrmic</translation>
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
        <translation>Bureta de &amp;50 ml</translation>
    </message>
    <message>
        <source>Bureta de &amp;10 ml</source>
        <translation>Bureta de &amp;10 ml</translation>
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
        <translation>Introduïu un nombre.</translation>
    </message>
    <message>
        <source>Introduzca un número entero.</source>
        <translation>Introduïu un nombre enter.</translation>
    </message>
    <message>
        <source>Introduzca un número entero entre %1 y %2.</source>
        <translation>Introduïu un nombre enter entre %1 i %2.</translation>
    </message>
</context>
<context>
    <name>EditorDelegate</name>
    <message>
        <source>Ctrl+, subíndice; Ctrl+. superíndice</source>
        <translation>Ctrl+, subíndex; Ctrl+. superíndex</translation>
    </message>
    <message>
        <source>&amp;Color…</source>
        <translation>&amp;Color…</translation>
    </message>
    <message>
        <source>&amp;Incolora</source>
        <translation>&amp;Incolora</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
</context>
<context>
    <name>Equipo</name>
    <message>
        <source>Mechero Bunsen</source>
        <translation>Bec Bunsen</translation>
    </message>
    <message>
        <source>Parrilla</source>
        <translation>Placa calefactora</translation>
    </message>
    <message>
        <source>Baño de hielo</source>
        <translation>Bany de gel</translation>
    </message>
    <message>
        <source>Termometro</source>
        <translation>Termòmetre</translation>
    </message>
    <message>
        <source>Phmitro</source>
        <translation>pH-metre</translation>
    </message>
    <message>
        <source>Conductimetro</source>
        <translation>Conductímetre</translation>
    </message>
    <message>
        <source>Balanza</source>
        <translation>Balança</translation>
    </message>
    <message>
        <source>Agitador</source>
        <translation>Agitador</translation>
    </message>
    <message>
        <source>Tapa calorímetro</source>
        <translation>Tapa del calorímetre</translation>
    </message>
    <message>
        <source>Vaso de presipitados 100 ml</source>
        <translation>Vas de precipitats 100 ml</translation>
    </message>
    <message>
        <source>Vaso de presipitados 250 ml</source>
        <translation>Vas de precipitats 250 ml</translation>
    </message>
    <message>
        <source>Vaso de presipitados 600 ml</source>
        <translation>Vas de precipitats 600 ml</translation>
    </message>
    <message>
        <source>Matraz Erlenmeyer 100 ml</source>
        <translation>Matràs Erlenmeyer 100 ml</translation>
    </message>
    <message>
        <source>Matraz Erlenmeyer 250 ml</source>
        <translation>Matràs Erlenmeyer 250 ml</translation>
    </message>
    <message>
        <source>Matraz de balón 250 ml</source>
        <translation>Matràs de fons rodó 250 ml</translation>
    </message>
    <message>
        <source>Matraz para reacciones entre gases</source>
        <translation>Matràs per a reaccions entre gasos</translation>
    </message>
    <message>
        <source>Probeta 10 ml</source>
        <translation>Proveta 10 ml</translation>
    </message>
    <message>
        <source>Probeta 100 ml</source>
        <translation>Proveta 100 ml</translation>
    </message>
    <message>
        <source>Tubo de ensaye de 50 ml</source>
        <translation>Tub d&apos;assaig de 50 ml</translation>
    </message>
    <message>
        <source>Vidrio de relog 50 ml</source>
        <translation>Vidre de rellotge 50 ml</translation>
    </message>
    <message>
        <source>Crisol de porcelana</source>
        <translation>Gresol de porcellana</translation>
    </message>
    <message>
        <source>Calorimetro</source>
        <translation>Calorímetre</translation>
    </message>
    <message>
        <source>Bureta de 10 ml</source>
        <translation>Bureta de 10 ml</translation>
    </message>
    <message>
        <source>Bureta de 50 ml</source>
        <translation>Bureta de 50 ml</translation>
    </message>
    <message>
        <source>Pipeta graduada 10 ml</source>
        <translation>Pipeta graduada 10 ml</translation>
    </message>
    <message>
        <source>Pipeta volumetrica 10 ml</source>
        <translation>Pipeta aforada 10 ml</translation>
    </message>
    <message>
        <source>Cabeza de destilación</source>
        <translation>Cap de destil·lació</translation>
    </message>
    <message>
        <source>Condensador</source>
        <translation>Refrigerant</translation>
    </message>
    <message>
        <source>Take Off</source>
        <translation>Colze de destil·lació</translation>
    </message>
    <message>
        <source>Filtro Buchner</source>
        <translation>Filtre Büchner</translation>
    </message>
    <message>
        <source>Tubo de vidrio</source>
        <translation>Tub de vidre</translation>
    </message>
    <message>
        <source>Condensador de reflujo</source>
        <translation>Refrigerant de reflux</translation>
    </message>
</context>
<context>
    <name>Extensions</name>
    <message>
        <source>el archivo tiene datos de una versión posterior del programa (extensión %1)</source>
        <translation>el fitxer té dades d&apos;una versió posterior del programa (extensió %1)</translation>
    </message>
    <message>
        <source>la sección «%1» de la extensión es más larga que el archivo</source>
        <translation>la secció «%1» de l&apos;extensió és més llarga que el fitxer</translation>
    </message>
    <message>
        <source>la sección «%1» de la extensión está repetida</source>
        <translation>la secció «%1» de l&apos;extensió està repetida</translation>
    </message>
</context>
<context>
    <name>FileIO</name>
    <message>
        <source>No se puede acceder al archivo %1.</source>
        <translation>No es pot accedir al fitxer %1.</translation>
    </message>
    <message>
        <source>La ruta %1 no es un archivo.</source>
        <translation>El camí %1 no és un fitxer.</translation>
    </message>
    <message>
        <source>No se puede abrir el archivo %1.</source>
        <translation>No es pot obrir el fitxer %1.</translation>
    </message>
    <message>
        <source>No se puede leer el archivo %1.</source>
        <translation>No es pot llegir el fitxer %1.</translation>
    </message>
    <message>
        <source>El archivo %1 es demasiado grande para ser una práctica.</source>
        <translation>El fitxer %1 és massa gran per ser una pràctica.</translation>
    </message>
    <message>
        <source>No se pudo escribir el archivo %1.</source>
        <translation>No s&apos;ha pogut escriure el fitxer %1.</translation>
    </message>
    <message>
        <source>No se puede usar la carpeta temporal %1.</source>
        <translation>No es pot fer servir la carpeta temporal %1.</translation>
    </message>
    <message>
        <source>No se pudo crear la carpeta temporal %1.</source>
        <translation>No s&apos;ha pogut crear la carpeta temporal %1.</translation>
    </message>
</context>
<context>
    <name>Grading</name>
    <message>
        <source>correcta</source>
        <translation>correcta</translation>
    </message>
    <message>
        <source>fuera de la tolerancia</source>
        <translation>fora de la tolerància</translation>
    </message>
    <message>
        <source>unidad incorrecta</source>
        <translation>unitat incorrecta</translation>
    </message>
    <message>
        <source>sin respuesta</source>
        <translation>sense resposta</translation>
    </message>
    <message>
        <source>no es un número</source>
        <translation>no és un nombre</translation>
    </message>
    <message>
        <source>sin valor esperado en la clave</source>
        <translation>sense valor esperat a la clau</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>no es una entrega de una variante de esta práctica (el archivo no se preparó para ningún alumno).</source>
        <translation>no és el lliurament d&apos;una variant d&apos;aquesta pràctica (el fitxer no es va preparar per a cap alumne).</translation>
    </message>
    <message>
        <source>es de otra práctica.</source>
        <translation>és d&apos;una altra pràctica.</translation>
    </message>
    <message>
        <source>Identificador</source>
        <translation>Identificador</translation>
    </message>
    <message>
        <source>Calificación</source>
        <translation>Qualificació</translation>
    </message>
    <message>
        <source>Comentarios</source>
        <translation>Comentaris</translation>
    </message>
    <message>
        <source>su muestra problema no es la que la clave tiene para ese alumno (¿una clave de otra semilla?).</source>
        <translation>la seva mostra problema no és la que la clau té per a aquest alumne (una clau d&apos;una altra llavor?).</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Ayuda de Korvo</source>
        <translation>Ajuda de Korvo</translation>
    </message>
    <message>
        <source>Navegación</source>
        <translation>Navegació</translation>
    </message>
    <message>
        <source>&amp;Atrás</source>
        <translation>&amp;Enrere</translation>
    </message>
    <message>
        <source>Página anterior (Alt+Izquierda)</source>
        <translation>Pàgina anterior (Alt+Esquerra)</translation>
    </message>
    <message>
        <source>A&amp;delante</source>
        <translation>En&amp;davant</translation>
    </message>
    <message>
        <source>Página siguiente (Alt+Derecha)</source>
        <translation>Pàgina següent (Alt+Dreta)</translation>
    </message>
    <message>
        <source>&amp;Inicio</source>
        <translation>&amp;Inici</translation>
    </message>
    <message>
        <source>Página de inicio de la ayuda (Alt+Inicio)</source>
        <translation>Pàgina d&apos;inici de l&apos;ajuda (Alt+Inici)</translation>
    </message>
    <message>
        <source>&amp;Contenido</source>
        <translation>&amp;Contingut</translation>
    </message>
    <message>
        <source>&amp;Buscar palabra clave:</source>
        <translation>&amp;Cerca una paraula clau:</translation>
    </message>
    <message>
        <source>Í&amp;ndice</source>
        <translation>Í&amp;ndex</translation>
    </message>
    <message>
        <source>&amp;Palabras que busca:</source>
        <translation>&amp;Paraules que cerqueu:</translation>
    </message>
    <message>
        <source>B&amp;uscar</source>
        <translation>C&amp;erca</translation>
    </message>
    <message>
        <source>Bu&amp;scar</source>
        <translation>Ce&amp;rca</translation>
    </message>
    <message>
        <source>Escriba las palabras que busca.</source>
        <translation>Escriviu les paraules que cerqueu.</translation>
    </message>
    <message>
        <source>Preparando el índice de búsqueda...</source>
        <translation>S&apos;està preparant l&apos;índex de cerca...</translation>
    </message>
    <message>
        <source>No se encontró ninguna página.</source>
        <translation>No s&apos;ha trobat cap pàgina.</translation>
    </message>
    <message>
        <source>Se encontró 1 página.</source>
        <translation>S&apos;ha trobat 1 pàgina.</translation>
    </message>
    <message>
        <source>Se encontraron %1 páginas.</source>
        <translation>S&apos;han trobat %1 pàgines.</translation>
    </message>
    <message>
        <source>No se encontró la ayuda de Korvo.</source>
        <translation>No s&apos;ha trobat l&apos;ajuda de Korvo.</translation>
    </message>
</context>
<context>
    <name>Instalacion</name>
    <message>
        <source>El paquete de instalación está dañado.</source>
        <translation>El paquet d&apos;instal·lació està malmès.</translation>
    </message>
    <message>
        <source>Elija una carpeta de instalación.</source>
        <translation>Trieu una carpeta d&apos;instal·lació.</translation>
    </message>
    <message>
        <source>La carpeta de instalación debe ser una ruta completa: %1.</source>
        <translation>La carpeta d&apos;instal·lació ha de ser un camí complet: %1.</translation>
    </message>
    <message>
        <source>No se puede crear la carpeta %1.</source>
        <translation>No es pot crear la carpeta %1.</translation>
    </message>
    <message>
        <source>No se puede leer el paquete de instalación.</source>
        <translation>No es pot llegir el paquet d&apos;instal·lació.</translation>
    </message>
    <message>
        <source>El paquete de instalación contiene un nombre de archivo no permitido: &quot;%1&quot;.</source>
        <translation>El paquet d&apos;instal·lació conté un nom de fitxer no permès: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>No se puede crear el archivo %1.</source>
        <translation>No es pot crear el fitxer %1.</translation>
    </message>
    <message>
        <source>No se puede escribir el archivo %1.</source>
        <translation>No es pot escriure el fitxer %1.</translation>
    </message>
    <message>
        <source>No se puede reemplazar el archivo %1.</source>
        <translation>No es pot substituir el fitxer %1.</translation>
    </message>
</context>
<context>
    <name>LabNotebook</name>
    <message>
        <source>sin lectura</source>
        <translation>sense lectura</translation>
    </message>
    <message>
        <source>pH %1</source>
        <translation>pH %1</translation>
    </message>
    <message>
        <source>%1 mol/L de iones</source>
        <translation>%1 mol/L d&apos;ions</translation>
    </message>
    <message>
        <source>Se agregaron %1 ml de agua a %2.</source>
        <translation>S&apos;han afegit %1 ml d&apos;aigua a %2.</translation>
    </message>
    <message>
        <source>Se agregaron %1 %2 de %3 a %4.</source>
        <translation>S&apos;han afegit %1 %2 de %3 a %4.</translation>
    </message>
    <message>
        <source>Se agregó el indicador %1 a %2.</source>
        <translation>S&apos;ha afegit l&apos;indicador %1 a %2.</translation>
    </message>
    <message>
        <source>Se eliminó el contenido de %1.</source>
        <translation>S&apos;ha eliminat el contingut de %1.</translation>
    </message>
    <message>
        <source>Se llenó %1 con %2 ml de %3.</source>
        <translation>S&apos;ha omplert %1 amb %2 ml de %3.</translation>
    </message>
    <message>
        <source>Se vaciaron %1 ml de %2 en %3.</source>
        <translation>S&apos;han buidat %1 ml de %2 a %3.</translation>
    </message>
    <message>
        <source>%1: apagada.</source>
        <translation>%1: apagada.</translation>
    </message>
    <message>
        <source>%1: nivel %2.</source>
        <translation>%1: nivell %2.</translation>
    </message>
    <message>
        <source>Se montó la cabeza de destilación en %1.</source>
        <translation>S&apos;ha muntat el cap de destil·lació a %1.</translation>
    </message>
    <message>
        <source>Se montó el condensador en %1.</source>
        <translation>S&apos;ha muntat el refrigerant a %1.</translation>
    </message>
    <message>
        <source>Se montó el codo de destilación en %1.</source>
        <translation>S&apos;ha muntat el colze de destil·lació a %1.</translation>
    </message>
    <message>
        <source>Se montó el condensador de reflujo en %1.</source>
        <translation>S&apos;ha muntat el refrigerant de reflux a %1.</translation>
    </message>
    <message>
        <source>Se montó el embudo Buchner en %1.</source>
        <translation>S&apos;ha muntat l&apos;embut Büchner a %1.</translation>
    </message>
    <message>
        <source>Se montó el tubo de desprendimiento en %1.</source>
        <translation>S&apos;ha muntat el tub de despreniment a %1.</translation>
    </message>
    <message>
        <source>Se desmontó el equipo de destilación de %1.</source>
        <translation>S&apos;ha desmuntat l&apos;equip de destil·lació de %1.</translation>
    </message>
    <message>
        <source>Se desmontó el condensador de reflujo de %1.</source>
        <translation>S&apos;ha desmuntat el refrigerant de reflux de %1.</translation>
    </message>
    <message>
        <source>Se desmontó el embudo Buchner de %1.</source>
        <translation>S&apos;ha desmuntat l&apos;embut Büchner de %1.</translation>
    </message>
    <message>
        <source>Se desmontó el tubo de desprendimiento de %1.</source>
        <translation>S&apos;ha desmuntat el tub de despreniment de %1.</translation>
    </message>
    <message>
        <source>Se tapó %1.</source>
        <translation>S&apos;ha tapat %1.</translation>
    </message>
    <message>
        <source>Se destapó %1.</source>
        <translation>S&apos;ha destapat %1.</translation>
    </message>
    <message>
        <source>Se taró %1.</source>
        <translation>S&apos;ha tarat %1.</translation>
    </message>
    <message>
        <source>Se colocó %1 en la mesa.</source>
        <translation>S&apos;ha col·locat %1 a la taula.</translation>
    </message>
    <message>
        <source>Se limpió la mesa de trabajo.</source>
        <translation>S&apos;ha netejat la taula de treball.</translation>
    </message>
    <message>
        <source>Práctica: %1.</source>
        <translation>Pràctica: %1.</translation>
    </message>
    <message>
        <source>Se retiró %1 de la mesa.</source>
        <translation>S&apos;ha retirat %1 de la taula.</translation>
    </message>
    <message>
        <source>Se transfirió el contenido de %1 a %2 (%3 ml de líquido).</source>
        <translation>S&apos;ha transvasat el contingut de %1 a %2 (%3 ml de líquid).</translation>
    </message>
    <message>
        <source>Se decantaron %1 ml de %2 en %3.</source>
        <translation>S&apos;han decantat %1 ml de %2 a %3.</translation>
    </message>
    <message>
        <source>Lecturas:</source>
        <translation>Lectures:</translation>
    </message>
    <message>
        <source>%1: %2 ml, %3 ºC, pH %4</source>
        <translation>%1: %2 ml, %3 °C, pH %4</translation>
    </message>
    <message>
        <source>No hay instrumentos ni recipientes en la mesa.</source>
        <translation>No hi ha instruments ni recipients a la taula.</translation>
    </message>
    <message>
        <source>Titulación iniciada: %1 (%2 ml) sobre %3 (pH %4).</source>
        <translation>Valoració iniciada: %1 (%2 ml) sobre %3 (pH %4).</translation>
    </message>
    <message>
        <source>Titulación terminada: se entregaron %1 ml de %2</source>
        <translation>Valoració acabada: s&apos;han abocat %1 ml de %2</translation>
    </message>
    <message>
        <source> a %1 (pH final %2)</source>
        <translation> a %1 (pH final %2)</translation>
    </message>
</context>
<context>
    <name>MaterialDialogs</name>
    <message>
        <source>Introduzca un número mayor que cero.</source>
        <translation>Introduïu un nombre més gran que zero.</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>D&apos;acord</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel·la</translation>
    </message>
    <message>
        <source>Adicionar Agua</source>
        <translation>Afegeix aigua</translation>
    </message>
    <message>
        <source>&amp;Adicionar:</source>
        <translation>&amp;Afegeix:</translation>
    </message>
    <message>
        <source>A&amp;forar a:</source>
        <translation>&amp;Enrasa a:</translation>
    </message>
    <message>
        <source>El volumen de aforo debe ser mayor que el volumen actual (%1 ml).</source>
        <translation>El volum d&apos;enràs ha de ser més gran que el volum actual (%1 ml).</translation>
    </message>
    <message>
        <source>Adicionar reactivo</source>
        <translation>Afegeix reactiu</translation>
    </message>
    <message>
        <source>&amp;Reactivos disponibles:</source>
        <translation>&amp;Reactius disponibles:</translation>
    </message>
    <message>
        <source>&amp;Cantidad:</source>
        <translation>&amp;Quantitat:</translation>
    </message>
    <message>
        <source>Adicionar indicador</source>
        <translation>Afegeix indicador</translation>
    </message>
    <message>
        <source>&amp;Indicadores disponibles:</source>
        <translation>&amp;Indicadors disponibles:</translation>
    </message>
    <message>
        <source>Gotas</source>
        <translation>Gotes</translation>
    </message>
    <message>
        <source>&amp;Mililitros:</source>
        <translation>&amp;Mil·lilitres:</translation>
    </message>
    <message>
        <source>Salida a la &amp;derecha</source>
        <translation>Sortida a la &amp;dreta</translation>
    </message>
    <message>
        <source>Salida a la &amp;izquierda</source>
        <translation>Sortida a l&apos;&amp;esquerra</translation>
    </message>
    <message>
        <source>Mililitros de agua a adicionar</source>
        <translation>Mil·lilitres d&apos;aigua que s&apos;afegeixen</translation>
    </message>
    <message>
        <source>Volumen final en mililitros</source>
        <translation>Volum final en mil·lilitres</translation>
    </message>
    <message>
        <source>Reactivos disponibles</source>
        <translation>Reactius disponibles</translation>
    </message>
    <message>
        <source>Indicadores disponibles</source>
        <translation>Indicadors disponibles</translation>
    </message>
    <message>
        <source>mililitros</source>
        <translation>mil·lilitres</translation>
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
        <translation>Refrigerant de reflux</translation>
    </message>
    <message>
        <source>Codo de destilación</source>
        <translation>Colze de destil·lació</translation>
    </message>
    <message>
        <source>Condensador</source>
        <translation>Refrigerant</translation>
    </message>
    <message>
        <source>Cabeza de destilación</source>
        <translation>Cap de destil·lació</translation>
    </message>
    <message>
        <source>Eliminar condensador de reflujo</source>
        <translation>Elimina el refrigerant de reflux</translation>
    </message>
    <message>
        <source>Tarar</source>
        <translation>Tara</translation>
    </message>
    <message>
        <source>Destapar Calorímetro</source>
        <translation>Destapa el calorímetre</translation>
    </message>
    <message>
        <source>Tapar Calorímetro</source>
        <translation>Tapa el calorímetre</translation>
    </message>
    <message>
        <source>Eliminar tubo de desprendimiento</source>
        <translation>Elimina el tub de despreniment</translation>
    </message>
    <message>
        <source>Tubo de desprendimiento</source>
        <translation>Tub de despreniment</translation>
    </message>
    <message>
        <source>Eliminar equipo de destilación</source>
        <translation>Elimina l&apos;equip de destil·lació</translation>
    </message>
    <message>
        <source>Apagar</source>
        <translation>Apaga</translation>
    </message>
    <message>
        <source>Nivel 5</source>
        <translation>Nivell 5</translation>
    </message>
    <message>
        <source>Nivel 4</source>
        <translation>Nivell 4</translation>
    </message>
    <message>
        <source>Nivel 3</source>
        <translation>Nivell 3</translation>
    </message>
    <message>
        <source>Nivel 2</source>
        <translation>Nivell 2</translation>
    </message>
    <message>
        <source>Nivel 1</source>
        <translation>Nivell 1</translation>
    </message>
    <message>
        <source>Eliminar Embudo</source>
        <translation>Elimina l&apos;embut</translation>
    </message>
    <message>
        <source>Embudo Buchner</source>
        <translation>Embut Büchner</translation>
    </message>
    <message>
        <source>Vaciar en</source>
        <translation>Buida a</translation>
    </message>
    <message>
        <source>Llenar desde</source>
        <translation>Omple des de</translation>
    </message>
    <message>
        <source>Titular</source>
        <translation>Valora</translation>
    </message>
    <message>
        <source>Propiedades</source>
        <translation>Propietats</translation>
    </message>
    <message>
        <source>Agregar indicador</source>
        <translation>Afegeix indicador</translation>
    </message>
    <message>
        <source>Agregar agua</source>
        <translation>Afegeix aigua</translation>
    </message>
    <message>
        <source>Agregar reactivo</source>
        <translation>Afegeix reactiu</translation>
    </message>
    <message>
        <source>Eliminar contenido</source>
        <translation>Elimina el contingut</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Gráfica</source>
        <translation>Gràfica</translation>
    </message>
    <message>
        <source>Gráfica de destilación</source>
        <translation>Gràfica de destil·lació</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Aceptar</source>
        <translation>D&apos;acord</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel·la</translation>
    </message>
    <message>
        <source>Sí</source>
        <translation>Sí</translation>
    </message>
</context>
<context>
    <name>MountedParts</name>
    <message>
        <source>El filtro tiene un presipitado, ¿Desea eliminarlo de cualquier forma?</source>
        <translation>El filtre té un precipitat. El voleu eliminar igualment?</translation>
    </message>
</context>
<context>
    <name>NotebookDock</name>
    <message>
        <source>Cuaderno de laboratorio</source>
        <translation>Quadern de laboratori</translation>
    </message>
    <message>
        <source>Copiar &amp;todo</source>
        <translation>Copia-ho &amp;tot</translation>
    </message>
</context>
<context>
    <name>NotesPage</name>
    <message>
        <source>&amp;Negrita</source>
        <translation>&amp;Negreta</translation>
    </message>
    <message>
        <source>&amp;Cursiva</source>
        <translation>&amp;Cursiva</translation>
    </message>
    <message>
        <source>&amp;Subrayado</source>
        <translation>&amp;Subratllat</translation>
    </message>
    <message>
        <source>Su&amp;bíndice</source>
        <translation>Su&amp;bíndex</translation>
    </message>
    <message>
        <source>Su&amp;períndice</source>
        <translation>Su&amp;períndex</translation>
    </message>
    <message>
        <source>C&amp;olor del texto…</source>
        <translation>C&amp;olor del text…</translation>
    </message>
    <message>
        <source>Color del texto</source>
        <translation>Color del text</translation>
    </message>
    <message>
        <source>&amp;Tamaño:</source>
        <translation>&amp;Mida:</translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation>Mida</translation>
    </message>
    <message>
        <source>&amp;Viñetas</source>
        <translation>&amp;Pics</translation>
    </message>
    <message>
        <source>A la &amp;izquierda</source>
        <translation>A l&apos;&amp;esquerra</translation>
    </message>
    <message>
        <source>Ce&amp;ntrado</source>
        <translation>Ce&amp;ntrat</translation>
    </message>
    <message>
        <source>A la &amp;derecha</source>
        <translation>A la &amp;dreta</translation>
    </message>
    <message>
        <source>&amp;Justificado</source>
        <translation>&amp;Justificat</translation>
    </message>
    <message>
        <source>Escribir en %1</source>
        <translation>Escriu a %1</translation>
    </message>
</context>
<context>
    <name>NotesPrinter</name>
    <message>
        <source>Your computer is out of memory, shut down some applications and/or some windows and try again.</source>
        <translation>L&apos;ordinador s&apos;ha quedat sense memòria; tanqueu algunes aplicacions o finestres i torneu-ho a provar.</translation>
    </message>
    <message>
        <source>The print spooler is out of disk space, free up some disk space and try again.</source>
        <translation>La cua d&apos;impressió s&apos;ha quedat sense espai al disc; allibereu espai i torneu-ho a provar.</translation>
    </message>
    <message>
        <source>There was a general printing error, please check printer is working properly, connected, on line etc.</source>
        <translation>S&apos;ha produït un error general d&apos;impressió; comproveu que la impressora funciona, està connectada i en línia.</translation>
    </message>
</context>
<context>
    <name>PieceDescription</name>
    <message>
        <source>%1 y %2</source>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>%1 ml de %2</source>
        <translation>%1 ml de %2</translation>
    </message>
    <message>
        <source> con %1</source>
        <translation> amb %1</translation>
    </message>
    <message>
        <source>%1 g de sólido (%2)</source>
        <translation>%1 g de sòlid (%2)</translation>
    </message>
    <message>
        <source>vacío</source>
        <translation>buit</translation>
    </message>
    <message>
        <source>%1 ºC</source>
        <translation>%1 ºC</translation>
    </message>
    <message>
        <source>hierve</source>
        <translation>bull</translation>
    </message>
    <message>
        <source>lleno</source>
        <translation>ple</translation>
    </message>
    <message>
        <source>sin lectura</source>
        <translation>sense lectura</translation>
    </message>
    <message>
        <source>pH %1</source>
        <translation>pH %1</translation>
    </message>
    <message>
        <source>%1 mol/L de iones</source>
        <translation>%1 mol/L d&apos;ions</translation>
    </message>
    <message>
        <source>%1 g</source>
        <translation>%1 g</translation>
    </message>
    <message>
        <source>con %1 montado</source>
        <translation>amb %1 muntat</translation>
    </message>
    <message>
        <source>dentro de %1</source>
        <translation>dins de %1</translation>
    </message>
    <message>
        <source>sobre %1</source>
        <translation>sobre %1</translation>
    </message>
    <message>
        <source>entregados %1 ml</source>
        <translation>%1 ml abocats</translation>
    </message>
    <message>
        <source>montado en %1</source>
        <translation>muntat a %1</translation>
    </message>
    <message>
        <source>sin montar</source>
        <translation>sense muntar</translation>
    </message>
    <message>
        <source>termómetro: %1 ºC</source>
        <translation>termòmetre: %1 ºC</translation>
    </message>
    <message>
        <source>%1 ml de líquido</source>
        <translation>%1 ml de líquid</translation>
    </message>
    <message>
        <source>lectura: %1</source>
        <translation>lectura: %1</translation>
    </message>
    <message>
        <source>agitando</source>
        <translation>agitant</translation>
    </message>
    <message>
        <source>en reposo</source>
        <translation>en repòs</translation>
    </message>
    <message>
        <source>pesa %1</source>
        <translation>pesa %1</translation>
    </message>
    <message>
        <source>en %1</source>
        <translation>a %1</translation>
    </message>
    <message>
        <source>fuera de todo recipiente</source>
        <translation>fora de tot recipient</translation>
    </message>
    <message>
        <source>apagada</source>
        <translation>apagada</translation>
    </message>
    <message>
        <source>nivel %1 de 5</source>
        <translation>nivell %1 de 5</translation>
    </message>
    <message>
        <source>encendido</source>
        <translation>encès</translation>
    </message>
    <message>
        <source>con %1 dentro</source>
        <translation>amb %1 a dins</translation>
    </message>
    <message>
        <source>con %1 encima</source>
        <translation>amb %1 a sobre</translation>
    </message>
    <message>
        <source>sin recipiente</source>
        <translation>sense recipient</translation>
    </message>
    <message>
        <source>%1, rótulo %2</source>
        <translation>%1, rètol %2</translation>
    </message>
    <message>
        <source>incolora</source>
        <translation>incolora</translation>
    </message>
    <message>
        <source>negra</source>
        <translation>negra</translation>
    </message>
    <message>
        <source>blanca</source>
        <translation>blanca</translation>
    </message>
    <message>
        <source>gris</source>
        <translation>grisa</translation>
    </message>
    <message>
        <source>rosa</source>
        <translation>rosa</translation>
    </message>
    <message>
        <source>roja</source>
        <translation>vermella</translation>
    </message>
    <message>
        <source>marrón</source>
        <translation>marró</translation>
    </message>
    <message>
        <source>naranja</source>
        <translation>taronja</translation>
    </message>
    <message>
        <source>amarilla</source>
        <translation>groga</translation>
    </message>
    <message>
        <source>verde</source>
        <translation>verda</translation>
    </message>
    <message>
        <source>turquesa</source>
        <translation>turquesa</translation>
    </message>
    <message>
        <source>azul</source>
        <translation>blava</translation>
    </message>
    <message>
        <source>violeta</source>
        <translation>violeta</translation>
    </message>
    <message>
        <source>%1: ahora %2</source>
        <translation>%1: ara %2</translation>
    </message>
    <message>
        <source>%1: empieza a hervir</source>
        <translation>%1: comença a bullir</translation>
    </message>
    <message>
        <source>%1: deja de hervir</source>
        <translation>%1: deixa de bullir</translation>
    </message>
    <message>
        <source>%1: se vació</source>
        <translation>%1: s&apos;ha buidat</translation>
    </message>
    <message>
        <source>%1: está lleno</source>
        <translation>%1: és ple</translation>
    </message>
    <message>
        <source>%1 e %2</source>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>hielo</source>
        <translation>gel</translation>
    </message>
    <message>
        <source>se ha quedado seco</source>
        <translation>s&apos;ha quedat sec</translation>
    </message>
    <message>
        <source>%1: se ha quedado seco</source>
        <translation>%1: s&apos;ha quedat sec</translation>
    </message>
</context>
<context>
    <name>PracticeCheck</name>
    <message>
        <source>%1: %2 en los reactivos y %3 en los productos</source>
        <translation>%1: %2 als reactius i %3 als productes</translation>
    </message>
    <message>
        <source>%1 no es un número finito.</source>
        <translation>%1 no és un nombre finit.</translation>
    </message>
    <message>
        <source>%1 debe ser mayor que 0 (es %2).</source>
        <translation>%1 ha de ser més gran que 0 (és %2).</translation>
    </message>
    <message>
        <source>%1 no puede ser negativa (es %2).</source>
        <translation>%1 no pot tenir un valor negatiu (és %2).</translation>
    </message>
    <message>
        <source>%1 no puede ser negativo (es %2).</source>
        <translation>%1 no pot tenir un valor negatiu (és %2).</translation>
    </message>
    <message>
        <source>valor %1 no válido: %2.</source>
        <translation>valor %1 no vàlid: %2.</translation>
    </message>
    <message>
        <source>tiene caracteres que no caben en la página de códigos del archivo (Windows-1252): %1.</source>
        <translation>té caràcters que no caben a la pàgina de codis del fitxer (Windows-1252): %1.</translation>
    </message>
    <message>
        <source>el color tiene bits por encima de 0xFFFFFF.</source>
        <translation>el color té bits per sobre de 0xFFFFFF.</translation>
    </message>
    <message>
        <source>falta la sustancia.</source>
        <translation>hi falta la substància.</translation>
    </message>
    <message>
        <source>no hay ninguna sustancia con el identificador %1.</source>
        <translation>no hi ha cap substància amb l&apos;identificador %1.</translation>
    </message>
    <message>
        <source>toda práctica empieza por el agua (H2O) y el oxígeno molecular (O2).</source>
        <translation>tota pràctica comença per l&apos;aigua (H2O) i l&apos;oxigen molecular (O2).</translation>
    </message>
    <message>
        <source>la primera sustancia debe ser el agua, &quot;H2O&quot; (es %1).</source>
        <translation>la primera substància ha de ser l&apos;aigua, &quot;H2O&quot; (és %1).</translation>
    </message>
    <message>
        <source>la segunda sustancia debe ser el oxígeno molecular, &quot;O2&quot; (es %1).</source>
        <translation>la segona substància ha de ser l&apos;oxigen molecular, &quot;O2&quot; (és %1).</translation>
    </message>
    <message>
        <source>el identificador debe ser mayor que 0 (0 quiere decir &quot;ninguna sustancia&quot;).</source>
        <translation>l&apos;identificador ha de ser més gran que 0 (0 vol dir &quot;cap substància&quot;).</translation>
    </message>
    <message>
        <source>identificador repetido: %1 ya es el de %2.</source>
        <translation>identificador repetit: %1 ja és el de %2.</translation>
    </message>
    <message>
        <source>falta la fórmula.</source>
        <translation>hi falta la fórmula.</translation>
    </message>
    <message>
        <source>la masa molar</source>
        <translation>la massa molar</translation>
    </message>
    <message>
        <source>la densidad</source>
        <translation>la densitat</translation>
    </message>
    <message>
        <source>el calor específico</source>
        <translation>la calor específica</translation>
    </message>
    <message>
        <source>0 sólido, 1 líquido, 2 gas</source>
        <translation>0 sòlid, 1 líquid, 2 gas</translation>
    </message>
    <message>
        <source>la constante de disociación no es un número finito.</source>
        <translation>la constant de dissociació no és un nombre finit.</translation>
    </message>
    <message>
        <source>la constante de disociación debe ser -1 (electrolito fuerte), 0 (no se disocia) o positiva.</source>
        <translation>la constant de dissociació ha de ser -1 (electròlit fort), 0 (no es dissocia) o positiva.</translation>
    </message>
    <message>
        <source>una sustancia que se disocia necesita cationes o aniones.</source>
        <translation>una substància que es dissocia necessita cations o anions.</translation>
    </message>
    <message>
        <source>el punto de fusión</source>
        <translation>el punt de fusió</translation>
    </message>
    <message>
        <source>el punto de ebullición</source>
        <translation>el punt d&apos;ebullició</translation>
    </message>
    <message>
        <source>el punto de fusión (%1 ºC) es mayor que el de ebullición (%2 ºC).</source>
        <translation>el punt de fusió (%1 ºC) és més alt que el d&apos;ebullició (%2 ºC).</translation>
    </message>
    <message>
        <source>no puede ser negativo.</source>
        <translation>no pot ser negatiu.</translation>
    </message>
    <message>
        <source>la solubilidad</source>
        <translation>la solubilitat</translation>
    </message>
    <message>
        <source>la temperatura</source>
        <translation>la temperatura</translation>
    </message>
    <message>
        <source>las texturas van de 0 (ninguna) a 6</source>
        <translation>les textures van de 0 (cap) a 6</translation>
    </message>
    <message>
        <source>el reactivo necesita un nombre.</source>
        <translation>el reactiu necessita un nom.</translation>
    </message>
    <message>
        <source>1 líquido (en mililitros), 0 sólido (en gramos)</source>
        <translation>1 líquid (en mil·lilitres), 0 sòlid (en grams)</translation>
    </message>
    <message>
        <source>0 la receta es por 1000 ml o 1000 g, 1 la receta misma es la referencia</source>
        <translation>0 la recepta és per 1000 mL o 1000 g, 1 la recepta mateixa és la referència</translation>
    </message>
    <message>
        <source>el reactivo no tiene ninguna línea.</source>
        <translation>el reactiu no té cap línia.</translation>
    </message>
    <message>
        <source>la cantidad</source>
        <translation>la quantitat</translation>
    </message>
    <message>
        <source>la masa</source>
        <translation>la massa</translation>
    </message>
    <message>
        <source>el volumen</source>
        <translation>el volum</translation>
    </message>
    <message>
        <source>la cantidad de aniones</source>
        <translation>la quantitat d&apos;anions</translation>
    </message>
    <message>
        <source>la cantidad de cationes</source>
        <translation>la quantitat de cations</translation>
    </message>
    <message>
        <source>el calor de reacción</source>
        <translation>la calor de reacció</translation>
    </message>
    <message>
        <source>la temperatura mínima</source>
        <translation>la temperatura mínima</translation>
    </message>
    <message>
        <source>el avance máximo por paso</source>
        <translation>l&apos;avanç màxim per pas</translation>
    </message>
    <message>
        <source>la constante de equilibrio</source>
        <translation>la constant d&apos;equilibri</translation>
    </message>
    <message>
        <source>el límite de equilibrio necesita productos.</source>
        <translation>el límit d&apos;equilibri necessita productes.</translation>
    </message>
    <message>
        <source>el avance con catalizador</source>
        <translation>l&apos;avanç amb catalitzador</translation>
    </message>
    <message>
        <source>la reacción no está balanceada con sus coeficientes: %1.</source>
        <translation>la reacció no està igualada amb els seus coeficients: %1.</translation>
    </message>
    <message>
        <source>el primer reactivo no puede quedar vacío.</source>
        <translation>el primer reactiu no pot quedar buit.</translation>
    </message>
    <message>
        <source>un hueco vacío lleva coeficiente 0.</source>
        <translation>un buit porta coeficient 0.</translation>
    </message>
    <message>
        <source>el coeficiente debe ser mayor que 0 (es %1).</source>
        <translation>el coeficient ha de ser més gran que 0 (és %1).</translation>
    </message>
    <message>
        <source>0 ionizado, 1 sólido, 2 líquido, 3 gas</source>
        <translation>0 ionitzat, 1 sòlid, 2 líquid, 3 gas</translation>
    </message>
    <message>
        <source>el valor inferior</source>
        <translation>el valor inferior</translation>
    </message>
    <message>
        <source>el valor superior</source>
        <translation>el valor superior</translation>
    </message>
    <message>
        <source>el valor superior (%1) debe ser mayor que el inferior (%2).</source>
        <translation>el valor superior (%1) ha de ser més gran que l&apos;inferior (%2).</translation>
    </message>
    <message>
        <source>la práctica necesita un título.</source>
        <translation>la pràctica necessita un títol.</translation>
    </message>
    <message>
        <source>las notas no son un documento RTF: deben empezar por &quot;{\rtf&quot; y cerrar todas sus llaves (o nombrar un archivo .rtf junto al fuente).</source>
        <translation>les notes no són un document RTF: han de començar per &quot;{\rtf&quot; i tancar totes les claus (o anomenar un fitxer .rtf al costat del font).</translation>
    </message>
    <message>
        <source>la fecha</source>
        <translation>la data</translation>
    </message>
    <message>
        <source>el producto de solubilidad debe ser 0 (no tiene) o positivo.</source>
        <translation>el producte de solubilitat ha de ser 0 (no en té) o positiu.</translation>
    </message>
    <message>
        <source>una sal poco soluble necesita su catión y su anión.</source>
        <translation>una sal poc soluble necessita el seu catió i el seu anió.</translation>
    </message>
    <message>
        <source>debe tener de una a tres constantes sucesivas.</source>
        <translation>ha de tenir d&apos;una a tres constants successives.</translation>
    </message>
    <message>
        <source>solo un ácido (catión &quot;H+&quot;) o una base (anión &quot;OH-&quot;) tiene constantes sucesivas.</source>
        <translation>només un àcid (catió &quot;H+&quot;) o una base (anió &quot;OH-&quot;) té constants successives.</translation>
    </message>
    <message>
        <source>hay %1 constantes y %2 %3 en la fórmula: debe haber una por cada uno.</source>
        <translation>hi ha %1 constants i %2 %3 a la fórmula: n&apos;hi ha d&apos;haver una per cadascun.</translation>
    </message>
    <message>
        <source>cada constante debe ser positiva o -1 (paso fuerte).</source>
        <translation>cada constant ha de ser positiva o -1 (pas fort).</translation>
    </message>
    <message>
        <source>un paso fuerte (-1) solo puede ir antes de los débiles.</source>
        <translation>un pas fort (-1) només pot anar abans dels febles.</translation>
    </message>
    <message>
        <source>cada constante sucesiva debe ser menor o igual que la anterior.</source>
        <translation>cada constant successiva ha de ser menor o igual que l&apos;anterior.</translation>
    </message>
    <message>
        <source>el mínimo del intervalo</source>
        <translation>el mínim de l&apos;interval</translation>
    </message>
    <message>
        <source>el máximo del intervalo</source>
        <translation>el màxim de l&apos;interval</translation>
    </message>
    <message>
        <source>el máximo del intervalo debe ser mayor que el mínimo.</source>
        <translation>el màxim de l&apos;interval ha de ser més gran que el mínim.</translation>
    </message>
    <message>
        <source>un reactivo tiene a lo sumo una línea con muestra problema (&quot;unknown&quot;).</source>
        <translation>un reactiu té com a molt una línia amb mostra problema (&quot;unknown&quot;).</translation>
    </message>
    <message>
        <source>la respuesta necesita un nombre.</source>
        <translation>la resposta necessita un nom.</translation>
    </message>
    <message>
        <source>ya hay otra respuesta con el nombre «%1».</source>
        <translation>ja hi ha una altra resposta amb el nom «%1».</translation>
    </message>
    <message>
        <source>la respuesta necesita su unidad (p. ej. «mol/L»).</source>
        <translation>la resposta necessita la seva unitat (p. ex. «mol/l»).</translation>
    </message>
    <message>
        <source>la tolerancia</source>
        <translation>la tolerància</translation>
    </message>
    <message>
        <source>1 tolerancia en %, 0 en la unidad de la respuesta</source>
        <translation>1 tolerància en %, 0 en la unitat de la resposta</translation>
    </message>
    <message>
        <source>el valor no es un número finito.</source>
        <translation>el valor no és un nombre finit.</translation>
    </message>
    <message>
        <source>el factor debe ser un número distinto de 0.</source>
        <translation>el factor ha de ser un nombre diferent de 0.</translation>
    </message>
    <message>
        <source>la respuesta necesita un valor fijo (&quot;value&quot;) o el nombre del reactivo problema (&quot;unknown&quot;).</source>
        <translation>la resposta necessita un valor fix (&quot;value&quot;) o el nom del reactiu problema (&quot;unknown&quot;).</translation>
    </message>
    <message>
        <source>no hay ningún reactivo llamado «%1».</source>
        <translation>no hi ha cap reactiu anomenat «%1».</translation>
    </message>
    <message>
        <source>el reactivo «%1» no tiene ninguna línea con muestra problema (&quot;unknown&quot;).</source>
        <translation>el reactiu «%1» no té cap línia amb mostra problema (&quot;unknown&quot;).</translation>
    </message>
    <message>
        <source>la energía de activación</source>
        <translation>l&apos;energia d&apos;activació</translation>
    </message>
</context>
<context>
    <name>PracticeDraft</name>
    <message>
        <source>No existe el archivo «%1».</source>
        <translation>No existeix el fitxer «%1».</translation>
    </message>
    <message>
        <source>«%1» es una práctica guardada con su mesa de trabajo; el editor abre plantillas de práctica (.krv).</source>
        <translation>«%1» és una pràctica desada amb la seva taula de treball; l&apos;editor obre plantilles de pràctica (.krv).</translation>
    </message>
    <message>
        <source>La práctica tiene 1 problema; corríjalo antes de guardarla.</source>
        <translation>La pràctica té 1 problema; corregiu-lo abans de desar-la.</translation>
    </message>
    <message>
        <source>La práctica tiene %1 problemas; corríjalos antes de guardarla.</source>
        <translation>La pràctica té %1 problemes; corregiu-los abans de desar-la.</translation>
    </message>
</context>
<context>
    <name>PracticeEditor</name>
    <message>
        <source>Plantillas de práctica (*.krv)</source>
        <translation>Plantilles de pràctica (*.krv)</translation>
    </message>
    <message>
        <source>Teoría</source>
        <translation>Teoria</translation>
    </message>
    <message>
        <source>Procedimiento</source>
        <translation>Procediment</translation>
    </message>
    <message>
        <source>Resultados</source>
        <translation>Resultats</translation>
    </message>
    <message>
        <source>Vire del indicador</source>
        <translation>Viratge de l&apos;indicador</translation>
    </message>
    <message>
        <source>Genera&amp;l</source>
        <translation>Genera&amp;l</translation>
    </message>
    <message>
        <source>&amp;Sustancias</source>
        <translation>&amp;Substàncies</translation>
    </message>
    <message>
        <source>&amp;Reactivos</source>
        <translation>&amp;Reactius</translation>
    </message>
    <message>
        <source>reacción</source>
        <translation>reacció</translation>
    </message>
    <message>
        <source>Rea&amp;cciones</source>
        <translation>Rea&amp;ccions</translation>
    </message>
    <message>
        <source>&amp;Indicadores</source>
        <translation>&amp;Indicadors</translation>
    </message>
    <message>
        <source>&amp;Notas</source>
        <translation>&amp;Notes</translation>
    </message>
    <message>
        <source>Problemas</source>
        <translation>Problemes</translation>
    </message>
    <message>
        <source>&amp;Archivo</source>
        <translation>&amp;Fitxer</translation>
    </message>
    <message>
        <source>&amp;Nueva práctica</source>
        <translation>Pràctica &amp;nova</translation>
    </message>
    <message>
        <source>&amp;Abrir…</source>
        <translation>&amp;Obre…</translation>
    </message>
    <message>
        <source>Abrir práctica</source>
        <translation>Obre una pràctica</translation>
    </message>
    <message>
        <source>Abrir práctica &amp;incorporada…</source>
        <translation>Obre una pràctica &amp;incorporada…</translation>
    </message>
    <message>
        <source>&amp;Guardar</source>
        <translation>&amp;Desa</translation>
    </message>
    <message>
        <source>Guardar &amp;como…</source>
        <translation>Desa &amp;com a…</translation>
    </message>
    <message>
        <source>&amp;Probar en el laboratorio</source>
        <translation>&amp;Prova-la al laboratori</translation>
    </message>
    <message>
        <source>&amp;Cerrar</source>
        <translation>&amp;Tanca</translation>
    </message>
    <message>
        <source>&amp;Edición</source>
        <translation>&amp;Edita</translation>
    </message>
    <message>
        <source>&amp;Deshacer</source>
        <translation>&amp;Desfés</translation>
    </message>
    <message>
        <source>&amp;Rehacer</source>
        <translation>&amp;Refés</translation>
    </message>
    <message>
        <source>&amp;Agregar fila</source>
        <translation>&amp;Afegeix una fila</translation>
    </message>
    <message>
        <source>&amp;Quitar fila</source>
        <translation>&amp;Treu la fila</translation>
    </message>
    <message>
        <source>Ay&amp;uda</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>&amp;Editor de prácticas</source>
        <translation>&amp;Editor de pràctiques</translation>
    </message>
    <message>
        <source>&amp;Velocidad ajustable</source>
        <translation>&amp;Velocitat ajustable</translation>
    </message>
    <message>
        <source>&amp;Propiedades permitidas</source>
        <translation>&amp;Propietats permeses</translation>
    </message>
    <message>
        <source>El alumno puede cambiar la velocidad de la simulación.</source>
        <translation>L&apos;alumne pot canviar la velocitat de la simulació.</translation>
    </message>
    <message>
        <source>El alumno puede ver las propiedades de lo que hay en los recipientes.</source>
        <translation>L&apos;alumne pot veure les propietats del que hi ha als recipients.</translation>
    </message>
    <message>
        <source>&amp;Título:</source>
        <translation>&amp;Títol:</translation>
    </message>
    <message>
        <source>&amp;Descripción:</source>
        <translation>&amp;Descripció:</translation>
    </message>
    <message>
        <source>Aut&amp;or:</source>
        <translation>Aut&amp;or:</translation>
    </message>
    <message>
        <source>Escribir %1</source>
        <translation>Escriu %1</translation>
    </message>
    <message>
        <source>el título</source>
        <translation>el títol</translation>
    </message>
    <message>
        <source>la descripción</source>
        <translation>la descripció</translation>
    </message>
    <message>
        <source>el autor</source>
        <translation>l&apos;autor</translation>
    </message>
    <message>
        <source>A&amp;gregar %1</source>
        <translation>Afe&amp;geix %1</translation>
    </message>
    <message>
        <source>&amp;Quitar %1</source>
        <translation>&amp;Treu %1</translation>
    </message>
    <message>
        <source>El agua y el oxígeno molecular empiezan toda práctica y no se pueden quitar.</source>
        <translation>L&apos;aigua i l&apos;oxigen molecular comencen tota pràctica i no es poden treure.</translation>
    </message>
    <message>
        <source>Frascos de reactivo</source>
        <translation>Flascons de reactiu</translation>
    </message>
    <message>
        <source>Receta del reactivo elegido</source>
        <translation>Recepta del reactiu triat</translation>
    </message>
    <message>
        <source>A&amp;gregar reactivo</source>
        <translation>Afe&amp;geix un reactiu</translation>
    </message>
    <message>
        <source>&amp;Quitar reactivo</source>
        <translation>&amp;Treu el reactiu</translation>
    </message>
    <message>
        <source>Agregar &amp;fila</source>
        <translation>Afegeix &amp;una fila</translation>
    </message>
    <message>
        <source>Qui&amp;tar fila</source>
        <translation>Tr&amp;eu la fila</translation>
    </message>
    <message>
        <source>, fila %1</source>
        <translation>, fila %1</translation>
    </message>
    <message>
        <source>, línea %1</source>
        <translation>, línia %1</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>Títol</translation>
    </message>
    <message>
        <source>Descripción</source>
        <translation>Descripció</translation>
    </message>
    <message>
        <source>Autor</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Notas: Teoría</source>
        <translation>Notes: Teoria</translation>
    </message>
    <message>
        <source>Notas: Procedimiento</source>
        <translation>Notes: Procediment</translation>
    </message>
    <message>
        <source>Notas: Resultados</source>
        <translation>Notes: Resultats</translation>
    </message>
    <message>
        <source>Fecha de creación</source>
        <translation>Data de creació</translation>
    </message>
    <message>
        <source>Texto reservado</source>
        <translation>Text reservat</translation>
    </message>
    <message>
        <source>Proble&amp;mas: ninguno. La práctica se puede guardar y probar.</source>
        <translation>Proble&amp;mes: cap. La pràctica es pot desar i provar.</translation>
    </message>
    <message>
        <source>Proble&amp;mas (%1):</source>
        <translation>Proble&amp;mes (%1):</translation>
    </message>
    <message>
        <source>No hay reacciones.</source>
        <translation>No hi ha reaccions.</translation>
    </message>
    <message>
        <source>Elija una reacción para ver su ecuación.</source>
        <translation>Trieu una reacció per veure&apos;n l&apos;equació.</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:#aa0000&apos;&gt;No está balanceada: %1.&lt;/span&gt;</source>
        <translation>&lt;span style=&apos;color:#aa0000&apos;&gt;No està igualada: %1.&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:#006600&apos;&gt;Balanceada.&lt;/span&gt;</source>
        <translation>&lt;span style=&apos;color:#006600&apos;&gt;Igualada.&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; &amp;nbsp; %2 &amp;rarr; %3 &amp;nbsp; %4</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; &amp;nbsp; %2 &amp;rarr; %3 &amp;nbsp; %4</translation>
    </message>
    <message>
        <source>Práctica nueva</source>
        <translation>Pràctica nova</translation>
    </message>
    <message>
        <source>Editor de prácticas - %1[*]</source>
        <translation>Editor de pràctiques - %1[*]</translation>
    </message>
    <message>
        <source>… y %1 más.</source>
        <translation>… i %1 més.</translation>
    </message>
    <message>
        <source>No se puede %1: la práctica tiene 1 problema.

%2</source>
        <translation>No es pot %1: la pràctica té 1 problema.

%2</translation>
    </message>
    <message>
        <source>No se puede %1: la práctica tiene %2 problemas.

%3</source>
        <translation>No es pot %1: la pràctica té %2 problemes.

%3</translation>
    </message>
    <message>
        <source>Editor de prácticas</source>
        <translation>Editor de pràctiques</translation>
    </message>
    <message>
        <source>La práctica %1 no está disponible.</source>
        <translation>La pràctica %1 no està disponible.</translation>
    </message>
    <message>
        <source>guardar</source>
        <translation>desar</translation>
    </message>
    <message>
        <source>Guardar práctica</source>
        <translation>Desa la pràctica</translation>
    </message>
    <message>
        <source>probar la práctica</source>
        <translation>provar la pràctica</translation>
    </message>
    <message>
        <source>¿Desea guardar los cambios de la práctica?</source>
        <translation>Voleu desar els canvis de la pràctica?</translation>
    </message>
    <message>
        <source>respuesta</source>
        <translation>resposta</translation>
    </message>
    <message>
        <source>Res&amp;puestas</source>
        <translation>Res&amp;postes</translation>
    </message>
    <message>
        <source>sin fecha</source>
        <translation>sense data</translation>
    </message>
    <message>
        <source>&amp;Fecha de creación:</source>
        <translation>D&amp;ata de creació:</translation>
    </message>
    <message>
        <source>Te&amp;xto reservado:</source>
        <translation>Te&amp;xt reservat:</translation>
    </message>
    <message>
        <source>el texto reservado</source>
        <translation>el text reservat</translation>
    </message>
    <message>
        <source>Cambiar la fecha de creación</source>
        <translation>Canvia la data de creació</translation>
    </message>
    <message>
        <source>la fecha de creación</source>
        <translation>la data de creació</translation>
    </message>
</context>
<context>
    <name>PracticeFile</name>
    <message>
        <source>El archivo de práctica está dañado o incompleto: %1 (posición %2).</source>
        <translation>El fitxer de pràctica està malmès o incomplet: %1 (posició %2).</translation>
    </message>
    <message>
        <source>la sustancia %1 no existe.</source>
        <translation>la substància %1 no existeix.</translation>
    </message>
    <message>
        <source>una sustancia tiene a lo sumo tres constantes sucesivas.</source>
        <translation>una substància té com a molt tres constants successives.</translation>
    </message>
    <message>
        <source>la reacción %1 no existe.</source>
        <translation>la reacció %1 no existeix.</translation>
    </message>
</context>
<context>
    <name>PracticeModels</name>
    <message>
        <source>(ninguna)</source>
        <translation>(cap)</translation>
    </message>
    <message>
        <source>Ninguna</source>
        <translation>Cap</translation>
    </message>
    <message>
        <source>Textura %1</source>
        <translation>Textura %1</translation>
    </message>
    <message>
        <source>Cambiar %1</source>
        <translation>Canvia %1</translation>
    </message>
    <message>
        <source>Agregar fila</source>
        <translation>Afegeix una fila</translation>
    </message>
    <message>
        <source>Quitar fila</source>
        <translation>Treu la fila</translation>
    </message>
    <message>
        <source>Número que identifica la sustancia en las recetas, reacciones e indicadores.</source>
        <translation>Nombre que identifica la substància a les receptes, reaccions i indicadors.</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Fórmula</source>
        <translation>Fórmula</translation>
    </message>
    <message>
        <source>Los números tras un símbolo van como subíndices; Ctrl+, y Ctrl+. cambian el carácter elegido a subíndice o superíndice.</source>
        <translation>Els nombres després d&apos;un símbol són subíndexs; Ctrl+, i Ctrl+. converteixen el caràcter triat en subíndex o superíndex.</translation>
    </message>
    <message>
        <source>Masa molar (g/mol)</source>
        <translation>Massa molar (g/mol)</translation>
    </message>
    <message>
        <source>Densidad (g/ml)</source>
        <translation>Densitat (g/mL)</translation>
    </message>
    <message>
        <source>Calor específico (cal/g·ºC)</source>
        <translation>Calor específica (cal/g·ºC)</translation>
    </message>
    <message>
        <source>0: no se conoce.</source>
        <translation>0: no se sap.</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Estado a 20 ºC</source>
        <translation>Estat a 20 ºC</translation>
    </message>
    <message>
        <source>Sólido</source>
        <translation>Sòlid</translation>
    </message>
    <message>
        <source>Líquido</source>
        <translation>Líquid</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gas</translation>
    </message>
    <message>
        <source>Fusión (ºC)</source>
        <translation>Fusió (ºC)</translation>
    </message>
    <message>
        <source>Ebullición (ºC)</source>
        <translation>Ebullició (ºC)</translation>
    </message>
    <message>
        <source>Disociación (K)</source>
        <translation>Dissociació (K)</translation>
    </message>
    <message>
        <source>-1: electrolito fuerte; 0: no se disocia; mayor que 0: constante de un electrolito débil.</source>
        <translation>-1: electròlit fort; 0: no es dissocia; més gran que 0: constant d&apos;un electròlit feble.</translation>
    </message>
    <message>
        <source>%1 por fórmula</source>
        <translation>%1 per fórmula</translation>
    </message>
    <message>
        <source>Carga del %1</source>
        <translation>Càrrega del %1</translation>
    </message>
    <message>
        <source>Catión</source>
        <translation>Catió</translation>
    </message>
    <message>
        <source>Anión</source>
        <translation>Anió</translation>
    </message>
    <message>
        <source>Solubilidad 1 (g/100 ml)</source>
        <translation>Solubilitat 1 (g/100 mL)</translation>
    </message>
    <message>
        <source>Gramos que se disuelven en 100 ml de agua a la temperatura 1; 0: insoluble.</source>
        <translation>Grams que es dissolen en 100 mL d&apos;aigua a la temperatura 1; 0: insoluble.</translation>
    </message>
    <message>
        <source>Temperatura 1 (ºC)</source>
        <translation>Temperatura 1 (ºC)</translation>
    </message>
    <message>
        <source>Solubilidad 2 (g/100 ml)</source>
        <translation>Solubilitat 2 (g/100 mL)</translation>
    </message>
    <message>
        <source>Temperatura 2 (ºC)</source>
        <translation>Temperatura 2 (ºC)</translation>
    </message>
    <message>
        <source>Textura</source>
        <translation>Textura</translation>
    </message>
    <message>
        <source>El dibujo con que se ve el sólido en los recipientes.</source>
        <translation>El dibuix amb què es veu el sòlid als recipients.</translation>
    </message>
    <message>
        <source>Se mide en</source>
        <translation>Es mesura en</translation>
    </message>
    <message>
        <source>Un líquido se sirve en mililitros; un sólido, en gramos.</source>
        <translation>Un líquid se serveix en mil·lilitres; un sòlid, en grams.</translation>
    </message>
    <message>
        <source>Sólido (gramos)</source>
        <translation>Sòlid (grams)</translation>
    </message>
    <message>
        <source>Líquido (mililitros)</source>
        <translation>Líquid (mil·lilitres)</translation>
    </message>
    <message>
        <source>Receta</source>
        <translation>Recepta</translation>
    </message>
    <message>
        <source>Por 1000 ml o 1000 g</source>
        <translation>Per 1000 mL o 1000 g</translation>
    </message>
    <message>
        <source>Tal cual</source>
        <translation>Tal qual</translation>
    </message>
    <message>
        <source>Ionizado</source>
        <translation>Ionitzat</translation>
    </message>
    <message>
        <source>Coef. %1 %2</source>
        <translation>Coef. %1 %2</translation>
    </message>
    <message>
        <source>Fase %1 %2</source>
        <translation>Fase %1 %2</translation>
    </message>
    <message>
        <source>Reactivo</source>
        <translation>Reactiu</translation>
    </message>
    <message>
        <source>Producto</source>
        <translation>Producte</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Balanç</translation>
    </message>
    <message>
        <source>No balanceada: %1</source>
        <translation>No igualada: %1</translation>
    </message>
    <message>
        <source>Balanceada</source>
        <translation>Igualada</translation>
    </message>
    <message>
        <source>Calor (kcal/mol)</source>
        <translation>Calor (kcal/mol)</translation>
    </message>
    <message>
        <source>Calor que desprende cada mol de avance; positivo calienta.</source>
        <translation>Calor que desprèn cada mol d&apos;avanç; si és positiva, escalfa.</translation>
    </message>
    <message>
        <source>Necesita temperatura</source>
        <translation>Necessita temperatura</translation>
    </message>
    <message>
        <source>Temperatura mínima (ºC)</source>
        <translation>Temperatura mínima (ºC)</translation>
    </message>
    <message>
        <source>Sin límite de avance</source>
        <translation>Sense límit d&apos;avanç</translation>
    </message>
    <message>
        <source>Avance máximo (mol/paso)</source>
        <translation>Avanç màxim (mol/pas)</translation>
    </message>
    <message>
        <source>Equilibrio</source>
        <translation>Equilibri</translation>
    </message>
    <message>
        <source>Constante de equilibrio</source>
        <translation>Constant d&apos;equilibri</translation>
    </message>
    <message>
        <source>Catalizador</source>
        <translation>Catalitzador</translation>
    </message>
    <message>
        <source>Avance con catalizador (mol/paso)</source>
        <translation>Avanç amb catalitzador (mol/pas)</translation>
    </message>
    <message>
        <source>Descripción</source>
        <translation>Descripció</translation>
    </message>
    <message>
        <source>Sigue</source>
        <translation>Segueix</translation>
    </message>
    <message>
        <source>El pH del líquido o la concentración de una sustancia.</source>
        <translation>El pH del líquid o la concentració d&apos;una substància.</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>Valor inferior</source>
        <translation>Valor inferior</translation>
    </message>
    <message>
        <source>Color por debajo</source>
        <translation>Color per sota</translation>
    </message>
    <message>
        <source>Valor superior</source>
        <translation>Valor superior</translation>
    </message>
    <message>
        <source>Color por encima</source>
        <translation>Color per sobre</translation>
    </message>
    <message>
        <source>Vire</source>
        <translation>Viratge</translation>
    </message>
    <message>
        <source>El color del indicador a lo largo de su intervalo.</source>
        <translation>El color de l&apos;indicador al llarg del seu interval.</translation>
    </message>
    <message>
        <source>Sustancia</source>
        <translation>Substància</translation>
    </message>
    <message>
        <source>Cantidad (mol)</source>
        <translation>Quantitat (mol)</translation>
    </message>
    <message>
        <source>Cantidad (mol por 1000 ml)</source>
        <translation>Quantitat (mol per 1000 mL)</translation>
    </message>
    <message>
        <source>Cantidad (mol por 1000 g)</source>
        <translation>Quantitat (mol per 1000 g)</translation>
    </message>
    <message>
        <source>Agregar línea</source>
        <translation>Afegeix una línia</translation>
    </message>
    <message>
        <source>Quitar línea</source>
        <translation>Treu la línia</translation>
    </message>
    <message>
        <source>Constantes sucesivas</source>
        <translation>Constants successives</translation>
    </message>
    <message>
        <source>De un ácido con catión &quot;H+&quot; o una base con anión &quot;OH-&quot; de varios pasos: una constante por cada H+ u OH-, separadas por punto y coma (-1: paso fuerte). Vacío: vale la constante de disociación.</source>
        <translation>D&apos;un àcid amb catió &quot;H+&quot; o una base amb anió &quot;OH-&quot; de diversos passos: una constant per cada H+ o OH-, separades per punt i coma (-1: pas fort). Buit: val la constant de dissociació.</translation>
    </message>
    <message>
        <source>Producto de solubilidad (Ksp)</source>
        <translation>Producte de solubilitat (Ksp)</translation>
    </message>
    <message>
        <source>En mol/L, de una sal poco soluble que precipita y se redisuelve según el equilibrio; 0: la solubilidad en g/100 ml decide.</source>
        <translation>En mol/L, d&apos;una sal poc soluble que precipita i es redissol segons l&apos;equilibri; 0: decideix la solubilitat en g/100 mL.</translation>
    </message>
    <message>
        <source>Energía de activación (kJ/mol)</source>
        <translation>Energia d&apos;activació (kJ/mol)</translation>
    </message>
    <message>
        <source>El avance por paso se multiplica por el factor de Arrhenius respecto de 25 ºC (con 53 kJ/mol se duplica a 35 ºC); 0: no depende de la temperatura.</source>
        <translation>L&apos;avanç per pas es multiplica pel factor d&apos;Arrhenius respecte de 25 ºC (amb 53 kJ/mol es duplica a 35 ºC); 0: no depèn de la temperatura.</translation>
    </message>
    <message>
        <source>Marca reservada</source>
        <translation>Marca reservada</translation>
    </message>
    <message>
        <source>Respuesta</source>
        <translation>Resposta</translation>
    </message>
    <message>
        <source>Lo que el alumno entrega, p. ej. «Concentración del problema».</source>
        <translation>El que lliura l&apos;alumne, p. ex. «Concentració del problema».</translation>
    </message>
    <message>
        <source>Unidad</source>
        <translation>Unitat</translation>
    </message>
    <message>
        <source>Tolerancia</source>
        <translation>Tolerància</translation>
    </message>
    <message>
        <source>En %</source>
        <translation>En %</translation>
    </message>
    <message>
        <source>Marcada: la tolerancia es un porcentaje del valor esperado; sin marcar, está en la unidad de la respuesta.</source>
        <translation>Marcada: la tolerància és un percentatge del valor esperat; sense marcar, és en la unitat de la resposta.</translation>
    </message>
    <message>
        <source>Reactivo problema</source>
        <translation>Reactiu problema</translation>
    </message>
    <message>
        <source>El nombre del reactivo cuya línea problema da el valor esperado.</source>
        <translation>El nom del reactiu la línia problema del qual dona el valor esperat.</translation>
    </message>
    <message>
        <source>Factor</source>
        <translation>Factor</translation>
    </message>
    <message>
        <source>El valor esperado es la cantidad sorteada por este factor.</source>
        <translation>El valor esperat és la quantitat sortejada per aquest factor.</translation>
    </message>
    <message>
        <source>Valor fijo</source>
        <translation>Valor fix</translation>
    </message>
    <message>
        <source>En vez del reactivo problema, un valor esperado igual para todos; vacío: ninguno.</source>
        <translation>En lloc del reactiu problema, un valor esperat igual per a tothom; buit: cap.</translation>
    </message>
    <message>
        <source>Problema</source>
        <translation>Problema</translation>
    </message>
    <message>
        <source>La cantidad de esta línea se sortea para cada alumno entre el mínimo y el máximo.</source>
        <translation>La quantitat d&apos;aquesta línia se sorteja per a cada alumne entre el mínim i el màxim.</translation>
    </message>
    <message>
        <source>Mínimo</source>
        <translation>Mínim</translation>
    </message>
    <message>
        <source>Máximo</source>
        <translation>Màxim</translation>
    </message>
    <message>
        <source>Disuelto</source>
        <translation>Dissolt</translation>
    </message>
    <message>
        <source>Un sólido que ya está disuelto en el líquido del reactivo</source>
        <translation>Un sòlid que ja està dissolt en el líquid del reactiu</translation>
    </message>
    <message>
        <source>Masa (g)</source>
        <translation>Massa (g)</translation>
    </message>
    <message>
        <source>Volumen (ml)</source>
        <translation>Volum (mL)</translation>
    </message>
    <message>
        <source>Moles de anión</source>
        <translation>Mols d&apos;anió</translation>
    </message>
    <message>
        <source>Moles de catión</source>
        <translation>Mols de catió</translation>
    </message>
    <message>
        <source>El nombre de la línea; al elegir la sustancia toma el suyo</source>
        <translation>El nom de la línia; en triar la substància pren el seu</translation>
    </message>
</context>
<context>
    <name>PracticeSource</name>
    <message>
        <source>campo desconocido.</source>
        <translation>camp desconegut.</translation>
    </message>
    <message>
        <source>falta este campo.</source>
        <translation>hi falta aquest camp.</translation>
    </message>
    <message>
        <source>el número entero está fuera del intervalo permitido.</source>
        <translation>el nombre enter és fora de l&apos;interval permès.</translation>
    </message>
    <message>
        <source>debe ser un número entero.</source>
        <translation>ha de ser un nombre enter.</translation>
    </message>
    <message>
        <source>debe ser un número.</source>
        <translation>ha de ser un nombre.</translation>
    </message>
    <message>
        <source>debe ser un texto entre comillas.</source>
        <translation>ha de ser un text entre cometes.</translation>
    </message>
    <message>
        <source>debe ser un color &quot;0xBBGGRR&quot; (azul, verde, rojo en hexadecimal), p. ej. &quot;0xFEFEFE&quot;.</source>
        <translation>ha de ser un color &quot;0xBBGGRR&quot; (blau, verd, vermell en hexadecimal), p. ex. &quot;0xFEFEFE&quot;.</translation>
    </message>
    <message>
        <source>debe ser el identificador de una sustancia, un objeto con &quot;id&quot; o null.</source>
        <translation>ha de ser l&apos;identificador d&apos;una substància, un objecte amb &quot;id&quot; o null.</translation>
    </message>
    <message>
        <source>debe ser un texto o null.</source>
        <translation>ha de ser un text o null.</translation>
    </message>
    <message>
        <source>debe ser una lista entre corchetes.</source>
        <translation>ha de ser una llista entre claudàtors.</translation>
    </message>
    <message>
        <source>una reacción tiene a lo sumo tres reactivos y tres productos.</source>
        <translation>una reacció té com a màxim tres reactius i tres productes.</translation>
    </message>
    <message>
        <source>aquí no se leen archivos de notas: escriba el documento RTF en el campo.</source>
        <translation>aquí no es llegeixen fitxers de notes: escriviu el document RTF al camp.</translation>
    </message>
    <message>
        <source>no existe el archivo de notas %1.</source>
        <translation>no existeix el fitxer de notes %1.</translation>
    </message>
    <message>
        <source>debe ser una fecha &quot;AAAA-MM-DD&quot; o &quot;AAAA-MM-DD hh:mm:ss&quot;.</source>
        <translation>ha de ser una data &quot;AAAA-MM-DD&quot; o &quot;AAAA-MM-DD hh:mm:ss&quot;.</translation>
    </message>
    <message>
        <source>la fecha %1 no tiene la forma &quot;AAAA-MM-DD&quot; o &quot;AAAA-MM-DD hh:mm:ss&quot;.</source>
        <translation>la data %1 no té la forma &quot;AAAA-MM-DD&quot; o &quot;AAAA-MM-DD hh:mm:ss&quot;.</translation>
    </message>
    <message>
        <source>la sustancia %1 es %2, no %3.</source>
        <translation>la substància %1 és %2, no %3.</translation>
    </message>
    <message>
        <source>cada línea debe ser un objeto con &quot;component&quot; y &quot;moles&quot;.</source>
        <translation>cada línia ha de ser un objecte amb &quot;component&quot; i &quot;moles&quot;.</translation>
    </message>
    <message>
        <source>debe ser &quot;pH&quot; o una referencia a una sustancia.</source>
        <translation>ha de ser &quot;pH&quot; o una referència a una substància.</translation>
    </message>
    <message>
        <source>debe ser un objeto entre llaves.</source>
        <translation>ha de ser un objecte entre claus.</translation>
    </message>
    <message>
        <source>línea %1, columna %2</source>
        <translation>línia %1, columna %2</translation>
    </message>
    <message>
        <source>no es JSON válido (%1).</source>
        <translation>no és JSON vàlid (%1).</translation>
    </message>
    <message>
        <source>no es JSON válido (hay un número demasiado grande).</source>
        <translation>no és JSON vàlid (hi ha un nombre massa gran).</translation>
    </message>
    <message>
        <source>el documento debe ser un objeto JSON entre llaves.</source>
        <translation>el document ha de ser un objecte JSON entre claus.</translation>
    </message>
    <message>
        <source>debe tener de una a tres constantes sucesivas.</source>
        <translation>ha de tenir d&apos;una a tres constants successives.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unitat</translation>
    </message>
</context>
<context>
    <name>Readings</name>
    <message>
        <source>Gráfica de destilación: %1</source>
        <translation>Gràfica de destil·lació: %1</translation>
    </message>
    <message>
        <source>Gráfica: %1</source>
        <translation>Gràfica: %1</translation>
    </message>
    <message>
        <source>Volumen recogido (ml)</source>
        <translation>Volum recollit (ml)</translation>
    </message>
    <message>
        <source>Tiempo (s)</source>
        <translation>Temps (s)</translation>
    </message>
    <message>
        <source>Temperatura (ºC)</source>
        <translation>Temperatura (°C)</translation>
    </message>
    <message>
        <source>Conductividad</source>
        <translation>Conductivitat</translation>
    </message>
    <message>
        <source>Masa (g)</source>
        <translation>Massa (g)</translation>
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
        <translation>buit</translation>
    </message>
    <message>
        <source>Recipiente</source>
        <translation>Recipient</translation>
    </message>
    <message>
        <source>Contenido</source>
        <translation>Contingut</translation>
    </message>
    <message>
        <source>Volumen (ml)</source>
        <translation>Volum (ml)</translation>
    </message>
    <message>
        <source>Temperatura (ºC)</source>
        <translation>Temperatura (°C)</translation>
    </message>
    <message>
        <source>Práctica</source>
        <translation>Pràctica</translation>
    </message>
    <message>
        <source>Informe de la práctica de laboratorio</source>
        <translation>Informe de la pràctica de laboratori</translation>
    </message>
    <message>
        <source>Alumno: %1</source>
        <translation>Alumne: %1</translation>
    </message>
    <message>
        <source>d &apos;de&apos; MMMM &apos;de&apos; yyyy</source>
        <translation>d MMMM &apos;de&apos; yyyy</translation>
    </message>
    <message>
        <source>Fecha: %1</source>
        <translation>Data: %1</translation>
    </message>
    <message>
        <source>Resultados y conclusiones</source>
        <translation>Resultats i conclusions</translation>
    </message>
    <message>
        <source>(Sin resultados escritos.)</source>
        <translation>(No hi ha resultats escrits.)</translation>
    </message>
    <message>
        <source>Cuaderno de laboratorio</source>
        <translation>Quadern de laboratori</translation>
    </message>
    <message>
        <source>(El cuaderno está vacío.)</source>
        <translation>(El quadern és buit.)</translation>
    </message>
    <message>
        <source>Gráficas</source>
        <translation>Gràfiques</translation>
    </message>
    <message>
        <source>Mesa de trabajo</source>
        <translation>Taula de treball</translation>
    </message>
    <message>
        <source>Recipientes</source>
        <translation>Recipients</translation>
    </message>
    <message>
        <source>No se pudo preparar el informe.</source>
        <translation>No s&apos;ha pogut preparar l&apos;informe.</translation>
    </message>
    <message>
        <source>No se pudo guardar el informe en «%1»: %2</source>
        <translation>No s&apos;ha pogut desar l&apos;informe a «%1»: %2</translation>
    </message>
    <message>
        <source>Respuesta</source>
        <translation>Resposta</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Unidad</source>
        <translation>Unitat</translation>
    </message>
    <message>
        <source>(sin respuesta)</source>
        <translation>(sense resposta)</translation>
    </message>
    <message>
        <source>Respuestas</source>
        <translation>Respostes</translation>
    </message>
    <message>
        <source>Desviación respecto al valor verdadero de cada alumno</source>
        <translation>Desviació respecte al valor vertader de cada alumne</translation>
    </message>
    <message>
        <source>Alumnos: %1</source>
        <translation>Alumnes: %1</translation>
    </message>
    <message>
        <source>Calificaciones: %1</source>
        <translation>Qualificacions: %1</translation>
    </message>
    <message>
        <source>Alumnos</source>
        <translation>Alumnes</translation>
    </message>
    <message>
        <source>Entregas sin calificar</source>
        <translation>Lliuraments sense qualificar</translation>
    </message>
    <message>
        <source>Resultados: %1</source>
        <translation>Resultats: %1</translation>
    </message>
    <message>
        <source>La banda verde es la tolerancia (±%1 %); la línea roja, el valor verdadero.</source>
        <translation>La banda verda és la tolerància (±%1 %); la línia vermella, el valor vertader.</translation>
    </message>
</context>
<context>
    <name>ReportExport</name>
    <message>
        <source>Titulación: %1</source>
        <translation>Valoració: %1</translation>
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
        <translation>%1 anomena una substància que no existeix (%2)</translation>
    </message>
    <message>
        <source>un contenido de un recipiente</source>
        <translation>un contingut d&apos;un recipient</translation>
    </message>
    <message>
        <source>una fase de un recipiente contiene dos veces la sustancia %1</source>
        <translation>una fase d&apos;un recipient conté dues vegades la substància %1</translation>
    </message>
    <message>
        <source>un recipiente contiene un indicador que no existe (%1)</source>
        <translation>un recipient conté un indicador que no existeix (%1)</translation>
    </message>
    <message>
        <source>la reacción</source>
        <translation>la reacció</translation>
    </message>
    <message>
        <source>el reactivo</source>
        <translation>el reactiu</translation>
    </message>
    <message>
        <source>el indicador</source>
        <translation>l&apos;indicador</translation>
    </message>
    <message>
        <source>- Formato incompatible -</source>
        <translation>- Format incompatible -</translation>
    </message>
</context>
<context>
    <name>Titration</name>
    <message>
        <source>No esta definido el equipo para titulación</source>
        <translation>No està definit l&apos;equip per a la valoració</translation>
    </message>
    <message>
        <source>Titular</source>
        <translation>Valora</translation>
    </message>
</context>
<context>
    <name>TitrationData</name>
    <message>
        <source>No se pudieron guardar los datos en &quot;%1&quot;: %2</source>
        <translation>No s&apos;han pogut desar les dades a &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>VesselRecord</name>
    <message>
        <source>Estado de fase incorrecto</source>
        <translation>Estat de fase incorrecte</translation>
    </message>
</context>
<context>
    <name>korvo-practice</name>
    <message>
        <source>no se pudo escribir la salida.</source>
        <translation>no s&apos;ha pogut escriure la sortida.</translation>
    </message>
    <message>
        <source>no existe el archivo «%1».</source>
        <translation>no existeix el fitxer «%1».</translation>
    </message>
    <message>
        <source>1 problema.</source>
        <translation>1 problema.</translation>
    </message>
    <message>
        <source>%1 problemas.</source>
        <translation>%1 problemes.</translation>
    </message>
    <message>
        <source>«%1» es un banco guardado; check revisa plantillas de práctica (.krv).</source>
        <translation>«%1» és una taula desada; check revisa plantilles de pràctica (.krv).</translation>
    </message>
    <message>
        <source>%1: sin problemas.</source>
        <translation>%1: sense problemes.</translation>
    </message>
    <message>
        <source>«%1» no es una práctica incorporada (900-904).</source>
        <translation>«%1» no és una pràctica incorporada (900-904).</translation>
    </message>
    <message>
        <source>la práctica %1 no está en el programa.</source>
        <translation>la pràctica %1 no és al programa.</translation>
    </message>
    <message>
        <source>%1 «%2» no es un banco guardado (.krs1).</source>
        <translation>%1 «%2» no és una taula desada (.krs1).</translation>
    </message>
    <message>
        <source>%1 pasos son demasiados; una ejecución avanza como mucho %2.</source>
        <translation>%1 passos són massa; una execució avança com a molt %2.</translation>
    </message>
    <message>
        <source>la práctica no tiene el reactivo «%1».</source>
        <translation>la pràctica no té el reactiu «%1».</translation>
    </message>
    <message>
        <source>el reactivo «%1» no tiene receta que medir.</source>
        <translation>el reactiu «%1» no té cap recepta per mesurar.</translation>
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
        <translation>ús:
  korvo-practice dump FITXER
      mostra la pràctica del fitxer en JSON (i l&apos;equip d&apos;una taula desada)
  korvo-practice build FONT.json SORTIDA.krv
      revisa el font JSON d&apos;una pràctica i, si no té problemes, escriu la pràctica
  korvo-practice check FITXER
      revisa una pràctica (.krv) o el seu font JSON i en llista tots els problemes
  korvo-practice builtin N FITXER
      escriu la pràctica incorporada N (900-904) al fitxer
  korvo-practice run TAULA.krs1 --steps N -o SORTIDA.krs1 [--every K]
      avança la taula desada N passos de simulació (de 0 a 10000000), com el rellotge
      del laboratori amb les buretes tancades, i desa el resultat a SORTIDA.krs1;
      amb --every, escriu una línia al pas 0 i cada K passos (K, 2K...) amb el
      volum del líquid, la temperatura i el pH (-- si no en té) de cada recipient:
        paso 10: Vaso de presipitados 250 ml: 100.00 ml, 95.23 ºC, pH 7.00; Probeta ...
  korvo-practice report TAULA.krs1 -o SORTIDA.pdf
      escriu l&apos;informe de la taula desada en PDF: el títol de la pràctica, els
      resultats, una imatge de la taula i el contingut, volum, temperatura i pH de
      cada recipient
  korvo-practice mix PRÀCTICA REACTIU=QUANTITAT... [--temperature C] [--steps N]
      posa els reactius de la pràctica (.krv o font JSON), pel nom, en un vas gran
      obert (QUANTITAT en ml per als líquids i en g per als sòlids), avança N passos
      (sense --steps, fins que s&apos;estabilitza) a C ºC (25 sense --temperature) i escriu
      una línia per quantitat: volum, temperatura, pH, i per substància dissolt
      FÓRMULA mol/l, sòlid FÓRMULA g i gas FÓRMULA g (el que ha sortit):
        korvo-practice mix practica.json &quot;Ácido clorhídrico 1 M=50&quot; &quot;Carbonato de calcio=1&quot;
  korvo-practice variants PRÀCTICA.krv --class LLISTA.csv [--seed N] -o CARPETA
      escriu a CARPETA una pràctica per alumne de la llista de classe, amb la seva
      mostra problema sortejada (la mateixa amb la mateixa llavor), i la clau clave.csv
  korvo-practice grade LLIURAMENTS --key clave.csv -o notas.csv [--report informe.pdf]
      qualifica cada lliurament (.krs1) de la carpeta o del ZIP LLIURAMENTS amb la clau
      i escriu les notes per importar-les a Moodle i, amb --report, l&apos;informe de la classe
  korvo-practice --help | --version

Estat de sortida: 0 sense problemes, 1 amb problemes o errors, 2 ús incorrecte.
</translation>
    </message>
    <message>
        <source>«%1» es un banco guardado; mix usa una práctica (.krv o fuente JSON).</source>
        <translation>«%1» és una taula desada; mix fa servir una pràctica (.krv o font JSON).</translation>
    </message>
    <message>
        <source>«%1» no es un número de pasos válido (de 0 a %2).</source>
        <translation>«%1» no és un nombre de passos vàlid (de 0 a %2).</translation>
    </message>
    <message>
        <source>«%1» no es una temperatura válida (de 0 a 1000 ºC).</source>
        <translation>«%1» no és una temperatura vàlida (de 0 a 1000 ºC).</translation>
    </message>
    <message>
        <source>«%1» no tiene la forma REACTIVO=CANTIDAD.</source>
        <translation>«%1» no té la forma REACTIU=QUANTITAT.</translation>
    </message>
    <message>
        <source>la cantidad de «%1» debe ser un número mayor que 0 (ml o g), con punto decimal.</source>
        <translation>la quantitat de «%1» ha de ser un nombre més gran que 0 (ml o g), amb punt decimal.</translation>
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
        <translation>La taula és buida.</translation>
    </message>
    <message>
        <source>En la mesa: %1.</source>
        <translation>A la taula: %1.</translation>
    </message>
    <message>
        <source>%1 quedó sobre %2.</source>
        <translation>%1 ha quedat sobre %2.</translation>
    </message>
    <message>
        <source>No hay dónde montar %1.</source>
        <translation>No hi ha on muntar %1.</translation>
    </message>
</context>
<context>
    <name>korvo::CDlgRespuestas</name>
    <message>
        <source>Respuestas</source>
        <translation>Respostes</translation>
    </message>
    <message>
        <source>Escriba cada resultado con su unidad. Puede cambiarlos hasta que entregue la práctica.</source>
        <translation>Escriviu cada resultat amb la seva unitat. Els podeu canviar fins que lliureu la pràctica.</translation>
    </message>
    <message>
        <source>&amp;Alumno:</source>
        <translation>&amp;Alumne:</translation>
    </message>
    <message>
        <source>sin respuesta</source>
        <translation>sense resposta</translation>
    </message>
    <message>
        <source>Unidad de %1</source>
        <translation>Unitat de %1</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>D&apos;acord</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel·la</translation>
    </message>
    <message>
        <source>«%1» no es un número (%2). Escriba, por ejemplo, 0,0834 o 8.34e-2.</source>
        <translation>«%1» no és un nombre (%2). Escriviu, per exemple, 0,0834 o 8.34e-2.</translation>
    </message>
</context>
<context>
    <name>korvo::CElegirPracticaDlg</name>
    <message>
        <source>Practica</source>
        <translation>Pràctica</translation>
    </message>
    <message>
        <source>Resumen</source>
        <translation>Resum</translation>
    </message>
    <message>
        <source>Archivo</source>
        <translation>Fitxer</translation>
    </message>
    <message>
        <source>Guardada</source>
        <translation>Desada</translation>
    </message>
    <message>
        <source>Nivel</source>
        <translation>Nivell</translation>
    </message>
    <message>
        <source>&amp;Biblioteca de prácticas</source>
        <translation>&amp;Biblioteca de pràctiques</translation>
    </message>
    <message>
        <source>Las prácticas instaladas con Korvo, con su nivel</source>
        <translation>Les pràctiques instal·lades amb Korvo, amb el seu nivell</translation>
    </message>
    <message>
        <source>Prácticas</source>
        <translation>Pràctiques</translation>
    </message>
</context>
<context>
    <name>korvo::CMainFrame</name>
    <message>
        <source>Alto c&amp;ontraste</source>
        <translation>Alt c&amp;ontrast</translation>
    </message>
    <message>
        <source>Dibuja la mesa con los colores del escritorio y contornos bien contrastados</source>
        <translation>Dibuixa la taula amb els colors de l&apos;escriptori i contorns ben contrastats</translation>
    </message>
    <message>
        <source>&amp;Nombre del alumno:</source>
        <translation>&amp;Nom de l&apos;alumne:</translation>
    </message>
    <message>
        <source>Práctica con respuestas</source>
        <translation>Pràctica amb respostes</translation>
    </message>
    <message>
        <source>Esta práctica no pide respuestas.</source>
        <translation>Aquesta pràctica no demana respostes.</translation>
    </message>
    <message>
        <source>Entregar</source>
        <translation>Lliura</translation>
    </message>
    <message>
        <source>Entregar: carpeta de las entregas</source>
        <translation>Lliura: carpeta dels lliuraments</translation>
    </message>
    <message>
        <source>Ya hay una entrega «%1» en esa carpeta. ¿Desea reemplazarla?</source>
        <translation>Ja hi ha un lliurament «%1» en aquesta carpeta. El voleu substituir?</translation>
    </message>
    <message>
        <source>No se pudo guardar la entrega: %1</source>
        <translation>No s&apos;ha pogut desar el lliurament: %1</translation>
    </message>
    <message>
        <source>Su práctica está entregada.

Alumno: %1
Archivo: %2</source>
        <translation>La pràctica s&apos;ha lliurat.

Alumne: %1
Fitxer: %2</translation>
    </message>
    <message>
        <source>Respuestas: %1 de %2</source>
        <translation>Respostes: %1 de %2</translation>
    </message>
    <message>
        <source>Si vuelve a entregarla, se reemplazará esta entrega.</source>
        <translation>Si la torneu a lliurar, se substituirà aquest lliurament.</translation>
    </message>
</context>
<context>
    <name>korvo::CPreferenciasDlg</name>
    <message>
        <source>Preferencias</source>
        <translation>Preferències</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>D&apos;acord</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel·la</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Cada cuántos segundos se guarda una copia de la mesa de trabajo modificada, que se ofrece al volver a abrir Korvo si se cerró sin guardar</source>
        <translation>Cada quants segons es desa una còpia de la taula de treball modificada, que s&apos;ofereix en tornar a obrir Korvo si es va tancar sense desar</translation>
    </message>
    <message>
        <source>&amp;Autoguardado cada:</source>
        <translation>&amp;Desament automàtic cada:</translation>
    </message>
    <message>
        <source>El del sistema</source>
        <translation>El del sistema</translation>
    </message>
    <message>
        <source>El idioma de los menús y las ventanas; el cambio se aplica la próxima vez que se abre Korvo</source>
        <translation>L&apos;idioma dels menús i les finestres; el canvi s&apos;aplica la pròxima vegada que s&apos;obre Korvo</translation>
    </message>
    <message>
        <source>&amp;Idioma:</source>
        <translation>&amp;Idioma:</translation>
    </message>
    <message>
        <source>El idioma elegido se usa desde la próxima vez que se abre Korvo.</source>
        <translation>L&apos;idioma triat s&apos;aplica a partir de la pròxima vegada que s&apos;obre Korvo.</translation>
    </message>
</context>
<context>
    <name>korvo::CPropiedadesDlg</name>
    <message>
        <source>Composición</source>
        <translation>Composició</translation>
    </message>
</context>
</TS>
