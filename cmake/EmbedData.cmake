# Writes OUTPUT, a source file that holds every text file below DATA.
file(GLOB_RECURSE names RELATIVE ${DATA} ${DATA}/*)
set(entries "")
foreach(name IN LISTS names)
  file(READ ${DATA}/${name} text)
  string(APPEND entries "      {\"${name}\", R\"embedded(${text})embedded\"},\n")
endforeach()
file(WRITE ${OUTPUT} "#include \"suite/embedded_files.h\"

std::span<const podesk::suite::EmbeddedFile> podesk::suite::AllEmbeddedFiles() {
  static constexpr EmbeddedFile Files[] = {
${entries}  };
  return Files;
}
")
