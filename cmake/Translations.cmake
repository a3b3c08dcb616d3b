# Compiles .ts catalogues to .qm and embeds them in TARGET under the resource
# PREFIX, each under its own file name (de_DE.ts -> <PREFIX>/de_DE.qm).
# Sources of one language (names ending in the same "_<ll>_<CC>") go into one
# catalogue named after the first of them, so a language stays one file:
# en_GB.ts + tables_en_GB.ts -> <PREFIX>/en_GB.qm.
# Sources listed after ALL_LANGUAGES hold texts that are the same in every
# language and go into every language's catalogue.
# A target may take several calls, one per prefix: the generated files and
# targets are named after the target and the prefix.
function(toolhost_add_translations target prefix)
    cmake_parse_arguments(TR "" "" "ALL_LANGUAGES" ${ARGN})
    set(ts_files ${TR_UNPARSED_ARGUMENTS})
    set(shared_sources)
    foreach(ts ${TR_ALL_LANGUAGES})
        get_filename_component(ts_abs ${ts} ABSOLUTE)
        list(APPEND shared_sources ${ts_abs})
    endforeach()
    string(MAKE_C_IDENTIFIER "${target}${prefix}" id)
    # A repeated target and prefix still gets names of its own.
    get_property(uses GLOBAL PROPERTY TOOLHOST_TRANSLATIONS_${id})
    set_property(GLOBAL APPEND PROPERTY TOOLHOST_TRANSLATIONS_${id} x)
    list(LENGTH uses n)
    if(n GREATER 0)
        set(id ${id}_${n})
    endif()
    set(qm_dir ${CMAKE_CURRENT_BINARY_DIR}/qm_${id})
    set(groups)
    foreach(ts ${ts_files})
        get_filename_component(ts_abs ${ts} ABSOLUTE)
        get_filename_component(stem ${ts} NAME_WE)
        if(stem MATCHES "(^|_)([a-z][a-z][a-z]?_[A-Z][A-Z])$")
            set(group ${CMAKE_MATCH_2})
        else()
            string(MAKE_C_IDENTIFIER "${stem}" group)
        endif()
        if(NOT DEFINED first_${group})
            set(first_${group} ${stem})
            list(APPEND groups ${group})
        endif()
        list(APPEND sources_${group} ${ts_abs})
    endforeach()
    set(qm_files)
    foreach(group ${groups})
        list(APPEND sources_${group} ${shared_sources})
        set(qm ${qm_dir}/${first_${group}}.qm)
        add_custom_command(OUTPUT ${qm}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${qm_dir}
            COMMAND Qt5::lrelease -silent ${sources_${group}} -qm ${qm}
            DEPENDS ${sources_${group}}
            VERBATIM)
        list(APPEND qm_files ${qm})
    endforeach()
    set(qrc ${CMAKE_CURRENT_BINARY_DIR}/${id}_translations.qrc)
    set(body "<RCC>\n  <qresource prefix=\"${prefix}\">\n")
    foreach(qm ${qm_files})
        get_filename_component(name ${qm} NAME)
        string(APPEND body "    <file alias=\"${name}\">${qm}</file>\n")
    endforeach()
    string(APPEND body "  </qresource>\n</RCC>\n")
    file(GENERATE OUTPUT ${qrc} CONTENT "${body}")
    # Our own rcc step, so that it waits for the .qm files it embeds.
    # Uncompressed, a catalogue is used where it lies in the program; a
    # compressed one is unpacked into memory on every start.
    set(rcc_cpp ${CMAKE_CURRENT_BINARY_DIR}/qrc_${id}_translations.cpp)
    add_custom_command(OUTPUT ${rcc_cpp}
        COMMAND Qt5::rcc --no-compress --name ${id}_translations --output ${rcc_cpp} ${qrc}
        DEPENDS ${qm_files} ${qrc}
        VERBATIM)
    # The target may live in another directory than this call: build the
    # generated source through a target of this directory.
    add_custom_target(${id}_rcc DEPENDS ${rcc_cpp})
    add_dependencies(${target} ${id}_rcc)
    set_source_files_properties(${rcc_cpp} TARGET_DIRECTORY ${target}
        PROPERTIES SKIP_AUTOGEN ON GENERATED TRUE)
    target_sources(${target} PRIVATE ${rcc_cpp})
endfunction()
