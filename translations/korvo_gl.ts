<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="gl" sourcelanguage="es">
<context>
    <name>Asistente</name>
    <message>
        <source>Cerrar</source>
        <translation>Pechar</translation>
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
        <translation>Este programa de instalación guiarao polos pasos necesarios para instalar %1 no seu computador</translation>
    </message>
    <message>
        <source>Presione &apos;Siguiente&apos; para continuar</source>
        <translation>Prema &apos;Seguinte&apos; para continuar</translation>
    </message>
    <message>
        <source>Acuerdo de licencia</source>
        <translation>Acordo de licenza</translation>
    </message>
    <message>
        <source>ACUERDO DE LICENCIA DE SOFTWARE</source>
        <translation>ACORDO DE LICENZA DE SOFTWARE</translation>
    </message>
    <message>
        <source>Si esta de acuerdo presione &apos;Siguiente&apos; para continuar</source>
        <translation>Se está de acordo, prema &apos;Seguinte&apos; para continuar</translation>
    </message>
    <message>
        <source>Explorar (Alt+E)</source>
        <translation>Explorar (Alt+E)</translation>
    </message>
    <message>
        <source>El programa de instalación instalará %1 en la siguiente carpeta</source>
        <translation>O programa de instalación instalará %1 no seguinte cartafol</translation>
    </message>
    <message>
        <source>Para instalar en esta carpeta presione &apos;Siguiente&apos;. Para instalar en una carpeta diferente presione &apos;Explorar&apos;</source>
        <translation>Para instalar neste cartafol prema &apos;Seguinte&apos;. Para instalar noutro cartafol prema &apos;Explorar&apos;</translation>
    </message>
    <message>
        <source>Carpeta</source>
        <translation>Cartafol</translation>
    </message>
    <message>
        <source>Ruta de instalación</source>
        <translation>Ruta de instalación</translation>
    </message>
    <message>
        <source>&amp;Carpeta:</source>
        <translation>&amp;Cartafol:</translation>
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
        <translation>Progreso da instalación</translation>
    </message>
    <message>
        <source>Instalando componentes.....</source>
        <translation>Instalando os compoñentes.....</translation>
    </message>
    <message>
        <source>La instalación no se ha completado.</source>
        <translation>A instalación non se completou.</translation>
    </message>
    <message>
        <source>El paquete de instalación está dañado.</source>
        <translation>O paquete de instalación está danado.</translation>
    </message>
    <message>
        <source>Instalación terminada. Presione &apos;Finalizar&apos; para salir</source>
        <translation>Instalación rematada. Prema &apos;Finalizar&apos; para saír</translation>
    </message>
    <message>
        <source>Siguiente (Alt+S, Intro)</source>
        <translation>Seguinte (Alt+S, Intro)</translation>
    </message>
    <message>
        <source>Cancelar (Alt+C, Esc)</source>
        <translation>Cancelar (Alt+C, Esc)</translation>
    </message>
    <message>
        <source>Elija una carpeta de instalación.</source>
        <translation>Escolla un cartafol de instalación.</translation>
    </message>
    <message>
        <source>Escriba la ruta completa de la carpeta de instalación, por ejemplo «%1».</source>
        <translation>Escriba a ruta completa do cartafol de instalación, por exemplo «%1».</translation>
    </message>
    <message>
        <source>¿Está seguro de cancelar la instalación?</source>
        <translation>Seguro que quere cancelar a instalación?</translation>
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
        <translation>%1 ml vertidos</translation>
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
        <translation>Sen avisos</translation>
    </message>
    <message>
        <source>Avisos de la mesa</source>
        <translation>Avisos da mesa</translation>
    </message>
    <message>
        <source>La mesa está vacía</source>
        <translation>A mesa está baleira</translation>
    </message>
    <message numerus="yes">
        <source>%n piezas en la mesa</source>
        <translation>
            <numerusform>%n peza na mesa</numerusform>
            <numerusform>%n pezas na mesa</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BenchDocument</name>
    <message>
        <source>Insertar %1</source>
        <translation>Inserir %1</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Limpiar mesa de trabajo</source>
        <translation>Limpar a mesa de traballo</translation>
    </message>
    <message>
        <source>Mover</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Escribir resultados</source>
        <translation>Escribir os resultados</translation>
    </message>
    <message>
        <source>Respuestas</source>
        <translation>Respostas</translation>
    </message>
    <message>
        <source>Transferir</source>
        <translation>Transvasar</translation>
    </message>
    <message>
        <source>Decantar</source>
        <translation>Decantar</translation>
    </message>
    <message>
        <source>El recipiente está lleno</source>
        <translation>O recipiente está cheo</translation>
    </message>
    <message>
        <source>El recipiente se ha quedado seco</source>
        <translation>O recipiente quedou seco</translation>
    </message>
</context>
<context>
    <name>BenchFile</name>
    <message>
        <source>un equipo está fuera de la mesa de trabajo (%1, %2)</source>
        <translation>un equipo está fóra da mesa de traballo (%1, %2)</translation>
    </message>
    <message>
        <source>tipo de equipo desconocido (%1)</source>
        <translation>tipo de equipo descoñecido (%1)</translation>
    </message>
    <message>
        <source>%1 El archivo anterior no se modificó.</source>
        <translation>%1 O ficheiro anterior non se modificou.</translation>
    </message>
    <message>
        <source>los ajustes nombran un equipo que no está en la mesa (%1)</source>
        <translation>os axustes nomean unha peza que non está na mesa (%1)</translation>
    </message>
    <message>
        <source>nivel de parrilla imposible (%1)</source>
        <translation>nivel de placa calefactora imposible (%1)</translation>
    </message>
    <message>
        <source>tara de balanza imposible</source>
        <translation>tara de balanza imposible</translation>
    </message>
    <message>
        <source>los ajustes nombran un equipo que no tiene ajustes (%1)</source>
        <translation>os axustes nomean unha peza que non ten axustes (%1)</translation>
    </message>
</context>
<context>
    <name>ByteReader</name>
    <message>
        <source>contenidos</source>
        <translation>contidos</translation>
    </message>
    <message>
        <source>indicadores</source>
        <translation>indicadores</translation>
    </message>
    <message>
        <source>el archivo termina antes de tiempo</source>
        <translation>o ficheiro remata antes de tempo</translation>
    </message>
    <message>
        <source>archivo dañado</source>
        <translation>ficheiro danado</translation>
    </message>
    <message>
        <source>el archivo contiene un número no válido</source>
        <translation>o ficheiro contén un número non válido</translation>
    </message>
    <message>
        <source>un texto del archivo es más largo que el resto del archivo</source>
        <translation>un texto do ficheiro é máis longo ca o resto do ficheiro</translation>
    </message>
    <message>
        <source>el número de %1 declarado (%2) no cabe en el resto del archivo</source>
        <translation>o número de %1 declarado (%2) non cabe no resto do ficheiro</translation>
    </message>
    <message>
        <source>reacciones</source>
        <translation>reaccións</translation>
    </message>
    <message>
        <source>reactivos</source>
        <translation>reactivos</translation>
    </message>
    <message>
        <source>sustancias</source>
        <translation>substancias</translation>
    </message>
    <message>
        <source>líneas de receta</source>
        <translation>liñas de receita</translation>
    </message>
    <message>
        <source>equipos</source>
        <translation>equipos</translation>
    </message>
    <message>
        <source>la sección «%1» no se puede leer: %2</source>
        <translation>a sección «%1» non se pode ler: %2</translation>
    </message>
    <message>
        <source>muestras problema</source>
        <translation>mostras problema</translation>
    </message>
    <message>
        <source>una muestra problema se refiere a una línea de reactivo que no existe (%1, %2)</source>
        <translation>unha mostra problema refírese a unha liña de reactivo que non existe (%1, %2)</translation>
    </message>
    <message>
        <source>respuestas</source>
        <translation>respostas</translation>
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
        <translation>Axuda de Korvo</translation>
    </message>
    <message>
        <source>No hay una dirección web configurada: abre el contenido de la ayuda</source>
        <translation>Non hai ningún enderezo web configurado: abre o contido da axuda</translation>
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
        <translation>Versión %1. © DANTOR Soft. Todos os dereitos reservados.</translation>
    </message>
    <message>
        <source>Este programa está protegido por las leyes de derechos de autor</source>
        <translation>Este programa está protexido polas leis de dereitos de autor</translation>
    </message>
    <message>
        <source>y por los tratados internacionales. Su reproducción o distribución</source>
        <translation>e polos tratados internacionais. A súa reprodución ou distribución</translation>
    </message>
    <message>
        <source>sin autorización, total o parcial, puede dar lugar a sanciones.</source>
        <translation>sen autorización, total ou parcial, pode dar lugar a sancións.</translation>
    </message>
    <message>
        <source>Soporte técnico: consulte la ayuda del programa.</source>
        <translation>Soporte técnico: consulte a axuda do programa.</translation>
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
        <translation>Cartafoles</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Unidades</translation>
    </message>
</context>
<context>
    <name>CChildView</name>
    <message>
        <source>Mesa de trabajo</source>
        <translation>Mesa de traballo</translation>
    </message>
    <message>
        <source>Decantar: haga clic en el recipiente que recibirá el líquido (Esc cancela).</source>
        <translation>Decantar: prema no recipiente que recibirá o líquido (Esc cancela).</translation>
    </message>
    <message>
        <source>Transferir: haga clic en el recipiente que recibirá todo el contenido (Esc cancela).</source>
        <translation>Transvasar: prema no recipiente que recibirá todo o contido (Esc cancela).</translation>
    </message>
    <message>
        <source>Recipiente de destino: %1. Pulse Intro para verter o Esc para cancelar.</source>
        <translation>Recipiente de destino: %1. Prema Intro para verter ou Esc para cancelar.</translation>
    </message>
    <message>
        <source>La bureta quedó en posición de titulación sobre «%1».</source>
        <translation>A bureta quedou en posición de valoración sobre «%1».</translation>
    </message>
    <message>
        <source>Las piezas del laboratorio. Espacio elige una pieza, L la lee, la tecla de menú abre sus órdenes.</source>
        <translation>As pezas do laboratorio. Espazo escolle unha peza, L léa, a tecla de menú abre as súas ordes.</translation>
    </message>
</context>
<context>
    <name>CDlgGrafica</name>
    <message>
        <source>Texto separado por tabulaciones (*.txt)</source>
        <translation>Texto separado por tabulacións (*.txt)</translation>
    </message>
    <message>
        <source>Valores separados por comas (*.csv)</source>
        <translation>Valores separados por comas (*.csv)</translation>
    </message>
    <message>
        <source>Grafica de titulación</source>
        <translation>Gráfica de valoración</translation>
    </message>
    <message>
        <source>&amp;Escala eje X:</source>
        <translation>&amp;Escala do eixe X:</translation>
    </message>
    <message>
        <source>Guardar datos</source>
        <translation>Gardar os datos</translation>
    </message>
    <message>
        <source>&amp;Guardar datos</source>
        <translation>&amp;Gardar os datos</translation>
    </message>
    <message>
        <source>&amp;Copiar gráfica</source>
        <translation>&amp;Copiar a gráfica</translation>
    </message>
    <message>
        <source>No hay datos que guardar</source>
        <translation>Non hai datos que gardar</translation>
    </message>
    <message>
        <source>Copiado al portapapeles</source>
        <translation>Copiado no portapapeis</translation>
    </message>
</context>
<context>
    <name>CDlgLecturas</name>
    <message>
        <source>Mueva el ratón sobre la gráfica, o use las flechas, para leer un punto.</source>
        <translation>Mova o rato sobre a gráfica, ou use as frechas, para ler un punto.</translation>
    </message>
    <message>
        <source>Aún no hay lecturas.</source>
        <translation>Aínda non hai lecturas.</translation>
    </message>
</context>
<context>
    <name>CDlgTitulacion</name>
    <message>
        <source>Titulación</source>
        <translation>Valoración</translation>
    </message>
    <message>
        <source>&amp;Lectura:</source>
        <translation>&amp;Lectura:</translation>
    </message>
    <message>
        <source>&amp;Ver grafica</source>
        <translation>&amp;Ver a gráfica</translation>
    </message>
    <message>
        <source>&amp;Inicializar grafica</source>
        <translation>&amp;Reiniciar a gráfica</translation>
    </message>
</context>
<context>
    <name>CElegirPracticaDlg</name>
    <message>
        <source>Abrir práctica</source>
        <translation>Abrir unha práctica</translation>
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
        <translation>Ca&amp;rtafoles:</translation>
    </message>
    <message>
        <source>&amp;Prácticas:</source>
        <translation>&amp;Prácticas:</translation>
    </message>
    <message>
        <source>Seleccione la práctica a iniciar</source>
        <translation>Seleccione a práctica que quere iniciar</translation>
    </message>
    <message>
        <source>Seleccione la práctica a abrir</source>
        <translation>Seleccione a práctica que quere abrir</translation>
    </message>
</context>
<context>
    <name>CFase</name>
    <message>
        <source>Solido</source>
        <translation>Sólido</translation>
    </message>
    <message>
        <source>Liquido</source>
        <translation>Líquido</translation>
    </message>
    <message>
        <source>Gaseoso</source>
        <translation>Gasoso</translation>
    </message>
    <message>
        <source>Disolución</source>
        <translation>Disolución</translation>
    </message>
    <message>
        <source>En solución</source>
        <translation>En disolución</translation>
    </message>
</context>
<context>
    <name>CGraficaTitulacion</name>
    <message>
        <source>Grafica de titulación</source>
        <translation>Gráfica de valoración</translation>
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
        <translation>Erro de lectura!</translation>
    </message>
    <message>
        <source>Not a valid BMP File</source>
        <translation>Non é un ficheiro BMP válido</translation>
    </message>
    <message>
        <source>Unknown BMP header size</source>
        <translation>Tamaño de cabeceira BMP descoñecido</translation>
    </message>
    <message>
        <source>This is a compressed file.</source>
        <translation>É un ficheiro comprimido.</translation>
    </message>
    <message>
        <source>Bad pixel data offset</source>
        <translation>Desprazamento dos datos de píxeles incorrecto</translation>
    </message>
    <message>
        <source>Corrupt palette</source>
        <translation>Paleta danada</translation>
    </message>
    <message>
        <source>Memory alloc Failed</source>
        <translation>Non se puido reservar memoria</translation>
    </message>
    <message>
        <source>Read Error</source>
        <translation>Erro de lectura</translation>
    </message>
    <message>
        <source>Can&apos;t open file for reading :
</source>
        <translation>Non se pode abrir o ficheiro para lelo:
</translation>
    </message>
</context>
<context>
    <name>CKorvoApp</name>
    <message>
        <source>No se encontró el archivo de práctica.</source>
        <translation>Non se atopou o ficheiro de práctica.</translation>
    </message>
    <message>
        <source>La práctica %1 no está disponible.</source>
        <translation>A práctica %1 non está dispoñible.</translation>
    </message>
    <message>
        <source>No se pudo preparar la práctica. %1</source>
        <translation>Non se puido preparar a práctica. %1</translation>
    </message>
</context>
<context>
    <name>CLlaveBureta</name>
    <message>
        <source>Llave de la bureta</source>
        <translation>Chave da bureta</translation>
    </message>
    <message>
        <source>Arrastre la manija hacia arriba para abrir la llave (flechas arriba y abajo)</source>
        <translation>Arrastre o manubrio cara a arriba para abrir a chave (frechas arriba e abaixo)</translation>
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
        <translation>Práctica de química (*.krs1)</translation>
    </message>
    <message>
        <source>Notas de la práctica</source>
        <translation>Notas da práctica</translation>
    </message>
    <message>
        <source>Cambiar rótulo</source>
        <translation>Cambiar o rótulo</translation>
    </message>
    <message>
        <source>&amp;Iniciar práctica</source>
        <translation>&amp;Iniciar unha práctica</translation>
    </message>
    <message>
        <source>&amp;Abrir práctica</source>
        <translation>&amp;Abrir unha práctica</translation>
    </message>
    <message>
        <source>&amp;Guardar práctica</source>
        <translation>&amp;Gardar a práctica</translation>
    </message>
    <message>
        <source>&amp;Exportar informe…</source>
        <translation>&amp;Exportar o informe…</translation>
    </message>
    <message>
        <source>&amp;Limpiar mesa de trabajo</source>
        <translation>&amp;Limpar a mesa de traballo</translation>
    </message>
    <message>
        <source>&amp;Salir</source>
        <translation>&amp;Saír</translation>
    </message>
    <message>
        <source>&amp;Deshacer</source>
        <translation>&amp;Desfacer</translation>
    </message>
    <message>
        <source>&amp;Rehacer</source>
        <translation>&amp;Refacer</translation>
    </message>
    <message>
        <source>&amp;Preferencias…</source>
        <translation>&amp;Preferencias…</translation>
    </message>
    <message>
        <source>Barra de &amp;herramientas</source>
        <translation>Barra de &amp;ferramentas</translation>
    </message>
    <message>
        <source>Barra de &amp;velocidad</source>
        <translation>Barra de &amp;velocidade</translation>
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
        <translation>&amp;Anotar as lecturas</translation>
    </message>
    <message>
        <source>&amp;Cuaderno de laboratorio</source>
        <translation>&amp;Caderno de laboratorio</translation>
    </message>
    <message>
        <source>&amp;Agua</source>
        <translation>&amp;Auga</translation>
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
        <translation>&amp;Transvasar</translation>
    </message>
    <message>
        <source>&amp;Acerca de Korvo...</source>
        <translation>&amp;Acerca de Korvo...</translation>
    </message>
    <message>
        <source>&amp;Contenido</source>
        <translation>&amp;Contido</translation>
    </message>
    <message>
        <source>Siguiente sección</source>
        <translation>Sección seguinte</translation>
    </message>
    <message>
        <source>Sección anterior</source>
        <translation>Sección anterior</translation>
    </message>
    <message>
        <source>&amp;Archivo</source>
        <translation>&amp;Ficheiro</translation>
    </message>
    <message>
        <source>E&amp;ditor de prácticas…</source>
        <translation>E&amp;ditor de prácticas…</translation>
    </message>
    <message>
        <source>&amp;Edición</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Ver</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Equipo</source>
        <translation>E&amp;quipamento</translation>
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
        <translation>Ax&amp;uda</translation>
    </message>
    <message>
        <source>Barra de herramientas</source>
        <translation>Barra de ferramentas</translation>
    </message>
    <message>
        <source>Velocidad de simulación</source>
        <translation>Velocidade da simulación</translation>
    </message>
    <message>
        <source>Velocidad de simulación: </source>
        <translation>Velocidade da simulación: </translation>
    </message>
    <message>
        <source>Velocidad de simulación: de 1 (lenta) a 5 (rápida)</source>
        <translation>Velocidade da simulación: de 1 (lenta) a 5 (rápida)</translation>
    </message>
    <message>
        <source>DESP</source>
        <translation>DESP</translation>
    </message>
    <message>
        <source>MAY</source>
        <translation>MAI</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>&amp;Deshacer %1</source>
        <translation>&amp;Desfacer %1</translation>
    </message>
    <message>
        <source>&amp;Rehacer %1</source>
        <translation>&amp;Refacer %1</translation>
    </message>
    <message>
        <source>Korvo - %1[*]</source>
        <translation>Korvo - %1[*]</translation>
    </message>
    <message>
        <source>Practica</source>
        <translation>Práctica</translation>
    </message>
    <message>
        <source>¿Desea guardar sus cambios?</source>
        <translation>Quere gardar os cambios?</translation>
    </message>
    <message>
        <source>Korvo se cerró sin guardar la mesa de trabajo. ¿Desea recuperarla?</source>
        <translation>Korvo pechouse sen gardar a mesa de traballo. Quere recuperala?</translation>
    </message>
    <message>
        <source>%1

El archivo de recuperación se conservó como «%2».</source>
        <translation>%1

O ficheiro de recuperación conservouse como «%2».</translation>
    </message>
    <message>
        <source>Se recuperó la sesión.</source>
        <translation>Recuperouse a sesión.</translation>
    </message>
    <message>
        <source>No se encontró el archivo «%1».</source>
        <translation>Non se atopou o ficheiro «%1».</translation>
    </message>
    <message>
        <source>Guardar práctica</source>
        <translation>Gardar a práctica</translation>
    </message>
    <message>
        <source>Exportar informe</source>
        <translation>Exportar o informe</translation>
    </message>
    <message>
        <source>&amp;Nombre del alumno:</source>
        <translation>&amp;Nome do alumno:</translation>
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
        <translation>Garda a práctica co seu nome, as respostas e o caderno para entregala</translation>
    </message>
    <message>
        <source>&amp;Respuestas…</source>
        <translation>&amp;Respostas…</translation>
    </message>
    <message>
        <source>Escribe los resultados que pide la práctica</source>
        <translation>Escriba os resultados que pide a práctica</translation>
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
        <translation>Procedemento</translation>
    </message>
    <message>
        <source>Resultados y conclusiones</source>
        <translation>Resultados e conclusións</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Notas de la práctica</source>
        <translation>Notas da práctica</translation>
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
        <translation>&amp;Rótulo:</translation>
    </message>
    <message>
        <source>Volumen:%1 ml</source>
        <translation>Volume: %1 ml</translation>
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
        <translation>Masa</translation>
    </message>
    <message>
        <source>Volumen</source>
        <translation>Volume</translation>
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
        <translation>&amp;Mostrar os ións</translation>
    </message>
    <message>
        <source>El recipiente se ha quedado seco</source>
        <translation>O recipiente quedou seco</translation>
    </message>
</context>
<context>
    <name>CRecipiente</name>
    <message>
        <source>La cantidad requerida no cabe en el equipo</source>
        <translation>A cantidade pedida non cabe no equipo</translation>
    </message>
</context>
<context>
    <name>Carga</name>
    <message>
        <source>El paquete de instalación está dañado.</source>
        <translation>O paquete de instalación está danado.</translation>
    </message>
    <message>
        <source>El archivo de instalación no contiene un archivo ZIP válido.</source>
        <translation>O ficheiro de instalación non contén un ficheiro ZIP válido.</translation>
    </message>
    <message>
        <source>El archivo ZIP de instalación está dañado.</source>
        <translation>O ficheiro ZIP de instalación está danado.</translation>
    </message>
    <message>
        <source>El archivo ZIP de instalación está vacío.</source>
        <translation>O ficheiro ZIP de instalación está baleiro.</translation>
    </message>
    <message>
        <source>El archivo ZIP de instalación ocupa varios discos.</source>
        <translation>O ficheiro ZIP de instalación ocupa varios discos.</translation>
    </message>
    <message>
        <source>El archivo ZIP de instalación usa un método de compresión desconocido.</source>
        <translation>O ficheiro ZIP de instalación usa un método de compresión descoñecido.</translation>
    </message>
    <message>
        <source>No se puede abrir el contenido del archivo ZIP.</source>
        <translation>Non se pode abrir o contido do ficheiro ZIP.</translation>
    </message>
    <message>
        <source>No se puede escribir el archivo temporal.</source>
        <translation>Non se pode escribir o ficheiro temporal.</translation>
    </message>
    <message>
        <source>La suma de control del archivo ZIP de instalación no coincide.</source>
        <translation>A suma de control do ficheiro ZIP de instalación non coincide.</translation>
    </message>
    <message>
        <source>No se puede leer el archivo temporal.</source>
        <translation>Non se pode ler o ficheiro temporal.</translation>
    </message>
    <message>
        <source>Descomprimiendo....</source>
        <translation>Descomprimindo....</translation>
    </message>
    <message>
        <source>No se puede crear un archivo temporal.</source>
        <translation>Non se pode crear un ficheiro temporal.</translation>
    </message>
    <message>
        <source>No se puede leer el programa de instalación.</source>
        <translation>Non se pode ler o programa de instalación.</translation>
    </message>
    <message>
        <source>El programa de instalación no lleva ningún paquete o está dañado.</source>
        <translation>O programa de instalación non leva ningún paquete ou está danado.</translation>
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
        <translation>non existe o ficheiro «%1».</translation>
    </message>
    <message>
        <source>«%1» es un banco guardado; las variantes se hacen de una plantilla de práctica (.krv).</source>
        <translation>«%1» é unha mesa gardada; as variantes fanse dun modelo de práctica (.krv).</translation>
    </message>
    <message>
        <source>la práctica no declara ninguna respuesta (&quot;answers&quot;): no habría nada que calificar.</source>
        <translation>a práctica non declara ningunha resposta (&quot;answers&quot;): non habería nada que cualificar.</translation>
    </message>
    <message>
        <source>es la variante de un alumno (%1); las variantes se hacen de la práctica del profesor.</source>
        <translation>é a variante dun alumno (%1); as variantes fanse da práctica do profesor.</translation>
    </message>
    <message>
        <source>No se escribió nada.</source>
        <translation>Non se escribiu nada.</translation>
    </message>
    <message>
        <source>no se pudo crear la carpeta «%1».</source>
        <translation>non se puido crear o cartafol «%1».</translation>
    </message>
    <message>
        <source>%1 variantes en «%2» y la clave en «%3» (semilla %4).</source>
        <translation>%1 variantes en «%2» e a clave en «%3» (semente %4).</translation>
    </message>
    <message>
        <source>no es un banco guardado (.krs1).</source>
        <translation>non é unha mesa gardada (.krs1).</translation>
    </message>
    <message>
        <source>el archivo está dañado: %1</source>
        <translation>o ficheiro está danado: %1</translation>
    </message>
    <message>
        <source>no es un archivo ZIP que se pueda leer.</source>
        <translation>non é un ficheiro ZIP que se poida ler.</translation>
    </message>
    <message>
        <source>tiene demasiadas entradas; se leyeron las primeras %1.</source>
        <translation>ten demasiadas entradas; leronse as primeiras %1.</translation>
    </message>
    <message>
        <source>una entrada del ZIP está dañada.</source>
        <translation>unha entrada do ZIP está danada.</translation>
    </message>
    <message>
        <source>no es una entrega (.krs1); se omite.</source>
        <translation>non é unha entrega (.krs1); omítese.</translation>
    </message>
    <message>
        <source>es demasiado grande para ser una entrega.</source>
        <translation>é demasiado grande para ser unha entrega.</translation>
    </message>
    <message>
        <source>no se puede descomprimir (¿protegido con contraseña?).</source>
        <translation>non se pode descomprimir (protexido con contrasinal?).</translation>
    </message>
    <message>
        <source>no se puede descomprimir: el ZIP está dañado.</source>
        <translation>non se pode descomprimir: o ZIP está danado.</translation>
    </message>
    <message>
        <source>no es una entrega (.krs1 o .zip); se omite.</source>
        <translation>non é unha entrega (.krs1 ou .zip); omítese.</translation>
    </message>
    <message>
        <source>no se encontró.</source>
        <translation>non se atopou.</translation>
    </message>
    <message>
        <source>es un enlace, no un archivo; se omite.</source>
        <translation>é unha ligazón, non un ficheiro; omítese.</translation>
    </message>
    <message>
        <source>no es un archivo normal; se omite.</source>
        <translation>non é un ficheiro normal; omítese.</translation>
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
        <translation>sen entrega</translation>
    </message>
    <message>
        <source>no existe «%1».</source>
        <translation>non existe «%1».</translation>
    </message>
    <message>
        <source>no corresponde a ningún alumno de la clave (%1, «%2»).</source>
        <translation>non corresponde a ningún alumno da clave (%1, «%2»).</translation>
    </message>
    <message>
        <source>%1 (%2) tiene varias entregas: %3; no se calificó ninguna.</source>
        <translation>%1 (%2) ten varias entregas: %3; non se cualificou ningunha.</translation>
    </message>
    <message>
        <source>%1 (%2): %3. %4</source>
        <translation>%1 (%2): %3. %4</translation>
    </message>
    <message>
        <source>[reconocido por el nombre]</source>
        <translation>[recoñecido polo nome]</translation>
    </message>
    <message>
        <source>%1 (%2): sin entrega.</source>
        <translation>%1 (%2): sen entrega.</translation>
    </message>
    <message>
        <source>%1 calificados, %2 sin entrega, %3 problema; notas en «%4».</source>
        <translation>%1 cualificados, %2 sen entrega, %3 problema; notas en «%4».</translation>
    </message>
    <message>
        <source>%1 calificados, %2 sin entrega, %3 problemas; notas en «%4».</source>
        <translation>%1 cualificados, %2 sen entrega, %3 problemas; notas en «%4».</translation>
    </message>
</context>
<context>
    <name>ClassKey</name>
    <message>
        <source>el intervalo de la muestra problema de «%1» debe ir de un número positivo a otro mayor.</source>
        <translation>o intervalo da mostra problema de «%1» debe ir dun número positivo a outro maior.</translation>
    </message>
    <message>
        <source>la práctica no tiene ninguna muestra problema (una línea de reactivo con &quot;unknown&quot;): todas las variantes serían iguales.</source>
        <translation>a práctica non ten ningunha mostra problema (unha liña de reactivo con &quot;unknown&quot;): todas as variantes serían iguais.</translation>
    </message>
    <message>
        <source>la respuesta «%1» se refiere a «%2», que no es un reactivo con muestra problema.</source>
        <translation>a resposta «%1» refírese a «%2», que non é un reactivo con mostra problema.</translation>
    </message>
    <message>
        <source>el archivo es demasiado grande para ser una clave.</source>
        <translation>o ficheiro é demasiado grande para ser unha clave.</translation>
    </message>
    <message>
        <source>la clave está vacía.</source>
        <translation>a clave está baleira.</translation>
    </message>
    <message>
        <source>línea 1: falta la columna «%1»; ¿es la clave.csv que escribió variants?</source>
        <translation>liña 1: falta a columna «%1»; é a clave.csv que escribiu variants?</translation>
    </message>
    <message>
        <source>línea 1: falta la columna «%1».</source>
        <translation>liña 1: falta a columna «%1».</translation>
    </message>
    <message>
        <source>línea 1: la clave no tiene ninguna columna «Esperado: …»: la práctica no pide respuestas.</source>
        <translation>liña 1: a clave non ten ningunha columna «Esperado: …»: a práctica non pide respostas.</translation>
    </message>
    <message>
        <source>línea %1: falta el identificador del alumno.</source>
        <translation>liña %1: falta o identificador do alumno.</translation>
    </message>
    <message>
        <source>línea %1: el identificador «%2» ya está en otra fila.</source>
        <translation>liña %1: o identificador «%2» xa está noutra fila.</translation>
    </message>
    <message>
        <source>línea %1: «%2» no es un número («%3»).</source>
        <translation>liña %1: «%2» non é un número («%3»).</translation>
    </message>
    <message>
        <source>línea %1: «%2» no es una tolerancia (p. ej. «2 %» o «0.005»).</source>
        <translation>liña %1: «%2» non é unha tolerancia (p. ex. «2 %» ou «0.005»).</translation>
    </message>
    <message>
        <source>la clave no tiene ningún alumno.</source>
        <translation>a clave non ten ningún alumno.</translation>
    </message>
</context>
<context>
    <name>ClassList</name>
    <message>
        <source>línea %1: %2</source>
        <translation>liña %1: %2</translation>
    </message>
    <message>
        <source>unas comillas abiertas no se cierran.</source>
        <translation>unhas comiñas abertas non se pechan.</translation>
    </message>
    <message>
        <source>hay texto después de unas comillas de cierre.</source>
        <translation>hai texto despois dunhas comiñas de peche.</translation>
    </message>
    <message>
        <source>el archivo es demasiado grande para ser una lista de clase.</source>
        <translation>o ficheiro é demasiado grande para ser unha lista de clase.</translation>
    </message>
    <message>
        <source>no es un archivo de texto (contiene bytes nulos).</source>
        <translation>non é un ficheiro de texto (contén bytes nulos).</translation>
    </message>
    <message>
        <source>el archivo está vacío: falta la fila de encabezados.</source>
        <translation>o ficheiro está baleiro: falta a fila de cabeceiras.</translation>
    </message>
    <message>
        <source>falta la columna del identificador (por ejemplo «Número de ID», «DNI» o «Dirección de correo») en la fila de encabezados.</source>
        <translation>falta a columna do identificador (por exemplo «Número de ID», «DNI» ou «Dirección de correo») na fila de cabeceiras.</translation>
    </message>
    <message>
        <source>falta la columna «Nombre» en la fila de encabezados.</source>
        <translation>falta a columna «Nombre» na fila de cabeceiras.</translation>
    </message>
    <message>
        <source>la fila tiene %1 campos y hacen falta %2.</source>
        <translation>a fila ten %1 campos e fan falta %2.</translation>
    </message>
    <message>
        <source>falta el identificador del alumno.</source>
        <translation>falta o identificador do alumno.</translation>
    </message>
    <message>
        <source>falta el nombre del alumno.</source>
        <translation>falta o nome do alumno.</translation>
    </message>
    <message>
        <source>el identificador tiene caracteres de control.</source>
        <translation>o identificador ten caracteres de control.</translation>
    </message>
    <message>
        <source>el identificador «%1» ya está en otra fila.</source>
        <translation>o identificador «%1» xa está noutra fila.</translation>
    </message>
    <message>
        <source>la lista no tiene ningún alumno (solo la fila de encabezados).</source>
        <translation>a lista non ten ningún alumno (só a fila de cabeceiras).</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Idioma desconocido: «%1» (puede ser %2).</source>
        <translation>Idioma descoñecido: «%1» (pode ser %2).</translation>
    </message>
    <message>
        <source>Opción desconocida: %1</source>
        <translation>Opción descoñecida: %1</translation>
    </message>
    <message>
        <source>Solo se puede abrir un archivo a la vez.</source>
        <translation>Só se pode abrir un ficheiro de cada vez.</translation>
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
        <translation>Uso: korvo [opcións] [FICHEIRO]

Abre Korvo, o laboratorio virtual de química.

  FICHEIRO                 unha práctica gardada (.krs1) ou un modelo de práctica (.krv)
  --editar [FICHEIRO]      abrir o editor de prácticas (cun modelo .krv)
  --idioma CÓDIGO          a interface nese idioma (es, en, ca, gl, eu)
  -Embedding, -Automation  non mostrar a pantalla de presentación
  -h, --help               mostrar esta axuda
  --version                mostrar a versión
</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>&amp;Matraz bola</source>
        <translation>&amp;Matraz de fondo redondo</translation>
    </message>
    <message>
        <source>&amp;Reactor</source>
        <translation>&amp;Reactor</translation>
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
        <translation>&amp;Tubo de ensaio</translation>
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
        <translation>&amp;Condutímetro</translation>
    </message>
    <message>
        <source>&amp;Balanza</source>
        <translation>&amp;Balanza</translation>
    </message>
    <message>
        <source>&amp;Mechero Bunsen</source>
        <translation>&amp;Mecheiro Bunsen</translation>
    </message>
    <message>
        <source>&amp;Parrilla</source>
        <translation>&amp;Placa calefactora</translation>
    </message>
    <message>
        <source>&amp;Baño de hielo</source>
        <translation>&amp;Baño de xeo</translation>
    </message>
    <message>
        <source>&amp;Agitador de vidrio</source>
        <translation>&amp;Axitador de vidro</translation>
    </message>
    <message>
        <source>&amp;Vidrio de reloj</source>
        <translation>&amp;Vidro de reloxo</translation>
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
        <translation>Insire no laboratorio un vaso de precipitados de 250 ml
Vaso pp 250 ml</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio un vaso de precipitados de 100 ml
Vaso pp 100 ml</source>
        <translation>Insire no laboratorio un vaso de precipitados de 100 ml
Vaso pp 100 ml</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio un vaso de precipitados de 600 ml
Vaso pp 600 ml</source>
        <translation>Insire no laboratorio un vaso de precipitados de 600 ml
Vaso pp 600 ml</translation>
    </message>
    <message>
        <source>Agrega agua al material seleccionado
Agua</source>
        <translation>Engade auga ao material seleccionado
Auga</translation>
    </message>
    <message>
        <source>Agrega reactivo al material seleccionado
Reactivo</source>
        <translation>Engade reactivo ao material seleccionado
Reactivo</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio un mechero bunsen
Mechero</source>
        <translation>Insire no laboratorio un mecheiro Bunsen
Mecheiro</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio un termometro
Termómetro</source>
        <translation>Insire no laboratorio un termómetro
Termómetro</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio un Agitador
Agitador</source>
        <translation>Insire no laboratorio un axitador
Axitador</translation>
    </message>
    <message>
        <source>Transfiere el liquido de un recipiente a otro
Decantar</source>
        <translation>Transvasa o líquido dun recipiente a outro
Decantar</translation>
    </message>
    <message>
        <source>Transfiere todo el contenido de un recipiente a otro
Transferir</source>
        <translation>Transvasa todo o contido dun recipiente a outro
Transvasar</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio un pHmetro
pHmetro</source>
        <translation>Insire no laboratorio un pHmetro
pHmetro</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio una bureta de 50 ml
Bureta de 50 ml</source>
        <translation>Insire no laboratorio unha bureta de 50 ml
Bureta de 50 ml</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio una bureta de 10 ml
Bureta de 10 ml</source>
        <translation>Insire no laboratorio unha bureta de 10 ml
Bureta de 10 ml</translation>
    </message>
    <message>
        <source>Abre un archivo de práctica
Seleccione la práctica a abrir</source>
        <translation>Abre un ficheiro de práctica
Seleccione a práctica que quere abrir</translation>
    </message>
    <message>
        <source>Despliega una ventana con las propiedades del material seleccionado
Propiedades</source>
        <translation>Abre unha xanela coas propiedades do material seleccionado
Propiedades</translation>
    </message>
    <message>
        <source>Agrega unas gotas del indicador especificado al material
Indicadores</source>
        <translation>Engade unhas pingas do indicador escollido ao material
Indicadores</translation>
    </message>
    <message>
        <source>Inserta un matraz bola en el laboratorio
Matraz bola</source>
        <translation>Insire no laboratorio un matraz de fondo redondo
Matraz de fondo redondo</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio un matraz erlenmeyer de 100 ml
Matraz 100 ml</source>
        <translation>Insire no laboratorio un matraz Erlenmeyer de 100 ml
Matraz 100 ml</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio un matraz erlenmeyer de 250 ml
Matraz 250 ml</source>
        <translation>Insire no laboratorio un matraz Erlenmeyer de 250 ml
Matraz 250 ml</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio una probeta de 10 ml
Probeta 10 ml</source>
        <translation>Insire no laboratorio unha probeta de 10 ml
Probeta 10 ml</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio una probeta de 100 ml
Probeta 100 ml</source>
        <translation>Insire no laboratorio unha probeta de 100 ml
Probeta 100 ml</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio una pipeta volumétrica de 10 ml
Pipeta volumétrica de 10 ml</source>
        <translation>Insire no laboratorio unha pipeta aforada de 10 ml
Pipeta aforada de 10 ml</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio una pipeta graduada de 10 ml
Pipeta graduada de 10 ml</source>
        <translation>Insire no laboratorio unha pipeta graduada de 10 ml
Pipeta graduada de 10 ml</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio un conductimetro
Conductímetro</source>
        <translation>Insire no laboratorio un condutímetro
Condutímetro</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio una parrilla
Parrilla</source>
        <translation>Insire no laboratorio unha placa calefactora
Placa calefactora</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio un tubo de ensaye
Tubo de ensaye</source>
        <translation>Insire no laboratorio un tubo de ensaio
Tubo de ensaio</translation>
    </message>
    <message>
        <source>Guarda la practica
Guardar</source>
        <translation>Garda a práctica
Gardar</translation>
    </message>
    <message>
        <source>Crera una nueva práctica a partir de un archivo krv
Seleccione la práctica a iniciar</source>
        <translation>Crea unha práctica nova a partir dun ficheiro krv
Seleccione a práctica que quere iniciar</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio una balanza
Balanza</source>
        <translation>Insire no laboratorio unha balanza
Balanza</translation>
    </message>
    <message>
        <source>Inserat en el laboratorio un vidrio de relog de 50 ml
Vidrio de relog</source>
        <translation>Insire no laboratorio un vidro de reloxo de 50 ml
Vidro de reloxo</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio una cápsula de porcelana
Cápsula de porcelana</source>
        <translation>Insire no laboratorio unha cápsula de porcelana
Cápsula de porcelana</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio un calorímetro
Calorímetro</source>
        <translation>Insire no laboratorio un calorímetro
Calorímetro</translation>
    </message>
    <message>
        <source>Inserta en el laboratorio un baño de hielo
Baño de hielo</source>
        <translation>Insire no laboratorio un baño de xeo
Baño de xeo</translation>
    </message>
    <message>
        <source>Inserta un matraz para reacciones entre gases en el laboratorio
Matraz gases</source>
        <translation>Insire no laboratorio un matraz para reaccións entre gases
Matraz de gases</translation>
    </message>
    <message>
        <source>Elimina todo el equipo del área de trabajo
Limpiar</source>
        <translation>Retira todo o equipo da mesa de traballo
Limpar</translation>
    </message>
    <message>
        <source>Sale de la aplicación; pregunta si desea guardar los cambios
Salir</source>
        <translation>Sae da aplicación; pregunta se quere gardar os cambios
Saír</translation>
    </message>
    <message>
        <source>Deshace la última acción sobre la mesa de trabajo
Deshacer</source>
        <translation>Desfai a última acción sobre a mesa de traballo
Desfacer</translation>
    </message>
    <message>
        <source>Vuelve a hacer la última acción deshecha
Rehacer</source>
        <translation>Volve facer a última acción desfeita
Refacer</translation>
    </message>
    <message>
        <source>Cambia las preferencias del programa, como cada cuánto se autoguarda
Preferencias</source>
        <translation>Cambia as preferencias do programa, como cada canto se garda automaticamente
Preferencias</translation>
    </message>
    <message>
        <source>Muestra u oculta la barra de herramientas
Alternar barra de herramientas</source>
        <translation>Mostra ou agocha a barra de ferramentas
Alternar a barra de ferramentas</translation>
    </message>
    <message>
        <source>Muestra u oculta la barra de estado
Alternar barra de estado</source>
        <translation>Mostra ou agocha a barra de estado
Alternar a barra de estado</translation>
    </message>
    <message>
        <source>Muestra u oculta la velocidad de simulación
Alternar barra de velocidad</source>
        <translation>Mostra ou agocha a velocidade da simulación
Alternar a barra de velocidade</translation>
    </message>
    <message>
        <source>Muestra la información del programa, su número de versión y copyright
Acerca de</source>
        <translation>Mostra a información do programa, o número de versión e o copyright
Acerca de</translation>
    </message>
    <message>
        <source>Muestra el contenido de la ayuda
Contenido de la ayuda</source>
        <translation>Mostra o contido da axuda
Contido da axuda</translation>
    </message>
    <message>
        <source>Cambia a la siguiente sección de ventana
Siguiente sección</source>
        <translation>Pasa á seguinte sección da xanela
Sección seguinte</translation>
    </message>
    <message>
        <source>Vuelve a la sección de ventana anterior
Sección anterior</source>
        <translation>Volve á sección anterior da xanela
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
        <translation>Equipo de me&amp;dida</translation>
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
        <translation>Introduza un número.</translation>
    </message>
    <message>
        <source>Introduzca un número entero.</source>
        <translation>Introduza un número enteiro.</translation>
    </message>
    <message>
        <source>Introduzca un número entero entre %1 y %2.</source>
        <translation>Introduza un número enteiro entre %1 e %2.</translation>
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
        <translation>&amp;Cor…</translation>
    </message>
    <message>
        <source>&amp;Incolora</source>
        <translation>&amp;Incolora</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
</context>
<context>
    <name>Equipo</name>
    <message>
        <source>Mechero Bunsen</source>
        <translation>Mecheiro Bunsen</translation>
    </message>
    <message>
        <source>Parrilla</source>
        <translation>Placa calefactora</translation>
    </message>
    <message>
        <source>Baño de hielo</source>
        <translation>Baño de xeo</translation>
    </message>
    <message>
        <source>Termometro</source>
        <translation>Termómetro</translation>
    </message>
    <message>
        <source>Phmitro</source>
        <translation>pHmetro</translation>
    </message>
    <message>
        <source>Conductimetro</source>
        <translation>Condutímetro</translation>
    </message>
    <message>
        <source>Balanza</source>
        <translation>Balanza</translation>
    </message>
    <message>
        <source>Agitador</source>
        <translation>Axitador</translation>
    </message>
    <message>
        <source>Tapa calorímetro</source>
        <translation>Tapa do calorímetro</translation>
    </message>
    <message>
        <source>Vaso de presipitados 100 ml</source>
        <translation>Vaso de precipitados 100 ml</translation>
    </message>
    <message>
        <source>Vaso de presipitados 250 ml</source>
        <translation>Vaso de precipitados 250 ml</translation>
    </message>
    <message>
        <source>Vaso de presipitados 600 ml</source>
        <translation>Vaso de precipitados 600 ml</translation>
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
        <translation>Matraz de fondo redondo 250 ml</translation>
    </message>
    <message>
        <source>Matraz para reacciones entre gases</source>
        <translation>Matraz para reaccións entre gases</translation>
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
        <translation>Tubo de ensaio de 50 ml</translation>
    </message>
    <message>
        <source>Vidrio de relog 50 ml</source>
        <translation>Vidro de reloxo 50 ml</translation>
    </message>
    <message>
        <source>Crisol de porcelana</source>
        <translation>Crisol de porcelana</translation>
    </message>
    <message>
        <source>Calorimetro</source>
        <translation>Calorímetro</translation>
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
        <translation>Cabeza de destilación</translation>
    </message>
    <message>
        <source>Condensador</source>
        <translation>Refrixerante</translation>
    </message>
    <message>
        <source>Take Off</source>
        <translation>Cóbado de destilación</translation>
    </message>
    <message>
        <source>Filtro Buchner</source>
        <translation>Filtro Büchner</translation>
    </message>
    <message>
        <source>Tubo de vidrio</source>
        <translation>Tubo de vidro</translation>
    </message>
    <message>
        <source>Condensador de reflujo</source>
        <translation>Refrixerante de refluxo</translation>
    </message>
</context>
<context>
    <name>Extensions</name>
    <message>
        <source>el archivo tiene datos de una versión posterior del programa (extensión %1)</source>
        <translation>o ficheiro ten datos dunha versión posterior do programa (extensión %1)</translation>
    </message>
    <message>
        <source>la sección «%1» de la extensión es más larga que el archivo</source>
        <translation>a sección «%1» da extensión é máis longa ca o ficheiro</translation>
    </message>
    <message>
        <source>la sección «%1» de la extensión está repetida</source>
        <translation>a sección «%1» da extensión está repetida</translation>
    </message>
</context>
<context>
    <name>FileIO</name>
    <message>
        <source>No se puede acceder al archivo %1.</source>
        <translation>Non se pode acceder ao ficheiro %1.</translation>
    </message>
    <message>
        <source>La ruta %1 no es un archivo.</source>
        <translation>A ruta %1 non é un ficheiro.</translation>
    </message>
    <message>
        <source>No se puede abrir el archivo %1.</source>
        <translation>Non se pode abrir o ficheiro %1.</translation>
    </message>
    <message>
        <source>No se puede leer el archivo %1.</source>
        <translation>Non se pode ler o ficheiro %1.</translation>
    </message>
    <message>
        <source>El archivo %1 es demasiado grande para ser una práctica.</source>
        <translation>O ficheiro %1 é demasiado grande para ser unha práctica.</translation>
    </message>
    <message>
        <source>No se pudo escribir el archivo %1.</source>
        <translation>Non se puido escribir o ficheiro %1.</translation>
    </message>
    <message>
        <source>No se puede usar la carpeta temporal %1.</source>
        <translation>Non se pode usar o cartafol temporal %1.</translation>
    </message>
    <message>
        <source>No se pudo crear la carpeta temporal %1.</source>
        <translation>Non se puido crear o cartafol temporal %1.</translation>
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
        <translation>fóra da tolerancia</translation>
    </message>
    <message>
        <source>unidad incorrecta</source>
        <translation>unidade incorrecta</translation>
    </message>
    <message>
        <source>sin respuesta</source>
        <translation>sen resposta</translation>
    </message>
    <message>
        <source>no es un número</source>
        <translation>non é un número</translation>
    </message>
    <message>
        <source>sin valor esperado en la clave</source>
        <translation>sen valor esperado na clave</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>no es una entrega de una variante de esta práctica (el archivo no se preparó para ningún alumno).</source>
        <translation>non é a entrega dunha variante desta práctica (o ficheiro non se preparou para ningún alumno).</translation>
    </message>
    <message>
        <source>es de otra práctica.</source>
        <translation>é doutra práctica.</translation>
    </message>
    <message>
        <source>Identificador</source>
        <translation>Identificador</translation>
    </message>
    <message>
        <source>Calificación</source>
        <translation>Cualificación</translation>
    </message>
    <message>
        <source>Comentarios</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>su muestra problema no es la que la clave tiene para ese alumno (¿una clave de otra semilla?).</source>
        <translation>a súa mostra problema non é a que a clave ten para ese alumno (unha clave doutra semente?).</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Ayuda de Korvo</source>
        <translation>Axuda de Korvo</translation>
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
        <translation>Páxina anterior (Alt+Esquerda)</translation>
    </message>
    <message>
        <source>A&amp;delante</source>
        <translation>A&amp;diante</translation>
    </message>
    <message>
        <source>Página siguiente (Alt+Derecha)</source>
        <translation>Páxina seguinte (Alt+Dereita)</translation>
    </message>
    <message>
        <source>&amp;Inicio</source>
        <translation>&amp;Inicio</translation>
    </message>
    <message>
        <source>Página de inicio de la ayuda (Alt+Inicio)</source>
        <translation>Páxina de inicio da axuda (Alt+Inicio)</translation>
    </message>
    <message>
        <source>&amp;Contenido</source>
        <translation>&amp;Contido</translation>
    </message>
    <message>
        <source>&amp;Buscar palabra clave:</source>
        <translation>&amp;Buscar unha palabra clave:</translation>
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
        <translation>Escriba as palabras que busca.</translation>
    </message>
    <message>
        <source>Preparando el índice de búsqueda...</source>
        <translation>Preparando o índice de busca...</translation>
    </message>
    <message>
        <source>No se encontró ninguna página.</source>
        <translation>Non se atopou ningunha páxina.</translation>
    </message>
    <message>
        <source>Se encontró 1 página.</source>
        <translation>Atopouse 1 páxina.</translation>
    </message>
    <message>
        <source>Se encontraron %1 páginas.</source>
        <translation>Atopáronse %1 páxinas.</translation>
    </message>
    <message>
        <source>No se encontró la ayuda de Korvo.</source>
        <translation>Non se atopou a axuda de Korvo.</translation>
    </message>
</context>
<context>
    <name>Instalacion</name>
    <message>
        <source>El paquete de instalación está dañado.</source>
        <translation>O paquete de instalación está danado.</translation>
    </message>
    <message>
        <source>Elija una carpeta de instalación.</source>
        <translation>Escolla un cartafol de instalación.</translation>
    </message>
    <message>
        <source>La carpeta de instalación debe ser una ruta completa: %1.</source>
        <translation>O cartafol de instalación debe ser unha ruta completa: %1.</translation>
    </message>
    <message>
        <source>No se puede crear la carpeta %1.</source>
        <translation>Non se pode crear o cartafol %1.</translation>
    </message>
    <message>
        <source>No se puede leer el paquete de instalación.</source>
        <translation>Non se pode ler o paquete de instalación.</translation>
    </message>
    <message>
        <source>El paquete de instalación contiene un nombre de archivo no permitido: &quot;%1&quot;.</source>
        <translation>O paquete de instalación contén un nome de ficheiro non permitido: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>No se puede crear el archivo %1.</source>
        <translation>Non se pode crear o ficheiro %1.</translation>
    </message>
    <message>
        <source>No se puede escribir el archivo %1.</source>
        <translation>Non se pode escribir o ficheiro %1.</translation>
    </message>
    <message>
        <source>No se puede reemplazar el archivo %1.</source>
        <translation>Non se pode substituír o ficheiro %1.</translation>
    </message>
</context>
<context>
    <name>LabNotebook</name>
    <message>
        <source>sin lectura</source>
        <translation>sen lectura</translation>
    </message>
    <message>
        <source>pH %1</source>
        <translation>pH %1</translation>
    </message>
    <message>
        <source>%1 mol/L de iones</source>
        <translation>%1 mol/L de ións</translation>
    </message>
    <message>
        <source>Se agregaron %1 ml de agua a %2.</source>
        <translation>Engadíronse %1 ml de auga a %2.</translation>
    </message>
    <message>
        <source>Se agregaron %1 %2 de %3 a %4.</source>
        <translation>Engadíronse %1 %2 de %3 a %4.</translation>
    </message>
    <message>
        <source>Se agregó el indicador %1 a %2.</source>
        <translation>Engadiuse o indicador %1 a %2.</translation>
    </message>
    <message>
        <source>Se eliminó el contenido de %1.</source>
        <translation>Eliminouse o contido de %1.</translation>
    </message>
    <message>
        <source>Se llenó %1 con %2 ml de %3.</source>
        <translation>Encheuse %1 con %2 ml de %3.</translation>
    </message>
    <message>
        <source>Se vaciaron %1 ml de %2 en %3.</source>
        <translation>Baleiráronse %1 ml de %2 en %3.</translation>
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
        <translation>Montouse a cabeza de destilación en %1.</translation>
    </message>
    <message>
        <source>Se montó el condensador en %1.</source>
        <translation>Montouse o refrixerante en %1.</translation>
    </message>
    <message>
        <source>Se montó el codo de destilación en %1.</source>
        <translation>Montouse o cóbado de destilación en %1.</translation>
    </message>
    <message>
        <source>Se montó el condensador de reflujo en %1.</source>
        <translation>Montouse o refrixerante de refluxo en %1.</translation>
    </message>
    <message>
        <source>Se montó el embudo Buchner en %1.</source>
        <translation>Montouse o funil Büchner en %1.</translation>
    </message>
    <message>
        <source>Se montó el tubo de desprendimiento en %1.</source>
        <translation>Montouse o tubo de desprendemento en %1.</translation>
    </message>
    <message>
        <source>Se desmontó el equipo de destilación de %1.</source>
        <translation>Desmontouse o equipo de destilación de %1.</translation>
    </message>
    <message>
        <source>Se desmontó el condensador de reflujo de %1.</source>
        <translation>Desmontouse o refrixerante de refluxo de %1.</translation>
    </message>
    <message>
        <source>Se desmontó el embudo Buchner de %1.</source>
        <translation>Desmontouse o funil Büchner de %1.</translation>
    </message>
    <message>
        <source>Se desmontó el tubo de desprendimiento de %1.</source>
        <translation>Desmontouse o tubo de desprendemento de %1.</translation>
    </message>
    <message>
        <source>Se tapó %1.</source>
        <translation>Tapouse %1.</translation>
    </message>
    <message>
        <source>Se destapó %1.</source>
        <translation>Destapouse %1.</translation>
    </message>
    <message>
        <source>Se taró %1.</source>
        <translation>Tarouse %1.</translation>
    </message>
    <message>
        <source>Se colocó %1 en la mesa.</source>
        <translation>Colocouse %1 na mesa.</translation>
    </message>
    <message>
        <source>Se limpió la mesa de trabajo.</source>
        <translation>Limpouse a mesa de traballo.</translation>
    </message>
    <message>
        <source>Práctica: %1.</source>
        <translation>Práctica: %1.</translation>
    </message>
    <message>
        <source>Se retiró %1 de la mesa.</source>
        <translation>Retirouse %1 da mesa.</translation>
    </message>
    <message>
        <source>Se transfirió el contenido de %1 a %2 (%3 ml de líquido).</source>
        <translation>Transvasouse o contido de %1 a %2 (%3 ml de líquido).</translation>
    </message>
    <message>
        <source>Se decantaron %1 ml de %2 en %3.</source>
        <translation>Decantáronse %1 ml de %2 en %3.</translation>
    </message>
    <message>
        <source>Lecturas:</source>
        <translation>Lecturas:</translation>
    </message>
    <message>
        <source>%1: %2 ml, %3 ºC, pH %4</source>
        <translation>%1: %2 ml, %3 °C, pH %4</translation>
    </message>
    <message>
        <source>No hay instrumentos ni recipientes en la mesa.</source>
        <translation>Non hai instrumentos nin recipientes na mesa.</translation>
    </message>
    <message>
        <source>Titulación iniciada: %1 (%2 ml) sobre %3 (pH %4).</source>
        <translation>Valoración iniciada: %1 (%2 ml) sobre %3 (pH %4).</translation>
    </message>
    <message>
        <source>Titulación terminada: se entregaron %1 ml de %2</source>
        <translation>Valoración rematada: vertéronse %1 ml de %2</translation>
    </message>
    <message>
        <source> a %1 (pH final %2)</source>
        <translation> en %1 (pH final %2)</translation>
    </message>
</context>
<context>
    <name>MaterialDialogs</name>
    <message>
        <source>Introduzca un número mayor que cero.</source>
        <translation>Introduza un número maior ca cero.</translation>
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
        <translation>Engadir auga</translation>
    </message>
    <message>
        <source>&amp;Adicionar:</source>
        <translation>&amp;Engadir:</translation>
    </message>
    <message>
        <source>A&amp;forar a:</source>
        <translation>A&amp;forar a:</translation>
    </message>
    <message>
        <source>El volumen de aforo debe ser mayor que el volumen actual (%1 ml).</source>
        <translation>O volume de aforo debe ser maior ca o volume actual (%1 ml).</translation>
    </message>
    <message>
        <source>Adicionar reactivo</source>
        <translation>Engadir reactivo</translation>
    </message>
    <message>
        <source>&amp;Reactivos disponibles:</source>
        <translation>&amp;Reactivos dispoñibles:</translation>
    </message>
    <message>
        <source>&amp;Cantidad:</source>
        <translation>&amp;Cantidade:</translation>
    </message>
    <message>
        <source>Adicionar indicador</source>
        <translation>Engadir indicador</translation>
    </message>
    <message>
        <source>&amp;Indicadores disponibles:</source>
        <translation>&amp;Indicadores dispoñibles:</translation>
    </message>
    <message>
        <source>Gotas</source>
        <translation>Pingas</translation>
    </message>
    <message>
        <source>&amp;Mililitros:</source>
        <translation>&amp;Mililitros:</translation>
    </message>
    <message>
        <source>Salida a la &amp;derecha</source>
        <translation>Saída á &amp;dereita</translation>
    </message>
    <message>
        <source>Salida a la &amp;izquierda</source>
        <translation>Saída á &amp;esquerda</translation>
    </message>
    <message>
        <source>Mililitros de agua a adicionar</source>
        <translation>Mililitros de auga que se engaden</translation>
    </message>
    <message>
        <source>Volumen final en mililitros</source>
        <translation>Volume final en mililitros</translation>
    </message>
    <message>
        <source>Reactivos disponibles</source>
        <translation>Reactivos dispoñibles</translation>
    </message>
    <message>
        <source>Indicadores disponibles</source>
        <translation>Indicadores dispoñibles</translation>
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
        <translation>Refrixerante de refluxo</translation>
    </message>
    <message>
        <source>Codo de destilación</source>
        <translation>Cóbado de destilación</translation>
    </message>
    <message>
        <source>Condensador</source>
        <translation>Refrixerante</translation>
    </message>
    <message>
        <source>Cabeza de destilación</source>
        <translation>Cabeza de destilación</translation>
    </message>
    <message>
        <source>Eliminar condensador de reflujo</source>
        <translation>Eliminar o refrixerante de refluxo</translation>
    </message>
    <message>
        <source>Tarar</source>
        <translation>Tarar</translation>
    </message>
    <message>
        <source>Destapar Calorímetro</source>
        <translation>Destapar o calorímetro</translation>
    </message>
    <message>
        <source>Tapar Calorímetro</source>
        <translation>Tapar o calorímetro</translation>
    </message>
    <message>
        <source>Eliminar tubo de desprendimiento</source>
        <translation>Eliminar o tubo de desprendemento</translation>
    </message>
    <message>
        <source>Tubo de desprendimiento</source>
        <translation>Tubo de desprendemento</translation>
    </message>
    <message>
        <source>Eliminar equipo de destilación</source>
        <translation>Eliminar o equipo de destilación</translation>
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
        <translation>Eliminar o funil</translation>
    </message>
    <message>
        <source>Embudo Buchner</source>
        <translation>Funil Büchner</translation>
    </message>
    <message>
        <source>Vaciar en</source>
        <translation>Baleirar en</translation>
    </message>
    <message>
        <source>Llenar desde</source>
        <translation>Encher desde</translation>
    </message>
    <message>
        <source>Titular</source>
        <translation>Valorar</translation>
    </message>
    <message>
        <source>Propiedades</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>Agregar indicador</source>
        <translation>Engadir indicador</translation>
    </message>
    <message>
        <source>Agregar agua</source>
        <translation>Engadir auga</translation>
    </message>
    <message>
        <source>Agregar reactivo</source>
        <translation>Engadir reactivo</translation>
    </message>
    <message>
        <source>Eliminar contenido</source>
        <translation>Eliminar o contido</translation>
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
        <translation>Si</translation>
    </message>
</context>
<context>
    <name>MountedParts</name>
    <message>
        <source>El filtro tiene un presipitado, ¿Desea eliminarlo de cualquier forma?</source>
        <translation>O filtro ten un precipitado. Quere eliminalo de todos os xeitos?</translation>
    </message>
</context>
<context>
    <name>NotebookDock</name>
    <message>
        <source>Cuaderno de laboratorio</source>
        <translation>Caderno de laboratorio</translation>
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
        <translation>&amp;Negra</translation>
    </message>
    <message>
        <source>&amp;Cursiva</source>
        <translation>&amp;Cursiva</translation>
    </message>
    <message>
        <source>&amp;Subrayado</source>
        <translation>&amp;Subliñado</translation>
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
        <translation>C&amp;or do texto…</translation>
    </message>
    <message>
        <source>Color del texto</source>
        <translation>Cor do texto</translation>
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
        <translation>Á &amp;esquerda</translation>
    </message>
    <message>
        <source>Ce&amp;ntrado</source>
        <translation>Ce&amp;ntrado</translation>
    </message>
    <message>
        <source>A la &amp;derecha</source>
        <translation>Á &amp;dereita</translation>
    </message>
    <message>
        <source>&amp;Justificado</source>
        <translation>&amp;Xustificado</translation>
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
        <translation>O computador quedou sen memoria; peche algunhas aplicacións ou xanelas e ténteo de novo.</translation>
    </message>
    <message>
        <source>The print spooler is out of disk space, free up some disk space and try again.</source>
        <translation>A cola de impresión quedou sen espazo no disco; libere espazo e ténteo de novo.</translation>
    </message>
    <message>
        <source>There was a general printing error, please check printer is working properly, connected, on line etc.</source>
        <translation>Produciuse un erro xeral de impresión; comprobe que a impresora funciona, está conectada e en liña.</translation>
    </message>
</context>
<context>
    <name>PieceDescription</name>
    <message>
        <source>%1 y %2</source>
        <translation>%1 e %2</translation>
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
        <translation>baleiro</translation>
    </message>
    <message>
        <source>%1 ºC</source>
        <translation>%1 ºC</translation>
    </message>
    <message>
        <source>hierve</source>
        <translation>ferve</translation>
    </message>
    <message>
        <source>lleno</source>
        <translation>cheo</translation>
    </message>
    <message>
        <source>sin lectura</source>
        <translation>sen lectura</translation>
    </message>
    <message>
        <source>pH %1</source>
        <translation>pH %1</translation>
    </message>
    <message>
        <source>%1 mol/L de iones</source>
        <translation>%1 mol/L de ións</translation>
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
        <translation>%1 ml vertidos</translation>
    </message>
    <message>
        <source>montado en %1</source>
        <translation>montado en %1</translation>
    </message>
    <message>
        <source>sin montar</source>
        <translation>sen montar</translation>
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
        <translation>axitando</translation>
    </message>
    <message>
        <source>en reposo</source>
        <translation>en repouso</translation>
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
        <translation>fóra de todo recipiente</translation>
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
        <translation>aceso</translation>
    </message>
    <message>
        <source>con %1 dentro</source>
        <translation>con %1 dentro</translation>
    </message>
    <message>
        <source>con %1 encima</source>
        <translation>con %1 enriba</translation>
    </message>
    <message>
        <source>sin recipiente</source>
        <translation>sen recipiente</translation>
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
        <translation>branca</translation>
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
        <translation>vermella</translation>
    </message>
    <message>
        <source>marrón</source>
        <translation>marrón</translation>
    </message>
    <message>
        <source>naranja</source>
        <translation>laranxa</translation>
    </message>
    <message>
        <source>amarilla</source>
        <translation>amarela</translation>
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
        <translation>%1: agora %2</translation>
    </message>
    <message>
        <source>%1: empieza a hervir</source>
        <translation>%1: comeza a ferver</translation>
    </message>
    <message>
        <source>%1: deja de hervir</source>
        <translation>%1: deixa de ferver</translation>
    </message>
    <message>
        <source>%1: se vació</source>
        <translation>%1: baleirouse</translation>
    </message>
    <message>
        <source>%1: está lleno</source>
        <translation>%1: está cheo</translation>
    </message>
    <message>
        <source>%1 e %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>hielo</source>
        <translation>xeo</translation>
    </message>
    <message>
        <source>se ha quedado seco</source>
        <translation>quedou seco</translation>
    </message>
    <message>
        <source>%1: se ha quedado seco</source>
        <translation>%1: quedou seco</translation>
    </message>
</context>
<context>
    <name>PracticeCheck</name>
    <message>
        <source>%1: %2 en los reactivos y %3 en los productos</source>
        <translation>%1: %2 nos reactivos e %3 nos produtos</translation>
    </message>
    <message>
        <source>%1 no es un número finito.</source>
        <translation>%1 non é un número finito.</translation>
    </message>
    <message>
        <source>%1 debe ser mayor que 0 (es %2).</source>
        <translation>%1 debe ser maior ca 0 (é %2).</translation>
    </message>
    <message>
        <source>%1 no puede ser negativa (es %2).</source>
        <translation>%1 non pode ter un valor negativo (é %2).</translation>
    </message>
    <message>
        <source>%1 no puede ser negativo (es %2).</source>
        <translation>%1 non pode ter un valor negativo (é %2).</translation>
    </message>
    <message>
        <source>valor %1 no válido: %2.</source>
        <translation>valor %1 non válido: %2.</translation>
    </message>
    <message>
        <source>tiene caracteres que no caben en la página de códigos del archivo (Windows-1252): %1.</source>
        <translation>ten caracteres que non caben na páxina de códigos do ficheiro (Windows-1252): %1.</translation>
    </message>
    <message>
        <source>el color tiene bits por encima de 0xFFFFFF.</source>
        <translation>a cor ten bits por riba de 0xFFFFFF.</translation>
    </message>
    <message>
        <source>falta la sustancia.</source>
        <translation>falta a substancia.</translation>
    </message>
    <message>
        <source>no hay ninguna sustancia con el identificador %1.</source>
        <translation>non hai ningunha substancia co identificador %1.</translation>
    </message>
    <message>
        <source>toda práctica empieza por el agua (H2O) y el oxígeno molecular (O2).</source>
        <translation>toda práctica comeza pola auga (H2O) e o osíxeno molecular (O2).</translation>
    </message>
    <message>
        <source>la primera sustancia debe ser el agua, &quot;H2O&quot; (es %1).</source>
        <translation>a primeira substancia debe ser a auga, &quot;H2O&quot; (é %1).</translation>
    </message>
    <message>
        <source>la segunda sustancia debe ser el oxígeno molecular, &quot;O2&quot; (es %1).</source>
        <translation>a segunda substancia debe ser o osíxeno molecular, &quot;O2&quot; (é %1).</translation>
    </message>
    <message>
        <source>el identificador debe ser mayor que 0 (0 quiere decir &quot;ninguna sustancia&quot;).</source>
        <translation>o identificador debe ser maior ca 0 (0 quere dicir &quot;ningunha substancia&quot;).</translation>
    </message>
    <message>
        <source>identificador repetido: %1 ya es el de %2.</source>
        <translation>identificador repetido: %1 xa é o de %2.</translation>
    </message>
    <message>
        <source>falta la fórmula.</source>
        <translation>falta a fórmula.</translation>
    </message>
    <message>
        <source>la masa molar</source>
        <translation>a masa molar</translation>
    </message>
    <message>
        <source>la densidad</source>
        <translation>a densidade</translation>
    </message>
    <message>
        <source>el calor específico</source>
        <translation>a calor específica</translation>
    </message>
    <message>
        <source>0 sólido, 1 líquido, 2 gas</source>
        <translation>0 sólido, 1 líquido, 2 gas</translation>
    </message>
    <message>
        <source>la constante de disociación no es un número finito.</source>
        <translation>a constante de disociación non é un número finito.</translation>
    </message>
    <message>
        <source>la constante de disociación debe ser -1 (electrolito fuerte), 0 (no se disocia) o positiva.</source>
        <translation>a constante de disociación debe ser -1 (electrólito forte), 0 (non se disocia) ou positiva.</translation>
    </message>
    <message>
        <source>una sustancia que se disocia necesita cationes o aniones.</source>
        <translation>unha substancia que se disocia necesita catións ou anións.</translation>
    </message>
    <message>
        <source>el punto de fusión</source>
        <translation>o punto de fusión</translation>
    </message>
    <message>
        <source>el punto de ebullición</source>
        <translation>o punto de ebulición</translation>
    </message>
    <message>
        <source>el punto de fusión (%1 ºC) es mayor que el de ebullición (%2 ºC).</source>
        <translation>o punto de fusión (%1 ºC) é maior ca o de ebulición (%2 ºC).</translation>
    </message>
    <message>
        <source>no puede ser negativo.</source>
        <translation>non pode ser negativo.</translation>
    </message>
    <message>
        <source>la solubilidad</source>
        <translation>a solubilidade</translation>
    </message>
    <message>
        <source>la temperatura</source>
        <translation>a temperatura</translation>
    </message>
    <message>
        <source>las texturas van de 0 (ninguna) a 6</source>
        <translation>as texturas van de 0 (ningunha) a 6</translation>
    </message>
    <message>
        <source>el reactivo necesita un nombre.</source>
        <translation>o reactivo necesita un nome.</translation>
    </message>
    <message>
        <source>1 líquido (en mililitros), 0 sólido (en gramos)</source>
        <translation>1 líquido (en mililitros), 0 sólido (en gramos)</translation>
    </message>
    <message>
        <source>0 la receta es por 1000 ml o 1000 g, 1 la receta misma es la referencia</source>
        <translation>0 a receita é por 1000 mL ou 1000 g, 1 a propia receita é a referencia</translation>
    </message>
    <message>
        <source>el reactivo no tiene ninguna línea.</source>
        <translation>o reactivo non ten ningunha liña.</translation>
    </message>
    <message>
        <source>la cantidad</source>
        <translation>a cantidade</translation>
    </message>
    <message>
        <source>la masa</source>
        <translation>a masa</translation>
    </message>
    <message>
        <source>el volumen</source>
        <translation>o volume</translation>
    </message>
    <message>
        <source>la cantidad de aniones</source>
        <translation>a cantidade de anións</translation>
    </message>
    <message>
        <source>la cantidad de cationes</source>
        <translation>a cantidade de catións</translation>
    </message>
    <message>
        <source>el calor de reacción</source>
        <translation>a calor de reacción</translation>
    </message>
    <message>
        <source>la temperatura mínima</source>
        <translation>a temperatura mínima</translation>
    </message>
    <message>
        <source>el avance máximo por paso</source>
        <translation>o avance máximo por paso</translation>
    </message>
    <message>
        <source>la constante de equilibrio</source>
        <translation>a constante de equilibrio</translation>
    </message>
    <message>
        <source>el límite de equilibrio necesita productos.</source>
        <translation>o límite de equilibrio necesita produtos.</translation>
    </message>
    <message>
        <source>el avance con catalizador</source>
        <translation>o avance con catalizador</translation>
    </message>
    <message>
        <source>la reacción no está balanceada con sus coeficientes: %1.</source>
        <translation>a reacción non está axustada cos seus coeficientes: %1.</translation>
    </message>
    <message>
        <source>el primer reactivo no puede quedar vacío.</source>
        <translation>o primeiro reactivo non pode quedar baleiro.</translation>
    </message>
    <message>
        <source>un hueco vacío lleva coeficiente 0.</source>
        <translation>un oco baleiro leva coeficiente 0.</translation>
    </message>
    <message>
        <source>el coeficiente debe ser mayor que 0 (es %1).</source>
        <translation>o coeficiente debe ser maior ca 0 (é %1).</translation>
    </message>
    <message>
        <source>0 ionizado, 1 sólido, 2 líquido, 3 gas</source>
        <translation>0 ionizado, 1 sólido, 2 líquido, 3 gas</translation>
    </message>
    <message>
        <source>el valor inferior</source>
        <translation>o valor inferior</translation>
    </message>
    <message>
        <source>el valor superior</source>
        <translation>o valor superior</translation>
    </message>
    <message>
        <source>el valor superior (%1) debe ser mayor que el inferior (%2).</source>
        <translation>o valor superior (%1) debe ser maior ca o inferior (%2).</translation>
    </message>
    <message>
        <source>la práctica necesita un título.</source>
        <translation>a práctica necesita un título.</translation>
    </message>
    <message>
        <source>las notas no son un documento RTF: deben empezar por &quot;{\rtf&quot; y cerrar todas sus llaves (o nombrar un archivo .rtf junto al fuente).</source>
        <translation>as notas non son un documento RTF: deben comezar por &quot;{\rtf&quot; e pechar todas as súas chaves (ou nomear un ficheiro .rtf xunto ao fonte).</translation>
    </message>
    <message>
        <source>la fecha</source>
        <translation>a data</translation>
    </message>
    <message>
        <source>el producto de solubilidad debe ser 0 (no tiene) o positivo.</source>
        <translation>o produto de solubilidade debe ser 0 (non ten) ou positivo.</translation>
    </message>
    <message>
        <source>una sal poco soluble necesita su catión y su anión.</source>
        <translation>un sal pouco soluble necesita o seu catión e o seu anión.</translation>
    </message>
    <message>
        <source>debe tener de una a tres constantes sucesivas.</source>
        <translation>debe ter de unha a tres constantes sucesivas.</translation>
    </message>
    <message>
        <source>solo un ácido (catión &quot;H+&quot;) o una base (anión &quot;OH-&quot;) tiene constantes sucesivas.</source>
        <translation>só un ácido (catión &quot;H+&quot;) ou unha base (anión &quot;OH-&quot;) ten constantes sucesivas.</translation>
    </message>
    <message>
        <source>hay %1 constantes y %2 %3 en la fórmula: debe haber una por cada uno.</source>
        <translation>hai %1 constantes e %2 %3 na fórmula: debe haber unha por cada un.</translation>
    </message>
    <message>
        <source>cada constante debe ser positiva o -1 (paso fuerte).</source>
        <translation>cada constante debe ser positiva ou -1 (paso forte).</translation>
    </message>
    <message>
        <source>un paso fuerte (-1) solo puede ir antes de los débiles.</source>
        <translation>un paso forte (-1) só pode ir antes dos débiles.</translation>
    </message>
    <message>
        <source>cada constante sucesiva debe ser menor o igual que la anterior.</source>
        <translation>cada constante sucesiva debe ser menor ou igual ca a anterior.</translation>
    </message>
    <message>
        <source>el mínimo del intervalo</source>
        <translation>o mínimo do intervalo</translation>
    </message>
    <message>
        <source>el máximo del intervalo</source>
        <translation>o máximo do intervalo</translation>
    </message>
    <message>
        <source>el máximo del intervalo debe ser mayor que el mínimo.</source>
        <translation>o máximo do intervalo debe ser maior ca o mínimo.</translation>
    </message>
    <message>
        <source>un reactivo tiene a lo sumo una línea con muestra problema (&quot;unknown&quot;).</source>
        <translation>un reactivo ten como moito unha liña con mostra problema (&quot;unknown&quot;).</translation>
    </message>
    <message>
        <source>la respuesta necesita un nombre.</source>
        <translation>a resposta necesita un nome.</translation>
    </message>
    <message>
        <source>ya hay otra respuesta con el nombre «%1».</source>
        <translation>xa hai outra resposta co nome «%1».</translation>
    </message>
    <message>
        <source>la respuesta necesita su unidad (p. ej. «mol/L»).</source>
        <translation>a resposta necesita a súa unidade (p. ex. «mol/l»).</translation>
    </message>
    <message>
        <source>la tolerancia</source>
        <translation>a tolerancia</translation>
    </message>
    <message>
        <source>1 tolerancia en %, 0 en la unidad de la respuesta</source>
        <translation>1 tolerancia en %, 0 na unidade da resposta</translation>
    </message>
    <message>
        <source>el valor no es un número finito.</source>
        <translation>o valor non é un número finito.</translation>
    </message>
    <message>
        <source>el factor debe ser un número distinto de 0.</source>
        <translation>o factor debe ser un número distinto de 0.</translation>
    </message>
    <message>
        <source>la respuesta necesita un valor fijo (&quot;value&quot;) o el nombre del reactivo problema (&quot;unknown&quot;).</source>
        <translation>a resposta necesita un valor fixo (&quot;value&quot;) ou o nome do reactivo problema (&quot;unknown&quot;).</translation>
    </message>
    <message>
        <source>no hay ningún reactivo llamado «%1».</source>
        <translation>non hai ningún reactivo chamado «%1».</translation>
    </message>
    <message>
        <source>el reactivo «%1» no tiene ninguna línea con muestra problema (&quot;unknown&quot;).</source>
        <translation>o reactivo «%1» non ten ningunha liña con mostra problema (&quot;unknown&quot;).</translation>
    </message>
    <message>
        <source>la energía de activación</source>
        <translation>a enerxía de activación</translation>
    </message>
</context>
<context>
    <name>PracticeDraft</name>
    <message>
        <source>No existe el archivo «%1».</source>
        <translation>Non existe o ficheiro «%1».</translation>
    </message>
    <message>
        <source>«%1» es una práctica guardada con su mesa de trabajo; el editor abre plantillas de práctica (.krv).</source>
        <translation>«%1» é unha práctica gardada coa súa mesa de traballo; o editor abre modelos de práctica (.krv).</translation>
    </message>
    <message>
        <source>La práctica tiene 1 problema; corríjalo antes de guardarla.</source>
        <translation>A práctica ten 1 problema; corríxao antes de gardala.</translation>
    </message>
    <message>
        <source>La práctica tiene %1 problemas; corríjalos antes de guardarla.</source>
        <translation>A práctica ten %1 problemas; corríxaos antes de gardala.</translation>
    </message>
</context>
<context>
    <name>PracticeEditor</name>
    <message>
        <source>Plantillas de práctica (*.krv)</source>
        <translation>Modelos de práctica (*.krv)</translation>
    </message>
    <message>
        <source>Teoría</source>
        <translation>Teoría</translation>
    </message>
    <message>
        <source>Procedimiento</source>
        <translation>Procedemento</translation>
    </message>
    <message>
        <source>Resultados</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Vire del indicador</source>
        <translation>Viraxe do indicador</translation>
    </message>
    <message>
        <source>Genera&amp;l</source>
        <translation>Xera&amp;l</translation>
    </message>
    <message>
        <source>&amp;Sustancias</source>
        <translation>&amp;Substancias</translation>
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
        <translation>Rea&amp;ccións</translation>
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
        <translation>&amp;Ficheiro</translation>
    </message>
    <message>
        <source>&amp;Nueva práctica</source>
        <translation>Práctica &amp;nova</translation>
    </message>
    <message>
        <source>&amp;Abrir…</source>
        <translation>&amp;Abrir…</translation>
    </message>
    <message>
        <source>Abrir práctica</source>
        <translation>Abrir unha práctica</translation>
    </message>
    <message>
        <source>Abrir práctica &amp;incorporada…</source>
        <translation>Abrir unha práctica &amp;incorporada…</translation>
    </message>
    <message>
        <source>&amp;Guardar</source>
        <translation>&amp;Gardar</translation>
    </message>
    <message>
        <source>Guardar &amp;como…</source>
        <translation>Gardar &amp;como…</translation>
    </message>
    <message>
        <source>&amp;Probar en el laboratorio</source>
        <translation>Probar no &amp;laboratorio</translation>
    </message>
    <message>
        <source>&amp;Cerrar</source>
        <translation>&amp;Pechar</translation>
    </message>
    <message>
        <source>&amp;Edición</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Deshacer</source>
        <translation>&amp;Desfacer</translation>
    </message>
    <message>
        <source>&amp;Rehacer</source>
        <translation>&amp;Refacer</translation>
    </message>
    <message>
        <source>&amp;Agregar fila</source>
        <translation>&amp;Engadir unha fila</translation>
    </message>
    <message>
        <source>&amp;Quitar fila</source>
        <translation>&amp;Quitar a fila</translation>
    </message>
    <message>
        <source>Ay&amp;uda</source>
        <translation>Ax&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Editor de prácticas</source>
        <translation>&amp;Editor de prácticas</translation>
    </message>
    <message>
        <source>&amp;Velocidad ajustable</source>
        <translation>&amp;Velocidade axustable</translation>
    </message>
    <message>
        <source>&amp;Propiedades permitidas</source>
        <translation>&amp;Propiedades permitidas</translation>
    </message>
    <message>
        <source>El alumno puede cambiar la velocidad de la simulación.</source>
        <translation>O alumno pode cambiar a velocidade da simulación.</translation>
    </message>
    <message>
        <source>El alumno puede ver las propiedades de lo que hay en los recipientes.</source>
        <translation>O alumno pode ver as propiedades do que hai nos recipientes.</translation>
    </message>
    <message>
        <source>&amp;Título:</source>
        <translation>&amp;Título:</translation>
    </message>
    <message>
        <source>&amp;Descripción:</source>
        <translation>&amp;Descrición:</translation>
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
        <translation>o título</translation>
    </message>
    <message>
        <source>la descripción</source>
        <translation>a descrición</translation>
    </message>
    <message>
        <source>el autor</source>
        <translation>o autor</translation>
    </message>
    <message>
        <source>A&amp;gregar %1</source>
        <translation>Eng&amp;adir %1</translation>
    </message>
    <message>
        <source>&amp;Quitar %1</source>
        <translation>&amp;Quitar %1</translation>
    </message>
    <message>
        <source>El agua y el oxígeno molecular empiezan toda práctica y no se pueden quitar.</source>
        <translation>A auga e o osíxeno molecular comezan toda práctica e non se poden quitar.</translation>
    </message>
    <message>
        <source>Frascos de reactivo</source>
        <translation>Frascos de reactivo</translation>
    </message>
    <message>
        <source>Receta del reactivo elegido</source>
        <translation>Receita do reactivo escollido</translation>
    </message>
    <message>
        <source>A&amp;gregar reactivo</source>
        <translation>Eng&amp;adir un reactivo</translation>
    </message>
    <message>
        <source>&amp;Quitar reactivo</source>
        <translation>&amp;Quitar o reactivo</translation>
    </message>
    <message>
        <source>Agregar &amp;fila</source>
        <translation>Enga&amp;dir unha fila</translation>
    </message>
    <message>
        <source>Qui&amp;tar fila</source>
        <translation>Qui&amp;tar a fila</translation>
    </message>
    <message>
        <source>, fila %1</source>
        <translation>, fila %1</translation>
    </message>
    <message>
        <source>, línea %1</source>
        <translation>, liña %1</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Descripción</source>
        <translation>Descrición</translation>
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
        <translation>Notas: Procedemento</translation>
    </message>
    <message>
        <source>Notas: Resultados</source>
        <translation>Notas: Resultados</translation>
    </message>
    <message>
        <source>Fecha de creación</source>
        <translation>Data de creación</translation>
    </message>
    <message>
        <source>Texto reservado</source>
        <translation>Texto reservado</translation>
    </message>
    <message>
        <source>Proble&amp;mas: ninguno. La práctica se puede guardar y probar.</source>
        <translation>Proble&amp;mas: ningún. A práctica pódese gardar e probar.</translation>
    </message>
    <message>
        <source>Proble&amp;mas (%1):</source>
        <translation>Proble&amp;mas (%1):</translation>
    </message>
    <message>
        <source>No hay reacciones.</source>
        <translation>Non hai reaccións.</translation>
    </message>
    <message>
        <source>Elija una reacción para ver su ecuación.</source>
        <translation>Escolla unha reacción para ver a súa ecuación.</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:#aa0000&apos;&gt;No está balanceada: %1.&lt;/span&gt;</source>
        <translation>&lt;span style=&apos;color:#aa0000&apos;&gt;Non está axustada: %1.&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:#006600&apos;&gt;Balanceada.&lt;/span&gt;</source>
        <translation>&lt;span style=&apos;color:#006600&apos;&gt;Axustada.&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; &amp;nbsp; %2 &amp;rarr; %3 &amp;nbsp; %4</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; &amp;nbsp; %2 &amp;rarr; %3 &amp;nbsp; %4</translation>
    </message>
    <message>
        <source>Práctica nueva</source>
        <translation>Práctica nova</translation>
    </message>
    <message>
        <source>Editor de prácticas - %1[*]</source>
        <translation>Editor de prácticas - %1[*]</translation>
    </message>
    <message>
        <source>… y %1 más.</source>
        <translation>… e %1 máis.</translation>
    </message>
    <message>
        <source>No se puede %1: la práctica tiene 1 problema.

%2</source>
        <translation>Non se pode %1: a práctica ten 1 problema.

%2</translation>
    </message>
    <message>
        <source>No se puede %1: la práctica tiene %2 problemas.

%3</source>
        <translation>Non se pode %1: a práctica ten %2 problemas.

%3</translation>
    </message>
    <message>
        <source>Editor de prácticas</source>
        <translation>Editor de prácticas</translation>
    </message>
    <message>
        <source>La práctica %1 no está disponible.</source>
        <translation>A práctica %1 non está dispoñible.</translation>
    </message>
    <message>
        <source>guardar</source>
        <translation>gardar</translation>
    </message>
    <message>
        <source>Guardar práctica</source>
        <translation>Gardar a práctica</translation>
    </message>
    <message>
        <source>probar la práctica</source>
        <translation>probar a práctica</translation>
    </message>
    <message>
        <source>¿Desea guardar los cambios de la práctica?</source>
        <translation>Quere gardar os cambios da práctica?</translation>
    </message>
    <message>
        <source>respuesta</source>
        <translation>resposta</translation>
    </message>
    <message>
        <source>Res&amp;puestas</source>
        <translation>Res&amp;postas</translation>
    </message>
    <message>
        <source>sin fecha</source>
        <translation>sen data</translation>
    </message>
    <message>
        <source>&amp;Fecha de creación:</source>
        <translation>&amp;Data de creación:</translation>
    </message>
    <message>
        <source>Te&amp;xto reservado:</source>
        <translation>Te&amp;xto reservado:</translation>
    </message>
    <message>
        <source>el texto reservado</source>
        <translation>o texto reservado</translation>
    </message>
    <message>
        <source>Cambiar la fecha de creación</source>
        <translation>Cambiar a data de creación</translation>
    </message>
    <message>
        <source>la fecha de creación</source>
        <translation>a data de creación</translation>
    </message>
</context>
<context>
    <name>PracticeFile</name>
    <message>
        <source>El archivo de práctica está dañado o incompleto: %1 (posición %2).</source>
        <translation>O ficheiro de práctica está danado ou incompleto: %1 (posición %2).</translation>
    </message>
    <message>
        <source>la sustancia %1 no existe.</source>
        <translation>a substancia %1 non existe.</translation>
    </message>
    <message>
        <source>una sustancia tiene a lo sumo tres constantes sucesivas.</source>
        <translation>unha substancia ten como moito tres constantes sucesivas.</translation>
    </message>
    <message>
        <source>la reacción %1 no existe.</source>
        <translation>a reacción %1 non existe.</translation>
    </message>
</context>
<context>
    <name>PracticeModels</name>
    <message>
        <source>(ninguna)</source>
        <translation>(ningunha)</translation>
    </message>
    <message>
        <source>Ninguna</source>
        <translation>Ningunha</translation>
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
        <translation>Engadir unha fila</translation>
    </message>
    <message>
        <source>Quitar fila</source>
        <translation>Quitar a fila</translation>
    </message>
    <message>
        <source>Número que identifica la sustancia en las recetas, reacciones e indicadores.</source>
        <translation>Número que identifica a substancia nas receitas, reaccións e indicadores.</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Fórmula</source>
        <translation>Fórmula</translation>
    </message>
    <message>
        <source>Los números tras un símbolo van como subíndices; Ctrl+, y Ctrl+. cambian el carácter elegido a subíndice o superíndice.</source>
        <translation>Os números tras un símbolo van como subíndices; Ctrl+, e Ctrl+. cambian o carácter escollido a subíndice ou superíndice.</translation>
    </message>
    <message>
        <source>Masa molar (g/mol)</source>
        <translation>Masa molar (g/mol)</translation>
    </message>
    <message>
        <source>Densidad (g/ml)</source>
        <translation>Densidade (g/mL)</translation>
    </message>
    <message>
        <source>Calor específico (cal/g·ºC)</source>
        <translation>Calor específica (cal/g·ºC)</translation>
    </message>
    <message>
        <source>0: no se conoce.</source>
        <translation>0: non se coñece.</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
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
        <translation>Ebulición (ºC)</translation>
    </message>
    <message>
        <source>Disociación (K)</source>
        <translation>Disociación (K)</translation>
    </message>
    <message>
        <source>-1: electrolito fuerte; 0: no se disocia; mayor que 0: constante de un electrolito débil.</source>
        <translation>-1: electrólito forte; 0: non se disocia; maior ca 0: constante dun electrólito débil.</translation>
    </message>
    <message>
        <source>%1 por fórmula</source>
        <translation>%1 por fórmula</translation>
    </message>
    <message>
        <source>Carga del %1</source>
        <translation>Carga do %1</translation>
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
        <translation>Solubilidade 1 (g/100 mL)</translation>
    </message>
    <message>
        <source>Gramos que se disuelven en 100 ml de agua a la temperatura 1; 0: insoluble.</source>
        <translation>Gramos que se disolven en 100 mL de auga á temperatura 1; 0: insoluble.</translation>
    </message>
    <message>
        <source>Temperatura 1 (ºC)</source>
        <translation>Temperatura 1 (ºC)</translation>
    </message>
    <message>
        <source>Solubilidad 2 (g/100 ml)</source>
        <translation>Solubilidade 2 (g/100 mL)</translation>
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
        <translation>O debuxo co que se ve o sólido nos recipientes.</translation>
    </message>
    <message>
        <source>Se mide en</source>
        <translation>Mídese en</translation>
    </message>
    <message>
        <source>Un líquido se sirve en mililitros; un sólido, en gramos.</source>
        <translation>Un líquido sérvese en mililitros; un sólido, en gramos.</translation>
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
        <translation>Receita</translation>
    </message>
    <message>
        <source>Por 1000 ml o 1000 g</source>
        <translation>Por 1000 mL ou 1000 g</translation>
    </message>
    <message>
        <source>Tal cual</source>
        <translation>Tal cal</translation>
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
        <translation>Produto</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>No balanceada: %1</source>
        <translation>Non axustada: %1</translation>
    </message>
    <message>
        <source>Balanceada</source>
        <translation>Axustada</translation>
    </message>
    <message>
        <source>Calor (kcal/mol)</source>
        <translation>Calor (kcal/mol)</translation>
    </message>
    <message>
        <source>Calor que desprende cada mol de avance; positivo calienta.</source>
        <translation>Calor que desprende cada mol de avance; se é positiva, quenta.</translation>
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
        <translation>Sen límite de avance</translation>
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
        <translation>Descrición</translation>
    </message>
    <message>
        <source>Sigue</source>
        <translation>Segue</translation>
    </message>
    <message>
        <source>El pH del líquido o la concentración de una sustancia.</source>
        <translation>O pH do líquido ou a concentración dunha substancia.</translation>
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
        <translation>Cor por debaixo</translation>
    </message>
    <message>
        <source>Valor superior</source>
        <translation>Valor superior</translation>
    </message>
    <message>
        <source>Color por encima</source>
        <translation>Cor por riba</translation>
    </message>
    <message>
        <source>Vire</source>
        <translation>Viraxe</translation>
    </message>
    <message>
        <source>El color del indicador a lo largo de su intervalo.</source>
        <translation>A cor do indicador ao longo do seu intervalo.</translation>
    </message>
    <message>
        <source>Sustancia</source>
        <translation>Substancia</translation>
    </message>
    <message>
        <source>Cantidad (mol)</source>
        <translation>Cantidade (mol)</translation>
    </message>
    <message>
        <source>Cantidad (mol por 1000 ml)</source>
        <translation>Cantidade (mol por 1000 mL)</translation>
    </message>
    <message>
        <source>Cantidad (mol por 1000 g)</source>
        <translation>Cantidade (mol por 1000 g)</translation>
    </message>
    <message>
        <source>Agregar línea</source>
        <translation>Engadir unha liña</translation>
    </message>
    <message>
        <source>Quitar línea</source>
        <translation>Quitar a liña</translation>
    </message>
    <message>
        <source>Constantes sucesivas</source>
        <translation>Constantes sucesivas</translation>
    </message>
    <message>
        <source>De un ácido con catión &quot;H+&quot; o una base con anión &quot;OH-&quot; de varios pasos: una constante por cada H+ u OH-, separadas por punto y coma (-1: paso fuerte). Vacío: vale la constante de disociación.</source>
        <translation>Dun ácido con catión &quot;H+&quot; ou unha base con anión &quot;OH-&quot; de varios pasos: unha constante por cada H+ ou OH-, separadas por punto e coma (-1: paso forte). Baleiro: vale a constante de disociación.</translation>
    </message>
    <message>
        <source>Producto de solubilidad (Ksp)</source>
        <translation>Produto de solubilidade (Ksp)</translation>
    </message>
    <message>
        <source>En mol/L, de una sal poco soluble que precipita y se redisuelve según el equilibrio; 0: la solubilidad en g/100 ml decide.</source>
        <translation>En mol/L, dun sal pouco soluble que precipita e se redisolve segundo o equilibrio; 0: decide a solubilidade en g/100 mL.</translation>
    </message>
    <message>
        <source>Energía de activación (kJ/mol)</source>
        <translation>Enerxía de activación (kJ/mol)</translation>
    </message>
    <message>
        <source>El avance por paso se multiplica por el factor de Arrhenius respecto de 25 ºC (con 53 kJ/mol se duplica a 35 ºC); 0: no depende de la temperatura.</source>
        <translation>O avance por paso multiplícase polo factor de Arrhenius respecto de 25 ºC (con 53 kJ/mol duplícase a 35 ºC); 0: non depende da temperatura.</translation>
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
        <translation>O que entrega o alumno, p. ex. «Concentración do problema».</translation>
    </message>
    <message>
        <source>Unidad</source>
        <translation>Unidade</translation>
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
        <translation>Marcada: a tolerancia é unha porcentaxe do valor esperado; sen marcar, está na unidade da resposta.</translation>
    </message>
    <message>
        <source>Reactivo problema</source>
        <translation>Reactivo problema</translation>
    </message>
    <message>
        <source>El nombre del reactivo cuya línea problema da el valor esperado.</source>
        <translation>O nome do reactivo cuxa liña problema dá o valor esperado.</translation>
    </message>
    <message>
        <source>Factor</source>
        <translation>Factor</translation>
    </message>
    <message>
        <source>El valor esperado es la cantidad sorteada por este factor.</source>
        <translation>O valor esperado é a cantidade sorteada por este factor.</translation>
    </message>
    <message>
        <source>Valor fijo</source>
        <translation>Valor fixo</translation>
    </message>
    <message>
        <source>En vez del reactivo problema, un valor esperado igual para todos; vacío: ninguno.</source>
        <translation>En vez do reactivo problema, un valor esperado igual para todos; baleiro: ningún.</translation>
    </message>
    <message>
        <source>Problema</source>
        <translation>Problema</translation>
    </message>
    <message>
        <source>La cantidad de esta línea se sortea para cada alumno entre el mínimo y el máximo.</source>
        <translation>A cantidade desta liña sortéase para cada alumno entre o mínimo e o máximo.</translation>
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
        <translation>Disolto</translation>
    </message>
    <message>
        <source>Un sólido que ya está disuelto en el líquido del reactivo</source>
        <translation>Un sólido que xa está disolto no líquido do reactivo</translation>
    </message>
    <message>
        <source>Masa (g)</source>
        <translation>Masa (g)</translation>
    </message>
    <message>
        <source>Volumen (ml)</source>
        <translation>Volume (mL)</translation>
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
        <translation>O nome da liña; ao escoller a substancia toma o seu</translation>
    </message>
</context>
<context>
    <name>PracticeSource</name>
    <message>
        <source>campo desconocido.</source>
        <translation>campo descoñecido.</translation>
    </message>
    <message>
        <source>falta este campo.</source>
        <translation>falta este campo.</translation>
    </message>
    <message>
        <source>el número entero está fuera del intervalo permitido.</source>
        <translation>o número enteiro está fóra do intervalo permitido.</translation>
    </message>
    <message>
        <source>debe ser un número entero.</source>
        <translation>debe ser un número enteiro.</translation>
    </message>
    <message>
        <source>debe ser un número.</source>
        <translation>debe ser un número.</translation>
    </message>
    <message>
        <source>debe ser un texto entre comillas.</source>
        <translation>debe ser un texto entre comiñas.</translation>
    </message>
    <message>
        <source>debe ser un color &quot;0xBBGGRR&quot; (azul, verde, rojo en hexadecimal), p. ej. &quot;0xFEFEFE&quot;.</source>
        <translation>debe ser unha cor &quot;0xBBGGRR&quot; (azul, verde, vermello en hexadecimal), p. ex. &quot;0xFEFEFE&quot;.</translation>
    </message>
    <message>
        <source>debe ser el identificador de una sustancia, un objeto con &quot;id&quot; o null.</source>
        <translation>debe ser o identificador dunha substancia, un obxecto con &quot;id&quot; ou null.</translation>
    </message>
    <message>
        <source>debe ser un texto o null.</source>
        <translation>debe ser un texto ou null.</translation>
    </message>
    <message>
        <source>debe ser una lista entre corchetes.</source>
        <translation>debe ser unha lista entre corchetes.</translation>
    </message>
    <message>
        <source>una reacción tiene a lo sumo tres reactivos y tres productos.</source>
        <translation>unha reacción ten como moito tres reactivos e tres produtos.</translation>
    </message>
    <message>
        <source>aquí no se leen archivos de notas: escriba el documento RTF en el campo.</source>
        <translation>aquí non se len ficheiros de notas: escriba o documento RTF no campo.</translation>
    </message>
    <message>
        <source>no existe el archivo de notas %1.</source>
        <translation>non existe o ficheiro de notas %1.</translation>
    </message>
    <message>
        <source>debe ser una fecha &quot;AAAA-MM-DD&quot; o &quot;AAAA-MM-DD hh:mm:ss&quot;.</source>
        <translation>debe ser unha data &quot;AAAA-MM-DD&quot; ou &quot;AAAA-MM-DD hh:mm:ss&quot;.</translation>
    </message>
    <message>
        <source>la fecha %1 no tiene la forma &quot;AAAA-MM-DD&quot; o &quot;AAAA-MM-DD hh:mm:ss&quot;.</source>
        <translation>a data %1 non ten a forma &quot;AAAA-MM-DD&quot; ou &quot;AAAA-MM-DD hh:mm:ss&quot;.</translation>
    </message>
    <message>
        <source>la sustancia %1 es %2, no %3.</source>
        <translation>a substancia %1 é %2, non %3.</translation>
    </message>
    <message>
        <source>cada línea debe ser un objeto con &quot;component&quot; y &quot;moles&quot;.</source>
        <translation>cada liña debe ser un obxecto con &quot;component&quot; e &quot;moles&quot;.</translation>
    </message>
    <message>
        <source>debe ser &quot;pH&quot; o una referencia a una sustancia.</source>
        <translation>debe ser &quot;pH&quot; ou unha referencia a unha substancia.</translation>
    </message>
    <message>
        <source>debe ser un objeto entre llaves.</source>
        <translation>debe ser un obxecto entre chaves.</translation>
    </message>
    <message>
        <source>línea %1, columna %2</source>
        <translation>liña %1, columna %2</translation>
    </message>
    <message>
        <source>no es JSON válido (%1).</source>
        <translation>non é JSON válido (%1).</translation>
    </message>
    <message>
        <source>no es JSON válido (hay un número demasiado grande).</source>
        <translation>non é JSON válido (hai un número demasiado grande).</translation>
    </message>
    <message>
        <source>el documento debe ser un objeto JSON entre llaves.</source>
        <translation>o documento debe ser un obxecto JSON entre chaves.</translation>
    </message>
    <message>
        <source>debe tener de una a tres constantes sucesivas.</source>
        <translation>debe ter de unha a tres constantes sucesivas.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Cartafol</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unidade</translation>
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
        <translation>Volume recollido (ml)</translation>
    </message>
    <message>
        <source>Tiempo (s)</source>
        <translation>Tempo (s)</translation>
    </message>
    <message>
        <source>Temperatura (ºC)</source>
        <translation>Temperatura (°C)</translation>
    </message>
    <message>
        <source>Conductividad</source>
        <translation>Condutividade</translation>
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
        <translation>baleiro</translation>
    </message>
    <message>
        <source>Recipiente</source>
        <translation>Recipiente</translation>
    </message>
    <message>
        <source>Contenido</source>
        <translation>Contido</translation>
    </message>
    <message>
        <source>Volumen (ml)</source>
        <translation>Volume (ml)</translation>
    </message>
    <message>
        <source>Temperatura (ºC)</source>
        <translation>Temperatura (°C)</translation>
    </message>
    <message>
        <source>Práctica</source>
        <translation>Práctica</translation>
    </message>
    <message>
        <source>Informe de la práctica de laboratorio</source>
        <translation>Informe da práctica de laboratorio</translation>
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
        <translation>Data: %1</translation>
    </message>
    <message>
        <source>Resultados y conclusiones</source>
        <translation>Resultados e conclusións</translation>
    </message>
    <message>
        <source>(Sin resultados escritos.)</source>
        <translation>(Sen resultados escritos.)</translation>
    </message>
    <message>
        <source>Cuaderno de laboratorio</source>
        <translation>Caderno de laboratorio</translation>
    </message>
    <message>
        <source>(El cuaderno está vacío.)</source>
        <translation>(O caderno está baleiro.)</translation>
    </message>
    <message>
        <source>Gráficas</source>
        <translation>Gráficas</translation>
    </message>
    <message>
        <source>Mesa de trabajo</source>
        <translation>Mesa de traballo</translation>
    </message>
    <message>
        <source>Recipientes</source>
        <translation>Recipientes</translation>
    </message>
    <message>
        <source>No se pudo preparar el informe.</source>
        <translation>Non se puido preparar o informe.</translation>
    </message>
    <message>
        <source>No se pudo guardar el informe en «%1»: %2</source>
        <translation>Non se puido gardar o informe en «%1»: %2</translation>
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
        <translation>Unidade</translation>
    </message>
    <message>
        <source>(sin respuesta)</source>
        <translation>(sen resposta)</translation>
    </message>
    <message>
        <source>Respuestas</source>
        <translation>Respostas</translation>
    </message>
    <message>
        <source>Desviación respecto al valor verdadero de cada alumno</source>
        <translation>Desviación respecto ao valor verdadeiro de cada alumno</translation>
    </message>
    <message>
        <source>Alumnos: %1</source>
        <translation>Alumnos: %1</translation>
    </message>
    <message>
        <source>Calificaciones: %1</source>
        <translation>Cualificacións: %1</translation>
    </message>
    <message>
        <source>Alumnos</source>
        <translation>Alumnos</translation>
    </message>
    <message>
        <source>Entregas sin calificar</source>
        <translation>Entregas sen cualificar</translation>
    </message>
    <message>
        <source>Resultados: %1</source>
        <translation>Resultados: %1</translation>
    </message>
    <message>
        <source>La banda verde es la tolerancia (±%1 %); la línea roja, el valor verdadero.</source>
        <translation>A banda verde é a tolerancia (±%1 %); a liña vermella, o valor verdadeiro.</translation>
    </message>
</context>
<context>
    <name>ReportExport</name>
    <message>
        <source>Titulación: %1</source>
        <translation>Valoración: %1</translation>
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
        <translation>%1 nomea unha substancia que non existe (%2)</translation>
    </message>
    <message>
        <source>un contenido de un recipiente</source>
        <translation>un contido dun recipiente</translation>
    </message>
    <message>
        <source>una fase de un recipiente contiene dos veces la sustancia %1</source>
        <translation>unha fase dun recipiente contén dúas veces a substancia %1</translation>
    </message>
    <message>
        <source>un recipiente contiene un indicador que no existe (%1)</source>
        <translation>un recipiente contén un indicador que non existe (%1)</translation>
    </message>
    <message>
        <source>la reacción</source>
        <translation>a reacción</translation>
    </message>
    <message>
        <source>el reactivo</source>
        <translation>o reactivo</translation>
    </message>
    <message>
        <source>el indicador</source>
        <translation>o indicador</translation>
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
        <translation>Non está definido o equipo para a valoración</translation>
    </message>
    <message>
        <source>Titular</source>
        <translation>Valorar</translation>
    </message>
</context>
<context>
    <name>TitrationData</name>
    <message>
        <source>No se pudieron guardar los datos en &quot;%1&quot;: %2</source>
        <translation>Non se puideron gardar os datos en &quot;%1&quot;: %2</translation>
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
        <translation>non se puido escribir a saída.</translation>
    </message>
    <message>
        <source>no existe el archivo «%1».</source>
        <translation>non existe o ficheiro «%1».</translation>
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
        <translation>«%1» é unha mesa gardada; check revisa modelos de práctica (.krv).</translation>
    </message>
    <message>
        <source>%1: sin problemas.</source>
        <translation>%1: sen problemas.</translation>
    </message>
    <message>
        <source>«%1» no es una práctica incorporada (900-904).</source>
        <translation>«%1» non é unha práctica incorporada (900-904).</translation>
    </message>
    <message>
        <source>la práctica %1 no está en el programa.</source>
        <translation>a práctica %1 non está no programa.</translation>
    </message>
    <message>
        <source>%1 «%2» no es un banco guardado (.krs1).</source>
        <translation>%1 «%2» non é unha mesa gardada (.krs1).</translation>
    </message>
    <message>
        <source>%1 pasos son demasiados; una ejecución avanza como mucho %2.</source>
        <translation>%1 pasos son demasiados; unha execución avanza como moito %2.</translation>
    </message>
    <message>
        <source>la práctica no tiene el reactivo «%1».</source>
        <translation>a práctica non ten o reactivo «%1».</translation>
    </message>
    <message>
        <source>el reactivo «%1» no tiene receta que medir.</source>
        <translation>o reactivo «%1» non ten receita que medir.</translation>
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
  korvo-practice dump FICHEIRO
      mostra a práctica do ficheiro en JSON (e o equipo dunha mesa gardada)
  korvo-practice build FONTE.json SAÍDA.krv
      revisa o fonte JSON dunha práctica e, se non ten problemas, escribe a práctica
  korvo-practice check FICHEIRO
      revisa unha práctica (.krv) ou o seu fonte JSON e lista todos os seus problemas
  korvo-practice builtin N FICHEIRO
      escribe a práctica incorporada N (900-904) no ficheiro
  korvo-practice run MESA.krs1 --steps N -o SAÍDA.krs1 [--every K]
      avanza a mesa gardada N pasos de simulación (de 0 a 10000000), como o reloxo
      do laboratorio coas buretas pechadas, e garda o resultado en SAÍDA.krs1;
      con --every, escribe unha liña no paso 0 e cada K pasos (K, 2K...) co
      volume do líquido, a temperatura e o pH (-- se non ten) de cada recipiente:
        paso 10: Vaso de presipitados 250 ml: 100.00 ml, 95.23 ºC, pH 7.00; Probeta ...
  korvo-practice report MESA.krs1 -o SAÍDA.pdf
      escribe o informe da mesa gardada en PDF: o título da práctica, os
      resultados, unha imaxe da mesa e o contido, volume, temperatura e pH de
      cada recipiente
  korvo-practice mix PRÁCTICA REACTIVO=CANTIDADE... [--temperature C] [--steps N]
      pon os reactivos da práctica (.krv ou fonte JSON), polo seu nome, nun vaso grande
      aberto (CANTIDADE en ml para os líquidos e en g para os sólidos), avanza N pasos
      (sen --steps, ata que se asenta) a C ºC (25 sen --temperature) e escribe unha liña
      por cantidade: volume, temperatura, pH, e por substancia disolto FÓRMULA mol/l,
      sólido FÓRMULA g e gas FÓRMULA g (o que saíu):
        korvo-practice mix practica.json &quot;Ácido clorhídrico 1 M=50&quot; &quot;Carbonato de calcio=1&quot;
  korvo-practice variants PRÁCTICA.krv --class LISTA.csv [--seed N] -o CARTAFOL
      escribe en CARTAFOL unha práctica por alumno da lista de clase, coa súa mostra
      problema sorteada (a mesma coa mesma semente), e a clave clave.csv
  korvo-practice grade ENTREGAS --key clave.csv -o notas.csv [--report informe.pdf]
      cualifica cada entrega (.krs1) do cartafol ou do ZIP ENTREGAS coa clave e
      escribe as notas para importalas en Moodle e, con --report, o informe da clase
  korvo-practice --help | --version

Estado de saída: 0 sen problemas, 1 con problemas ou erros, 2 uso incorrecto.
</translation>
    </message>
    <message>
        <source>«%1» es un banco guardado; mix usa una práctica (.krv o fuente JSON).</source>
        <translation>«%1» é unha mesa gardada; mix usa unha práctica (.krv ou fonte JSON).</translation>
    </message>
    <message>
        <source>«%1» no es un número de pasos válido (de 0 a %2).</source>
        <translation>«%1» non é un número de pasos válido (de 0 a %2).</translation>
    </message>
    <message>
        <source>«%1» no es una temperatura válida (de 0 a 1000 ºC).</source>
        <translation>«%1» non é unha temperatura válida (de 0 a 1000 ºC).</translation>
    </message>
    <message>
        <source>«%1» no tiene la forma REACTIVO=CANTIDAD.</source>
        <translation>«%1» non ten a forma REACTIVO=CANTIDADE.</translation>
    </message>
    <message>
        <source>la cantidad de «%1» debe ser un número mayor que 0 (ml o g), con punto decimal.</source>
        <translation>a cantidade de «%1» debe ser un número maior ca 0 (ml ou g), con punto decimal.</translation>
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
        <translation>A mesa está baleira.</translation>
    </message>
    <message>
        <source>En la mesa: %1.</source>
        <translation>Na mesa: %1.</translation>
    </message>
    <message>
        <source>%1 quedó sobre %2.</source>
        <translation>%1 quedou sobre %2.</translation>
    </message>
    <message>
        <source>No hay dónde montar %1.</source>
        <translation>Non hai onde montar %1.</translation>
    </message>
</context>
<context>
    <name>korvo::CDlgRespuestas</name>
    <message>
        <source>Respuestas</source>
        <translation>Respostas</translation>
    </message>
    <message>
        <source>Escriba cada resultado con su unidad. Puede cambiarlos hasta que entregue la práctica.</source>
        <translation>Escriba cada resultado coa súa unidade. Pode cambialos ata que entregue a práctica.</translation>
    </message>
    <message>
        <source>&amp;Alumno:</source>
        <translation>&amp;Alumno:</translation>
    </message>
    <message>
        <source>sin respuesta</source>
        <translation>sen resposta</translation>
    </message>
    <message>
        <source>Unidad de %1</source>
        <translation>Unidade de %1</translation>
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
        <translation>«%1» non é un número (%2). Escriba, por exemplo, 0,0834 ou 8.34e-2.</translation>
    </message>
</context>
<context>
    <name>korvo::CElegirPracticaDlg</name>
    <message>
        <source>Practica</source>
        <translation>Práctica</translation>
    </message>
    <message>
        <source>Resumen</source>
        <translation>Resumo</translation>
    </message>
    <message>
        <source>Archivo</source>
        <translation>Ficheiro</translation>
    </message>
    <message>
        <source>Guardada</source>
        <translation>Gardada</translation>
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
        <translation>As prácticas instaladas con Korvo, co seu nivel</translation>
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
        <translation>Debuxa a mesa coas cores do escritorio e contornos ben contrastados</translation>
    </message>
    <message>
        <source>&amp;Nombre del alumno:</source>
        <translation>&amp;Nome do alumno:</translation>
    </message>
    <message>
        <source>Práctica con respuestas</source>
        <translation>Práctica con respostas</translation>
    </message>
    <message>
        <source>Esta práctica no pide respuestas.</source>
        <translation>Esta práctica non pide respostas.</translation>
    </message>
    <message>
        <source>Entregar</source>
        <translation>Entregar</translation>
    </message>
    <message>
        <source>Entregar: carpeta de las entregas</source>
        <translation>Entregar: cartafol das entregas</translation>
    </message>
    <message>
        <source>Ya hay una entrega «%1» en esa carpeta. ¿Desea reemplazarla?</source>
        <translation>Xa hai unha entrega «%1» nese cartafol. Quere substituíla?</translation>
    </message>
    <message>
        <source>No se pudo guardar la entrega: %1</source>
        <translation>Non se puido gardar a entrega: %1</translation>
    </message>
    <message>
        <source>Su práctica está entregada.

Alumno: %1
Archivo: %2</source>
        <translation>A súa práctica está entregada.

Alumno: %1
Ficheiro: %2</translation>
    </message>
    <message>
        <source>Respuestas: %1 de %2</source>
        <translation>Respostas: %1 de %2</translation>
    </message>
    <message>
        <source>Si vuelve a entregarla, se reemplazará esta entrega.</source>
        <translation>Se a volve entregar, substituirase esta entrega.</translation>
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
        <translation>Cada cantos segundos se garda unha copia da mesa de traballo modificada, que se ofrece ao volver abrir Korvo se se pechou sen gardar</translation>
    </message>
    <message>
        <source>&amp;Autoguardado cada:</source>
        <translation>&amp;Gardado automático cada:</translation>
    </message>
    <message>
        <source>El del sistema</source>
        <translation>O do sistema</translation>
    </message>
    <message>
        <source>El idioma de los menús y las ventanas; el cambio se aplica la próxima vez que se abre Korvo</source>
        <translation>O idioma dos menús e das xanelas; o cambio aplícase a próxima vez que se abra Korvo</translation>
    </message>
    <message>
        <source>&amp;Idioma:</source>
        <translation>&amp;Idioma:</translation>
    </message>
    <message>
        <source>El idioma elegido se usa desde la próxima vez que se abre Korvo.</source>
        <translation>O idioma escollido úsase desde a próxima vez que se abra Korvo.</translation>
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
