<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="es">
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
</TS>
