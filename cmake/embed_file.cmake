# Writes OUTPUT, a C++ source that defines `std::string_view SYMBOL` holding the bytes of INPUT.
# Run as: cmake -DINPUT=... -DOUTPUT=... -DSYMBOL=... -DNAMESPACE=... -P embed_file.cmake
file(READ "${INPUT}" hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
string(REGEX REPLACE "(('\\\\x[0-9a-f][0-9a-f]',){16})" "\\1\n  " bytes "${bytes}")
file(WRITE "${OUTPUT}"
  "// Generated from ${INPUT}; do not edit.\n#include <string_view>\n\nnamespace ${NAMESPACE} {\n"
  "static constexpr char data[] = {\n  ${bytes}};\n"
  "extern const std::string_view ${SYMBOL};\nconst std::string_view ${SYMBOL}(data, sizeof data);\n}\n")
