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
    # Our own rcc step, so that it waits for the .qm files it embeds.
    set(rcc_cpp ${CMAKE_CURRENT_BINARY_DIR}/qrc_${target}_translations.cpp)
    add_custom_command(OUTPUT ${rcc_cpp}
        COMMAND Qt5::rcc --name ${target}_translations --output ${rcc_cpp} ${qrc}
        DEPENDS ${qm_files} ${qrc}
        VERBATIM)
    # The target may live in another directory than this call: build the
    # generated source through a target of this directory.
    add_custom_target(${target}_rcc DEPENDS ${rcc_cpp})
    add_dependencies(${target} ${target}_rcc)
    set_source_files_properties(${rcc_cpp} TARGET_DIRECTORY ${target}
        PROPERTIES SKIP_AUTOGEN ON GENERATED TRUE)
    target_sources(${target} PRIVATE ${rcc_cpp})
endfunction()
