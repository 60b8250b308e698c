<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eu" sourcelanguage="es">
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
</TS>
