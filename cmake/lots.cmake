# Sources compiled in batches: each batch file includes a few sources of one
# folder, so that the Qt headers are parsed once a batch instead of once a
# file. Batch files include their sources by a path relative to the source
# tree, so that two clones of one commit compile the same text and ccache hits
# in both. BRALO_LOTS=OFF compiles every file on its own (for tools that read
# the compile commands file by file).
option(BRALO_LOTS "Compile the sources in batches" ON)
set(BRALO_TAILLE_LOT 10 CACHE STRING "Sources per batch")
if(BRALO_LOTS)
  # Within a batch every source counts as included, and GCC then warns of each
  # type of an unnamed namespace that a class of that source uses.
  add_compile_options(-Wno-subobject-linkage)
endif()

# Sets `sortie` to the files to compile for `fichiers` (absolute paths of
# .cpp and .h files): batch files when batching is on, the sources otherwise.
# Headers stay in the list for moc; the batched sources stay too, marked as
# not compiled on their own, so that editors still see them.
function(bralo_lots sortie)
  set(fichiers ${ARGN})
  if(NOT BRALO_LOTS)
    set(${sortie} ${fichiers} PARENT_SCOPE)
    return()
  endif()
  set(resultat)
  set(parDossier)
  foreach(f ${fichiers})
    if(f MATCHES "\\.cpp$")
      get_filename_component(dossier ${f} DIRECTORY)
      file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${dossier})
      string(MAKE_C_IDENTIFIER "${rel}" cle)
      list(APPEND parDossier_${cle} ${f})
      list(APPEND parDossier ${cle})
      set_source_files_properties(${f} PROPERTIES HEADER_FILE_ONLY ON)
    endif()
    list(APPEND resultat ${f})
  endforeach()
  list(REMOVE_DUPLICATES parDossier)
  foreach(cle ${parDossier})
    list(SORT parDossier_${cle})
    set(n 0)
    set(dansLot 0)
    set(contenu "")
    foreach(f ${parDossier_${cle}})
      file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${f})
      string(APPEND contenu "#include \"${rel}\"\n")
      math(EXPR dansLot "${dansLot} + 1")
      if(dansLot EQUAL BRALO_TAILLE_LOT)
        set(lot ${CMAKE_BINARY_DIR}/lots/${cle}_${n}.cpp)
        file(CONFIGURE OUTPUT ${lot} CONTENT "${contenu}" @ONLY)
        list(APPEND resultat ${lot})
        math(EXPR n "${n} + 1")
        set(dansLot 0)
        set(contenu "")
      endif()
    endforeach()
    if(dansLot GREATER 0)
      set(lot ${CMAKE_BINARY_DIR}/lots/${cle}_${n}.cpp)
      file(CONFIGURE OUTPUT ${lot} CONTENT "${contenu}" @ONLY)
      list(APPEND resultat ${lot})
    endif()
  endforeach()
  set(${sortie} ${resultat} PARENT_SCOPE)
endfunction()
