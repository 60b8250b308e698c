# The library of practices for the school year: one folder of examples/ per practice
# (practica.json and its .rtf pages), built into <name>.krv in KORVO_LIBRARY_OUT, a folder
# "biblioteca" beside the korvo program, with the index biblioteca.json (level, duration and
# what each practice measures, in the order of the school year) that the practice chooser
# reads. Included by examples/ (the build and the package) and by src/setup (the
# installer's payload).
set(KORVO_LIBRARY_PRACTICES
  densidades
  escala-ph
  conservacion-masa
  preparacion-disoluciones
  solubilidad-cristalizacion
  acidez-vinagre
  destilacion-vino
  calor-neutralizacion
  ley-de-hess
  curva-valoracion-fuerte
  acido-fosforico
  valoracion-redox
  cloruros-mohr
  cinetica
)
set(KORVO_LIBRARY_OUT ${CMAKE_BINARY_DIR}/src/shell/biblioteca)
set(KORVO_LIBRARY_INDEX ${KORVO_LIBRARY_OUT}/biblioteca.json)
set(KORVO_LIBRARY_FILES "")
foreach(name IN LISTS KORVO_LIBRARY_PRACTICES)
  list(APPEND KORVO_LIBRARY_FILES ${KORVO_LIBRARY_OUT}/${name}.krv)
endforeach()
