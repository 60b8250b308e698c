<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="gl" sourcelanguage="es">
<context>
    <name>Asistente</name>
    <message>
        <source>Cerrar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimizar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programa de instalación de %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Este programa de instalación lo guiará a través de los pasos requeridos para instalar %1 en su computadora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presione &apos;Siguiente&apos; para continuar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acuerdo de licencia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ACUERDO DE LICENCIA DE SOFTWARE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Si esta de acuerdo presione &apos;Siguiente&apos; para continuar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Explorar (Alt+E)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El programa de instalación instalará %1 en la siguiente carpeta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Para instalar en esta carpeta presione &apos;Siguiente&apos;. Para instalar en una carpeta diferente presione &apos;Explorar&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carpeta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ruta de instalación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Carpeta:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aceptar (Intro)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar (Esc)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progreso de la instalación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instalando componentes.....</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La instalación no se ha completado.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El paquete de instalación está dañado.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instalación terminada. Presione &apos;Finalizar&apos; para salir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Siguiente (Alt+S, Intro)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar (Alt+C, Esc)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elija una carpeta de instalación.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escriba la ruta completa de la carpeta de instalación, por ejemplo «%1».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>¿Está seguro de cancelar la instalación?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finalizar (Alt+F, Intro)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BenchDocument</name>
    <message>
        <source>Insertar %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limpiar mesa de trabajo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escribir resultados</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Respuestas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transferir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decantar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El recipiente está lleno</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BenchFile</name>
    <message>
        <source>un equipo está fuera de la mesa de trabajo (%1, %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tipo de equipo desconocido (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 El archivo anterior no se modificó.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ByteReader</name>
    <message>
        <source>contenidos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>indicadores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>el archivo termina antes de tiempo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>archivo dañado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>el archivo contiene un número no válido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>un texto del archivo es más largo que el resto del archivo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>el número de %1 declarado (%2) no cabe en el resto del archivo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reacciones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reactivos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sustancias</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>líneas de receta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>equipos</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Aceptar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ayuda de Korvo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No hay una dirección web configurada: abre el contenido de la ayuda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abre %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvo Vol. 1 - Laboratorio virtual de química</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Versión %1. © DANTOR Soft. Todos los derechos reservados.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Este programa está protegido por las leyes de derechos de autor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>y por los tratados internacionales. Su reproducción o distribución</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sin autorización, total o parcial, puede dar lugar a sanciones.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soporte técnico: consulte la ayuda del programa.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soporte técnico: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CArbolCarpetas</name>
    <message>
        <source>Carpetas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drives</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CChildView</name>
    <message>
        <source>Mesa de trabajo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decantar: haga clic en el recipiente que recibirá el líquido (Esc cancela).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transferir: haga clic en el recipiente que recibirá todo el contenido (Esc cancela).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recipiente de destino: %1. Pulse Intro para verter o Esc para cancelar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La bureta quedó en posición de titulación sobre «%1».</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDlgGrafica</name>
    <message>
        <source>Texto separado por tabulaciones (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valores separados por comas (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grafica de titulación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Escala eje X:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guardar datos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Guardar datos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copiar gráfica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No hay datos que guardar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copiado al portapapeles</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDlgLecturas</name>
    <message>
        <source>Mueva el ratón sobre la gráfica, o use las flechas, para leer un punto.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aún no hay lecturas.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDlgTitulacion</name>
    <message>
        <source>Titulación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Lectura:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ver grafica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Inicializar grafica</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CElegirPracticaDlg</name>
    <message>
        <source>Abrir práctica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Abrir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ca&amp;rpetas:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Prácticas:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seleccione la práctica a iniciar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seleccione la práctica a abrir</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CFase</name>
    <message>
        <source>Solido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liquido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gaseoso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disolución</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>En solución</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CGraficaTitulacion</name>
    <message>
        <source>Grafica de titulación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vol.(ml)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vol=%1, pH=%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CImagen</name>
    <message>
        <source>Read Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a valid BMP File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown BMP header size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is a compressed file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bad pixel data offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corrupt palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory alloc Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t open file for reading :
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CKorvoApp</name>
    <message>
        <source>No se encontró el archivo de práctica.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La práctica %1 no está disponible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo preparar la práctica. %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CLlaveBureta</name>
    <message>
        <source>Llave de la bureta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrastre la manija hacia arriba para abrir la llave (flechas arriba y abajo)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>Preparado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Practica de química (*.krs1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notas de la práctica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cambiar rótulo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Iniciar práctica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Abrir práctica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Guardar práctica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Exportar informe…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Limpiar mesa de trabajo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Salir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Deshacer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rehacer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Preferencias…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barra de &amp;herramientas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barra de &amp;velocidad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barra de &amp;estado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Propiedades</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Anotar lecturas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cuaderno de laboratorio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Agua</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reactivo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Indicadores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Decantar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Transferir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Acerca de Korvo...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contenido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Siguiente sección</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sección anterior</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Archivo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;ditor de prácticas…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edición</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Equipo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reactivos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Procesos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ay&amp;uda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barra de herramientas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velocidad de simulación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velocidad de simulación: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velocidad de simulación: de 1 (lenta) a 5 (rápida)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DESP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Deshacer %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rehacer %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvo - %1[*]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Practica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>¿Desea guardar sus cambios?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvo se cerró sin guardar la mesa de trabajo. ¿Desea recuperarla?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1

El archivo de recuperación se conservó como «%2».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se recuperó la sesión.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se encontró el archivo «%1».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guardar práctica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportar informe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nombre del alumno:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Documento PDF (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CNotasView</name>
    <message>
        <source>Marco teórico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Procedimiento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resultados y conclusiones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notas de la práctica</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPropiedadesDlg</name>
    <message>
        <source>Propiedades</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rotulo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volumen:%1 ml</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperatura: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pH: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reactivo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volumen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Composición:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Mostrar Iones</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRecipiente</name>
    <message>
        <source>La cantidad requerida no cabe en el equipo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Carga</name>
    <message>
        <source>El paquete de instalación está dañado.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El archivo de instalación no contiene un archivo ZIP válido.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El archivo ZIP de instalación está dañado.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El archivo ZIP de instalación está vacío.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El archivo ZIP de instalación ocupa varios discos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El archivo ZIP de instalación usa un método de compresión desconocido.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se puede abrir el contenido del archivo ZIP.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se puede escribir el archivo temporal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La suma de control del archivo ZIP de instalación no coincide.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se puede leer el archivo temporal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descomprimiendo....</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se puede crear un archivo temporal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se puede leer el programa de instalación.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El programa de instalación no lleva ningún paquete o está dañado.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Procesando....</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Idioma desconocido: «%1» (puede ser %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opción desconocida: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solo se puede abrir un archivo a la vez.</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>Vasos de precipitados</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matraces Erlenmeyer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buretas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probetas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pipetas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equipo de Medición</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equipo térmico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100 ml</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>250 ml</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>600 ml</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Matraz bola</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reactor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bureta de 50 ml</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bureta de 10 ml</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10 ml</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Volumetrica de 10 ml</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Graduada de 10 ml</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tubo de ensaye</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>p&amp;Hmetro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Termómetro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Conductímetro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Balanza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Mechero Bunsen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Parrilla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Baño de hielo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Agitador de vidrio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Vidrio de reloj</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cápsula de &amp;porcelana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Calorímetro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserta en el laboratorio un vaso de precipitados de 250 ml
Vaso pp 250 ml</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserta en el laboratorio un vaso de precipitados de 100 ml
Vaso pp 100 ml</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserta en el laboratorio un vaso de precipitados de 600 ml
Vaso pp 600 ml</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agrega agua al material seleccionado
Agua</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agrega reactivo al material seleccionado
Reactivo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserta en el laboratorio un mechero bunsen
Mechero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserta en el laboratorio un termometro
Termómetro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserta en el laboratorio un Agitador
Agitador</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfiere el liquido de un recipiente a otro
Decantar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfiere todo el contenido de un recipiente a otro
Transferir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserta en el laboratorio un pHmetro
pHmetro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserta en el laboratorio una bureta de 50 ml
Bureta de 50 ml</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserta en el laboratorio una bureta de 10 ml
Bureta de 10 ml</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abre un archivo de práctica
Seleccione la práctica a abrir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Despliega una ventana con las propiedades del material seleccionado
Propiedades</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agrega unas gotas del indicador especificado al material
Indicadores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserta un matraz bola en el laboratorio
Matraz bola</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserta en el laboratorio un matraz erlenmeyer de 100 ml
Matraz 100 ml</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserta en el laboratorio un matraz erlenmeyer de 250 ml
Matraz 250 ml</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserta en el laboratorio una probeta de 10 ml
Probeta 10 ml</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserta en el laboratorio una probeta de 100 ml
Probeta 100 ml</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserta en el laboratorio una pipeta volumétrica de 10 ml
Pipeta volumétrica de 10 ml</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserta en el laboratorio una pipeta graduada de 10 ml
Pipeta graduada de 10 ml</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserta en el laboratorio un conductimetro
Conductímetro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserta en el laboratorio una parrilla
Parrilla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserta en el laboratorio un tubo de ensaye
Tubo de ensaye</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guarda la practica
Guardar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crera una nueva práctica a partir de un archivo krv
Seleccione la práctica a iniciar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserta en el laboratorio una balanza
Balanza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserat en el laboratorio un vidrio de relog de 50 ml
Vidrio de relog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserta en el laboratorio una cápsula de porcelana
Cápsula de porcelana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserta en el laboratorio un calorímetro
Calorímetro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserta en el laboratorio un baño de hielo
Baño de hielo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserta un matraz para reacciones entre gases en el laboratorio
Matraz gases</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elimina todo el equipo del área de trabajo
Limpiar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sale de la aplicación; pregunta si desea guardar los cambios
Salir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deshace la última acción sobre la mesa de trabajo
Deshacer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vuelve a hacer la última acción deshecha
Rehacer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cambia las preferencias del programa, como cada cuánto se autoguarda
Preferencias</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Muestra u oculta la barra de herramientas
Alternar barra de herramientas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Muestra u oculta la barra de estado
Alternar barra de estado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Muestra u oculta la velocidad de simulación
Alternar barra de velocidad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Muestra la información del programa, su número de versión y copyright
Acerca de</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Muestra el contenido de la ayuda
Contenido de la ayuda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cambia a la siguiente sección de ventana
Siguiente sección</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vuelve a la sección de ventana anterior
Sección anterior</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogSupport</name>
    <message>
        <source>Introduzca un número.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Introduzca un número entero.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Introduzca un número entero entre %1 y %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditorDelegate</name>
    <message>
        <source>Ctrl+, subíndice; Ctrl+. superíndice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Color…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Incolora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Equipo</name>
    <message>
        <source>Mechero Bunsen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parrilla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baño de hielo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Termometro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phmitro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conductimetro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balanza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agitador</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tapa calorímetro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vaso de presipitados 100 ml</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vaso de presipitados 250 ml</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vaso de presipitados 600 ml</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matraz Erlenmeyer 100 ml</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matraz Erlenmeyer 250 ml</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matraz de balón 250 ml</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matraz para reacciones entre gases</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probeta 10 ml</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probeta 100 ml</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tubo de ensaye de 50 ml</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vidrio de relog 50 ml</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crisol de porcelana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calorimetro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bureta de 10 ml</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bureta de 50 ml</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pipeta graduada 10 ml</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pipeta volumetrica 10 ml</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cabeza de destilación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Condensador</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filtro Buchner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tubo de vidrio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Condensador de reflujo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileIO</name>
    <message>
        <source>No se puede acceder al archivo %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La ruta %1 no es un archivo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se puede abrir el archivo %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se puede leer el archivo %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El archivo %1 es demasiado grande para ser una práctica.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo escribir el archivo %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se puede usar la carpeta temporal %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo crear la carpeta temporal %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Ayuda de Korvo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Navegación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Atrás</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Página anterior (Alt+Izquierda)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;delante</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Página siguiente (Alt+Derecha)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Inicio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Página de inicio de la ayuda (Alt+Inicio)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contenido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Buscar palabra clave:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Í&amp;ndice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Palabras que busca:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B&amp;uscar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bu&amp;scar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escriba las palabras que busca.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparando el índice de búsqueda...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se encontró ninguna página.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se encontró 1 página.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se encontraron %1 páginas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se encontró la ayuda de Korvo.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Instalacion</name>
    <message>
        <source>El paquete de instalación está dañado.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elija una carpeta de instalación.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La carpeta de instalación debe ser una ruta completa: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se puede crear la carpeta %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se puede leer el paquete de instalación.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El paquete de instalación contiene un nombre de archivo no permitido: &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se puede crear el archivo %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se puede escribir el archivo %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se puede reemplazar el archivo %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LabNotebook</name>
    <message>
        <source>sin lectura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pH %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 mol/L de iones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se agregaron %1 ml de agua a %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se agregaron %1 %2 de %3 a %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se agregó el indicador %1 a %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se eliminó el contenido de %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se llenó %1 con %2 ml de %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se vaciaron %1 ml de %2 en %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: apagada.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: nivel %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se montó la cabeza de destilación en %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se montó el condensador en %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se montó el codo de destilación en %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se montó el condensador de reflujo en %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se montó el embudo Buchner en %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se montó el tubo de desprendimiento en %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se desmontó el equipo de destilación de %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se desmontó el condensador de reflujo de %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se desmontó el embudo Buchner de %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se desmontó el tubo de desprendimiento de %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se tapó %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se destapó %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se taró %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se colocó %1 en la mesa.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se limpió la mesa de trabajo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Práctica: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se retiró %1 de la mesa.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se transfirió el contenido de %1 a %2 (%3 ml de líquido).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se decantaron %1 ml de %2 en %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lecturas:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 ml, %3 °C, pH %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No hay instrumentos ni recipientes en la mesa.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titulación iniciada: %1 (%2 ml) sobre %3 (pH %4).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titulación terminada: se entregaron %1 ml de %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> a %1 (pH final %2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MaterialDialogs</name>
    <message>
        <source>Introduzca un número mayor que cero.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adicionar Agua</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Adicionar:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;forar a:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El volumen de aforo debe ser mayor que el volumen actual (%1 ml).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adicionar reactivo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reactivos disponibles:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cantidad:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adicionar indicador</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Indicadores disponibles:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gotas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Mililitros:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salida a la &amp;derecha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salida a la &amp;izquierda</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Condensador de reflujo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Codo de destilación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Condensador</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cabeza de destilación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eliminar condensador de reflujo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destapar Calorímetro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tapar Calorímetro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eliminar tubo de desprendimiento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tubo de desprendimiento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eliminar equipo de destilación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apagar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nivel 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nivel 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nivel 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nivel 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nivel 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eliminar Embudo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Embudo Buchner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vaciar en</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Llenar desde</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titular</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Propiedades</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agregar indicador</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agregar agua</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agregar reactivo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eliminar contenido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gráfica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gráfica de destilación</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Aceptar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sí</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MountedParts</name>
    <message>
        <source>El filtro tiene un presipitado, ¿Desea eliminarlo de cualquier forma?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NotebookDock</name>
    <message>
        <source>Cuaderno de laboratorio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copiar &amp;todo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NotesPage</name>
    <message>
        <source>&amp;Negrita</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cursiva</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Subrayado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Su&amp;bíndice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Su&amp;períndice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;olor del texto…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color del texto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tamaño:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Viñetas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A la &amp;izquierda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ce&amp;ntrado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A la &amp;derecha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Justificado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escribir en %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NotesPrinter</name>
    <message>
        <source>Your computer is out of memory, shut down some applications and/or some windows and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The print spooler is out of disk space, free up some disk space and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There was a general printing error, please check printer is working properly, connected, on line etc.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PracticeCheck</name>
    <message>
        <source>%1: %2 en los reactivos y %3 en los productos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 no es un número finito.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 debe ser mayor que 0 (es %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 no puede ser negativa (es %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 no puede ser negativo (es %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>valor %1 no válido: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tiene caracteres que no caben en la página de códigos del archivo (Windows-1252): %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>el color tiene bits por encima de 0xFFFFFF.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>falta la sustancia.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no hay ninguna sustancia con el identificador %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>toda práctica empieza por el agua (H2O) y el oxígeno molecular (O2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la primera sustancia debe ser el agua, &quot;H2O&quot; (es %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la segunda sustancia debe ser el oxígeno molecular, &quot;O2&quot; (es %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>el identificador debe ser mayor que 0 (0 quiere decir &quot;ninguna sustancia&quot;).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>identificador repetido: %1 ya es el de %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>falta la fórmula.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la masa molar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la densidad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>el calor específico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 sólido, 1 líquido, 2 gas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la constante de disociación no es un número finito.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la constante de disociación debe ser -1 (electrolito fuerte), 0 (no se disocia) o positiva.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>una sustancia que se disocia necesita cationes o aniones.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>el punto de fusión</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>el punto de ebullición</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>el punto de fusión (%1 ºC) es mayor que el de ebullición (%2 ºC).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no puede ser negativo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la solubilidad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la temperatura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>las texturas van de 0 (ninguna) a 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>el reactivo necesita un nombre.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 líquido (en mililitros), 0 sólido (en gramos)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 la receta es por 1000 mL o 1000 g, 1 la receta misma es la referencia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>el reactivo no tiene ninguna línea.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la cantidad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la masa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>el volumen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la cantidad de aniones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la cantidad de cationes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>el calor de reacción</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la temperatura mínima</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>el avance máximo por paso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la constante de equilibrio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>el límite de equilibrio necesita productos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>el avance con catalizador</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la reacción no está balanceada con sus coeficientes: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>el primer reactivo no puede quedar vacío.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>un hueco vacío lleva coeficiente 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>el coeficiente debe ser mayor que 0 (es %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 ionizado, 1 sólido, 2 líquido, 3 gas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>el valor inferior</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>el valor superior</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>el valor superior (%1) debe ser mayor que el inferior (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la práctica necesita un título.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>las notas no son un documento RTF: deben empezar por &quot;{\rtf&quot; y cerrar todas sus llaves (o nombrar un archivo .rtf junto al fuente).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la fecha</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PracticeDraft</name>
    <message>
        <source>No existe el archivo «%1».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«%1» es una práctica guardada con su mesa de trabajo; el editor abre plantillas de práctica (.krv).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La práctica tiene 1 problema; corríjalos antes de guardarla.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La práctica tiene %1 problemas; corríjalos antes de guardarla.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PracticeEditor</name>
    <message>
        <source>Plantillas de práctica (*.krv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teoría</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Procedimiento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resultados</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vire del indicador</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Genera&amp;l</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sustancias</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reactivos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reacción</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rea&amp;cciones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Indicadores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Notas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problemas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Archivo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nueva práctica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Abrir…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abrir práctica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abrir práctica &amp;incorporada…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Guardar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guardar &amp;como…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Probar en el laboratorio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cerrar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edición</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Deshacer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rehacer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Agregar fila</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quitar fila</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ay&amp;uda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Editor de prácticas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Velocidad ajustable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Propiedades permitidas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El alumno puede cambiar la velocidad de la simulación.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El alumno puede ver las propiedades de lo que hay en los recipientes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Título:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Descripción:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aut&amp;or:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fecha de creación:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escribir %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>el título</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la descripción</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>el autor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;gregar %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quitar %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El agua y el oxígeno molecular empiezan toda práctica y no se pueden quitar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frascos de reactivo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receta del reactivo elegido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;gregar reactivo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quitar reactivo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agregar &amp;fila</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qui&amp;tar fila</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, fila %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, línea %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Título</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descripción</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notas: Teoría</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notas: Procedimiento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notas: Resultados</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fecha de creación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texto reservado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proble&amp;mas: ninguno. La práctica se puede guardar y probar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proble&amp;mas (%1):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No hay reacciones.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elija una reacción para ver su ecuación.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:#aa0000&apos;&gt;No está balanceada: %1.&lt;/span&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:#006600&apos;&gt;Balanceada.&lt;/span&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; &amp;nbsp; %2 &amp;rarr; %3 &amp;nbsp; %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Práctica nueva</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editor de prácticas - %1[*]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>… y %1 más.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se puede %1: la práctica tiene 1 problema.

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se puede %1: la práctica tiene %2 problemas.

%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editor de prácticas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La práctica %1 no está disponible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>guardar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guardar práctica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>probar la práctica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>¿Desea guardar los cambios de la práctica?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PracticeFile</name>
    <message>
        <source>El archivo de práctica está dañado o incompleto: %1 (posición %2).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PracticeModels</name>
    <message>
        <source>(ninguna)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ninguna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Textura %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cambiar %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agregar fila</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quitar fila</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Número que identifica la sustancia en las recetas, reacciones e indicadores.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fórmula</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Los números tras un símbolo van como subíndices; Ctrl+, y Ctrl+. cambian el carácter elegido a subíndice o superíndice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Masa molar (g/mol)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Densidad (g/mL)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calor específico (cal/g·ºC)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0: no se conoce.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estado a 20 ºC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sólido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Líquido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fusión (ºC)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ebullición (ºC)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disociación (K)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-1: electrolito fuerte; 0: no se disocia; mayor que 0: constante de un electrolito débil.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 por fórmula</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carga del %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Catión</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anión</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solubilidad 1 (g/100 mL)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gramos que se disuelven en 100 mL de agua a la temperatura 1; 0: insoluble.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperatura 1 (ºC)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solubilidad 2 (g/100 mL)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperatura 2 (ºC)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Textura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El dibujo con que se ve el sólido en los recipientes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se mide en</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Un líquido se sirve en mililitros; un sólido, en gramos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sólido (gramos)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Líquido (mililitros)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Por 1000 mL o 1000 g</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tal cual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ionizado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coef. %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fase %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reactivo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Producto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No balanceada: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balanceada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calor (kcal/mol)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calor que desprende cada mol de avance; positivo calienta.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Necesita temperatura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperatura mínima (ºC)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sin límite de avance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avance máximo (mol/paso)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equilibrio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Constante de equilibrio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Catalizador</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avance con catalizador (mol/paso)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descripción</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sigue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El pH del líquido o la concentración de una sustancia.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valor inferior</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color por debajo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valor superior</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color por encima</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El color del indicador a lo largo de su intervalo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sustancia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cantidad (mol)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cantidad (mol por 1000 mL)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cantidad (mol por 1000 g)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agregar línea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quitar línea</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PracticeSource</name>
    <message>
        <source>campo desconocido.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>falta este campo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>el número entero está fuera del intervalo permitido.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>debe ser un número entero.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>debe ser un número.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>debe ser un texto entre comillas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>debe ser un color &quot;0xBBGGRR&quot; (azul, verde, rojo en hexadecimal), p. ej. &quot;0xFEFEFE&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>debe ser el identificador de una sustancia, un objeto con &quot;id&quot; o null.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>debe ser un texto o null.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>debe ser una lista entre corchetes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>una reacción tiene a lo sumo tres reactivos y tres productos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aquí no se leen archivos de notas: escriba el documento RTF en el campo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no existe el archivo de notas %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>debe ser una fecha &quot;AAAA-MM-DD&quot; o &quot;AAAA-MM-DD hh:mm:ss&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la fecha %1 no tiene la forma &quot;AAAA-MM-DD&quot; o &quot;AAAA-MM-DD hh:mm:ss&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la sustancia %1 es %2, no %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cada línea debe ser un objeto con &quot;component&quot; y &quot;moles&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>debe ser &quot;pH&quot; o una referencia a una sustancia.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>debe ser un objeto entre llaves.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>línea %1, columna %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no es JSON válido (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no es JSON válido (hay un número demasiado grande).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>el documento debe ser un objeto JSON entre llaves.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Readings</name>
    <message>
        <source>Gráfica de destilación: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gráfica: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volumen recogido (ml)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiempo (s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperatura (°C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conductividad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Masa (g)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>%1 %2 ml</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vacío</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recipiente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contenido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volumen (ml)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperatura (°C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Práctica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informe de la práctica de laboratorio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alumno: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>d &apos;de&apos; MMMM &apos;de&apos; yyyy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fecha: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resultados y conclusiones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Sin resultados escritos.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cuaderno de laboratorio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(El cuaderno está vacío.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gráficas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mesa de trabajo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recipientes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo preparar el informe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo guardar el informe en «%1»: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportExport</name>
    <message>
        <source>Titulación: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SavedBench</name>
    <message>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 nombra una sustancia que no existe (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>un contenido de un recipiente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>una fase de un recipiente contiene dos veces la sustancia %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>un recipiente contiene un indicador que no existe (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la reacción</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>el reactivo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>el indicador</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Titration</name>
    <message>
        <source>No esta definido el equipo para titulación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titular</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TitrationData</name>
    <message>
        <source>No se pudieron guardar los datos en &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VesselRecord</name>
    <message>
        <source>Estado de fase incorrecto</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvo-practice</name>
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
  korvo-practice --help | --version

Estado de salida: 0 sin problemas, 1 con problemas o errores, 2 uso incorrecto.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no se pudo escribir la salida.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no existe el archivo «%1».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 problema.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 problemas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«%1» es un banco guardado; check revisa plantillas de práctica (.krv).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: sin problemas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«%1» no es una práctica incorporada (900-904).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la práctica %1 no está en el programa.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 «%2» no es un banco guardado (.krs1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 pasos son demasiados; una ejecución avanza como mucho %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvo::CElegirPracticaDlg</name>
    <message>
        <source>Practica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resumen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archivo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guardada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nivel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Biblioteca de prácticas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Las prácticas instaladas con Korvo, con su nivel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvo::CPreferenciasDlg</name>
    <message>
        <source>Preferencias</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cada cuántos segundos se guarda una copia de la mesa de trabajo modificada, que se ofrece al volver a abrir Korvo si se cerró sin guardar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Autoguardado cada:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El del sistema</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El idioma de los menús y las ventanas; el cambio se aplica la próxima vez que se abre Korvo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Idioma:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El idioma elegido se usa desde la próxima vez que se abre Korvo.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
