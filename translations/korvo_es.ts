<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="es">
<context>
    <name>Asistente</name>
    <message>
        <source>Cerrar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Minimizar</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Programa de instalación de %1</source>
        <translation>Programa de instalación de %1</translation>
    </message>
    <message>
        <source>Este programa de instalación lo guiará a través de los pasos requeridos para instalar %1 en su computadora</source>
        <translation>Este programa de instalación lo guiará a través de los pasos requeridos para instalar %1 en su computadora</translation>
    </message>
    <message>
        <source>Presione &apos;Siguiente&apos; para continuar</source>
        <translation>Presione &apos;Siguiente&apos; para continuar</translation>
    </message>
    <message>
        <source>Acuerdo de licencia</source>
        <translation>Acuerdo de licencia</translation>
    </message>
    <message>
        <source>ACUERDO DE LICENCIA DE SOFTWARE</source>
        <translation>ACUERDO DE LICENCIA DE SOFTWARE</translation>
    </message>
    <message>
        <source>Si esta de acuerdo presione &apos;Siguiente&apos; para continuar</source>
        <translation>Si esta de acuerdo presione &apos;Siguiente&apos; para continuar</translation>
    </message>
    <message>
        <source>Explorar (Alt+E)</source>
        <translation>Explorar (Alt+E)</translation>
    </message>
    <message>
        <source>El programa de instalación instalará %1 en la siguiente carpeta</source>
        <translation>El programa de instalación instalará %1 en la siguiente carpeta</translation>
    </message>
    <message>
        <source>Para instalar en esta carpeta presione &apos;Siguiente&apos;. Para instalar en una carpeta diferente presione &apos;Explorar&apos;</source>
        <translation>Para instalar en esta carpeta presione &apos;Siguiente&apos;. Para instalar en una carpeta diferente presione &apos;Explorar&apos;</translation>
    </message>
    <message>
        <source>Carpeta</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Ruta de instalación</source>
        <translation>Ruta de instalación</translation>
    </message>
    <message>
        <source>&amp;Carpeta:</source>
        <translation>&amp;Carpeta:</translation>
    </message>
    <message>
        <source>Aceptar (Intro)</source>
        <translation>Aceptar (Intro)</translation>
    </message>
    <message>
        <source>Cancelar (Esc)</source>
        <translation>Cancelar (Esc)</translation>
    </message>
    <message>
        <source>Progreso de la instalación</source>
        <translation>Progreso de la instalación</translation>
    </message>
    <message>
        <source>Instalando componentes.....</source>
        <translation>Instalando componentes.....</translation>
    </message>
    <message>
        <source>La instalación no se ha completado.</source>
        <translation>La instalación no se ha completado.</translation>
    </message>
    <message>
        <source>El paquete de instalación está dañado.</source>
        <translation>El paquete de instalación está dañado.</translation>
    </message>
    <message>
        <source>Instalación terminada. Presione &apos;Finalizar&apos; para salir</source>
        <translation>Instalación terminada. Presione &apos;Finalizar&apos; para salir</translation>
    </message>
    <message>
        <source>Siguiente (Alt+S, Intro)</source>
        <translation>Siguiente (Alt+S, Intro)</translation>
    </message>
    <message>
        <source>Cancelar (Alt+C, Esc)</source>
        <translation>Cancelar (Alt+C, Esc)</translation>
    </message>
    <message>
        <source>Elija una carpeta de instalación.</source>
        <translation>Elija una carpeta de instalación.</translation>
    </message>
    <message>
        <source>Escriba la ruta completa de la carpeta de instalación, por ejemplo «%1».</source>
        <translation>Escriba la ruta completa de la carpeta de instalación, por ejemplo «%1».</translation>
    </message>
    <message>
        <source>¿Está seguro de cancelar la instalación?</source>
        <translation>¿Está seguro de cancelar la instalación?</translation>
    </message>
    <message>
        <source>Finalizar (Alt+F, Intro)</source>
        <translation>Finalizar (Alt+F, Intro)</translation>
    </message>
</context>
<context>
    <name>BenchAccessible</name>
    <message>
        <source>Seleccionar</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>%1 ml de %2 ml</source>
        <translation>%1 ml de %2 ml</translation>
    </message>
    <message>
        <source>entregados %1 ml</source>
        <translation>entregados %1 ml</translation>
    </message>
    <message>
        <source>Apagada</source>
        <translation>Apagada</translation>
    </message>
    <message>
        <source>Nivel %1</source>
        <translation>Nivel %1</translation>
    </message>
    <message>
        <source>Sin avisos</source>
        <translation>Sin avisos</translation>
    </message>
    <message>
        <source>Avisos de la mesa</source>
        <translation>Avisos de la mesa</translation>
    </message>
    <message>
        <source>La mesa está vacía</source>
        <translation>La mesa está vacía</translation>
    </message>
    <message numerus="yes">
        <source>%n piezas en la mesa</source>
        <translation>
            <numerusform>%n pieza en la mesa</numerusform>
            <numerusform>%n piezas en la mesa</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BenchDocument</name>
    <message>
        <source>Insertar %1</source>
        <translation>Insertar %1</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Limpiar mesa de trabajo</source>
        <translation>Limpiar mesa de trabajo</translation>
    </message>
    <message>
        <source>Mover</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Escribir resultados</source>
        <translation>Escribir resultados</translation>
    </message>
    <message>
        <source>Respuestas</source>
        <translation>Respuestas</translation>
    </message>
    <message>
        <source>Transferir</source>
        <translation>Transferir</translation>
    </message>
    <message>
        <source>Decantar</source>
        <translation>Decantar</translation>
    </message>
    <message>
        <source>El recipiente está lleno</source>
        <translation>El recipiente está lleno</translation>
    </message>
    <message>
        <source>El recipiente se ha quedado seco</source>
        <translation>El recipiente se ha quedado seco</translation>
    </message>
</context>
<context>
    <name>BenchFile</name>
    <message>
        <source>un equipo está fuera de la mesa de trabajo (%1, %2)</source>
        <translation>un equipo está fuera de la mesa de trabajo (%1, %2)</translation>
    </message>
    <message>
        <source>tipo de equipo desconocido (%1)</source>
        <translation>tipo de equipo desconocido (%1)</translation>
    </message>
    <message>
        <source>%1 El archivo anterior no se modificó.</source>
        <translation>%1 El archivo anterior no se modificó.</translation>
    </message>
    <message>
        <source>los ajustes nombran un equipo que no está en la mesa (%1)</source>
        <translation>los ajustes nombran un equipo que no está en la mesa (%1)</translation>
    </message>
    <message>
        <source>nivel de parrilla imposible (%1)</source>
        <translation>nivel de parrilla imposible (%1)</translation>
    </message>
    <message>
        <source>tara de balanza imposible</source>
        <translation>tara de balanza imposible</translation>
    </message>
    <message>
        <source>los ajustes nombran un equipo que no tiene ajustes (%1)</source>
        <translation>los ajustes nombran un equipo que no tiene ajustes (%1)</translation>
    </message>
</context>
<context>
    <name>ByteReader</name>
    <message>
        <source>contenidos</source>
        <translation>contenidos</translation>
    </message>
    <message>
        <source>indicadores</source>
        <translation>indicadores</translation>
    </message>
    <message>
        <source>el archivo termina antes de tiempo</source>
        <translation>el archivo termina antes de tiempo</translation>
    </message>
    <message>
        <source>archivo dañado</source>
        <translation>archivo dañado</translation>
    </message>
    <message>
        <source>el archivo contiene un número no válido</source>
        <translation>el archivo contiene un número no válido</translation>
    </message>
    <message>
        <source>un texto del archivo es más largo que el resto del archivo</source>
        <translation>un texto del archivo es más largo que el resto del archivo</translation>
    </message>
    <message>
        <source>el número de %1 declarado (%2) no cabe en el resto del archivo</source>
        <translation>el número de %1 declarado (%2) no cabe en el resto del archivo</translation>
    </message>
    <message>
        <source>reacciones</source>
        <translation>reacciones</translation>
    </message>
    <message>
        <source>reactivos</source>
        <translation>reactivos</translation>
    </message>
    <message>
        <source>sustancias</source>
        <translation>sustancias</translation>
    </message>
    <message>
        <source>líneas de receta</source>
        <translation>líneas de receta</translation>
    </message>
    <message>
        <source>equipos</source>
        <translation>equipos</translation>
    </message>
    <message>
        <source>la sección «%1» no se puede leer: %2</source>
        <translation>la sección «%1» no se puede leer: %2</translation>
    </message>
    <message>
        <source>muestras problema</source>
        <translation>muestras problema</translation>
    </message>
    <message>
        <source>una muestra problema se refiere a una línea de reactivo que no existe (%1, %2)</source>
        <translation>una muestra problema se refiere a una línea de reactivo que no existe (%1, %2)</translation>
    </message>
    <message>
        <source>respuestas</source>
        <translation>respuestas</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Aceptar</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Ayuda de Korvo</source>
        <translation>Ayuda de Korvo</translation>
    </message>
    <message>
        <source>No hay una dirección web configurada: abre el contenido de la ayuda</source>
        <translation>No hay una dirección web configurada: abre el contenido de la ayuda</translation>
    </message>
    <message>
        <source>Abre %1</source>
        <translation>Abre %1</translation>
    </message>
    <message>
        <source>Korvo Vol. 1 - Laboratorio virtual de química</source>
        <translation>Korvo Vol. 1 - Laboratorio virtual de química</translation>
    </message>
    <message>
        <source>Versión %1. © DANTOR Soft. Todos los derechos reservados.</source>
        <translation>Versión %1. © DANTOR Soft. Todos los derechos reservados.</translation>
    </message>
    <message>
        <source>Este programa está protegido por las leyes de derechos de autor</source>
        <translation>Este programa está protegido por las leyes de derechos de autor</translation>
    </message>
    <message>
        <source>y por los tratados internacionales. Su reproducción o distribución</source>
        <translation>y por los tratados internacionales. Su reproducción o distribución</translation>
    </message>
    <message>
        <source>sin autorización, total o parcial, puede dar lugar a sanciones.</source>
        <translation>sin autorización, total o parcial, puede dar lugar a sanciones.</translation>
    </message>
    <message>
        <source>Soporte técnico: consulte la ayuda del programa.</source>
        <translation>Soporte técnico: consulte la ayuda del programa.</translation>
    </message>
    <message>
        <source>Soporte técnico: %1</source>
        <translation>Soporte técnico: %1</translation>
    </message>
</context>
<context>
    <name>CArbolCarpetas</name>
    <message>
        <source>Carpetas</source>
        <translation>Carpetas</translation>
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
        <translation>Mesa de trabajo</translation>
    </message>
    <message>
        <source>Decantar: haga clic en el recipiente que recibirá el líquido (Esc cancela).</source>
        <translation>Decantar: haga clic en el recipiente que recibirá el líquido (Esc cancela).</translation>
    </message>
    <message>
        <source>Transferir: haga clic en el recipiente que recibirá todo el contenido (Esc cancela).</source>
        <translation>Transferir: haga clic en el recipiente que recibirá todo el contenido (Esc cancela).</translation>
    </message>
    <message>
        <source>Recipiente de destino: %1. Pulse Intro para verter o Esc para cancelar.</source>
        <translation>Recipiente de destino: %1. Pulse Intro para verter o Esc para cancelar.</translation>
    </message>
    <message>
        <source>La bureta quedó en posición de titulación sobre «%1».</source>
        <translation>La bureta quedó en posición de titulación sobre «%1».</translation>
    </message>
    <message>
        <source>Las piezas del laboratorio. Espacio elige una pieza, L la lee, la tecla de menú abre sus órdenes.</source>
        <translation>Las piezas del laboratorio. Espacio elige una pieza, L la lee, la tecla de menú abre sus órdenes.</translation>
    </message>
</context>
<context>
    <name>CDlgGrafica</name>
    <message>
        <source>Texto separado por tabulaciones (*.txt)</source>
        <translation>Texto separado por tabulaciones (*.txt)</translation>
    </message>
    <message>
        <source>Valores separados por comas (*.csv)</source>
        <translation>Valores separados por comas (*.csv)</translation>
    </message>
    <message>
        <source>Grafica de titulación</source>
        <translation>Grafica de titulación</translation>
    </message>
    <message>
        <source>&amp;Escala eje X:</source>
        <translation>&amp;Escala eje X:</translation>
    </message>
    <message>
        <source>Guardar datos</source>
        <translation>Guardar datos</translation>
    </message>
    <message>
        <source>&amp;Guardar datos</source>
        <translation>&amp;Guardar datos</translation>
    </message>
    <message>
        <source>&amp;Copiar gráfica</source>
        <translation>&amp;Copiar gráfica</translation>
    </message>
    <message>
        <source>No hay datos que guardar</source>
        <translation>No hay datos que guardar</translation>
    </message>
    <message>
        <source>Copiado al portapapeles</source>
        <translation>Copiado al portapapeles</translation>
    </message>
</context>
<context>
    <name>CDlgLecturas</name>
    <message>
        <source>Mueva el ratón sobre la gráfica, o use las flechas, para leer un punto.</source>
        <translation>Mueva el ratón sobre la gráfica, o use las flechas, para leer un punto.</translation>
    </message>
    <message>
        <source>Aún no hay lecturas.</source>
        <translation>Aún no hay lecturas.</translation>
    </message>
</context>
<context>
    <name>CDlgTitulacion</name>
    <message>
        <source>Titulación</source>
        <translation>Titulación</translation>
    </message>
    <message>
        <source>&amp;Lectura:</source>
        <translation>&amp;Lectura:</translation>
    </message>
    <message>
        <source>&amp;Ver grafica</source>
        <translation>&amp;Ver grafica</translation>
    </message>
    <message>
        <source>&amp;Inicializar grafica</source>
        <translation>&amp;Inicializar grafica</translation>
    </message>
</context>
<context>
    <name>CElegirPracticaDlg</name>
    <message>
        <source>Abrir práctica</source>
        <translation>Abrir práctica</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Abrir</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>Ca&amp;rpetas:</source>
        <translation>Ca&amp;rpetas:</translation>
    </message>
    <message>
        <source>&amp;Prácticas:</source>
        <translation>&amp;Prácticas:</translation>
    </message>
    <message>
        <source>Seleccione la práctica a iniciar</source>
        <translation>Seleccione la práctica a iniciar</translation>
    </message>
    <message>
        <source>Seleccione la práctica a abrir</source>
        <translation>Seleccione la práctica a abrir</translation>
    </message>
</context>
<context>
    <name>CFase</name>
    <message>
        <source>Solido</source>
        <translation>Solido</translation>
    </message>
    <message>
        <source>Liquido</source>
        <translation>Liquido</translation>
    </message>
    <message>
        <source>Gaseoso</source>
        <translation>Gaseoso</translation>
    </message>
    <message>
        <source>Disolución</source>
        <translation>Disolución</translation>
    </message>
    <message>
        <source>En solución</source>
        <translation>En solución</translation>
    </message>
</context>
<context>
    <name>CGraficaTitulacion</name>
    <message>
        <source>Grafica de titulación</source>
        <translation>Grafica de titulación</translation>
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
        <translation>Read Error!</translation>
    </message>
    <message>
        <source>Not a valid BMP File</source>
        <translation>Not a valid BMP File</translation>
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
        <translation>Memory alloc Failed</translation>
    </message>
    <message>
        <source>Read Error</source>
        <translation>Read Error</translation>
    </message>
    <message>
        <source>Can&apos;t open file for reading :
</source>
        <translation>Can&apos;t open file for reading :
</translation>
    </message>
</context>
<context>
    <name>CKorvoApp</name>
    <message>
        <source>No se encontró el archivo de práctica.</source>
        <translation>No se encontró el archivo de práctica.</translation>
    </message>
    <message>
        <source>La práctica %1 no está disponible.</source>
        <translation>La práctica %1 no está disponible.</translation>
    </message>
    <message>
        <source>No se pudo preparar la práctica. %1</source>
        <translation>No se pudo preparar la práctica. %1</translation>
    </message>
</context>
<context>
    <name>CLlaveBureta</name>
    <message>
        <source>Llave de la bureta</source>
        <translation>Llave de la bureta</translation>
    </message>
    <message>
        <source>Arrastre la manija hacia arriba para abrir la llave (flechas arriba y abajo)</source>
        <translation>Arrastre la manija hacia arriba para abrir la llave (flechas arriba y abajo)</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>Preparado</source>
        <translation>Preparado</translation>
    </message>
    <message>
        <source>Practica de química (*.krs1)</source>
        <translation>Practica de química (*.krs1)</translation>
    </message>
    <message>
        <source>Notas de la práctica</source>
        <translation>Notas de la práctica</translation>
    </message>
    <message>
        <source>Cambiar rótulo</source>
        <translation>Cambiar rótulo</translation>
    </message>
    <message>
        <source>&amp;Iniciar práctica</source>
        <translation>&amp;Iniciar práctica</translation>
    </message>
    <message>
        <source>&amp;Abrir práctica</source>
        <translation>&amp;Abrir práctica</translation>
    </message>
    <message>
        <source>&amp;Guardar práctica</source>
        <translation>&amp;Guardar práctica</translation>
    </message>
    <message>
        <source>&amp;Exportar informe…</source>
        <translation>&amp;Exportar informe…</translation>
    </message>
    <message>
        <source>&amp;Limpiar mesa de trabajo</source>
        <translation>&amp;Limpiar mesa de trabajo</translation>
    </message>
    <message>
        <source>&amp;Salir</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Deshacer</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Rehacer</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>&amp;Preferencias…</source>
        <translation>&amp;Preferencias…</translation>
    </message>
    <message>
        <source>Barra de &amp;herramientas</source>
        <translation>Barra de &amp;herramientas</translation>
    </message>
    <message>
        <source>Barra de &amp;velocidad</source>
        <translation>Barra de &amp;velocidad</translation>
    </message>
    <message>
        <source>Barra de &amp;estado</source>
        <translation>Barra de &amp;estado</translation>
    </message>
    <message>
        <source>&amp;Propiedades</source>
        <translation>&amp;Propiedades</translation>
    </message>
    <message>
        <source>&amp;Anotar lecturas</source>
        <translation>&amp;Anotar lecturas</translation>
    </message>
    <message>
        <source>&amp;Cuaderno de laboratorio</source>
        <translation>&amp;Cuaderno de laboratorio</translation>
    </message>
    <message>
        <source>&amp;Agua</source>
        <translation>&amp;Agua</translation>
    </message>
    <message>
        <source>&amp;Reactivo</source>
        <translation>&amp;Reactivo</translation>
    </message>
    <message>
        <source>&amp;Indicadores</source>
        <translation>&amp;Indicadores</translation>
    </message>
    <message>
        <source>&amp;Decantar</source>
        <translation>&amp;Decantar</translation>
    </message>
    <message>
        <source>&amp;Transferir</source>
        <translation>&amp;Transferir</translation>
    </message>
    <message>
        <source>&amp;Acerca de Korvo...</source>
        <translation>&amp;Acerca de Korvo...</translation>
    </message>
    <message>
        <source>&amp;Contenido</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>Siguiente sección</source>
        <translation>Siguiente sección</translation>
    </message>
    <message>
        <source>Sección anterior</source>
        <translation>Sección anterior</translation>
    </message>
    <message>
        <source>&amp;Archivo</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>E&amp;ditor de prácticas…</source>
        <translation>E&amp;ditor de prácticas…</translation>
    </message>
    <message>
        <source>&amp;Edición</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;Ver</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Equipo</source>
        <translation>&amp;Equipo</translation>
    </message>
    <message>
        <source>&amp;Reactivos</source>
        <translation>&amp;Reactivos</translation>
    </message>
    <message>
        <source>&amp;Procesos</source>
        <translation>&amp;Procesos</translation>
    </message>
    <message>
        <source>Ay&amp;uda</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Barra de herramientas</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>Velocidad de simulación</source>
        <translation>Velocidad de simulación</translation>
    </message>
    <message>
        <source>Velocidad de simulación: </source>
        <translation>Velocidad de simulación: </translation>
    </message>
    <message>
        <source>Velocidad de simulación: de 1 (lenta) a 5 (rápida)</source>
        <translation>Velocidad de simulación: de 1 (lenta) a 5 (rápida)</translation>
    </message>
    <message>
        <source>DESP</source>
        <translation>DESP</translation>
    </message>
    <message>
        <source>MAY</source>
        <translation>MAY</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>&amp;Deshacer %1</source>
        <translation>&amp;Deshacer %1</translation>
    </message>
    <message>
        <source>&amp;Rehacer %1</source>
        <translation>&amp;Rehacer %1</translation>
    </message>
    <message>
        <source>Korvo - %1[*]</source>
        <translation>Korvo - %1[*]</translation>
    </message>
    <message>
        <source>Practica</source>
        <translation>Practica</translation>
    </message>
    <message>
        <source>¿Desea guardar sus cambios?</source>
        <translation>¿Desea guardar sus cambios?</translation>
    </message>
    <message>
        <source>Korvo se cerró sin guardar la mesa de trabajo. ¿Desea recuperarla?</source>
        <translation>Korvo se cerró sin guardar la mesa de trabajo. ¿Desea recuperarla?</translation>
    </message>
    <message>
        <source>%1

El archivo de recuperación se conservó como «%2».</source>
        <translation>%1

El archivo de recuperación se conservó como «%2».</translation>
    </message>
    <message>
        <source>Se recuperó la sesión.</source>
        <translation>Se recuperó la sesión.</translation>
    </message>
    <message>
        <source>No se encontró el archivo «%1».</source>
        <translation>No se encontró el archivo «%1».</translation>
    </message>
    <message>
        <source>Guardar práctica</source>
        <translation>Guardar práctica</translation>
    </message>
    <message>
        <source>Exportar informe</source>
        <translation>Exportar informe</translation>
    </message>
    <message>
        <source>&amp;Nombre del alumno:</source>
        <translation>&amp;Nombre del alumno:</translation>
    </message>
    <message>
        <source>Documento PDF (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>E&amp;ntregar…</source>
        <translation>E&amp;ntregar…</translation>
    </message>
    <message>
        <source>Guarda la práctica con su nombre, sus respuestas y el cuaderno para entregarla</source>
        <translation>Guarda la práctica con su nombre, sus respuestas y el cuaderno para entregarla</translation>
    </message>
    <message>
        <source>&amp;Respuestas…</source>
        <translation>&amp;Respuestas…</translation>
    </message>
    <message>
        <source>Escribe los resultados que pide la práctica</source>
        <translation>Escribe los resultados que pide la práctica</translation>
    </message>
    <message>
        <source>Re&amp;sultados</source>
        <translation>Re&amp;sultados</translation>
    </message>
</context>
<context>
    <name>CNotasView</name>
    <message>
        <source>Marco teórico</source>
        <translation>Marco teórico</translation>
    </message>
    <message>
        <source>Procedimiento</source>
        <translation>Procedimiento</translation>
    </message>
    <message>
        <source>Resultados y conclusiones</source>
        <translation>Resultados y conclusiones</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Notas de la práctica</source>
        <translation>Notas de la práctica</translation>
    </message>
</context>
<context>
    <name>CPropiedadesDlg</name>
    <message>
        <source>Propiedades</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>&amp;Rotulo:</source>
        <translation>&amp;Rotulo:</translation>
    </message>
    <message>
        <source>Volumen:%1 ml</source>
        <translation>Volumen:%1 ml</translation>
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
        <translation>Reactivo</translation>
    </message>
    <message>
        <source>Moles</source>
        <translation>Moles</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Volumen</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Estado</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Fase</source>
        <translation>Fase</translation>
    </message>
    <message>
        <source>&amp;Composición:</source>
        <translation>&amp;Composición:</translation>
    </message>
    <message>
        <source>&amp;Mostrar Iones</source>
        <translation>&amp;Mostrar Iones</translation>
    </message>
    <message>
        <source>El recipiente se ha quedado seco</source>
        <translation>El recipiente se ha quedado seco</translation>
    </message>
</context>
<context>
    <name>CRecipiente</name>
    <message>
        <source>La cantidad requerida no cabe en el equipo</source>
        <translation>La cantidad requerida no cabe en el equipo</translation>
    </message>
</context>
<context>
    <name>Carga</name>
    <message>
        <source>El paquete de instalación está dañado.</source>
        <translation>El paquete de instalación está dañado.</translation>
    </message>
    <message>
        <source>El archivo de instalación no contiene un archivo ZIP válido.</source>
        <translation>El archivo de instalación no contiene un archivo ZIP válido.</translation>
    </message>
    <message>
        <source>El archivo ZIP de instalación está dañado.</source>
        <translation>El archivo ZIP de instalación está dañado.</translation>
    </message>
    <message>
        <source>El archivo ZIP de instalación está vacío.</source>
        <translation>El archivo ZIP de instalación está vacío.</translation>
    </message>
    <message>
        <source>El archivo ZIP de instalación ocupa varios discos.</source>
        <translation>El archivo ZIP de instalación ocupa varios discos.</translation>
    </message>
    <message>
        <source>El archivo ZIP de instalación usa un método de compresión desconocido.</source>
        <translation>El archivo ZIP de instalación usa un método de compresión desconocido.</translation>
    </message>
    <message>
        <source>No se puede abrir el contenido del archivo ZIP.</source>
        <translation>No se puede abrir el contenido del archivo ZIP.</translation>
    </message>
    <message>
        <source>No se puede escribir el archivo temporal.</source>
        <translation>No se puede escribir el archivo temporal.</translation>
    </message>
    <message>
        <source>La suma de control del archivo ZIP de instalación no coincide.</source>
        <translation>La suma de control del archivo ZIP de instalación no coincide.</translation>
    </message>
    <message>
        <source>No se puede leer el archivo temporal.</source>
        <translation>No se puede leer el archivo temporal.</translation>
    </message>
    <message>
        <source>Descomprimiendo....</source>
        <translation>Descomprimiendo....</translation>
    </message>
    <message>
        <source>No se puede crear un archivo temporal.</source>
        <translation>No se puede crear un archivo temporal.</translation>
    </message>
    <message>
        <source>No se puede leer el programa de instalación.</source>
        <translation>No se puede leer el programa de instalación.</translation>
    </message>
    <message>
        <source>El programa de instalación no lleva ningún paquete o está dañado.</source>
        <translation>El programa de instalación no lleva ningún paquete o está dañado.</translation>
    </message>
    <message>
        <source>Procesando....</source>
        <translation>Procesando....</translation>
    </message>
</context>
<context>
    <name>ClassCommands</name>
    <message>
        <source>no existe el archivo «%1».</source>
        <translation>no existe el archivo «%1».</translation>
    </message>
    <message>
        <source>«%1» es un banco guardado; las variantes se hacen de una plantilla de práctica (.krv).</source>
        <translation>«%1» es un banco guardado; las variantes se hacen de una plantilla de práctica (.krv).</translation>
    </message>
    <message>
        <source>la práctica no declara ninguna respuesta (&quot;answers&quot;): no habría nada que calificar.</source>
        <translation>la práctica no declara ninguna respuesta (&quot;answers&quot;): no habría nada que calificar.</translation>
    </message>
    <message>
        <source>es la variante de un alumno (%1); las variantes se hacen de la práctica del profesor.</source>
        <translation>es la variante de un alumno (%1); las variantes se hacen de la práctica del profesor.</translation>
    </message>
    <message>
        <source>No se escribió nada.</source>
        <translation>No se escribió nada.</translation>
    </message>
    <message>
        <source>no se pudo crear la carpeta «%1».</source>
        <translation>no se pudo crear la carpeta «%1».</translation>
    </message>
    <message>
        <source>%1 variantes en «%2» y la clave en «%3» (semilla %4).</source>
        <translation>%1 variantes en «%2» y la clave en «%3» (semilla %4).</translation>
    </message>
    <message>
        <source>no es un banco guardado (.krs1).</source>
        <translation>no es un banco guardado (.krs1).</translation>
    </message>
    <message>
        <source>el archivo está dañado: %1</source>
        <translation>el archivo está dañado: %1</translation>
    </message>
    <message>
        <source>no es un archivo ZIP que se pueda leer.</source>
        <translation>no es un archivo ZIP que se pueda leer.</translation>
    </message>
    <message>
        <source>tiene demasiadas entradas; se leyeron las primeras %1.</source>
        <translation>tiene demasiadas entradas; se leyeron las primeras %1.</translation>
    </message>
    <message>
        <source>una entrada del ZIP está dañada.</source>
        <translation>una entrada del ZIP está dañada.</translation>
    </message>
    <message>
        <source>no es una entrega (.krs1); se omite.</source>
        <translation>no es una entrega (.krs1); se omite.</translation>
    </message>
    <message>
        <source>es demasiado grande para ser una entrega.</source>
        <translation>es demasiado grande para ser una entrega.</translation>
    </message>
    <message>
        <source>no se puede descomprimir (¿protegido con contraseña?).</source>
        <translation>no se puede descomprimir (¿protegido con contraseña?).</translation>
    </message>
    <message>
        <source>no se puede descomprimir: el ZIP está dañado.</source>
        <translation>no se puede descomprimir: el ZIP está dañado.</translation>
    </message>
    <message>
        <source>no es una entrega (.krs1 o .zip); se omite.</source>
        <translation>no es una entrega (.krs1 o .zip); se omite.</translation>
    </message>
    <message>
        <source>no se encontró.</source>
        <translation>no se encontró.</translation>
    </message>
    <message>
        <source>es un enlace, no un archivo; se omite.</source>
        <translation>es un enlace, no un archivo; se omite.</translation>
    </message>
    <message>
        <source>no es un archivo normal; se omite.</source>
        <translation>no es un archivo normal; se omite.</translation>
    </message>
    <message>
        <source>Alumno</source>
        <translation>Alumno</translation>
    </message>
    <message>
        <source>Identificador</source>
        <translation>Identificador</translation>
    </message>
    <message>
        <source>Esperado</source>
        <translation>Esperado</translation>
    </message>
    <message>
        <source>Nota</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>varias entregas</source>
        <translation>varias entregas</translation>
    </message>
    <message>
        <source>sin entrega</source>
        <translation>sin entrega</translation>
    </message>
    <message>
        <source>no existe «%1».</source>
        <translation>no existe «%1».</translation>
    </message>
    <message>
        <source>no corresponde a ningún alumno de la clave (%1, «%2»).</source>
        <translation>no corresponde a ningún alumno de la clave (%1, «%2»).</translation>
    </message>
    <message>
        <source>%1 (%2) tiene varias entregas: %3; no se calificó ninguna.</source>
        <translation>%1 (%2) tiene varias entregas: %3; no se calificó ninguna.</translation>
    </message>
    <message>
        <source>%1 (%2): %3. %4</source>
        <translation>%1 (%2): %3. %4</translation>
    </message>
    <message>
        <source>[reconocido por el nombre]</source>
        <translation>[reconocido por el nombre]</translation>
    </message>
    <message>
        <source>%1 (%2): sin entrega.</source>
        <translation>%1 (%2): sin entrega.</translation>
    </message>
    <message>
        <source>%1 calificados, %2 sin entrega, %3 problema; notas en «%4».</source>
        <translation>%1 calificados, %2 sin entrega, %3 problema; notas en «%4».</translation>
    </message>
    <message>
        <source>%1 calificados, %2 sin entrega, %3 problemas; notas en «%4».</source>
        <translation>%1 calificados, %2 sin entrega, %3 problemas; notas en «%4».</translation>
    </message>
</context>
<context>
    <name>ClassKey</name>
    <message>
        <source>el intervalo de la muestra problema de «%1» debe ir de un número positivo a otro mayor.</source>
        <translation>el intervalo de la muestra problema de «%1» debe ir de un número positivo a otro mayor.</translation>
    </message>
    <message>
        <source>la práctica no tiene ninguna muestra problema (una línea de reactivo con &quot;unknown&quot;): todas las variantes serían iguales.</source>
        <translation>la práctica no tiene ninguna muestra problema (una línea de reactivo con &quot;unknown&quot;): todas las variantes serían iguales.</translation>
    </message>
    <message>
        <source>la respuesta «%1» se refiere a «%2», que no es un reactivo con muestra problema.</source>
        <translation>la respuesta «%1» se refiere a «%2», que no es un reactivo con muestra problema.</translation>
    </message>
    <message>
        <source>el archivo es demasiado grande para ser una clave.</source>
        <translation>el archivo es demasiado grande para ser una clave.</translation>
    </message>
    <message>
        <source>la clave está vacía.</source>
        <translation>la clave está vacía.</translation>
    </message>
    <message>
        <source>línea 1: falta la columna «%1»; ¿es la clave.csv que escribió variants?</source>
        <translation>línea 1: falta la columna «%1»; ¿es la clave.csv que escribió variants?</translation>
    </message>
    <message>
        <source>línea 1: falta la columna «%1».</source>
        <translation>línea 1: falta la columna «%1».</translation>
    </message>
    <message>
        <source>línea 1: la clave no tiene ninguna columna «Esperado: …»: la práctica no pide respuestas.</source>
        <translation>línea 1: la clave no tiene ninguna columna «Esperado: …»: la práctica no pide respuestas.</translation>
    </message>
    <message>
        <source>línea %1: falta el identificador del alumno.</source>
        <translation>línea %1: falta el identificador del alumno.</translation>
    </message>
    <message>
        <source>línea %1: el identificador «%2» ya está en otra fila.</source>
        <translation>línea %1: el identificador «%2» ya está en otra fila.</translation>
    </message>
    <message>
        <source>línea %1: «%2» no es un número («%3»).</source>
        <translation>línea %1: «%2» no es un número («%3»).</translation>
    </message>
    <message>
        <source>línea %1: «%2» no es una tolerancia (p. ej. «2 %» o «0.005»).</source>
        <translation>línea %1: «%2» no es una tolerancia (p. ej. «2 %» o «0.005»).</translation>
    </message>
    <message>
        <source>la clave no tiene ningún alumno.</source>
        <translation>la clave no tiene ningún alumno.</translation>
    </message>
</context>
<context>
    <name>ClassList</name>
    <message>
        <source>línea %1: %2</source>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <source>unas comillas abiertas no se cierran.</source>
        <translation>unas comillas abiertas no se cierran.</translation>
    </message>
    <message>
        <source>hay texto después de unas comillas de cierre.</source>
        <translation>hay texto después de unas comillas de cierre.</translation>
    </message>
    <message>
        <source>el archivo es demasiado grande para ser una lista de clase.</source>
        <translation>el archivo es demasiado grande para ser una lista de clase.</translation>
    </message>
    <message>
        <source>no es un archivo de texto (contiene bytes nulos).</source>
        <translation>no es un archivo de texto (contiene bytes nulos).</translation>
    </message>
    <message>
        <source>el archivo está vacío: falta la fila de encabezados.</source>
        <translation>el archivo está vacío: falta la fila de encabezados.</translation>
    </message>
    <message>
        <source>falta la columna del identificador (por ejemplo «Número de ID», «DNI» o «Dirección de correo») en la fila de encabezados.</source>
        <translation>falta la columna del identificador (por ejemplo «Número de ID», «DNI» o «Dirección de correo») en la fila de encabezados.</translation>
    </message>
    <message>
        <source>falta la columna «Nombre» en la fila de encabezados.</source>
        <translation>falta la columna «Nombre» en la fila de encabezados.</translation>
    </message>
    <message>
        <source>la fila tiene %1 campos y hacen falta %2.</source>
        <translation>la fila tiene %1 campos y hacen falta %2.</translation>
    </message>
    <message>
        <source>falta el identificador del alumno.</source>
        <translation>falta el identificador del alumno.</translation>
    </message>
    <message>
        <source>falta el nombre del alumno.</source>
        <translation>falta el nombre del alumno.</translation>
    </message>
    <message>
        <source>el identificador tiene caracteres de control.</source>
        <translation>el identificador tiene caracteres de control.</translation>
    </message>
    <message>
        <source>el identificador «%1» ya está en otra fila.</source>
        <translation>el identificador «%1» ya está en otra fila.</translation>
    </message>
    <message>
        <source>la lista no tiene ningún alumno (solo la fila de encabezados).</source>
        <translation>la lista no tiene ningún alumno (solo la fila de encabezados).</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Idioma desconocido: «%1» (puede ser %2).</source>
        <translation>Idioma desconocido: «%1» (puede ser %2).</translation>
    </message>
    <message>
        <source>Opción desconocida: %1</source>
        <translation>Opción desconocida: %1</translation>
    </message>
    <message>
        <source>Solo se puede abrir un archivo a la vez.</source>
        <translation>Solo se puede abrir un archivo a la vez.</translation>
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
        <translation>Uso: korvo [opciones] [ARCHIVO]

Abre el laboratorio virtual de química Korvo.

  ARCHIVO                  una práctica guardada (.krs1) o una plantilla de práctica (.krv)
  --editar [ARCHIVO]       abrir el editor de prácticas (con una plantilla .krv)
  --idioma CÓDIGO          la interfaz en ese idioma (es, en, ca, gl, eu)
  -Embedding, -Automation  no mostrar la pantalla de presentación
  -h, --help               mostrar esta ayuda
  --version                mostrar la versión
</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>&amp;Matraz bola</source>
        <translation>&amp;Matraz bola</translation>
    </message>
    <message>
        <source>&amp;Reactor</source>
        <translation>&amp;Reactor</translation>
    </message>
    <message>
        <source>&amp;Volumetrica de 10 ml</source>
        <translation>&amp;Volumetrica de 10 ml</translation>
    </message>
    <message>
        <source>&amp;Graduada de 10 ml</source>
        <translation>&amp;Graduada de 10 ml</translation>
    </message>
    <message>
        <source>&amp;Tubo de ensaye</source>
        <translation>&amp;Tubo de ensaye</translation>
    </message>
    <message>
        <source>p&amp;Hmetro</source>
        <translation>p&amp;Hmetro</translation>
    </message>
    <message>
        <source>&amp;Termómetro</source>
        <translation>&amp;Termómetro</translation>
    </message>
    <message>
        <source>&amp;Conductímetro</source>
        <translation>&amp;Conductímetro</translation>
    </message>
    <message>
        <source>&amp;Balanza</source>
        <translation>&amp;Balanza</translation>
    </message>
    <message>
        <source>&amp;Mechero Bunsen</source>
        <translation>&amp;Mechero Bunsen</translation>
    </message>
    <message>
        <source>&amp;Parrilla</source>
        <translation>&amp;Parrilla</translation>
    </message>
    <message>
        <source>&amp;Baño de hielo</source>
        <translation>&amp;Baño de hielo</translation>
    </message>
    <message>
        <source>&amp;Agitador de vidrio</source>
        <translation>&amp;Agitador de vidrio</translation>
    </message>
    <message>
        <source>&amp;Vidrio de reloj</source>
        <translation>&amp;Vidrio de reloj</translation>
    </message>
    <message>
        <source>Cápsula de &amp;porcelana</source>
        <translation>Cápsula de &amp;porcelana</translation>
    </message>
    <message>
        <source>&amp;Calorímetro</source>
        <translation>&amp;Calorímetro</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio un vaso de precipitados de 250 ml
Vaso pp 250 ml</source>
        <translation>Inserta en el laboratorio un vaso de precipitados de 250 ml
Vaso pp 250 ml</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio un vaso de precipitados de 100 ml
Vaso pp 100 ml</source>
        <translation>Inserta en el laboratorio un vaso de precipitados de 100 ml
Vaso pp 100 ml</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio un vaso de precipitados de 600 ml
Vaso pp 600 ml</source>
        <translation>Inserta en el laboratorio un vaso de precipitados de 600 ml
Vaso pp 600 ml</translation>
    </message>
    <message>
        <source>Agrega agua al material seleccionado
Agua</source>
        <translation>Agrega agua al material seleccionado
Agua</translation>
    </message>
    <message>
        <source>Agrega reactivo al material seleccionado
Reactivo</source>
        <translation>Agrega reactivo al material seleccionado
Reactivo</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio un mechero bunsen
Mechero</source>
        <translation>Inserta en el laboratorio un mechero bunsen
Mechero</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio un termometro
Termómetro</source>
        <translation>Inserta en el laboratorio un termometro
Termómetro</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio un Agitador
Agitador</source>
        <translation>Inserta en el laboratorio un Agitador
Agitador</translation>
    </message>
    <message>
        <source>Transfiere el liquido de un recipiente a otro
Decantar</source>
        <translation>Transfiere el liquido de un recipiente a otro
Decantar</translation>
    </message>
    <message>
        <source>Transfiere todo el contenido de un recipiente a otro
Transferir</source>
        <translation>Transfiere todo el contenido de un recipiente a otro
Transferir</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio un pHmetro
pHmetro</source>
        <translation>Inserta en el laboratorio un pHmetro
pHmetro</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio una bureta de 50 ml
Bureta de 50 ml</source>
        <translation>Inserta en el laboratorio una bureta de 50 ml
Bureta de 50 ml</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio una bureta de 10 ml
Bureta de 10 ml</source>
        <translation>Inserta en el laboratorio una bureta de 10 ml
Bureta de 10 ml</translation>
    </message>
    <message>
        <source>Abre un archivo de práctica
Seleccione la práctica a abrir</source>
        <translation>Abre un archivo de práctica
Seleccione la práctica a abrir</translation>
    </message>
    <message>
        <source>Despliega una ventana con las propiedades del material seleccionado
Propiedades</source>
        <translation>Despliega una ventana con las propiedades del material seleccionado
Propiedades</translation>
    </message>
    <message>
        <source>Agrega unas gotas del indicador especificado al material
Indicadores</source>
        <translation>Agrega unas gotas del indicador especificado al material
Indicadores</translation>
    </message>
    <message>
        <source>Inserta un matraz bola en el laboratorio
Matraz bola</source>
        <translation>Inserta un matraz bola en el laboratorio
Matraz bola</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio un matraz erlenmeyer de 100 ml
Matraz 100 ml</source>
        <translation>Inserta en el laboratorio un matraz erlenmeyer de 100 ml
Matraz 100 ml</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio un matraz erlenmeyer de 250 ml
Matraz 250 ml</source>
        <translation>Inserta en el laboratorio un matraz erlenmeyer de 250 ml
Matraz 250 ml</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio una probeta de 10 ml
Probeta 10 ml</source>
        <translation>Inserta en el laboratorio una probeta de 10 ml
Probeta 10 ml</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio una probeta de 100 ml
Probeta 100 ml</source>
        <translation>Inserta en el laboratorio una probeta de 100 ml
Probeta 100 ml</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio una pipeta volumétrica de 10 ml
Pipeta volumétrica de 10 ml</source>
        <translation>Inserta en el laboratorio una pipeta volumétrica de 10 ml
Pipeta volumétrica de 10 ml</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio una pipeta graduada de 10 ml
Pipeta graduada de 10 ml</source>
        <translation>Inserta en el laboratorio una pipeta graduada de 10 ml
Pipeta graduada de 10 ml</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio un conductimetro
Conductímetro</source>
        <translation>Inserta en el laboratorio un conductimetro
Conductímetro</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio una parrilla
Parrilla</source>
        <translation>Inserta en el laboratorio una parrilla
Parrilla</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio un tubo de ensaye
Tubo de ensaye</source>
        <translation>Inserta en el laboratorio un tubo de ensaye
Tubo de ensaye</translation>
    </message>
    <message>
        <source>Guarda la practica
Guardar</source>
        <translation>Guarda la practica
Guardar</translation>
    </message>
    <message>
        <source>Crera una nueva práctica a partir de un archivo krv
Seleccione la práctica a iniciar</source>
        <translation>Crera una nueva práctica a partir de un archivo krv
Seleccione la práctica a iniciar</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio una balanza
Balanza</source>
        <translation>Inserta en el laboratorio una balanza
Balanza</translation>
    </message>
    <message>
        <source>Inserat en el laboratorio un vidrio de relog de 50 ml
Vidrio de relog</source>
        <translation>Inserat en el laboratorio un vidrio de relog de 50 ml
Vidrio de relog</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio una cápsula de porcelana
Cápsula de porcelana</source>
        <translation>Inserta en el laboratorio una cápsula de porcelana
Cápsula de porcelana</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio un calorímetro
Calorímetro</source>
        <translation>Inserta en el laboratorio un calorímetro
Calorímetro</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio un baño de hielo
Baño de hielo</source>
        <translation>Inserta en el laboratorio un baño de hielo
Baño de hielo</translation>
    </message>
    <message>
        <source>Inserta un matraz para reacciones entre gases en el laboratorio
Matraz gases</source>
        <translation>Inserta un matraz para reacciones entre gases en el laboratorio
Matraz gases</translation>
    </message>
    <message>
        <source>Elimina todo el equipo del área de trabajo
Limpiar</source>
        <translation>Elimina todo el equipo del área de trabajo
Limpiar</translation>
    </message>
    <message>
        <source>Sale de la aplicación; pregunta si desea guardar los cambios
Salir</source>
        <translation>Sale de la aplicación; pregunta si desea guardar los cambios
Salir</translation>
    </message>
    <message>
        <source>Deshace la última acción sobre la mesa de trabajo
Deshacer</source>
        <translation>Deshace la última acción sobre la mesa de trabajo
Deshacer</translation>
    </message>
    <message>
        <source>Vuelve a hacer la última acción deshecha
Rehacer</source>
        <translation>Vuelve a hacer la última acción deshecha
Rehacer</translation>
    </message>
    <message>
        <source>Cambia las preferencias del programa, como cada cuánto se autoguarda
Preferencias</source>
        <translation>Cambia las preferencias del programa, como cada cuánto se autoguarda
Preferencias</translation>
    </message>
    <message>
        <source>Muestra u oculta la barra de herramientas
Alternar barra de herramientas</source>
        <translation>Muestra u oculta la barra de herramientas
Alternar barra de herramientas</translation>
    </message>
    <message>
        <source>Muestra u oculta la barra de estado
Alternar barra de estado</source>
        <translation>Muestra u oculta la barra de estado
Alternar barra de estado</translation>
    </message>
    <message>
        <source>Muestra u oculta la velocidad de simulación
Alternar barra de velocidad</source>
        <translation>Muestra u oculta la velocidad de simulación
Alternar barra de velocidad</translation>
    </message>
    <message>
        <source>Muestra la información del programa, su número de versión y copyright
Acerca de</source>
        <translation>Muestra la información del programa, su número de versión y copyright
Acerca de</translation>
    </message>
    <message>
        <source>Muestra el contenido de la ayuda
Contenido de la ayuda</source>
        <translation>Muestra el contenido de la ayuda
Contenido de la ayuda</translation>
    </message>
    <message>
        <source>Cambia a la siguiente sección de ventana
Siguiente sección</source>
        <translation>Cambia a la siguiente sección de ventana
Siguiente sección</translation>
    </message>
    <message>
        <source>Vuelve a la sección de ventana anterior
Sección anterior</source>
        <translation>Vuelve a la sección de ventana anterior
Sección anterior</translation>
    </message>
    <message>
        <source>Vas&amp;os de precipitados</source>
        <translation>Vas&amp;os de precipitados</translation>
    </message>
    <message>
        <source>Matraces &amp;Erlenmeyer</source>
        <translation>Matraces &amp;Erlenmeyer</translation>
    </message>
    <message>
        <source>B&amp;uretas</source>
        <translation>B&amp;uretas</translation>
    </message>
    <message>
        <source>Pro&amp;betas</source>
        <translation>Pro&amp;betas</translation>
    </message>
    <message>
        <source>P&amp;ipetas</source>
        <translation>P&amp;ipetas</translation>
    </message>
    <message>
        <source>Equipo de Me&amp;dición</source>
        <translation>Equipo de Me&amp;dición</translation>
    </message>
    <message>
        <source>E&amp;quipo térmico</source>
        <translation>E&amp;quipo térmico</translation>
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
        <translation>Introduzca un número.</translation>
    </message>
    <message>
        <source>Introduzca un número entero.</source>
        <translation>Introduzca un número entero.</translation>
    </message>
    <message>
        <source>Introduzca un número entero entre %1 y %2.</source>
        <translation>Introduzca un número entero entre %1 y %2.</translation>
    </message>
</context>
<context>
    <name>EditorDelegate</name>
    <message>
        <source>Ctrl+, subíndice; Ctrl+. superíndice</source>
        <translation>Ctrl+, subíndice; Ctrl+. superíndice</translation>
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
        <translation>Mechero Bunsen</translation>
    </message>
    <message>
        <source>Parrilla</source>
        <translation>Parrilla</translation>
    </message>
    <message>
        <source>Baño de hielo</source>
        <translation>Baño de hielo</translation>
    </message>
    <message>
        <source>Termometro</source>
        <translation>Termometro</translation>
    </message>
    <message>
        <source>Phmitro</source>
        <translation>Phmitro</translation>
    </message>
    <message>
        <source>Conductimetro</source>
        <translation>Conductimetro</translation>
    </message>
    <message>
        <source>Balanza</source>
        <translation>Balanza</translation>
    </message>
    <message>
        <source>Agitador</source>
        <translation>Agitador</translation>
    </message>
    <message>
        <source>Tapa calorímetro</source>
        <translation>Tapa calorímetro</translation>
    </message>
    <message>
        <source>Vaso de presipitados 100 ml</source>
        <translation>Vaso de presipitados 100 ml</translation>
    </message>
    <message>
        <source>Vaso de presipitados 250 ml</source>
        <translation>Vaso de presipitados 250 ml</translation>
    </message>
    <message>
        <source>Vaso de presipitados 600 ml</source>
        <translation>Vaso de presipitados 600 ml</translation>
    </message>
    <message>
        <source>Matraz Erlenmeyer 100 ml</source>
        <translation>Matraz Erlenmeyer 100 ml</translation>
    </message>
    <message>
        <source>Matraz Erlenmeyer 250 ml</source>
        <translation>Matraz Erlenmeyer 250 ml</translation>
    </message>
    <message>
        <source>Matraz de balón 250 ml</source>
        <translation>Matraz de balón 250 ml</translation>
    </message>
    <message>
        <source>Matraz para reacciones entre gases</source>
        <translation>Matraz para reacciones entre gases</translation>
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
        <translation>Tubo de ensaye de 50 ml</translation>
    </message>
    <message>
        <source>Vidrio de relog 50 ml</source>
        <translation>Vidrio de relog 50 ml</translation>
    </message>
    <message>
        <source>Crisol de porcelana</source>
        <translation>Crisol de porcelana</translation>
    </message>
    <message>
        <source>Calorimetro</source>
        <translation>Calorimetro</translation>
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
        <translation>Pipeta volumetrica 10 ml</translation>
    </message>
    <message>
        <source>Cabeza de destilación</source>
        <translation>Cabeza de destilación</translation>
    </message>
    <message>
        <source>Condensador</source>
        <translation>Condensador</translation>
    </message>
    <message>
        <source>Take Off</source>
        <translation>Take Off</translation>
    </message>
    <message>
        <source>Filtro Buchner</source>
        <translation>Filtro Buchner</translation>
    </message>
    <message>
        <source>Tubo de vidrio</source>
        <translation>Tubo de vidrio</translation>
    </message>
    <message>
        <source>Condensador de reflujo</source>
        <translation>Condensador de reflujo</translation>
    </message>
</context>
<context>
    <name>Extensions</name>
    <message>
        <source>el archivo tiene datos de una versión posterior del programa (extensión %1)</source>
        <translation>el archivo tiene datos de una versión posterior del programa (extensión %1)</translation>
    </message>
    <message>
        <source>la sección «%1» de la extensión es más larga que el archivo</source>
        <translation>la sección «%1» de la extensión es más larga que el archivo</translation>
    </message>
    <message>
        <source>la sección «%1» de la extensión está repetida</source>
        <translation>la sección «%1» de la extensión está repetida</translation>
    </message>
</context>
<context>
    <name>FileIO</name>
    <message>
        <source>No se puede acceder al archivo %1.</source>
        <translation>No se puede acceder al archivo %1.</translation>
    </message>
    <message>
        <source>La ruta %1 no es un archivo.</source>
        <translation>La ruta %1 no es un archivo.</translation>
    </message>
    <message>
        <source>No se puede abrir el archivo %1.</source>
        <translation>No se puede abrir el archivo %1.</translation>
    </message>
    <message>
        <source>No se puede leer el archivo %1.</source>
        <translation>No se puede leer el archivo %1.</translation>
    </message>
    <message>
        <source>El archivo %1 es demasiado grande para ser una práctica.</source>
        <translation>El archivo %1 es demasiado grande para ser una práctica.</translation>
    </message>
    <message>
        <source>No se pudo escribir el archivo %1.</source>
        <translation>No se pudo escribir el archivo %1.</translation>
    </message>
    <message>
        <source>No se puede usar la carpeta temporal %1.</source>
        <translation>No se puede usar la carpeta temporal %1.</translation>
    </message>
    <message>
        <source>No se pudo crear la carpeta temporal %1.</source>
        <translation>No se pudo crear la carpeta temporal %1.</translation>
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
        <translation>fuera de la tolerancia</translation>
    </message>
    <message>
        <source>unidad incorrecta</source>
        <translation>unidad incorrecta</translation>
    </message>
    <message>
        <source>sin respuesta</source>
        <translation>sin respuesta</translation>
    </message>
    <message>
        <source>no es un número</source>
        <translation>no es un número</translation>
    </message>
    <message>
        <source>sin valor esperado en la clave</source>
        <translation>sin valor esperado en la clave</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>no es una entrega de una variante de esta práctica (el archivo no se preparó para ningún alumno).</source>
        <translation>no es una entrega de una variante de esta práctica (el archivo no se preparó para ningún alumno).</translation>
    </message>
    <message>
        <source>es de otra práctica.</source>
        <translation>es de otra práctica.</translation>
    </message>
    <message>
        <source>Identificador</source>
        <translation>Identificador</translation>
    </message>
    <message>
        <source>Calificación</source>
        <translation>Calificación</translation>
    </message>
    <message>
        <source>Comentarios</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>su muestra problema no es la que la clave tiene para ese alumno (¿una clave de otra semilla?).</source>
        <translation>su muestra problema no es la que la clave tiene para ese alumno (¿una clave de otra semilla?).</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Ayuda de Korvo</source>
        <translation>Ayuda de Korvo</translation>
    </message>
    <message>
        <source>Navegación</source>
        <translation>Navegación</translation>
    </message>
    <message>
        <source>&amp;Atrás</source>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <source>Página anterior (Alt+Izquierda)</source>
        <translation>Página anterior (Alt+Izquierda)</translation>
    </message>
    <message>
        <source>A&amp;delante</source>
        <translation>A&amp;delante</translation>
    </message>
    <message>
        <source>Página siguiente (Alt+Derecha)</source>
        <translation>Página siguiente (Alt+Derecha)</translation>
    </message>
    <message>
        <source>&amp;Inicio</source>
        <translation>&amp;Inicio</translation>
    </message>
    <message>
        <source>Página de inicio de la ayuda (Alt+Inicio)</source>
        <translation>Página de inicio de la ayuda (Alt+Inicio)</translation>
    </message>
    <message>
        <source>&amp;Contenido</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;Buscar palabra clave:</source>
        <translation>&amp;Buscar palabra clave:</translation>
    </message>
    <message>
        <source>Í&amp;ndice</source>
        <translation>Í&amp;ndice</translation>
    </message>
    <message>
        <source>&amp;Palabras que busca:</source>
        <translation>&amp;Palabras que busca:</translation>
    </message>
    <message>
        <source>B&amp;uscar</source>
        <translation>B&amp;uscar</translation>
    </message>
    <message>
        <source>Bu&amp;scar</source>
        <translation>Bu&amp;scar</translation>
    </message>
    <message>
        <source>Escriba las palabras que busca.</source>
        <translation>Escriba las palabras que busca.</translation>
    </message>
    <message>
        <source>Preparando el índice de búsqueda...</source>
        <translation>Preparando el índice de búsqueda...</translation>
    </message>
    <message>
        <source>No se encontró ninguna página.</source>
        <translation>No se encontró ninguna página.</translation>
    </message>
    <message>
        <source>Se encontró 1 página.</source>
        <translation>Se encontró 1 página.</translation>
    </message>
    <message>
        <source>Se encontraron %1 páginas.</source>
        <translation>Se encontraron %1 páginas.</translation>
    </message>
    <message>
        <source>No se encontró la ayuda de Korvo.</source>
        <translation>No se encontró la ayuda de Korvo.</translation>
    </message>
</context>
<context>
    <name>Instalacion</name>
    <message>
        <source>El paquete de instalación está dañado.</source>
        <translation>El paquete de instalación está dañado.</translation>
    </message>
    <message>
        <source>Elija una carpeta de instalación.</source>
        <translation>Elija una carpeta de instalación.</translation>
    </message>
    <message>
        <source>La carpeta de instalación debe ser una ruta completa: %1.</source>
        <translation>La carpeta de instalación debe ser una ruta completa: %1.</translation>
    </message>
    <message>
        <source>No se puede crear la carpeta %1.</source>
        <translation>No se puede crear la carpeta %1.</translation>
    </message>
    <message>
        <source>No se puede leer el paquete de instalación.</source>
        <translation>No se puede leer el paquete de instalación.</translation>
    </message>
    <message>
        <source>El paquete de instalación contiene un nombre de archivo no permitido: &quot;%1&quot;.</source>
        <translation>El paquete de instalación contiene un nombre de archivo no permitido: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>No se puede crear el archivo %1.</source>
        <translation>No se puede crear el archivo %1.</translation>
    </message>
    <message>
        <source>No se puede escribir el archivo %1.</source>
        <translation>No se puede escribir el archivo %1.</translation>
    </message>
    <message>
        <source>No se puede reemplazar el archivo %1.</source>
        <translation>No se puede reemplazar el archivo %1.</translation>
    </message>
</context>
<context>
    <name>LabNotebook</name>
    <message>
        <source>sin lectura</source>
        <translation>sin lectura</translation>
    </message>
    <message>
        <source>pH %1</source>
        <translation>pH %1</translation>
    </message>
    <message>
        <source>%1 mol/L de iones</source>
        <translation>%1 mol/L de iones</translation>
    </message>
    <message>
        <source>Se agregaron %1 ml de agua a %2.</source>
        <translation>Se agregaron %1 ml de agua a %2.</translation>
    </message>
    <message>
        <source>Se agregaron %1 %2 de %3 a %4.</source>
        <translation>Se agregaron %1 %2 de %3 a %4.</translation>
    </message>
    <message>
        <source>Se agregó el indicador %1 a %2.</source>
        <translation>Se agregó el indicador %1 a %2.</translation>
    </message>
    <message>
        <source>Se eliminó el contenido de %1.</source>
        <translation>Se eliminó el contenido de %1.</translation>
    </message>
    <message>
        <source>Se llenó %1 con %2 ml de %3.</source>
        <translation>Se llenó %1 con %2 ml de %3.</translation>
    </message>
    <message>
        <source>Se vaciaron %1 ml de %2 en %3.</source>
        <translation>Se vaciaron %1 ml de %2 en %3.</translation>
    </message>
    <message>
        <source>%1: apagada.</source>
        <translation>%1: apagada.</translation>
    </message>
    <message>
        <source>%1: nivel %2.</source>
        <translation>%1: nivel %2.</translation>
    </message>
    <message>
        <source>Se montó la cabeza de destilación en %1.</source>
        <translation>Se montó la cabeza de destilación en %1.</translation>
    </message>
    <message>
        <source>Se montó el condensador en %1.</source>
        <translation>Se montó el condensador en %1.</translation>
    </message>
    <message>
        <source>Se montó el codo de destilación en %1.</source>
        <translation>Se montó el codo de destilación en %1.</translation>
    </message>
    <message>
        <source>Se montó el condensador de reflujo en %1.</source>
        <translation>Se montó el condensador de reflujo en %1.</translation>
    </message>
    <message>
        <source>Se montó el embudo Buchner en %1.</source>
        <translation>Se montó el embudo Buchner en %1.</translation>
    </message>
    <message>
        <source>Se montó el tubo de desprendimiento en %1.</source>
        <translation>Se montó el tubo de desprendimiento en %1.</translation>
    </message>
    <message>
        <source>Se desmontó el equipo de destilación de %1.</source>
        <translation>Se desmontó el equipo de destilación de %1.</translation>
    </message>
    <message>
        <source>Se desmontó el condensador de reflujo de %1.</source>
        <translation>Se desmontó el condensador de reflujo de %1.</translation>
    </message>
    <message>
        <source>Se desmontó el embudo Buchner de %1.</source>
        <translation>Se desmontó el embudo Buchner de %1.</translation>
    </message>
    <message>
        <source>Se desmontó el tubo de desprendimiento de %1.</source>
        <translation>Se desmontó el tubo de desprendimiento de %1.</translation>
    </message>
    <message>
        <source>Se tapó %1.</source>
        <translation>Se tapó %1.</translation>
    </message>
    <message>
        <source>Se destapó %1.</source>
        <translation>Se destapó %1.</translation>
    </message>
    <message>
        <source>Se taró %1.</source>
        <translation>Se taró %1.</translation>
    </message>
    <message>
        <source>Se colocó %1 en la mesa.</source>
        <translation>Se colocó %1 en la mesa.</translation>
    </message>
    <message>
        <source>Se limpió la mesa de trabajo.</source>
        <translation>Se limpió la mesa de trabajo.</translation>
    </message>
    <message>
        <source>Práctica: %1.</source>
        <translation>Práctica: %1.</translation>
    </message>
    <message>
        <source>Se retiró %1 de la mesa.</source>
        <translation>Se retiró %1 de la mesa.</translation>
    </message>
    <message>
        <source>Se transfirió el contenido de %1 a %2 (%3 ml de líquido).</source>
        <translation>Se transfirió el contenido de %1 a %2 (%3 ml de líquido).</translation>
    </message>
    <message>
        <source>Se decantaron %1 ml de %2 en %3.</source>
        <translation>Se decantaron %1 ml de %2 en %3.</translation>
    </message>
    <message>
        <source>Lecturas:</source>
        <translation>Lecturas:</translation>
    </message>
    <message>
        <source>%1: %2 ml, %3 ºC, pH %4</source>
        <translation>%1: %2 ml, %3 ºC, pH %4</translation>
    </message>
    <message>
        <source>No hay instrumentos ni recipientes en la mesa.</source>
        <translation>No hay instrumentos ni recipientes en la mesa.</translation>
    </message>
    <message>
        <source>Titulación iniciada: %1 (%2 ml) sobre %3 (pH %4).</source>
        <translation>Titulación iniciada: %1 (%2 ml) sobre %3 (pH %4).</translation>
    </message>
    <message>
        <source>Titulación terminada: se entregaron %1 ml de %2</source>
        <translation>Titulación terminada: se entregaron %1 ml de %2</translation>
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
        <translation>Introduzca un número mayor que cero.</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Adicionar Agua</source>
        <translation>Adicionar Agua</translation>
    </message>
    <message>
        <source>&amp;Adicionar:</source>
        <translation>&amp;Adicionar:</translation>
    </message>
    <message>
        <source>A&amp;forar a:</source>
        <translation>A&amp;forar a:</translation>
    </message>
    <message>
        <source>El volumen de aforo debe ser mayor que el volumen actual (%1 ml).</source>
        <translation>El volumen de aforo debe ser mayor que el volumen actual (%1 ml).</translation>
    </message>
    <message>
        <source>Adicionar reactivo</source>
        <translation>Adicionar reactivo</translation>
    </message>
    <message>
        <source>&amp;Reactivos disponibles:</source>
        <translation>&amp;Reactivos disponibles:</translation>
    </message>
    <message>
        <source>&amp;Cantidad:</source>
        <translation>&amp;Cantidad:</translation>
    </message>
    <message>
        <source>Adicionar indicador</source>
        <translation>Adicionar indicador</translation>
    </message>
    <message>
        <source>&amp;Indicadores disponibles:</source>
        <translation>&amp;Indicadores disponibles:</translation>
    </message>
    <message>
        <source>Gotas</source>
        <translation>Gotas</translation>
    </message>
    <message>
        <source>&amp;Mililitros:</source>
        <translation>&amp;Mililitros:</translation>
    </message>
    <message>
        <source>Salida a la &amp;derecha</source>
        <translation>Salida a la &amp;derecha</translation>
    </message>
    <message>
        <source>Salida a la &amp;izquierda</source>
        <translation>Salida a la &amp;izquierda</translation>
    </message>
    <message>
        <source>Mililitros de agua a adicionar</source>
        <translation>Mililitros de agua a adicionar</translation>
    </message>
    <message>
        <source>Volumen final en mililitros</source>
        <translation>Volumen final en mililitros</translation>
    </message>
    <message>
        <source>Reactivos disponibles</source>
        <translation>Reactivos disponibles</translation>
    </message>
    <message>
        <source>Indicadores disponibles</source>
        <translation>Indicadores disponibles</translation>
    </message>
    <message>
        <source>mililitros</source>
        <translation>mililitros</translation>
    </message>
    <message>
        <source>gramos</source>
        <translation>gramos</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Condensador de reflujo</source>
        <translation>Condensador de reflujo</translation>
    </message>
    <message>
        <source>Codo de destilación</source>
        <translation>Codo de destilación</translation>
    </message>
    <message>
        <source>Condensador</source>
        <translation>Condensador</translation>
    </message>
    <message>
        <source>Cabeza de destilación</source>
        <translation>Cabeza de destilación</translation>
    </message>
    <message>
        <source>Eliminar condensador de reflujo</source>
        <translation>Eliminar condensador de reflujo</translation>
    </message>
    <message>
        <source>Tarar</source>
        <translation>Tarar</translation>
    </message>
    <message>
        <source>Destapar Calorímetro</source>
        <translation>Destapar Calorímetro</translation>
    </message>
    <message>
        <source>Tapar Calorímetro</source>
        <translation>Tapar Calorímetro</translation>
    </message>
    <message>
        <source>Eliminar tubo de desprendimiento</source>
        <translation>Eliminar tubo de desprendimiento</translation>
    </message>
    <message>
        <source>Tubo de desprendimiento</source>
        <translation>Tubo de desprendimiento</translation>
    </message>
    <message>
        <source>Eliminar equipo de destilación</source>
        <translation>Eliminar equipo de destilación</translation>
    </message>
    <message>
        <source>Apagar</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Nivel 5</source>
        <translation>Nivel 5</translation>
    </message>
    <message>
        <source>Nivel 4</source>
        <translation>Nivel 4</translation>
    </message>
    <message>
        <source>Nivel 3</source>
        <translation>Nivel 3</translation>
    </message>
    <message>
        <source>Nivel 2</source>
        <translation>Nivel 2</translation>
    </message>
    <message>
        <source>Nivel 1</source>
        <translation>Nivel 1</translation>
    </message>
    <message>
        <source>Eliminar Embudo</source>
        <translation>Eliminar Embudo</translation>
    </message>
    <message>
        <source>Embudo Buchner</source>
        <translation>Embudo Buchner</translation>
    </message>
    <message>
        <source>Vaciar en</source>
        <translation>Vaciar en</translation>
    </message>
    <message>
        <source>Llenar desde</source>
        <translation>Llenar desde</translation>
    </message>
    <message>
        <source>Titular</source>
        <translation>Titular</translation>
    </message>
    <message>
        <source>Propiedades</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>Agregar indicador</source>
        <translation>Agregar indicador</translation>
    </message>
    <message>
        <source>Agregar agua</source>
        <translation>Agregar agua</translation>
    </message>
    <message>
        <source>Agregar reactivo</source>
        <translation>Agregar reactivo</translation>
    </message>
    <message>
        <source>Eliminar contenido</source>
        <translation>Eliminar contenido</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Gráfica</source>
        <translation>Gráfica</translation>
    </message>
    <message>
        <source>Gráfica de destilación</source>
        <translation>Gráfica de destilación</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Aceptar</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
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
        <translation>El filtro tiene un presipitado, ¿Desea eliminarlo de cualquier forma?</translation>
    </message>
</context>
<context>
    <name>NotebookDock</name>
    <message>
        <source>Cuaderno de laboratorio</source>
        <translation>Cuaderno de laboratorio</translation>
    </message>
    <message>
        <source>Copiar &amp;todo</source>
        <translation>Copiar &amp;todo</translation>
    </message>
</context>
<context>
    <name>NotesPage</name>
    <message>
        <source>&amp;Negrita</source>
        <translation>&amp;Negrita</translation>
    </message>
    <message>
        <source>&amp;Cursiva</source>
        <translation>&amp;Cursiva</translation>
    </message>
    <message>
        <source>&amp;Subrayado</source>
        <translation>&amp;Subrayado</translation>
    </message>
    <message>
        <source>Su&amp;bíndice</source>
        <translation>Su&amp;bíndice</translation>
    </message>
    <message>
        <source>Su&amp;períndice</source>
        <translation>Su&amp;períndice</translation>
    </message>
    <message>
        <source>C&amp;olor del texto…</source>
        <translation>C&amp;olor del texto…</translation>
    </message>
    <message>
        <source>Color del texto</source>
        <translation>Color del texto</translation>
    </message>
    <message>
        <source>&amp;Tamaño:</source>
        <translation>&amp;Tamaño:</translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>&amp;Viñetas</source>
        <translation>&amp;Viñetas</translation>
    </message>
    <message>
        <source>A la &amp;izquierda</source>
        <translation>A la &amp;izquierda</translation>
    </message>
    <message>
        <source>Ce&amp;ntrado</source>
        <translation>Ce&amp;ntrado</translation>
    </message>
    <message>
        <source>A la &amp;derecha</source>
        <translation>A la &amp;derecha</translation>
    </message>
    <message>
        <source>&amp;Justificado</source>
        <translation>&amp;Justificado</translation>
    </message>
    <message>
        <source>Escribir en %1</source>
        <translation>Escribir en %1</translation>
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
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1 ml de %2</source>
        <translation>%1 ml de %2</translation>
    </message>
    <message>
        <source> con %1</source>
        <translation> con %1</translation>
    </message>
    <message>
        <source>%1 g de sólido (%2)</source>
        <translation>%1 g de sólido (%2)</translation>
    </message>
    <message>
        <source>vacío</source>
        <translation>vacío</translation>
    </message>
    <message>
        <source>%1 ºC</source>
        <translation>%1 ºC</translation>
    </message>
    <message>
        <source>hierve</source>
        <translation>hierve</translation>
    </message>
    <message>
        <source>lleno</source>
        <translation>lleno</translation>
    </message>
    <message>
        <source>sin lectura</source>
        <translation>sin lectura</translation>
    </message>
    <message>
        <source>pH %1</source>
        <translation>pH %1</translation>
    </message>
    <message>
        <source>%1 mol/L de iones</source>
        <translation>%1 mol/L de iones</translation>
    </message>
    <message>
        <source>%1 g</source>
        <translation>%1 g</translation>
    </message>
    <message>
        <source>con %1 montado</source>
        <translation>con %1 montado</translation>
    </message>
    <message>
        <source>dentro de %1</source>
        <translation>dentro de %1</translation>
    </message>
    <message>
        <source>sobre %1</source>
        <translation>sobre %1</translation>
    </message>
    <message>
        <source>entregados %1 ml</source>
        <translation>entregados %1 ml</translation>
    </message>
    <message>
        <source>montado en %1</source>
        <translation>montado en %1</translation>
    </message>
    <message>
        <source>sin montar</source>
        <translation>sin montar</translation>
    </message>
    <message>
        <source>termómetro: %1 ºC</source>
        <translation>termómetro: %1 ºC</translation>
    </message>
    <message>
        <source>%1 ml de líquido</source>
        <translation>%1 ml de líquido</translation>
    </message>
    <message>
        <source>lectura: %1</source>
        <translation>lectura: %1</translation>
    </message>
    <message>
        <source>agitando</source>
        <translation>agitando</translation>
    </message>
    <message>
        <source>en reposo</source>
        <translation>en reposo</translation>
    </message>
    <message>
        <source>pesa %1</source>
        <translation>pesa %1</translation>
    </message>
    <message>
        <source>en %1</source>
        <translation>en %1</translation>
    </message>
    <message>
        <source>fuera de todo recipiente</source>
        <translation>fuera de todo recipiente</translation>
    </message>
    <message>
        <source>apagada</source>
        <translation>apagada</translation>
    </message>
    <message>
        <source>nivel %1 de 5</source>
        <translation>nivel %1 de 5</translation>
    </message>
    <message>
        <source>encendido</source>
        <translation>encendido</translation>
    </message>
    <message>
        <source>con %1 dentro</source>
        <translation>con %1 dentro</translation>
    </message>
    <message>
        <source>con %1 encima</source>
        <translation>con %1 encima</translation>
    </message>
    <message>
        <source>sin recipiente</source>
        <translation>sin recipiente</translation>
    </message>
    <message>
        <source>%1, rótulo %2</source>
        <translation>%1, rótulo %2</translation>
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
        <translation>gris</translation>
    </message>
    <message>
        <source>rosa</source>
        <translation>rosa</translation>
    </message>
    <message>
        <source>roja</source>
        <translation>roja</translation>
    </message>
    <message>
        <source>marrón</source>
        <translation>marrón</translation>
    </message>
    <message>
        <source>naranja</source>
        <translation>naranja</translation>
    </message>
    <message>
        <source>amarilla</source>
        <translation>amarilla</translation>
    </message>
    <message>
        <source>verde</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>turquesa</source>
        <translation>turquesa</translation>
    </message>
    <message>
        <source>azul</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>violeta</source>
        <translation>violeta</translation>
    </message>
    <message>
        <source>%1: ahora %2</source>
        <translation>%1: ahora %2</translation>
    </message>
    <message>
        <source>%1: empieza a hervir</source>
        <translation>%1: empieza a hervir</translation>
    </message>
    <message>
        <source>%1: deja de hervir</source>
        <translation>%1: deja de hervir</translation>
    </message>
    <message>
        <source>%1: se vació</source>
        <translation>%1: se vació</translation>
    </message>
    <message>
        <source>%1: está lleno</source>
        <translation>%1: está lleno</translation>
    </message>
    <message>
        <source>%1 e %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>hielo</source>
        <translation>hielo</translation>
    </message>
    <message>
        <source>se ha quedado seco</source>
        <translation>se ha quedado seco</translation>
    </message>
    <message>
        <source>%1: se ha quedado seco</source>
        <translation>%1: se ha quedado seco</translation>
    </message>
</context>
<context>
    <name>PracticeCheck</name>
    <message>
        <source>%1: %2 en los reactivos y %3 en los productos</source>
        <translation>%1: %2 en los reactivos y %3 en los productos</translation>
    </message>
    <message>
        <source>%1 no es un número finito.</source>
        <translation>%1 no es un número finito.</translation>
    </message>
    <message>
        <source>%1 debe ser mayor que 0 (es %2).</source>
        <translation>%1 debe ser mayor que 0 (es %2).</translation>
    </message>
    <message>
        <source>%1 no puede ser negativa (es %2).</source>
        <translation>%1 no puede ser negativa (es %2).</translation>
    </message>
    <message>
        <source>%1 no puede ser negativo (es %2).</source>
        <translation>%1 no puede ser negativo (es %2).</translation>
    </message>
    <message>
        <source>valor %1 no válido: %2.</source>
        <translation>valor %1 no válido: %2.</translation>
    </message>
    <message>
        <source>tiene caracteres que no caben en la página de códigos del archivo (Windows-1252): %1.</source>
        <translation>tiene caracteres que no caben en la página de códigos del archivo (Windows-1252): %1.</translation>
    </message>
    <message>
        <source>el color tiene bits por encima de 0xFFFFFF.</source>
        <translation>el color tiene bits por encima de 0xFFFFFF.</translation>
    </message>
    <message>
        <source>falta la sustancia.</source>
        <translation>falta la sustancia.</translation>
    </message>
    <message>
        <source>no hay ninguna sustancia con el identificador %1.</source>
        <translation>no hay ninguna sustancia con el identificador %1.</translation>
    </message>
    <message>
        <source>toda práctica empieza por el agua (H2O) y el oxígeno molecular (O2).</source>
        <translation>toda práctica empieza por el agua (H2O) y el oxígeno molecular (O2).</translation>
    </message>
    <message>
        <source>la primera sustancia debe ser el agua, &quot;H2O&quot; (es %1).</source>
        <translation>la primera sustancia debe ser el agua, &quot;H2O&quot; (es %1).</translation>
    </message>
    <message>
        <source>la segunda sustancia debe ser el oxígeno molecular, &quot;O2&quot; (es %1).</source>
        <translation>la segunda sustancia debe ser el oxígeno molecular, &quot;O2&quot; (es %1).</translation>
    </message>
    <message>
        <source>el identificador debe ser mayor que 0 (0 quiere decir &quot;ninguna sustancia&quot;).</source>
        <translation>el identificador debe ser mayor que 0 (0 quiere decir &quot;ninguna sustancia&quot;).</translation>
    </message>
    <message>
        <source>identificador repetido: %1 ya es el de %2.</source>
        <translation>identificador repetido: %1 ya es el de %2.</translation>
    </message>
    <message>
        <source>falta la fórmula.</source>
        <translation>falta la fórmula.</translation>
    </message>
    <message>
        <source>la masa molar</source>
        <translation>la masa molar</translation>
    </message>
    <message>
        <source>la densidad</source>
        <translation>la densidad</translation>
    </message>
    <message>
        <source>el calor específico</source>
        <translation>el calor específico</translation>
    </message>
    <message>
        <source>0 sólido, 1 líquido, 2 gas</source>
        <translation>0 sólido, 1 líquido, 2 gas</translation>
    </message>
    <message>
        <source>la constante de disociación no es un número finito.</source>
        <translation>la constante de disociación no es un número finito.</translation>
    </message>
    <message>
        <source>la constante de disociación debe ser -1 (electrolito fuerte), 0 (no se disocia) o positiva.</source>
        <translation>la constante de disociación debe ser -1 (electrolito fuerte), 0 (no se disocia) o positiva.</translation>
    </message>
    <message>
        <source>una sustancia que se disocia necesita cationes o aniones.</source>
        <translation>una sustancia que se disocia necesita cationes o aniones.</translation>
    </message>
    <message>
        <source>el punto de fusión</source>
        <translation>el punto de fusión</translation>
    </message>
    <message>
        <source>el punto de ebullición</source>
        <translation>el punto de ebullición</translation>
    </message>
    <message>
        <source>el punto de fusión (%1 ºC) es mayor que el de ebullición (%2 ºC).</source>
        <translation>el punto de fusión (%1 ºC) es mayor que el de ebullición (%2 ºC).</translation>
    </message>
    <message>
        <source>no puede ser negativo.</source>
        <translation>no puede ser negativo.</translation>
    </message>
    <message>
        <source>la solubilidad</source>
        <translation>la solubilidad</translation>
    </message>
    <message>
        <source>la temperatura</source>
        <translation>la temperatura</translation>
    </message>
    <message>
        <source>las texturas van de 0 (ninguna) a 6</source>
        <translation>las texturas van de 0 (ninguna) a 6</translation>
    </message>
    <message>
        <source>el reactivo necesita un nombre.</source>
        <translation>el reactivo necesita un nombre.</translation>
    </message>
    <message>
        <source>1 líquido (en mililitros), 0 sólido (en gramos)</source>
        <translation>1 líquido (en mililitros), 0 sólido (en gramos)</translation>
    </message>
    <message>
        <source>0 la receta es por 1000 ml o 1000 g, 1 la receta misma es la referencia</source>
        <translation>0 la receta es por 1000 ml o 1000 g, 1 la receta misma es la referencia</translation>
    </message>
    <message>
        <source>el reactivo no tiene ninguna línea.</source>
        <translation>el reactivo no tiene ninguna línea.</translation>
    </message>
    <message>
        <source>la cantidad</source>
        <translation>la cantidad</translation>
    </message>
    <message>
        <source>la masa</source>
        <translation>la masa</translation>
    </message>
    <message>
        <source>el volumen</source>
        <translation>el volumen</translation>
    </message>
    <message>
        <source>la cantidad de aniones</source>
        <translation>la cantidad de aniones</translation>
    </message>
    <message>
        <source>la cantidad de cationes</source>
        <translation>la cantidad de cationes</translation>
    </message>
    <message>
        <source>el calor de reacción</source>
        <translation>el calor de reacción</translation>
    </message>
    <message>
        <source>la temperatura mínima</source>
        <translation>la temperatura mínima</translation>
    </message>
    <message>
        <source>el avance máximo por paso</source>
        <translation>el avance máximo por paso</translation>
    </message>
    <message>
        <source>la constante de equilibrio</source>
        <translation>la constante de equilibrio</translation>
    </message>
    <message>
        <source>el límite de equilibrio necesita productos.</source>
        <translation>el límite de equilibrio necesita productos.</translation>
    </message>
    <message>
        <source>el avance con catalizador</source>
        <translation>el avance con catalizador</translation>
    </message>
    <message>
        <source>la reacción no está balanceada con sus coeficientes: %1.</source>
        <translation>la reacción no está balanceada con sus coeficientes: %1.</translation>
    </message>
    <message>
        <source>el primer reactivo no puede quedar vacío.</source>
        <translation>el primer reactivo no puede quedar vacío.</translation>
    </message>
    <message>
        <source>un hueco vacío lleva coeficiente 0.</source>
        <translation>un hueco vacío lleva coeficiente 0.</translation>
    </message>
    <message>
        <source>el coeficiente debe ser mayor que 0 (es %1).</source>
        <translation>el coeficiente debe ser mayor que 0 (es %1).</translation>
    </message>
    <message>
        <source>0 ionizado, 1 sólido, 2 líquido, 3 gas</source>
        <translation>0 ionizado, 1 sólido, 2 líquido, 3 gas</translation>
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
        <translation>el valor superior (%1) debe ser mayor que el inferior (%2).</translation>
    </message>
    <message>
        <source>la práctica necesita un título.</source>
        <translation>la práctica necesita un título.</translation>
    </message>
    <message>
        <source>las notas no son un documento RTF: deben empezar por &quot;{\rtf&quot; y cerrar todas sus llaves (o nombrar un archivo .rtf junto al fuente).</source>
        <translation>las notas no son un documento RTF: deben empezar por &quot;{\rtf&quot; y cerrar todas sus llaves (o nombrar un archivo .rtf junto al fuente).</translation>
    </message>
    <message>
        <source>la fecha</source>
        <translation>la fecha</translation>
    </message>
    <message>
        <source>el producto de solubilidad debe ser 0 (no tiene) o positivo.</source>
        <translation>el producto de solubilidad debe ser 0 (no tiene) o positivo.</translation>
    </message>
    <message>
        <source>una sal poco soluble necesita su catión y su anión.</source>
        <translation>una sal poco soluble necesita su catión y su anión.</translation>
    </message>
    <message>
        <source>debe tener de una a tres constantes sucesivas.</source>
        <translation>debe tener de una a tres constantes sucesivas.</translation>
    </message>
    <message>
        <source>solo un ácido (catión &quot;H+&quot;) o una base (anión &quot;OH-&quot;) tiene constantes sucesivas.</source>
        <translation>solo un ácido (catión &quot;H+&quot;) o una base (anión &quot;OH-&quot;) tiene constantes sucesivas.</translation>
    </message>
    <message>
        <source>hay %1 constantes y %2 %3 en la fórmula: debe haber una por cada uno.</source>
        <translation>hay %1 constantes y %2 %3 en la fórmula: debe haber una por cada uno.</translation>
    </message>
    <message>
        <source>cada constante debe ser positiva o -1 (paso fuerte).</source>
        <translation>cada constante debe ser positiva o -1 (paso fuerte).</translation>
    </message>
    <message>
        <source>un paso fuerte (-1) solo puede ir antes de los débiles.</source>
        <translation>un paso fuerte (-1) solo puede ir antes de los débiles.</translation>
    </message>
    <message>
        <source>cada constante sucesiva debe ser menor o igual que la anterior.</source>
        <translation>cada constante sucesiva debe ser menor o igual que la anterior.</translation>
    </message>
    <message>
        <source>el mínimo del intervalo</source>
        <translation>el mínimo del intervalo</translation>
    </message>
    <message>
        <source>el máximo del intervalo</source>
        <translation>el máximo del intervalo</translation>
    </message>
    <message>
        <source>el máximo del intervalo debe ser mayor que el mínimo.</source>
        <translation>el máximo del intervalo debe ser mayor que el mínimo.</translation>
    </message>
    <message>
        <source>un reactivo tiene a lo sumo una línea con muestra problema (&quot;unknown&quot;).</source>
        <translation>un reactivo tiene a lo sumo una línea con muestra problema (&quot;unknown&quot;).</translation>
    </message>
    <message>
        <source>la respuesta necesita un nombre.</source>
        <translation>la respuesta necesita un nombre.</translation>
    </message>
    <message>
        <source>ya hay otra respuesta con el nombre «%1».</source>
        <translation>ya hay otra respuesta con el nombre «%1».</translation>
    </message>
    <message>
        <source>la respuesta necesita su unidad (p. ej. «mol/L»).</source>
        <translation>la respuesta necesita su unidad (p. ej. «mol/L»).</translation>
    </message>
    <message>
        <source>la tolerancia</source>
        <translation>la tolerancia</translation>
    </message>
    <message>
        <source>1 tolerancia en %, 0 en la unidad de la respuesta</source>
        <translation>1 tolerancia en %, 0 en la unidad de la respuesta</translation>
    </message>
    <message>
        <source>el valor no es un número finito.</source>
        <translation>el valor no es un número finito.</translation>
    </message>
    <message>
        <source>el factor debe ser un número distinto de 0.</source>
        <translation>el factor debe ser un número distinto de 0.</translation>
    </message>
    <message>
        <source>la respuesta necesita un valor fijo (&quot;value&quot;) o el nombre del reactivo problema (&quot;unknown&quot;).</source>
        <translation>la respuesta necesita un valor fijo (&quot;value&quot;) o el nombre del reactivo problema (&quot;unknown&quot;).</translation>
    </message>
    <message>
        <source>no hay ningún reactivo llamado «%1».</source>
        <translation>no hay ningún reactivo llamado «%1».</translation>
    </message>
    <message>
        <source>el reactivo «%1» no tiene ninguna línea con muestra problema (&quot;unknown&quot;).</source>
        <translation>el reactivo «%1» no tiene ninguna línea con muestra problema (&quot;unknown&quot;).</translation>
    </message>
    <message>
        <source>la energía de activación</source>
        <translation>la energía de activación</translation>
    </message>
</context>
<context>
    <name>PracticeDraft</name>
    <message>
        <source>No existe el archivo «%1».</source>
        <translation>No existe el archivo «%1».</translation>
    </message>
    <message>
        <source>«%1» es una práctica guardada con su mesa de trabajo; el editor abre plantillas de práctica (.krv).</source>
        <translation>«%1» es una práctica guardada con su mesa de trabajo; el editor abre plantillas de práctica (.krv).</translation>
    </message>
    <message>
        <source>La práctica tiene 1 problema; corríjalo antes de guardarla.</source>
        <translation>La práctica tiene 1 problema; corríjalo antes de guardarla.</translation>
    </message>
    <message>
        <source>La práctica tiene %1 problemas; corríjalos antes de guardarla.</source>
        <translation>La práctica tiene %1 problemas; corríjalos antes de guardarla.</translation>
    </message>
</context>
<context>
    <name>PracticeEditor</name>
    <message>
        <source>Plantillas de práctica (*.krv)</source>
        <translation>Plantillas de práctica (*.krv)</translation>
    </message>
    <message>
        <source>Teoría</source>
        <translation>Teoría</translation>
    </message>
    <message>
        <source>Procedimiento</source>
        <translation>Procedimiento</translation>
    </message>
    <message>
        <source>Resultados</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Vire del indicador</source>
        <translation>Vire del indicador</translation>
    </message>
    <message>
        <source>Genera&amp;l</source>
        <translation>Genera&amp;l</translation>
    </message>
    <message>
        <source>&amp;Sustancias</source>
        <translation>&amp;Sustancias</translation>
    </message>
    <message>
        <source>&amp;Reactivos</source>
        <translation>&amp;Reactivos</translation>
    </message>
    <message>
        <source>reacción</source>
        <translation>reacción</translation>
    </message>
    <message>
        <source>Rea&amp;cciones</source>
        <translation>Rea&amp;cciones</translation>
    </message>
    <message>
        <source>&amp;Indicadores</source>
        <translation>&amp;Indicadores</translation>
    </message>
    <message>
        <source>&amp;Notas</source>
        <translation>&amp;Notas</translation>
    </message>
    <message>
        <source>Problemas</source>
        <translation>Problemas</translation>
    </message>
    <message>
        <source>&amp;Archivo</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Nueva práctica</source>
        <translation>&amp;Nueva práctica</translation>
    </message>
    <message>
        <source>&amp;Abrir…</source>
        <translation>&amp;Abrir…</translation>
    </message>
    <message>
        <source>Abrir práctica</source>
        <translation>Abrir práctica</translation>
    </message>
    <message>
        <source>Abrir práctica &amp;incorporada…</source>
        <translation>Abrir práctica &amp;incorporada…</translation>
    </message>
    <message>
        <source>&amp;Guardar</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Guardar &amp;como…</source>
        <translation>Guardar &amp;como…</translation>
    </message>
    <message>
        <source>&amp;Probar en el laboratorio</source>
        <translation>&amp;Probar en el laboratorio</translation>
    </message>
    <message>
        <source>&amp;Cerrar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Edición</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;Deshacer</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Rehacer</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>&amp;Agregar fila</source>
        <translation>&amp;Agregar fila</translation>
    </message>
    <message>
        <source>&amp;Quitar fila</source>
        <translation>&amp;Quitar fila</translation>
    </message>
    <message>
        <source>Ay&amp;uda</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Editor de prácticas</source>
        <translation>&amp;Editor de prácticas</translation>
    </message>
    <message>
        <source>&amp;Velocidad ajustable</source>
        <translation>&amp;Velocidad ajustable</translation>
    </message>
    <message>
        <source>&amp;Propiedades permitidas</source>
        <translation>&amp;Propiedades permitidas</translation>
    </message>
    <message>
        <source>El alumno puede cambiar la velocidad de la simulación.</source>
        <translation>El alumno puede cambiar la velocidad de la simulación.</translation>
    </message>
    <message>
        <source>El alumno puede ver las propiedades de lo que hay en los recipientes.</source>
        <translation>El alumno puede ver las propiedades de lo que hay en los recipientes.</translation>
    </message>
    <message>
        <source>&amp;Título:</source>
        <translation>&amp;Título:</translation>
    </message>
    <message>
        <source>&amp;Descripción:</source>
        <translation>&amp;Descripción:</translation>
    </message>
    <message>
        <source>Aut&amp;or:</source>
        <translation>Aut&amp;or:</translation>
    </message>
    <message>
        <source>Escribir %1</source>
        <translation>Escribir %1</translation>
    </message>
    <message>
        <source>el título</source>
        <translation>el título</translation>
    </message>
    <message>
        <source>la descripción</source>
        <translation>la descripción</translation>
    </message>
    <message>
        <source>el autor</source>
        <translation>el autor</translation>
    </message>
    <message>
        <source>A&amp;gregar %1</source>
        <translation>A&amp;gregar %1</translation>
    </message>
    <message>
        <source>&amp;Quitar %1</source>
        <translation>&amp;Quitar %1</translation>
    </message>
    <message>
        <source>El agua y el oxígeno molecular empiezan toda práctica y no se pueden quitar.</source>
        <translation>El agua y el oxígeno molecular empiezan toda práctica y no se pueden quitar.</translation>
    </message>
    <message>
        <source>Frascos de reactivo</source>
        <translation>Frascos de reactivo</translation>
    </message>
    <message>
        <source>Receta del reactivo elegido</source>
        <translation>Receta del reactivo elegido</translation>
    </message>
    <message>
        <source>A&amp;gregar reactivo</source>
        <translation>A&amp;gregar reactivo</translation>
    </message>
    <message>
        <source>&amp;Quitar reactivo</source>
        <translation>&amp;Quitar reactivo</translation>
    </message>
    <message>
        <source>Agregar &amp;fila</source>
        <translation>Agregar &amp;fila</translation>
    </message>
    <message>
        <source>Qui&amp;tar fila</source>
        <translation>Qui&amp;tar fila</translation>
    </message>
    <message>
        <source>, fila %1</source>
        <translation>, fila %1</translation>
    </message>
    <message>
        <source>, línea %1</source>
        <translation>, línea %1</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Descripción</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Autor</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Notas: Teoría</source>
        <translation>Notas: Teoría</translation>
    </message>
    <message>
        <source>Notas: Procedimiento</source>
        <translation>Notas: Procedimiento</translation>
    </message>
    <message>
        <source>Notas: Resultados</source>
        <translation>Notas: Resultados</translation>
    </message>
    <message>
        <source>Fecha de creación</source>
        <translation>Fecha de creación</translation>
    </message>
    <message>
        <source>Texto reservado</source>
        <translation>Texto reservado</translation>
    </message>
    <message>
        <source>Proble&amp;mas: ninguno. La práctica se puede guardar y probar.</source>
        <translation>Proble&amp;mas: ninguno. La práctica se puede guardar y probar.</translation>
    </message>
    <message>
        <source>Proble&amp;mas (%1):</source>
        <translation>Proble&amp;mas (%1):</translation>
    </message>
    <message>
        <source>No hay reacciones.</source>
        <translation>No hay reacciones.</translation>
    </message>
    <message>
        <source>Elija una reacción para ver su ecuación.</source>
        <translation>Elija una reacción para ver su ecuación.</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:#aa0000&apos;&gt;No está balanceada: %1.&lt;/span&gt;</source>
        <translation>&lt;span style=&apos;color:#aa0000&apos;&gt;No está balanceada: %1.&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:#006600&apos;&gt;Balanceada.&lt;/span&gt;</source>
        <translation>&lt;span style=&apos;color:#006600&apos;&gt;Balanceada.&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; &amp;nbsp; %2 &amp;rarr; %3 &amp;nbsp; %4</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; &amp;nbsp; %2 &amp;rarr; %3 &amp;nbsp; %4</translation>
    </message>
    <message>
        <source>Práctica nueva</source>
        <translation>Práctica nueva</translation>
    </message>
    <message>
        <source>Editor de prácticas - %1[*]</source>
        <translation>Editor de prácticas - %1[*]</translation>
    </message>
    <message>
        <source>… y %1 más.</source>
        <translation>… y %1 más.</translation>
    </message>
    <message>
        <source>No se puede %1: la práctica tiene 1 problema.

%2</source>
        <translation>No se puede %1: la práctica tiene 1 problema.

%2</translation>
    </message>
    <message>
        <source>No se puede %1: la práctica tiene %2 problemas.

%3</source>
        <translation>No se puede %1: la práctica tiene %2 problemas.

%3</translation>
    </message>
    <message>
        <source>Editor de prácticas</source>
        <translation>Editor de prácticas</translation>
    </message>
    <message>
        <source>La práctica %1 no está disponible.</source>
        <translation>La práctica %1 no está disponible.</translation>
    </message>
    <message>
        <source>guardar</source>
        <translation>guardar</translation>
    </message>
    <message>
        <source>Guardar práctica</source>
        <translation>Guardar práctica</translation>
    </message>
    <message>
        <source>probar la práctica</source>
        <translation>probar la práctica</translation>
    </message>
    <message>
        <source>¿Desea guardar los cambios de la práctica?</source>
        <translation>¿Desea guardar los cambios de la práctica?</translation>
    </message>
    <message>
        <source>respuesta</source>
        <translation>respuesta</translation>
    </message>
    <message>
        <source>Res&amp;puestas</source>
        <translation>Res&amp;puestas</translation>
    </message>
    <message>
        <source>sin fecha</source>
        <translation>sin fecha</translation>
    </message>
    <message>
        <source>&amp;Fecha de creación:</source>
        <translation>&amp;Fecha de creación:</translation>
    </message>
    <message>
        <source>Te&amp;xto reservado:</source>
        <translation>Te&amp;xto reservado:</translation>
    </message>
    <message>
        <source>el texto reservado</source>
        <translation>el texto reservado</translation>
    </message>
    <message>
        <source>Cambiar la fecha de creación</source>
        <translation>Cambiar la fecha de creación</translation>
    </message>
    <message>
        <source>la fecha de creación</source>
        <translation>la fecha de creación</translation>
    </message>
</context>
<context>
    <name>PracticeFile</name>
    <message>
        <source>El archivo de práctica está dañado o incompleto: %1 (posición %2).</source>
        <translation>El archivo de práctica está dañado o incompleto: %1 (posición %2).</translation>
    </message>
    <message>
        <source>la sustancia %1 no existe.</source>
        <translation>la sustancia %1 no existe.</translation>
    </message>
    <message>
        <source>una sustancia tiene a lo sumo tres constantes sucesivas.</source>
        <translation>una sustancia tiene a lo sumo tres constantes sucesivas.</translation>
    </message>
    <message>
        <source>la reacción %1 no existe.</source>
        <translation>la reacción %1 no existe.</translation>
    </message>
</context>
<context>
    <name>PracticeModels</name>
    <message>
        <source>(ninguna)</source>
        <translation>(ninguna)</translation>
    </message>
    <message>
        <source>Ninguna</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Textura %1</source>
        <translation>Textura %1</translation>
    </message>
    <message>
        <source>Cambiar %1</source>
        <translation>Cambiar %1</translation>
    </message>
    <message>
        <source>Agregar fila</source>
        <translation>Agregar fila</translation>
    </message>
    <message>
        <source>Quitar fila</source>
        <translation>Quitar fila</translation>
    </message>
    <message>
        <source>Número que identifica la sustancia en las recetas, reacciones e indicadores.</source>
        <translation>Número que identifica la sustancia en las recetas, reacciones e indicadores.</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Fórmula</source>
        <translation>Fórmula</translation>
    </message>
    <message>
        <source>Los números tras un símbolo van como subíndices; Ctrl+, y Ctrl+. cambian el carácter elegido a subíndice o superíndice.</source>
        <translation>Los números tras un símbolo van como subíndices; Ctrl+, y Ctrl+. cambian el carácter elegido a subíndice o superíndice.</translation>
    </message>
    <message>
        <source>Masa molar (g/mol)</source>
        <translation>Masa molar (g/mol)</translation>
    </message>
    <message>
        <source>Densidad (g/ml)</source>
        <translation>Densidad (g/ml)</translation>
    </message>
    <message>
        <source>Calor específico (cal/g·ºC)</source>
        <translation>Calor específico (cal/g·ºC)</translation>
    </message>
    <message>
        <source>0: no se conoce.</source>
        <translation>0: no se conoce.</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Estado a 20 ºC</source>
        <translation>Estado a 20 ºC</translation>
    </message>
    <message>
        <source>Sólido</source>
        <translation>Sólido</translation>
    </message>
    <message>
        <source>Líquido</source>
        <translation>Líquido</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gas</translation>
    </message>
    <message>
        <source>Fusión (ºC)</source>
        <translation>Fusión (ºC)</translation>
    </message>
    <message>
        <source>Ebullición (ºC)</source>
        <translation>Ebullición (ºC)</translation>
    </message>
    <message>
        <source>Disociación (K)</source>
        <translation>Disociación (K)</translation>
    </message>
    <message>
        <source>-1: electrolito fuerte; 0: no se disocia; mayor que 0: constante de un electrolito débil.</source>
        <translation>-1: electrolito fuerte; 0: no se disocia; mayor que 0: constante de un electrolito débil.</translation>
    </message>
    <message>
        <source>%1 por fórmula</source>
        <translation>%1 por fórmula</translation>
    </message>
    <message>
        <source>Carga del %1</source>
        <translation>Carga del %1</translation>
    </message>
    <message>
        <source>Catión</source>
        <translation>Catión</translation>
    </message>
    <message>
        <source>Anión</source>
        <translation>Anión</translation>
    </message>
    <message>
        <source>Solubilidad 1 (g/100 ml)</source>
        <translation>Solubilidad 1 (g/100 ml)</translation>
    </message>
    <message>
        <source>Gramos que se disuelven en 100 ml de agua a la temperatura 1; 0: insoluble.</source>
        <translation>Gramos que se disuelven en 100 ml de agua a la temperatura 1; 0: insoluble.</translation>
    </message>
    <message>
        <source>Temperatura 1 (ºC)</source>
        <translation>Temperatura 1 (ºC)</translation>
    </message>
    <message>
        <source>Solubilidad 2 (g/100 ml)</source>
        <translation>Solubilidad 2 (g/100 ml)</translation>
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
        <translation>El dibujo con que se ve el sólido en los recipientes.</translation>
    </message>
    <message>
        <source>Se mide en</source>
        <translation>Se mide en</translation>
    </message>
    <message>
        <source>Un líquido se sirve en mililitros; un sólido, en gramos.</source>
        <translation>Un líquido se sirve en mililitros; un sólido, en gramos.</translation>
    </message>
    <message>
        <source>Sólido (gramos)</source>
        <translation>Sólido (gramos)</translation>
    </message>
    <message>
        <source>Líquido (mililitros)</source>
        <translation>Líquido (mililitros)</translation>
    </message>
    <message>
        <source>Receta</source>
        <translation>Receta</translation>
    </message>
    <message>
        <source>Por 1000 ml o 1000 g</source>
        <translation>Por 1000 ml o 1000 g</translation>
    </message>
    <message>
        <source>Tal cual</source>
        <translation>Tal cual</translation>
    </message>
    <message>
        <source>Ionizado</source>
        <translation>Ionizado</translation>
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
        <translation>Reactivo</translation>
    </message>
    <message>
        <source>Producto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>No balanceada: %1</source>
        <translation>No balanceada: %1</translation>
    </message>
    <message>
        <source>Balanceada</source>
        <translation>Balanceada</translation>
    </message>
    <message>
        <source>Calor (kcal/mol)</source>
        <translation>Calor (kcal/mol)</translation>
    </message>
    <message>
        <source>Calor que desprende cada mol de avance; positivo calienta.</source>
        <translation>Calor que desprende cada mol de avance; positivo calienta.</translation>
    </message>
    <message>
        <source>Necesita temperatura</source>
        <translation>Necesita temperatura</translation>
    </message>
    <message>
        <source>Temperatura mínima (ºC)</source>
        <translation>Temperatura mínima (ºC)</translation>
    </message>
    <message>
        <source>Sin límite de avance</source>
        <translation>Sin límite de avance</translation>
    </message>
    <message>
        <source>Avance máximo (mol/paso)</source>
        <translation>Avance máximo (mol/paso)</translation>
    </message>
    <message>
        <source>Equilibrio</source>
        <translation>Equilibrio</translation>
    </message>
    <message>
        <source>Constante de equilibrio</source>
        <translation>Constante de equilibrio</translation>
    </message>
    <message>
        <source>Catalizador</source>
        <translation>Catalizador</translation>
    </message>
    <message>
        <source>Avance con catalizador (mol/paso)</source>
        <translation>Avance con catalizador (mol/paso)</translation>
    </message>
    <message>
        <source>Descripción</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Sigue</source>
        <translation>Sigue</translation>
    </message>
    <message>
        <source>El pH del líquido o la concentración de una sustancia.</source>
        <translation>El pH del líquido o la concentración de una sustancia.</translation>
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
        <translation>Color por debajo</translation>
    </message>
    <message>
        <source>Valor superior</source>
        <translation>Valor superior</translation>
    </message>
    <message>
        <source>Color por encima</source>
        <translation>Color por encima</translation>
    </message>
    <message>
        <source>Vire</source>
        <translation>Vire</translation>
    </message>
    <message>
        <source>El color del indicador a lo largo de su intervalo.</source>
        <translation>El color del indicador a lo largo de su intervalo.</translation>
    </message>
    <message>
        <source>Sustancia</source>
        <translation>Sustancia</translation>
    </message>
    <message>
        <source>Cantidad (mol)</source>
        <translation>Cantidad (mol)</translation>
    </message>
    <message>
        <source>Cantidad (mol por 1000 ml)</source>
        <translation>Cantidad (mol por 1000 ml)</translation>
    </message>
    <message>
        <source>Cantidad (mol por 1000 g)</source>
        <translation>Cantidad (mol por 1000 g)</translation>
    </message>
    <message>
        <source>Agregar línea</source>
        <translation>Agregar línea</translation>
    </message>
    <message>
        <source>Quitar línea</source>
        <translation>Quitar línea</translation>
    </message>
    <message>
        <source>Constantes sucesivas</source>
        <translation>Constantes sucesivas</translation>
    </message>
    <message>
        <source>De un ácido con catión &quot;H+&quot; o una base con anión &quot;OH-&quot; de varios pasos: una constante por cada H+ u OH-, separadas por punto y coma (-1: paso fuerte). Vacío: vale la constante de disociación.</source>
        <translation>De un ácido con catión &quot;H+&quot; o una base con anión &quot;OH-&quot; de varios pasos: una constante por cada H+ u OH-, separadas por punto y coma (-1: paso fuerte). Vacío: vale la constante de disociación.</translation>
    </message>
    <message>
        <source>Producto de solubilidad (Ksp)</source>
        <translation>Producto de solubilidad (Ksp)</translation>
    </message>
    <message>
        <source>En mol/L, de una sal poco soluble que precipita y se redisuelve según el equilibrio; 0: la solubilidad en g/100 ml decide.</source>
        <translation>En mol/L, de una sal poco soluble que precipita y se redisuelve según el equilibrio; 0: la solubilidad en g/100 ml decide.</translation>
    </message>
    <message>
        <source>Energía de activación (kJ/mol)</source>
        <translation>Energía de activación (kJ/mol)</translation>
    </message>
    <message>
        <source>El avance por paso se multiplica por el factor de Arrhenius respecto de 25 ºC (con 53 kJ/mol se duplica a 35 ºC); 0: no depende de la temperatura.</source>
        <translation>El avance por paso se multiplica por el factor de Arrhenius respecto de 25 ºC (con 53 kJ/mol se duplica a 35 ºC); 0: no depende de la temperatura.</translation>
    </message>
    <message>
        <source>Marca reservada</source>
        <translation>Marca reservada</translation>
    </message>
    <message>
        <source>Respuesta</source>
        <translation>Respuesta</translation>
    </message>
    <message>
        <source>Lo que el alumno entrega, p. ej. «Concentración del problema».</source>
        <translation>Lo que el alumno entrega, p. ej. «Concentración del problema».</translation>
    </message>
    <message>
        <source>Unidad</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Tolerancia</source>
        <translation>Tolerancia</translation>
    </message>
    <message>
        <source>En %</source>
        <translation>En %</translation>
    </message>
    <message>
        <source>Marcada: la tolerancia es un porcentaje del valor esperado; sin marcar, está en la unidad de la respuesta.</source>
        <translation>Marcada: la tolerancia es un porcentaje del valor esperado; sin marcar, está en la unidad de la respuesta.</translation>
    </message>
    <message>
        <source>Reactivo problema</source>
        <translation>Reactivo problema</translation>
    </message>
    <message>
        <source>El nombre del reactivo cuya línea problema da el valor esperado.</source>
        <translation>El nombre del reactivo cuya línea problema da el valor esperado.</translation>
    </message>
    <message>
        <source>Factor</source>
        <translation>Factor</translation>
    </message>
    <message>
        <source>El valor esperado es la cantidad sorteada por este factor.</source>
        <translation>El valor esperado es la cantidad sorteada por este factor.</translation>
    </message>
    <message>
        <source>Valor fijo</source>
        <translation>Valor fijo</translation>
    </message>
    <message>
        <source>En vez del reactivo problema, un valor esperado igual para todos; vacío: ninguno.</source>
        <translation>En vez del reactivo problema, un valor esperado igual para todos; vacío: ninguno.</translation>
    </message>
    <message>
        <source>Problema</source>
        <translation>Problema</translation>
    </message>
    <message>
        <source>La cantidad de esta línea se sortea para cada alumno entre el mínimo y el máximo.</source>
        <translation>La cantidad de esta línea se sortea para cada alumno entre el mínimo y el máximo.</translation>
    </message>
    <message>
        <source>Mínimo</source>
        <translation>Mínimo</translation>
    </message>
    <message>
        <source>Máximo</source>
        <translation>Máximo</translation>
    </message>
    <message>
        <source>Disuelto</source>
        <translation>Disuelto</translation>
    </message>
    <message>
        <source>Un sólido que ya está disuelto en el líquido del reactivo</source>
        <translation>Un sólido que ya está disuelto en el líquido del reactivo</translation>
    </message>
    <message>
        <source>Masa (g)</source>
        <translation>Masa (g)</translation>
    </message>
    <message>
        <source>Volumen (ml)</source>
        <translation>Volumen (ml)</translation>
    </message>
    <message>
        <source>Moles de anión</source>
        <translation>Moles de anión</translation>
    </message>
    <message>
        <source>Moles de catión</source>
        <translation>Moles de catión</translation>
    </message>
    <message>
        <source>El nombre de la línea; al elegir la sustancia toma el suyo</source>
        <translation>El nombre de la línea; al elegir la sustancia toma el suyo</translation>
    </message>
</context>
<context>
    <name>PracticeSource</name>
    <message>
        <source>campo desconocido.</source>
        <translation>campo desconocido.</translation>
    </message>
    <message>
        <source>falta este campo.</source>
        <translation>falta este campo.</translation>
    </message>
    <message>
        <source>el número entero está fuera del intervalo permitido.</source>
        <translation>el número entero está fuera del intervalo permitido.</translation>
    </message>
    <message>
        <source>debe ser un número entero.</source>
        <translation>debe ser un número entero.</translation>
    </message>
    <message>
        <source>debe ser un número.</source>
        <translation>debe ser un número.</translation>
    </message>
    <message>
        <source>debe ser un texto entre comillas.</source>
        <translation>debe ser un texto entre comillas.</translation>
    </message>
    <message>
        <source>debe ser un color &quot;0xBBGGRR&quot; (azul, verde, rojo en hexadecimal), p. ej. &quot;0xFEFEFE&quot;.</source>
        <translation>debe ser un color &quot;0xBBGGRR&quot; (azul, verde, rojo en hexadecimal), p. ej. &quot;0xFEFEFE&quot;.</translation>
    </message>
    <message>
        <source>debe ser el identificador de una sustancia, un objeto con &quot;id&quot; o null.</source>
        <translation>debe ser el identificador de una sustancia, un objeto con &quot;id&quot; o null.</translation>
    </message>
    <message>
        <source>debe ser un texto o null.</source>
        <translation>debe ser un texto o null.</translation>
    </message>
    <message>
        <source>debe ser una lista entre corchetes.</source>
        <translation>debe ser una lista entre corchetes.</translation>
    </message>
    <message>
        <source>una reacción tiene a lo sumo tres reactivos y tres productos.</source>
        <translation>una reacción tiene a lo sumo tres reactivos y tres productos.</translation>
    </message>
    <message>
        <source>aquí no se leen archivos de notas: escriba el documento RTF en el campo.</source>
        <translation>aquí no se leen archivos de notas: escriba el documento RTF en el campo.</translation>
    </message>
    <message>
        <source>no existe el archivo de notas %1.</source>
        <translation>no existe el archivo de notas %1.</translation>
    </message>
    <message>
        <source>debe ser una fecha &quot;AAAA-MM-DD&quot; o &quot;AAAA-MM-DD hh:mm:ss&quot;.</source>
        <translation>debe ser una fecha &quot;AAAA-MM-DD&quot; o &quot;AAAA-MM-DD hh:mm:ss&quot;.</translation>
    </message>
    <message>
        <source>la fecha %1 no tiene la forma &quot;AAAA-MM-DD&quot; o &quot;AAAA-MM-DD hh:mm:ss&quot;.</source>
        <translation>la fecha %1 no tiene la forma &quot;AAAA-MM-DD&quot; o &quot;AAAA-MM-DD hh:mm:ss&quot;.</translation>
    </message>
    <message>
        <source>la sustancia %1 es %2, no %3.</source>
        <translation>la sustancia %1 es %2, no %3.</translation>
    </message>
    <message>
        <source>cada línea debe ser un objeto con &quot;component&quot; y &quot;moles&quot;.</source>
        <translation>cada línea debe ser un objeto con &quot;component&quot; y &quot;moles&quot;.</translation>
    </message>
    <message>
        <source>debe ser &quot;pH&quot; o una referencia a una sustancia.</source>
        <translation>debe ser &quot;pH&quot; o una referencia a una sustancia.</translation>
    </message>
    <message>
        <source>debe ser un objeto entre llaves.</source>
        <translation>debe ser un objeto entre llaves.</translation>
    </message>
    <message>
        <source>línea %1, columna %2</source>
        <translation>línea %1, columna %2</translation>
    </message>
    <message>
        <source>no es JSON válido (%1).</source>
        <translation>no es JSON válido (%1).</translation>
    </message>
    <message>
        <source>no es JSON válido (hay un número demasiado grande).</source>
        <translation>no es JSON válido (hay un número demasiado grande).</translation>
    </message>
    <message>
        <source>el documento debe ser un objeto JSON entre llaves.</source>
        <translation>el documento debe ser un objeto JSON entre llaves.</translation>
    </message>
    <message>
        <source>debe tener de una a tres constantes sucesivas.</source>
        <translation>debe tener de una a tres constantes sucesivas.</translation>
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
        <translation>Unidad</translation>
    </message>
</context>
<context>
    <name>Readings</name>
    <message>
        <source>Gráfica de destilación: %1</source>
        <translation>Gráfica de destilación: %1</translation>
    </message>
    <message>
        <source>Gráfica: %1</source>
        <translation>Gráfica: %1</translation>
    </message>
    <message>
        <source>Volumen recogido (ml)</source>
        <translation>Volumen recogido (ml)</translation>
    </message>
    <message>
        <source>Tiempo (s)</source>
        <translation>Tiempo (s)</translation>
    </message>
    <message>
        <source>Temperatura (ºC)</source>
        <translation>Temperatura (ºC)</translation>
    </message>
    <message>
        <source>Conductividad</source>
        <translation>Conductividad</translation>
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
        <translation>vacío</translation>
    </message>
    <message>
        <source>Recipiente</source>
        <translation>Recipiente</translation>
    </message>
    <message>
        <source>Contenido</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Volumen (ml)</source>
        <translation>Volumen (ml)</translation>
    </message>
    <message>
        <source>Temperatura (ºC)</source>
        <translation>Temperatura (ºC)</translation>
    </message>
    <message>
        <source>Práctica</source>
        <translation>Práctica</translation>
    </message>
    <message>
        <source>Informe de la práctica de laboratorio</source>
        <translation>Informe de la práctica de laboratorio</translation>
    </message>
    <message>
        <source>Alumno: %1</source>
        <translation>Alumno: %1</translation>
    </message>
    <message>
        <source>d &apos;de&apos; MMMM &apos;de&apos; yyyy</source>
        <translation>d &apos;de&apos; MMMM &apos;de&apos; yyyy</translation>
    </message>
    <message>
        <source>Fecha: %1</source>
        <translation>Fecha: %1</translation>
    </message>
    <message>
        <source>Resultados y conclusiones</source>
        <translation>Resultados y conclusiones</translation>
    </message>
    <message>
        <source>(Sin resultados escritos.)</source>
        <translation>(Sin resultados escritos.)</translation>
    </message>
    <message>
        <source>Cuaderno de laboratorio</source>
        <translation>Cuaderno de laboratorio</translation>
    </message>
    <message>
        <source>(El cuaderno está vacío.)</source>
        <translation>(El cuaderno está vacío.)</translation>
    </message>
    <message>
        <source>Gráficas</source>
        <translation>Gráficas</translation>
    </message>
    <message>
        <source>Mesa de trabajo</source>
        <translation>Mesa de trabajo</translation>
    </message>
    <message>
        <source>Recipientes</source>
        <translation>Recipientes</translation>
    </message>
    <message>
        <source>No se pudo preparar el informe.</source>
        <translation>No se pudo preparar el informe.</translation>
    </message>
    <message>
        <source>No se pudo guardar el informe en «%1»: %2</source>
        <translation>No se pudo guardar el informe en «%1»: %2</translation>
    </message>
    <message>
        <source>Respuesta</source>
        <translation>Respuesta</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Unidad</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>(sin respuesta)</source>
        <translation>(sin respuesta)</translation>
    </message>
    <message>
        <source>Respuestas</source>
        <translation>Respuestas</translation>
    </message>
    <message>
        <source>Desviación respecto al valor verdadero de cada alumno</source>
        <translation>Desviación respecto al valor verdadero de cada alumno</translation>
    </message>
    <message>
        <source>Alumnos: %1</source>
        <translation>Alumnos: %1</translation>
    </message>
    <message>
        <source>Calificaciones: %1</source>
        <translation>Calificaciones: %1</translation>
    </message>
    <message>
        <source>Alumnos</source>
        <translation>Alumnos</translation>
    </message>
    <message>
        <source>Entregas sin calificar</source>
        <translation>Entregas sin calificar</translation>
    </message>
    <message>
        <source>Resultados: %1</source>
        <translation>Resultados: %1</translation>
    </message>
    <message>
        <source>La banda verde es la tolerancia (±%1 %); la línea roja, el valor verdadero.</source>
        <translation>La banda verde es la tolerancia (±%1 %); la línea roja, el valor verdadero.</translation>
    </message>
</context>
<context>
    <name>ReportExport</name>
    <message>
        <source>Titulación: %1</source>
        <translation>Titulación: %1</translation>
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
        <translation>%1 nombra una sustancia que no existe (%2)</translation>
    </message>
    <message>
        <source>un contenido de un recipiente</source>
        <translation>un contenido de un recipiente</translation>
    </message>
    <message>
        <source>una fase de un recipiente contiene dos veces la sustancia %1</source>
        <translation>una fase de un recipiente contiene dos veces la sustancia %1</translation>
    </message>
    <message>
        <source>un recipiente contiene un indicador que no existe (%1)</source>
        <translation>un recipiente contiene un indicador que no existe (%1)</translation>
    </message>
    <message>
        <source>la reacción</source>
        <translation>la reacción</translation>
    </message>
    <message>
        <source>el reactivo</source>
        <translation>el reactivo</translation>
    </message>
    <message>
        <source>el indicador</source>
        <translation>el indicador</translation>
    </message>
    <message>
        <source>- Formato incompatible -</source>
        <translation>- Formato incompatible -</translation>
    </message>
</context>
<context>
    <name>Titration</name>
    <message>
        <source>No esta definido el equipo para titulación</source>
        <translation>No esta definido el equipo para titulación</translation>
    </message>
    <message>
        <source>Titular</source>
        <translation>Titular</translation>
    </message>
</context>
<context>
    <name>TitrationData</name>
    <message>
        <source>No se pudieron guardar los datos en &quot;%1&quot;: %2</source>
        <translation>No se pudieron guardar los datos en &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>VesselRecord</name>
    <message>
        <source>Estado de fase incorrecto</source>
        <translation>Estado de fase incorrecto</translation>
    </message>
</context>
<context>
    <name>korvo-practice</name>
    <message>
        <source>no se pudo escribir la salida.</source>
        <translation>no se pudo escribir la salida.</translation>
    </message>
    <message>
        <source>no existe el archivo «%1».</source>
        <translation>no existe el archivo «%1».</translation>
    </message>
    <message>
        <source>1 problema.</source>
        <translation>1 problema.</translation>
    </message>
    <message>
        <source>%1 problemas.</source>
        <translation>%1 problemas.</translation>
    </message>
    <message>
        <source>«%1» es un banco guardado; check revisa plantillas de práctica (.krv).</source>
        <translation>«%1» es un banco guardado; check revisa plantillas de práctica (.krv).</translation>
    </message>
    <message>
        <source>%1: sin problemas.</source>
        <translation>%1: sin problemas.</translation>
    </message>
    <message>
        <source>«%1» no es una práctica incorporada (900-904).</source>
        <translation>«%1» no es una práctica incorporada (900-904).</translation>
    </message>
    <message>
        <source>la práctica %1 no está en el programa.</source>
        <translation>la práctica %1 no está en el programa.</translation>
    </message>
    <message>
        <source>%1 «%2» no es un banco guardado (.krs1).</source>
        <translation>%1 «%2» no es un banco guardado (.krs1).</translation>
    </message>
    <message>
        <source>%1 pasos son demasiados; una ejecución avanza como mucho %2.</source>
        <translation>%1 pasos son demasiados; una ejecución avanza como mucho %2.</translation>
    </message>
    <message>
        <source>la práctica no tiene el reactivo «%1».</source>
        <translation>la práctica no tiene el reactivo «%1».</translation>
    </message>
    <message>
        <source>el reactivo «%1» no tiene receta que medir.</source>
        <translation>el reactivo «%1» no tiene receta que medir.</translation>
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
        <translation>uso:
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
</translation>
    </message>
    <message>
        <source>«%1» es un banco guardado; mix usa una práctica (.krv o fuente JSON).</source>
        <translation>«%1» es un banco guardado; mix usa una práctica (.krv o fuente JSON).</translation>
    </message>
    <message>
        <source>«%1» no es un número de pasos válido (de 0 a %2).</source>
        <translation>«%1» no es un número de pasos válido (de 0 a %2).</translation>
    </message>
    <message>
        <source>«%1» no es una temperatura válida (de 0 a 1000 ºC).</source>
        <translation>«%1» no es una temperatura válida (de 0 a 1000 ºC).</translation>
    </message>
    <message>
        <source>«%1» no tiene la forma REACTIVO=CANTIDAD.</source>
        <translation>«%1» no tiene la forma REACTIVO=CANTIDAD.</translation>
    </message>
    <message>
        <source>la cantidad de «%1» debe ser un número mayor que 0 (ml o g), con punto decimal.</source>
        <translation>la cantidad de «%1» debe ser un número mayor que 0 (ml o g), con punto decimal.</translation>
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
        <translation>La mesa está vacía.</translation>
    </message>
    <message>
        <source>En la mesa: %1.</source>
        <translation>En la mesa: %1.</translation>
    </message>
    <message>
        <source>%1 quedó sobre %2.</source>
        <translation>%1 quedó sobre %2.</translation>
    </message>
    <message>
        <source>No hay dónde montar %1.</source>
        <translation>No hay dónde montar %1.</translation>
    </message>
</context>
<context>
    <name>korvo::CDlgRespuestas</name>
    <message>
        <source>Respuestas</source>
        <translation>Respuestas</translation>
    </message>
    <message>
        <source>Escriba cada resultado con su unidad. Puede cambiarlos hasta que entregue la práctica.</source>
        <translation>Escriba cada resultado con su unidad. Puede cambiarlos hasta que entregue la práctica.</translation>
    </message>
    <message>
        <source>&amp;Alumno:</source>
        <translation>&amp;Alumno:</translation>
    </message>
    <message>
        <source>sin respuesta</source>
        <translation>sin respuesta</translation>
    </message>
    <message>
        <source>Unidad de %1</source>
        <translation>Unidad de %1</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>«%1» no es un número (%2). Escriba, por ejemplo, 0,0834 o 8.34e-2.</source>
        <translation>«%1» no es un número (%2). Escriba, por ejemplo, 0,0834 o 8.34e-2.</translation>
    </message>
</context>
<context>
    <name>korvo::CElegirPracticaDlg</name>
    <message>
        <source>Practica</source>
        <translation>Practica</translation>
    </message>
    <message>
        <source>Resumen</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>Archivo</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Guardada</source>
        <translation>Guardada</translation>
    </message>
    <message>
        <source>Nivel</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>&amp;Biblioteca de prácticas</source>
        <translation>&amp;Biblioteca de prácticas</translation>
    </message>
    <message>
        <source>Las prácticas instaladas con Korvo, con su nivel</source>
        <translation>Las prácticas instaladas con Korvo, con su nivel</translation>
    </message>
    <message>
        <source>Prácticas</source>
        <translation>Prácticas</translation>
    </message>
</context>
<context>
    <name>korvo::CMainFrame</name>
    <message>
        <source>Alto c&amp;ontraste</source>
        <translation>Alto c&amp;ontraste</translation>
    </message>
    <message>
        <source>Dibuja la mesa con los colores del escritorio y contornos bien contrastados</source>
        <translation>Dibuja la mesa con los colores del escritorio y contornos bien contrastados</translation>
    </message>
    <message>
        <source>&amp;Nombre del alumno:</source>
        <translation>&amp;Nombre del alumno:</translation>
    </message>
    <message>
        <source>Práctica con respuestas</source>
        <translation>Práctica con respuestas</translation>
    </message>
    <message>
        <source>Esta práctica no pide respuestas.</source>
        <translation>Esta práctica no pide respuestas.</translation>
    </message>
    <message>
        <source>Entregar</source>
        <translation>Entregar</translation>
    </message>
    <message>
        <source>Entregar: carpeta de las entregas</source>
        <translation>Entregar: carpeta de las entregas</translation>
    </message>
    <message>
        <source>Ya hay una entrega «%1» en esa carpeta. ¿Desea reemplazarla?</source>
        <translation>Ya hay una entrega «%1» en esa carpeta. ¿Desea reemplazarla?</translation>
    </message>
    <message>
        <source>No se pudo guardar la entrega: %1</source>
        <translation>No se pudo guardar la entrega: %1</translation>
    </message>
    <message>
        <source>Su práctica está entregada.

Alumno: %1
Archivo: %2</source>
        <translation>Su práctica está entregada.

Alumno: %1
Archivo: %2</translation>
    </message>
    <message>
        <source>Respuestas: %1 de %2</source>
        <translation>Respuestas: %1 de %2</translation>
    </message>
    <message>
        <source>Si vuelve a entregarla, se reemplazará esta entrega.</source>
        <translation>Si vuelve a entregarla, se reemplazará esta entrega.</translation>
    </message>
</context>
<context>
    <name>korvo::CPreferenciasDlg</name>
    <message>
        <source>Preferencias</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Cada cuántos segundos se guarda una copia de la mesa de trabajo modificada, que se ofrece al volver a abrir Korvo si se cerró sin guardar</source>
        <translation>Cada cuántos segundos se guarda una copia de la mesa de trabajo modificada, que se ofrece al volver a abrir Korvo si se cerró sin guardar</translation>
    </message>
    <message>
        <source>&amp;Autoguardado cada:</source>
        <translation>&amp;Autoguardado cada:</translation>
    </message>
    <message>
        <source>El del sistema</source>
        <translation>El del sistema</translation>
    </message>
    <message>
        <source>El idioma de los menús y las ventanas; el cambio se aplica la próxima vez que se abre Korvo</source>
        <translation>El idioma de los menús y las ventanas; el cambio se aplica la próxima vez que se abre Korvo</translation>
    </message>
    <message>
        <source>&amp;Idioma:</source>
        <translation>&amp;Idioma:</translation>
    </message>
    <message>
        <source>El idioma elegido se usa desde la próxima vez que se abre Korvo.</source>
        <translation>El idioma elegido se usa desde la próxima vez que se abre Korvo.</translation>
    </message>
</context>
<context>
    <name>korvo::CPropiedadesDlg</name>
    <message>
        <source>Composición</source>
        <translation>Composición</translation>
    </message>
</context>
</TS>
