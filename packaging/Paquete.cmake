# The installable package (scripts/package runs cpack): programs and the media modules
# together in <prefix>/lib/quizarion, reached through links in <prefix>/bin; desktop
# entries, the .trk type and icons; the files the CD builder copies to a disc (the
# launcher is a compiled program, so under lib) in <prefix>/lib/quizarion/instalar. The
# programs find what they ship relative to their own folder, so the same tree runs from
# the build folder and installed.
include(GNUInstallDirs)
# Installing (and so cpack) takes what is built; it does not first build every test.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY TRUE)

set(QUIZ_LIB_PROGRAMAS lib/quizarion)
set(QUIZ_COMPARTIDO ${CMAKE_INSTALL_DATADIR}/quizarion)
# Debian's documentation folder is named after the package.
set(QUIZ_DOCUMENTACION ${CMAKE_INSTALL_DATADIR}/doc/quizarion)
set(QUIZ_PROGRAMAS Quizpilot Quizmak quizarion quizarion-aula)

# Each program and module finds the suite's shared library beside itself. The launcher
# links none of it and runs from discs: it gets no search path.
set_target_properties(${QUIZ_PROGRAMAS} quizmotor quizmedia_pelicula PROPERTIES INSTALL_RPATH "$ORIGIN")
install(TARGETS ${QUIZ_PROGRAMAS} RUNTIME DESTINATION ${QUIZ_LIB_PROGRAMAS})
install(TARGETS quizmotor LIBRARY DESTINATION ${QUIZ_LIB_PROGRAMAS})
install(TARGETS quizmedia_pelicula LIBRARY DESTINATION ${QUIZ_LIB_PROGRAMAS})
# Flash animations, when the suite was built with them: the module, and the player's
# scripts it looks for in ruffle/ beside itself. dpkg-shlibdeps finds the browser
# engine's libraries; their packages bring its helper process and resources.
if(TARGET quizmedia_flash)
  set_target_properties(quizmedia_flash PROPERTIES INSTALL_RPATH "$ORIGIN")
  install(TARGETS quizmedia_flash LIBRARY DESTINATION ${QUIZ_LIB_PROGRAMAS})
  get_target_property(QUIZ_ARCHIVOS_RUFFLE quizmedia_flash QUIZ_ARCHIVOS_RUFFLE)
  install(FILES ${QUIZ_ARCHIVOS_RUFFLE} DESTINATION ${QUIZ_LIB_PROGRAMAS}/ruffle)
endif()

# Everything the package takes, for scripts/package to build (installing builds nothing).
add_custom_target(contenido_paquete)
add_dependencies(contenido_paquete ${QUIZ_PROGRAMAS} iniciar quizmedia_pelicula demo carpeta_instalar)
if(TARGET quizmedia_flash)
  add_dependencies(contenido_paquete quizmedia_flash)
endif()

foreach(p Quizpilot Quizmak quizarion quizarion-aula)
  install(CODE "
    file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
    file(CREATE_LINK ../${QUIZ_LIB_PROGRAMAS}/${p}
         \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${p}\" SYMBOLIC)")
endforeach()

install(FILES packaging/quizarion-quizpilot.desktop packaging/quizarion-quizmak.desktop packaging/quizarion-aula.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/quizarion-trk.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES assets/iconos/quizpilot.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps
        RENAME quizarion-quizpilot.png)
install(FILES assets/iconos/test.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/mimetypes
        RENAME application-x-quizarion-trk.png)
install(FILES ${PROJECT_BINARY_DIR}/demo.trk DESTINATION ${QUIZ_COMPARTIDO}/ejemplos)
install(FILES README.md DESTINATION ${QUIZ_DOCUMENTACION})
# Debian's copyright file (the suite and the bundled Flash player's licences) and the
# changelog, compressed as policy asks (gzip -9n: no name or time inside).
install(FILES packaging/copyright DESTINATION ${QUIZ_DOCUMENTACION})
string(TIMESTAMP QUIZ_FECHA_CAMBIOS "%a, %d %b %Y %H:%M:%S +0000" UTC)
configure_file(packaging/changelog.in ${PROJECT_BINARY_DIR}/paquete_doc/changelog @ONLY)
# A manual page for each program reached through <prefix>/bin, compressed the same way.
set(QUIZ_MANUALES)
foreach(p Quizpilot Quizmak quizarion quizarion-aula)
  configure_file(packaging/man/${p}.1 ${PROJECT_BINARY_DIR}/paquete_doc/${p}.1 COPYONLY)
  list(APPEND QUIZ_MANUALES ${PROJECT_BINARY_DIR}/paquete_doc/${p}.1)
endforeach()
execute_process(COMMAND gzip -9nf ${PROJECT_BINARY_DIR}/paquete_doc/changelog ${QUIZ_MANUALES}
                RESULT_VARIABLE QUIZ_GZIP)
if(NOT QUIZ_GZIP EQUAL 0)
  message(FATAL_ERROR "No se pudo comprimir el registro de cambios y los manuales del paquete (gzip)")
endif()
install(FILES ${PROJECT_BINARY_DIR}/paquete_doc/changelog.gz DESTINATION ${QUIZ_DOCUMENTACION})
list(TRANSFORM QUIZ_MANUALES APPEND .gz)
install(FILES ${QUIZ_MANUALES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The disc's launcher, icon and installer script, for the editor's CD builder
# (Carpeta_Instalar finds them beside the installed programs).
install(TARGETS iniciar RUNTIME DESTINATION ${QUIZ_LIB_PROGRAMAS}/instalar)
install(FILES assets/iconos/quizpilot.ico DESTINATION ${QUIZ_LIB_PROGRAMAS}/instalar RENAME icono.ico)
install(PROGRAMS packaging/instalar.sh DESTINATION ${QUIZ_LIB_PROGRAMAS}/instalar)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quizarion)
set(CPACK_PACKAGE_VENDOR "Quizarion")
set(CPACK_PACKAGE_CONTACT "Quizarion <soporte@quizarion.es>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Tests y cursos: editor Quizmak, reproductor Quizpilot y discos de trabajos")
set(CPACK_PACKAGE_DESCRIPTION "Quizarion crea tests y cursos con texto, imágenes, vídeo y sonido (Quizmak),\nlos realiza y puntúa (Quizpilot), en un aula o desde un CD/DVD de trabajos.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX ${QUIZ_PREFIJO_PAQUETE})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# Debug data stays in the build tree: a smaller package, quicker to build and to install.
set(CPACK_STRIP_FILES TRUE)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Our own libraries are in the package; dpkg-shlibdeps must look for them there.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${PROJECT_BINARY_DIR}/media)
# Our own maintainer scripts: postinst sets the player as the default program for .trk
# files and prerm takes that back. CPack adds a postinst and a postrm calling ldconfig
# unless scripts of those names are given, and private libraries in
# <prefix>/lib/quizarion need no ldconfig. A postrm would keep the removed package's
# record (state "rc") until a purge, so the postrm named here does not exist: CPack
# then writes none (it only warns "missing file").
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${PROJECT_SOURCE_DIR}/packaging/postinst ${PROJECT_SOURCE_DIR}/packaging/prerm
    ${PROJECT_SOURCE_DIR}/packaging/sin_postrm/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)
# Loaded at run time, so no linker sees them: the GStreamer backend's plugins that
# play the media classes, Qt's Spanish texts, the fonts that stand in for Windows ones.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, qt6-translations-l10n, fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
  "gstreamer1.0-plugins-bad, gstreamer1.0-plugins-ugly, gstreamer1.0-libav, qt6-image-formats-plugins, libqt6svg6, fonts-dejavu-core")
include(CPack)
