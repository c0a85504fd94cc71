# The sample package's packed files, each made by a pack tool from the readable source beside it
# (tools/*/CMakeLists.txt add the commands). Named here, before any folder is read, so that the
# targets that read them at run time can name them too (rpg_uses_files).
set(RPG_SAMPLE_DIR ${CMAKE_SOURCE_DIR}/samples/package)

# Tables: GUI/DataTable/<name>.tsv packed into <name>.bytes beside it.
set(RPG_TABLE_KEY ${RPG_SAMPLE_DIR}/GUI/DataTable/table.key)
file(GLOB RPG_SAMPLE_TABLE_SOURCES CONFIGURE_DEPENDS ${RPG_SAMPLE_DIR}/GUI/DataTable/*.tsv)
list(TRANSFORM RPG_SAMPLE_TABLE_SOURCES REPLACE "\\.tsv$" ".bytes" OUTPUT_VARIABLE RPG_SAMPLE_TABLES)

# Window layouts: GUI/data/<name>.layout packed into <name>.bytes beside it.
file(GLOB RPG_SAMPLE_LAYOUT_SOURCES CONFIGURE_DEPENDS ${RPG_SAMPLE_DIR}/GUI/data/*.layout)
list(TRANSFORM RPG_SAMPLE_LAYOUT_SOURCES REPLACE "\\.layout$" ".bytes" OUTPUT_VARIABLE RPG_SAMPLE_LAYOUTS)

# Bundles: each "<name>.bundle/" source folder (it holds a bundle.json) packed into <name>.vessek.
file(GLOB_RECURSE rpg_bundle_manifests CONFIGURE_DEPENDS ${RPG_SAMPLE_DIR}/bundle.json)
set(RPG_SAMPLE_BUNDLE_SOURCES)
foreach(manifest IN LISTS rpg_bundle_manifests)
  get_filename_component(src_dir ${manifest} DIRECTORY)
  list(APPEND RPG_SAMPLE_BUNDLE_SOURCES ${src_dir})
endforeach()
list(TRANSFORM RPG_SAMPLE_BUNDLE_SOURCES REPLACE "\\.bundle$" ".vessek" OUTPUT_VARIABLE RPG_SAMPLE_BUNDLES)
