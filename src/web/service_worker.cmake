# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the site's service worker: the files it keeps for offline use, each with the start of its
# SHA-256, and a version that is the hash of them all.
#   cmake -DSITE=<site folder> -DTEMPLATE=<service-worker.js.in> -P service_worker.cmake
file(GLOB_RECURSE files RELATIVE ${SITE} ${SITE}/*)
# The page is kept once, under the folder's address: a server may redirect either to the other.
list(REMOVE_ITEM files service-worker.js index.html)
list(SORT files)
# The first 64 bits of a file's hash are enough to tell this version's copy from an earlier one.
file(SHA256 ${SITE}/index.html index)
set(hashes "index.html ${index}\n")
string(SUBSTRING ${index} 0 16 index)
set(SITE_FILES "'./': '${index}'")
foreach(name IN LISTS files)
    file(SHA256 ${SITE}/${name} hash)
    string(APPEND hashes "${name} ${hash}\n")
    string(SUBSTRING ${hash} 0 16 hash)
    string(APPEND SITE_FILES ",\n    '${name}': '${hash}'")
endforeach()
file(READ ${TEMPLATE} template)
string(SHA256 version "${template}${hashes}")
string(SUBSTRING ${version} 0 16 SITE_VERSION)
string(CONFIGURE "${template}" worker @ONLY)
file(WRITE ${SITE}/service-worker.js.new "${worker}")
file(COPY_FILE ${SITE}/service-worker.js.new ${SITE}/service-worker.js ONLY_IF_DIFFERENT)
file(REMOVE ${SITE}/service-worker.js.new)
