# The game finds its assets from its own place, so an installation runs from any prefix and can be moved.
install(TARGETS black-ledger DESTINATION bin)
install(DIRECTORY "${ASSET_FOLDER}" DESTINATION share)

# The desktop entry names the game and its icon by their installed paths, so that it starts the game from a
# prefix that is not on the search path too. The prefix is only known once installing.
install(CODE "set(desktopEntry \"${PROJECT_SOURCE_DIR}/packaging/black-ledger.desktop\")")
install(CODE [[
  function(desktop_quoted path result)
    foreach(reserved "\\" "\"" "`" "$")
      string(REPLACE "${reserved}" "\\${reserved}" path "${path}")
    endforeach()
    string(REPLACE "%" "%%" path "${path}")
    # A value's own escapes come on top of those of the command line.
    string(REPLACE "\\" "\\\\" path "${path}")
    set(${result} "\"${path}\"" PARENT_SCOPE)
  endfunction()
  desktop_quoted("${CMAKE_INSTALL_PREFIX}/bin/black-ledger" game)
  file(READ "${desktopEntry}" entry)
  string(REPLACE "Exec=black-ledger" "Exec=${game}" entry "${entry}")
  set(icon "${CMAKE_INSTALL_PREFIX}/share/icons/hicolor/256x256/apps/black-ledger.png")
  string(REPLACE "Icon=black-ledger" "Icon=${icon}" entry "${entry}")
  file(WRITE "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/share/applications/black-ledger.desktop" "${entry}")
  message(STATUS "Installing: $ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/share/applications/black-ledger.desktop")
]])
install(FILES "${ASSET_FOLDER}/Pictures/app_icon.png" DESTINATION share/icons/hicolor/256x256/apps
        RENAME black-ledger.png)
install(FILES "${ASSET_SOURCES}/Pictures/app_icon.svg" DESTINATION share/icons/hicolor/scalable/apps
        RENAME black-ledger.svg)

# The fonts may be passed on only together with their licences.
foreach(family bebas-neue lato)
  install(FILES /usr/share/doc/fonts-${family}/copyright DESTINATION share/doc/black-ledger
          RENAME ${family}-licence.txt)
endforeach()
