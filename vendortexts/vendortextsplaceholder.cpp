// The registry's sources are listed in vendortexts/CMakeLists.txt.
