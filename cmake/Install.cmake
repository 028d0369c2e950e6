# The game finds its assets from its own place, so an installation runs from any prefix and can be moved.
install(TARGETS black-ledger DESTINATION bin)
install(DIRECTORY "${ASSET_FOLDER}" DESTINATION share)

install(FILES packaging/black-ledger.desktop DESTINATION share/applications)
install(FILES "${ASSET_FOLDER}/Pictures/app_icon.png" DESTINATION share/icons/hicolor/256x256/apps
        RENAME black-ledger.png)
install(FILES "${ASSET_SOURCES}/Pictures/app_icon.svg" DESTINATION share/icons/hicolor/scalable/apps
        RENAME black-ledger.svg)

# The fonts may be passed on only together with their licences.
foreach(family bebas-neue lato)
  install(FILES /usr/share/doc/fonts-${family}/copyright DESTINATION share/doc/black-ledger
          RENAME ${family}-licence.txt)
endforeach()
