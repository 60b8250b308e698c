<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="gl" sourcelanguage="es">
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
</TS>
