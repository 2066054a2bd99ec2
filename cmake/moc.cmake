# bralo_moc(dossier...): every target of those folders runs moc through the
# wrapper that leaves Qt's include folders out (cmake/moc.sh.in).
get_target_property(BRALO_MOC_QT Qt6::moc IMPORTED_LOCATION)
configure_file(${CMAKE_SOURCE_DIR}/cmake/moc.sh.in ${CMAKE_BINARY_DIR}/genere/moc.sh @ONLY
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
function(bralo_moc)
  foreach(dossier ${ARGN})
    get_property(cibles DIRECTORY ${dossier} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(cible ${cibles})
      get_target_property(auto ${cible} AUTOMOC)
      if(auto)
        set_property(TARGET ${cible} PROPERTY AUTOMOC_EXECUTABLE ${CMAKE_BINARY_DIR}/genere/moc.sh)
      endif()
    endforeach()
  endforeach()
endfunction()
