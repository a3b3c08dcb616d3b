// Sources of the framework are listed in framework/CMakeLists.txt.
