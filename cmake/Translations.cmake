# Compiles .ts catalogues to .qm and embeds them in TARGET under the resource
# PREFIX, each under its own file name (de_DE.ts -> <PREFIX>/de_DE.qm).
function(toolhost_add_translations target prefix)
    set(ts_files ${ARGN})
    set_source_files_properties(${ts_files} PROPERTIES OUTPUT_LOCATION ${CMAKE_CURRENT_BINARY_DIR}/qm_${target})
    qt5_add_translation(qm_files ${ts_files})
    set(qrc ${CMAKE_CURRENT_BINARY_DIR}/${target}_translations.qrc)
    set(body "<RCC>\n  <qresource prefix=\"${prefix}\">\n")
    foreach(qm ${qm_files})
        get_filename_component(name ${qm} NAME)
        string(APPEND body "    <file alias=\"${name}\">${qm}</file>\n")
    endforeach()
    string(APPEND body "  </qresource>\n</RCC>\n")
    file(GENERATE OUTPUT ${qrc} CONTENT "${body}")
    set_source_files_properties(${qrc} PROPERTIES GENERATED TRUE)
    qt5_add_resources(rcc_sources ${qrc} OPTIONS -name ${target}_translations)
    set_source_files_properties(${rcc_sources} PROPERTIES SKIP_AUTOGEN ON OBJECT_DEPENDS "${qm_files}")
    # The target may have been made in a parent directory (an object library
    # filled from its subdirectories): there the generated source must be
    # known as generated too, and this directory's target builds it.
    set_source_files_properties(${rcc_sources} TARGET_DIRECTORY ${target}
        PROPERTIES GENERATED TRUE SKIP_AUTOGEN ON OBJECT_DEPENDS "${qm_files}")
    # rcc must run after the .qm files exist
    add_custom_target(${target}_qm DEPENDS ${qm_files} ${rcc_sources})
    target_sources(${target} PRIVATE ${rcc_sources})
    add_dependencies(${target} ${target}_qm)
endfunction()
