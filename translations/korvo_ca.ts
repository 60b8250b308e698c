<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca" sourcelanguage="es">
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
</TS>
